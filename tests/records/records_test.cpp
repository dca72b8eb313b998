// Game records, the record list, the current game and its result, and the players.

#include <gtest/gtest.h>

#include "base/settings.h"
#include "records/chessmanuallist.h"
#include "records/game.h"
#include "records/player.h"

namespace {

CManualMove Entry(int from, int to, const QString& comment = {}) {
    CManualMove entry;
    entry.move.from = from;
    entry.move.to = to;
    entry.texts[MANUAL_TEXT_CHINESE] = QStringLiteral("text");
    entry.SetComment(comment);
    return entry;
}

TEST(ManualData, ResetEmptiesTheMovesAndKeepsTheInformation) {
    CChessManualData record;
    EXPECT_EQ(record.GetManualInfo().GetTitle(), QStringLiteral("New Game"));
    record.GetManualInfo().SetText(INFO_EVENT, QStringLiteral("event"));
    record.SetNotation(NOTATION_ICCS);
    record.SetResult(RESULT_DRAW);
    record.SetStartFen(QStringLiteral("4k4/9/9/9/9/9/9/9/9/4K4 w"));
    record.AddMove(Entry(SquareAt(12, 7), SquareAt(11, 7)));
    record.Reset();
    EXPECT_EQ(record.GetMoveCount(), 0);
    EXPECT_EQ(record.GetStartFen(), QString::fromLatin1(START_FEN));
    EXPECT_EQ(record.GetNotation(), NOTATION_CHINESE);
    EXPECT_EQ(record.GetResult(), RESULT_UNKNOWN);
    EXPECT_EQ(record.GetManualInfo().GetText(INFO_EVENT), QStringLiteral("event"));
    EXPECT_EQ(record.GetMoveEntry(0), CManualMove{});

    CManualInfo info;
    info.SetText(INFO_COUNT, QStringLiteral("outside"));
    info.SetText(-1, QStringLiteral("outside"));
    EXPECT_TRUE(info.GetText(INFO_COUNT).isEmpty());
    EXPECT_TRUE(info.GetText(-1).isEmpty());
}

TEST(ManualData, MovesStopAtTheLimitAndTakeBacksNeedTwo) {
    CChessManualData record;
    record.Reset();
    record.AddMove(Entry(1, 2));
    EXPECT_FALSE(record.RemoveLastTwoMoves());
    EXPECT_EQ(record.GetMoveCount(), 1);
    for (int i = 1; i < MAX_MANUAL_MOVES + 5; ++i) {
        record.AddMove(Entry(i, i + 1));
    }
    EXPECT_EQ(record.GetMoveCount(), MAX_MANUAL_MOVES);
    EXPECT_EQ(record.GetMoveEntry(MAX_MANUAL_MOVES - 1).move.from, MAX_MANUAL_MOVES - 1);
    EXPECT_TRUE(record.RemoveLastTwoMoves());
    EXPECT_EQ(record.GetMoveCount(), MAX_MANUAL_MOVES - 2);
    EXPECT_FALSE(record.SetMoveEntry(MAX_MANUAL_MOVES - 2, Entry(0, 0)));
    EXPECT_TRUE(record.SetMoveEntry(0, Entry(7, 8, QStringLiteral("note"))));
    EXPECT_EQ(record.GetMoveEntry(0).GetComment(), QStringLiteral("note"));
    record.TruncateMoves(3);
    EXPECT_EQ(record.GetMoveCount(), 3);
}

TEST(ManualData, PositionAfterReplaysThePliesAsked) {
    CChessManualData record;
    record.Reset();
    record.AddMove(Entry(SquareAt(10, 10), SquareAt(10, 7)));
    record.AddMove(Entry(SquareAt(3, 10), SquareAt(5, 9)));
    EXPECT_EQ(record.PositionAfter(0).ToFen(), QString::fromLatin1(START_FEN));
    EXPECT_EQ(record.PositionAfter(1).PieceAt(SquareAt(10, 7)), RED_CANNON);
    EXPECT_EQ(record.PositionAfter().GetMoveCount(), 2);
    EXPECT_EQ(record.RebuildMoves(), 2);
    EXPECT_EQ(record.GetMoveEntry(1).texts[MANUAL_TEXT_ICCS], QStringLiteral("H9G7"));
}

TEST(ManualList, HoldsAtMost1024RecordsAndAnswersNullOutsideThem) {
    CChessManualList list;
    EXPECT_EQ(list.GetAt(-1), nullptr);
    EXPECT_EQ(list.GetAt(0), nullptr);
    EXPECT_EQ(list.GetLast(), nullptr);
    CChessManualData record;
    record.Reset();
    for (int i = 0; i < MAX_MANUALS + 3; ++i) {
        record.GetManualInfo().SetTitle(QString::number(i));
        list.Add(record);
    }
    EXPECT_EQ(list.GetCount(), MAX_MANUALS);
    EXPECT_TRUE(list.IsFull());
    CChessManualData* first = list.GetAt(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetManualInfo().GetTitle(), QStringLiteral("0"));
    EXPECT_EQ(list.GetLast()->GetManualInfo().GetTitle(), QString::number(MAX_MANUALS - 1));
    EXPECT_EQ(list.GetAt(MAX_MANUALS), nullptr);
}

TEST(Game, DefaultsAndTheFileNameFromTheDate) {
    CPlayer red;
    CPlayer black;
    CGame game(GAME_TYPE_LEAGUE, &red, &black);
    EXPECT_EQ(game.GetType(), GAME_TYPE_LEAGUE);
    EXPECT_EQ(game.GetPlayer(true), &red);
    EXPECT_EQ(game.GetPlayer(false), &black);
    EXPECT_EQ(game.GetEvent(), QStringLiteral("inner trainning test"));
    EXPECT_EQ(game.GetSite(), QStringLiteral("Chang'an"));
    EXPECT_EQ(game.GetGameResult(), CGameResult{});
    game.SetDate(QDateTime(QDate(2025, 8, 24), QTime(13, 5, 9)));
    EXPECT_EQ(game.GetDefaultFileName(), QStringLiteral("20250824130509"));
    game.AddMoveText(QStringLiteral("炮二平五"));
    EXPECT_EQ(game.GetMoveTexts().size(), 1);
    game.ClearMoveTexts();
    EXPECT_TRUE(game.GetMoveTexts().isEmpty());
    EXPECT_EQ(CGame().GetPlayer(true), nullptr);
}

TEST(Player, TheUsersAvatarFollowsTheGeneralSettings) {
    const struct {
        int setting;
        int kind;
        int id;
    } cases[] = {{0, AVATAR_BUILT_IN, AVATAR_USER_FIRST}, {1, AVATAR_BUILT_IN, AVATAR_USER_SECOND}};
    for (const auto& c : cases) {
        theSettings.general.playerAvatarType = c.setting;
        const CPlayer player(QStringLiteral("我"));
        EXPECT_EQ(player.GetName(), QStringLiteral("我"));
        EXPECT_EQ(player.GetAvatarKind(), c.kind);
        EXPECT_EQ(player.GetAvatarId(), c.id);
        EXPECT_EQ(player.GetTeam(), QStringLiteral("ManKind Team"));
        EXPECT_EQ(player.GetElo(), 0);
    }
    theSettings.general.playerAvatarType = 2;
    theSettings.general.playerCustomAvatar = QStringLiteral("/pictures/我.png");
    const CPlayer custom;
    EXPECT_EQ(custom.GetName(), QStringLiteral("Moravel User"));
    EXPECT_EQ(custom.GetAvatarKind(), AVATAR_FILE);
    EXPECT_EQ(custom.GetAvatarPath(), QStringLiteral("/pictures/我.png"));
    theSettings.general.playerAvatarType = 0;
    theSettings.general.playerCustomAvatar.clear();
}

}  // namespace
