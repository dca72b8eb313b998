#include "engines/league.h"
#include "base/settings.h"
#include "engines/enginemanager.h"
#include "engines/leaguestatistics.h"
#include "records/gameresult.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// An engine list of engines that are never started, all taking part.
class LeagueTest : public ::testing::Test {
protected:
    void SetUp() override {
        QByteArray body = "<engines><default>0</default>";
        for (const char* pszName : {"E0", "E1", "E2"}) {
            const QString strProgram = m_dir.path() + QLatin1Char('/') + QLatin1String(pszName);
            QFile program(strProgram);
            ASSERT_TRUE(program.open(QIODevice::WriteOnly));
            body += "<engine><name>" + QByteArray(pszName) +
                    "</name><author>A</author><protocal>Ucci</protocal>"
                    "<version>1</version><path>" +
                    strProgram.toUtf8() +
                    "</path><inmatch>yes</inmatch><copyright>c</copyright><avatarType>0</avatarType>"
                    "<avatarId>406</avatarId><avatar></avatar></engine>";
        }
        body += "</engines>";
        QFile file(m_dir.path() + QStringLiteral("/engines.xml"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(body);
        file.close();
        ASSERT_TRUE(m_manager.LoadFromFile(file.fileName()));
    }

    // The schedule as pairs of engine-list indexes, red first.
    std::vector<std::pair<int, int>> Pairings(CLeague& league) {
        std::vector<std::pair<int, int>> pairings;
        for (int i = 0; i < league.GetGameCount(); ++i) {
            const CGame* pGame = league.GetGame(i);
            const auto* pRed = dynamic_cast<const CAIPlayer*>(pGame->GetPlayer(true));
            const auto* pBlack = dynamic_cast<const CAIPlayer*>(pGame->GetPlayer(false));
            pairings.emplace_back(m_manager.IndexOf(pRed->GetEngine()), m_manager.IndexOf(pBlack->GetEngine()));
        }
        return pairings;
    }

    QTemporaryDir m_dir;
    CEngineManager m_manager;
};

}  // namespace

TEST_F(LeagueTest, SchedulesEachPairingTwiceWithColoursSwapped) {
    CLeague league;
    theSettings.leagueLoops = 2;
    theSettings.leagueMode = LEAGUE_MODE_CHALLENGE;
    m_manager.SetChallengerIndex(1);
    league.Setup(m_manager);
    league.Schedule();
    const std::vector<std::pair<int, int>> challenge = {{1, 0}, {0, 1}, {1, 2}, {2, 1}};
    std::vector<std::pair<int, int>> twice = challenge;
    twice.insert(twice.end(), challenge.begin(), challenge.end());
    EXPECT_EQ(Pairings(league), twice);

    theSettings.leagueLoops = 1;
    theSettings.leagueMode = LEAGUE_MODE_LOOP;
    league.Setup(m_manager);
    league.Schedule();
    EXPECT_EQ(Pairings(league), (std::vector<std::pair<int, int>>{{0, 1}, {1, 0}, {0, 2}, {2, 0}, {1, 2}, {2, 1}}));
    EXPECT_EQ(league.GetGame(-1), nullptr);
}

TEST_F(LeagueTest, WalksItsGamesToTheEnd) {
    CLeague league;
    theSettings.leagueLoops = 1;
    theSettings.leagueMode = LEAGUE_MODE_LOOP;
    league.Setup(m_manager);
    league.Schedule();
    EXPECT_EQ(league.GetCurrentIndex(), -1);
    int nPlayed = 0;
    while (league.NextGame() != nullptr) {
        ++nPlayed;
    }
    EXPECT_EQ(nPlayed, 6);
    EXPECT_TRUE(league.IsOver());
    EXPECT_FALSE(league.HasNextGame());
    EXPECT_EQ(league.NextGame(), nullptr);
    EXPECT_TRUE(league.IsOver());
}

TEST_F(LeagueTest, AChallengerThatDoesNotTakePartStillChallenges) {
    m_manager.GetEngine(2)->GetParam().m_bInMatch = false;
    CLeague league;
    theSettings.leagueLoops = 1;
    theSettings.leagueMode = LEAGUE_MODE_CHALLENGE;
    m_manager.SetChallengerIndex(2);
    league.Setup(m_manager);
    league.Schedule();
    EXPECT_EQ(Pairings(league), (std::vector<std::pair<int, int>>{{2, 0}, {0, 2}, {2, 1}, {1, 2}}));

    // A loop league is of the engines that take part alone, the marked one among them or not.
    theSettings.leagueMode = LEAGUE_MODE_LOOP;
    league.Setup(m_manager);
    league.Schedule();
    EXPECT_EQ(Pairings(league), (std::vector<std::pair<int, int>>{{0, 1}, {1, 0}}));
    theSettings.leagueMode = LEAGUE_MODE_CHALLENGE;

    // Without a challenger a challenge league has no game.
    m_manager.SetChallengerIndex(-1);
    league.Setup(m_manager);
    league.Schedule();
    EXPECT_EQ(league.GetGameCount(), 0);
    EXPECT_EQ(league.NextGame(), nullptr);
}

namespace {

CGameResult Result(int nResult) {
    CGameResult result;
    result.SetResult(nResult);
    return result;
}

CEngineParam Engine(const QString& strName) {
    CEngineParam param;
    param.m_strName = strName;
    param.m_strPath = "/engines/" + strName;
    return param;
}

}  // namespace

TEST(LeagueStatisticsTest, CountsEachEnginesGamesAsRedAndAsBlack) {
    const CEngineParam a = Engine("A"), b = Engine("B");
    CLeagueStatistics statistics;
    statistics.AddGame(a, b, Result(RESULT_RED_WINS));
    statistics.AddGame(b, a, Result(RESULT_RED_WINS));
    statistics.AddGame(a, b, Result(RESULT_DRAW));
    statistics.AddGame(b, a, Result(RESULT_BLACK_WINS));
    ASSERT_EQ(statistics.GetCount(), 2);
    EXPECT_EQ(statistics.GetWins(0), 2);
    EXPECT_EQ(statistics.GetRow(0).nWinsAsRed, 1);
    EXPECT_EQ(statistics.GetRow(0).nWinsAsBlack, 1);
    EXPECT_EQ(statistics.GetDraws(0), 1);
    EXPECT_EQ(statistics.GetLosses(0), 1);
    EXPECT_EQ(statistics.GetScore(0), 5);
    EXPECT_EQ(statistics.GetScore(1), 3);
    EXPECT_EQ(statistics.GetReport(),
              "Statistics:\n"
              "         A: Score:  5, Total:   4, Win   2(50%), Draw   1(25%), Lose   1(25%)\n"
              "         B: Score:  3, Total:   4, Win   1(25%), Draw   1(25%), Lose   2(50%)\n");
}

TEST(LeagueStatisticsTest, UnfinishedGamesGiveRowsAndPercentagesTruncate) {
    CLeagueStatistics statistics;
    statistics.AddGame(Engine("A long engine name"), Engine("B"), Result(RESULT_UNKNOWN));
    EXPECT_EQ(statistics.GetReport(), "Statistics:\n~~~~~~\n~~~~~~\n");
    statistics.AddGame(Engine("A long engine name"), Engine("B"), Result(RESULT_RED_WINS));
    statistics.AddGame(Engine("A long engine name"), Engine("B"), Result(RESULT_BLACK_WINS));
    statistics.AddGame(Engine("A long engine name"), Engine("B"), Result(RESULT_BLACK_WINS));
    EXPECT_TRUE(statistics.GetReport().contains("A long eng: Score:  2, Total:   3, Win   1(33%)"));
}

// The names' column is ten wide in a face of one width, where a Chinese character takes two.
TEST(LeagueStatisticsTest, NamesFillTheirColumnByTheWidthTheyShowIn) {
    const struct {
        const char* name;
        const char* shown;
    } cases[] = {
        {"象棋大师", "  象棋大师"},
        {"超级象棋大师赛", "超级象棋大"},
        {"Orlo 象棋", " Orlo 象棋"},
        {"将棋エンジン", "将棋エンジ"},
    };
    for (const auto& c : cases) {
        CLeagueStatistics statistics;
        statistics.AddGame(Engine(QString::fromUtf8(c.name)), Engine("B"), Result(RESULT_DRAW));
        const QString strFirst = statistics.GetReport().section(QLatin1Char('\n'), 1, 1);
        EXPECT_EQ(strFirst.section(QStringLiteral(": Score"), 0, 0), QString::fromUtf8(c.shown)) << c.name;
    }
}

TEST(LeagueStatisticsTest, EveryGameCountsAlsoWithSixteenEngines) {
    CLeagueStatistics statistics;
    for (int i = 0; i < 16; ++i) {
        statistics.AddGame(Engine(QStringLiteral("E%1").arg(i)), Engine(QStringLiteral("E%1").arg((i + 1) % 16)),
                           Result(RESULT_DRAW));
    }
    ASSERT_EQ(statistics.GetCount(), 16);
    statistics.AddGame(Engine("E0"), Engine("E15"), Result(RESULT_RED_WINS));
    EXPECT_EQ(statistics.GetWins(0), 1);
    EXPECT_EQ(statistics.GetLosses(15), 1);
}
