// The cases the random walk found, kept: a record chosen or opened beside the running game.

#include "agreement.h"
#include "soakfixture.h"

#include "base/settings.h"
#include "base/utils.h"
#include "board/moravelview.h"
#include "game/moravelapp.h"
#include "panes/chessmanualwnd.h"
#include "records/chessmanuallist.h"
#include "rules/myposition.h"
#include "shell/mainfrm.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QTreeWidget>

namespace {

constexpr int kEngineLimitMs = 30000;

class RecordChoice : public SoakTest {
protected:
    void SetUp() override {
        SoakTest::SetUp();
        ASSERT_TRUE(Start());
        UseQuickMoves(GAME_TYPE_SINGLE);
        QDir().mkpath(theUtils.GetManualsDir());
        answerer.SetSaveFolder(theUtils.GetManualsDir());
    }

    // A record of four plies in the manuals folder, opened with the open command.
    void OpenFourPlyRecord() {
        QFile file(theUtils.GetManualsDir() + QStringLiteral("/four plies.pgn"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[Format \"ICCS\"]\n1. H2-E2 H9-G7 2. H0-G2 I9-H9\n");
        file.close();
        theApp.OnOpenManual();
    }

    void ClickMove(int nFrom, int nTo) {
        CMoravelView& view = View();
        const double cell = view.GetViewDrawer().Geometry(view.rect(), view.GetViewState()).Cell();
        const QPoint half(static_cast<int>(cell / 2), static_cast<int>(cell / 2));
        QTest::mouseClick(&view, Qt::LeftButton, {}, view.SquareToPoint(nFrom) + half);
        QTest::mouseClick(&view, Qt::LeftButton, {}, view.SquareToPoint(nTo) + half);
    }

    static int Square(const char* pszIccs) { return theUtils.IccsToSquare(std::string_view(pszIccs)); }

    std::mt19937 dice;
    CDialogAnswerer answerer{dice, true};
};

// An opened record shows its final position with its last row chosen; the start row then shows the start.
TEST_F(RecordChoice, AnOpenedRecordShowsItsLastRowChosen) {
    OpenFourPlyRecord();
    ASSERT_EQ(theManualList.GetCount(), 2);
    EXPECT_EQ(g_nCurrentManual, 1);
    EXPECT_EQ(g_position.GetCurrentIndex(), 3);
    EXPECT_EQ(FindDisagreement(Frame()), QString());

    QTreeWidget& list = *Frame().GetChessManualWnd()->GetMoveList();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.topLevelItem(0)).center());
    EXPECT_EQ(g_position.GetCurrentIndex(), -1);
    EXPECT_EQ(FindDisagreement(Frame()), QString());
}

// While a game is played the board is the game's: choosing an earlier record in the box leaves the box, the
// board and the move list on the game, which goes on there.
TEST_F(RecordChoice, WhileAGameIsPlayedAnEarlierRecordWaits) {
    ClickMove(Square("h2"), Square("e2"));
    ASSERT_TRUE(WaitFor([] { return g_position.GetMoveCount() == 2; }, kEngineLimitMs));
    theApp.StartNewGame(GAME_TYPE_SINGLE);
    ClickMove(Square("h2"), Square("e2"));
    ASSERT_TRUE(WaitFor([] { return g_position.GetMoveCount() == 2; }, kEngineLimitMs));
    ASSERT_EQ(theManualList.GetCount(), 2);

    QComboBox& box = *Frame().GetChessManualWnd()->GetGameCombo();
    box.setFocus();
    QTest::keyClick(&box, Qt::Key_Up);
    EXPECT_EQ(g_nCurrentManual, 1);
    EXPECT_EQ(box.currentIndex(), 1);
    EXPECT_EQ(FindDisagreement(Frame()), QString());

    ClickMove(Square("b0"), Square("c2"));
    ASSERT_TRUE(WaitFor([] { return g_position.GetMoveCount() == 4; }, kEngineLimitMs));
    EXPECT_EQ(theApp.GetGameRecord()->GetMoveCount(), 4);
    EXPECT_EQ(FindDisagreement(Frame()), QString());
}

}  // namespace
