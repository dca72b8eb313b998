#include "engines/engineparam.h"

#include <gtest/gtest.h>

TEST(EngineProtocolTest, ReadsAndWritesItsStoredTexts) {
    struct Case {
        const char* pszText;
        int nRead;
    };
    const Case cases[] = {{"ucci", 1}, {"Ucci", 1},   {"UCCI", 1},  {"Uci", 2},
                          {"Both", 3}, {"Unkown", 4}, {"ucci2", 4}, {"", 4}};
    for (const Case& c : cases) {
        CEngineProtocol protocol;
        protocol.FromText(QString::fromLatin1(c.pszText));
        EXPECT_EQ(protocol.GetValue(), c.nRead) << c.pszText;
    }
    const struct {
        int nValue;
        const char* pszText;
    } written[] = {{1, "Ucci"}, {2, "Uci"}, {3, "Both"}, {4, "Unkown"}, {0, ""}, {5, ""}};
    for (const auto& w : written) {
        EXPECT_EQ(CEngineProtocol(w.nValue).ToText(), QString::fromLatin1(w.pszText)) << w.nValue;
    }
}

TEST(EngineParamTest, ComparesIdentityPathAndAvatarApart) {
    CEngineParam fresh;
    EXPECT_FALSE(fresh.IsValid());

    CEngineParam a;
    a.m_strName = "Orlo";
    a.m_strAuthor = "Orlo";
    a.m_protocol.SetValue(CEngineProtocol::PROTOCOL_UCCI);
    a.m_strPath = "/opt/engines/Orlo";
    EXPECT_TRUE(a.IsValid());

    CEngineParam leagueOnly = a;
    leagueOnly.m_bInMatch = true;
    EXPECT_TRUE(leagueOnly == a);

    CEngineParam moved = a;
    moved.m_strPath = "/elsewhere/Orlo";
    EXPECT_TRUE(moved.IsSameIdentity(a));
    EXPECT_FALSE(moved.IsSameEngine(a));

    CEngineParam otherAvatar = a;
    otherAvatar.m_nAvatarId = 407;
    EXPECT_TRUE(otherAvatar.IsSameEngine(a));
    EXPECT_FALSE(otherAvatar == a);

    // Protocol values without a text compare alike.
    CEngineParam noText = a, otherNoText = a;
    noText.m_protocol.SetValue(0);
    otherNoText.m_protocol.SetValue(5);
    EXPECT_TRUE(noText.IsSameIdentity(otherNoText));
}
