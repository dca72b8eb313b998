#include "shellfixture.h"

#include "base/settings.h"
#include "board/moravelview.h"
#include "game/moravelapp.h"
#include "panes/playertimewnd.h"
#include "shell/mainfrm.h"

#include <QImage>
#include <QTest>

namespace {

constexpr int Square(char file, int rank) {
    return (12 - rank) * 16 + (file - 'a') + 3;
}

// Whether a clock box of the players pane shows anything but its black background.
bool IsClockBoxWritten(CPlayerTimeWnd& pane, int nBox) {
    const QImage shown = pane.GetBody()->grab().toImage();
    const QRect box = pane.GetLayout().m_rcTime[nBox];
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            if ((shown.pixel(x, y) & 0xFFFFFF) != 0) {
                return true;
            }
        }
    }
    return false;
}

// Before the first clock of the run starts the clock boxes are empty; from the first move on they
// show the used time, and keep doing so in later games.
TEST_F(ShellTest, TheClockBoxesStayEmptyUntilTheFirstClockStarts) {
    theSettings.playerTime.playerBackgndStyle = 0;
    ASSERT_TRUE(Start());
    CPlayerTimeWnd& pane = *Frame().GetPlayerTimeWnd();
    ASSERT_TRUE(theApp.GetClock(0).IsStopped() && theApp.GetClock(1).IsStopped());
    EXPECT_FALSE(pane.AreClocksShown());
    for (int nBox = 0; nBox < 2; ++nBox) {
        EXPECT_FALSE(IsClockBoxWritten(pane, nBox)) << nBox;
    }

    theSettings.redComputer = 0;
    theSettings.blackComputer = 0;
    theSettings.piece.pieceMoveStyle = CMoravelView::ClickClick;
    theApp.StartNewGame(GAME_TYPE_SINGLE);
    QTest::mouseClick(&View(), Qt::LeftButton, {}, PointOf(View(), Square('h', 2)));
    QTest::mouseClick(&View(), Qt::LeftButton, {}, PointOf(View(), Square('e', 2)));
    ASSERT_TRUE(WaitFor([&] { return IsClockBoxWritten(pane, 0) && IsClockBoxWritten(pane, 1); }));
    EXPECT_TRUE(pane.AreClocksShown());

    theApp.StartNewGame(GAME_TYPE_SINGLE);
    EXPECT_TRUE(IsClockBoxWritten(pane, 0) && IsClockBoxWritten(pane, 1));
}

}  // namespace
