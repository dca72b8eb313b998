#include "shellfixture.h"

#include "base/settings.h"
#include "board/moravelview.h"
#include "game/moravelapp.h"
#include "panes/chessmanualwnd.h"
#include "rules/myposition.h"
#include "shell/mainfrm.h"

#include <QTest>
#include <QTreeWidget>

namespace {

// A person plays Orlo with the mouse until the game is over: each turn the first move the rules
// allow, clicked on the board, then the engine's answer awaited.
TEST_F(ShellTest, APersonPlaysOrloToTheEnd) {
    ASSERT_TRUE(Start());
    ASSERT_TRUE(ResizeFrame(QSize(1600, 1100)));
    CBoxAnswerer answerer(Qt::Key_Return, Qt::NoModifier);
    constexpr int kMostPlies = 300;
    while (theApp.m_gameState != GAME_STATE_OVER && g_position.GetMoveCount() < kMostPlies) {
        const int nPlies = g_position.GetMoveCount();
        const std::vector<CMoveRecord> moves = g_position.GenLegalMoves();
        ASSERT_FALSE(moves.empty());
        const CMoveRecord& move = moves.front();
        QTest::mouseClick(&View(), Qt::LeftButton, {}, PointOf(View(), move.from));
        QTest::mouseClick(&View(), Qt::LeftButton, {}, PointOf(View(), move.to));
        ASSERT_EQ(g_position.GetMoveCount(), nPlies + 1);
        ASSERT_TRUE(WaitFor(
            [nPlies] { return g_position.GetMoveCount() >= nPlies + 2 || theApp.m_gameState == GAME_STATE_OVER; },
            30000));
    }
    EXPECT_EQ(theApp.m_gameState, GAME_STATE_OVER);
    // Every ply has its row under the start row.
    EXPECT_EQ(Frame().GetChessManualWnd()->GetMoveList()->topLevelItemCount(), g_position.GetMoveCount() + 1);
    EXPECT_FALSE(answerer.Texts().isEmpty());
}

}  // namespace
