#include "shellfixture.h"

#include "base/settings.h"
#include "board/moravelview.h"
#include "game/moravelapp.h"
#include "panes/chessmanualwnd.h"
#include "rules/myposition.h"
#include "shell/mainfrm.h"

#include <QImage>
#include <QTest>
#include <QTreeWidget>

#include <vector>

namespace {

// ICCS squares: file a-i from red's left, rank 0-9 from red's side.
constexpr int Square(char file, int rank) {
    return (12 - rank) * 16 + (file - 'a') + 3;
}
constexpr int kH2 = Square('h', 2);
constexpr int kE2 = Square('e', 2);

class BoardInputTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        ASSERT_TRUE(Start());
        ASSERT_TRUE(ResizeFrame(QSize(1600, 1100)));
    }

    // Both sides played by the user, so that no engine answers.
    void PlayBothSides() {
        theSettings.redComputer = 0;
        theSettings.blackComputer = 0;
    }

    void Click(int nSquare) { QTest::mouseClick(&View(), Qt::LeftButton, {}, PointOf(View(), nSquare)); }

    void Drag(int nFrom, int nTo) {
        QTest::mousePress(&View(), Qt::LeftButton, {}, PointOf(View(), nFrom));
        MoveMouse(View(), (PointOf(View(), nFrom) + PointOf(View(), nTo)) / 2, Qt::LeftButton);
        MoveMouse(View(), PointOf(View(), nTo), Qt::LeftButton);
        QTest::mouseRelease(&View(), Qt::LeftButton, {}, PointOf(View(), nTo));
    }

    // Two plies by clicks: red's cannon to the centre, black's horse out.
    void PlayCannonAndHorse() {
        Click(kH2);
        Click(kE2);
        Click(Square('h', 9));
        Click(Square('g', 7));
    }

    static bool LastMoveIs(int nFrom, int nTo) {
        const CMoveRecord* pLast = g_position.GetLastMove();
        return pLast != nullptr && pLast->from == nFrom && pLast->to == nTo;
    }
};

TEST_F(BoardInputTest, ClickAndClickMovesAndTheEngineAnswers) {
    theSettings.piece.pieceMoveStyle = CMoravelView::ClickClick;
    Click(kH2);
    EXPECT_EQ(View().GetPosFrom(), kH2);
    // The cannon's targets are marked.
    EXPECT_GT(View().GetViewState().GetLegalTargetCount(), 0);
    Click(kE2);
    EXPECT_TRUE(LastMoveIs(kH2, kE2));
    EXPECT_EQ(View().GetViewState().GetLegalTargetCount(), 0);
    ASSERT_TRUE(WaitFor([] { return g_position.GetMoveCount() >= 2; }, 30000));
    EXPECT_EQ(Frame().GetChessManualWnd()->GetMoveList()->topLevelItemCount(), 3);
}

TEST_F(BoardInputTest, APressWithoutSelectionNeedsAPieceOfTheSideToMove) {
    for (int sq : {Square('e', 4), Square('h', 7)}) {  // an empty square, a black cannon
        Click(sq);
        EXPECT_TRUE(View().HasNoSelection());
    }
}

TEST_F(BoardInputTest, DraggingMovesAndEscOrAReleaseOffTheBoardPutsThePieceBack) {
    theSettings.piece.pieceMoveStyle = CMoravelView::Drag;
    PlayBothSides();
    QTest::mousePress(&View(), Qt::LeftButton, {}, PointOf(View(), kH2));
    MoveMouse(View(), PointOf(View(), kE2), Qt::LeftButton);
    EXPECT_EQ(View().GetViewState().GetDragOrigin(), kH2);
    EXPECT_EQ(View().GetViewState().GetDragPoint(), PointOf(View(), kE2));
    QTest::keyClick(&View(), Qt::Key_Escape);
    EXPECT_EQ(View().GetViewState().GetDraggedPiece(), 0);
    EXPECT_TRUE(View().HasNoSelection());
    QTest::mouseRelease(&View(), Qt::LeftButton, {}, PointOf(View(), kE2));
    EXPECT_EQ(g_position.GetMoveCount(), 0);

    QTest::mousePress(&View(), Qt::LeftButton, {}, PointOf(View(), kH2));
    MoveMouse(View(), QPoint(-20, -20), Qt::LeftButton);
    QTest::mouseRelease(&View(), Qt::LeftButton, {}, QPoint(-20, -20));
    EXPECT_EQ(View().GetViewState().GetDraggedPiece(), 0);
    EXPECT_EQ(g_position.GetMoveCount(), 0);

    Drag(kH2, kE2);
    EXPECT_TRUE(LastMoveIs(kH2, kE2));
}

// A dragged piece is drawn over everything, the pieces it passes over included: along a drag of the cannon
// across the pawn beside it, the middle of the dragged cannon looks the same with the pawn there or not.
TEST_F(BoardInputTest, TheDraggedPieceIsDrawnOverThePiecesItPasses) {
    theSettings.piece.pieceMoveStyle = CMoravelView::Drag;
    PlayBothSides();
    const QPoint from = PointOf(View(), kH2);
    const QPoint past = PointOf(View(), Square('f', 4));
    constexpr int kFrames = 20;
    const auto frames = [&](const char* pszFen) {
        g_position.FromFen(QString::fromLatin1(pszFen));
        std::vector<QImage> shots;
        QTest::mousePress(&View(), Qt::LeftButton, {}, from);
        for (int i = 1; i <= kFrames; ++i) {
            MoveMouse(View(), from + (past - from) * i / kFrames, Qt::LeftButton);
            shots.push_back(View().grab().toImage());
        }
        QTest::keyClick(&View(), Qt::Key_Escape);
        QTest::mouseRelease(&View(), Qt::LeftButton, {}, past);
        return shots;
    };
    const std::vector<QImage> withPawn =
        frames("rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR w - - 0 1");
    const std::vector<QImage> withoutPawn =
        frames("rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P3P/1C5C1/9/RNBAKABNR w - - 0 1");
    const int nSide = (PointOf(View(), Square('b', 0)) - PointOf(View(), Square('a', 0))).x() / 3;
    for (int i = 0; i < kFrames; ++i) {
        const QPoint centre = from + (past - from) * (i + 1) / kFrames;
        const QRect middle(centre - QPoint(nSide / 2, nSide / 2), QSize(nSide, nSide));
        EXPECT_EQ(withPawn[i].copy(middle), withoutPawn[i].copy(middle)) << "frame " << i;
    }
}

TEST_F(BoardInputTest, ClickFollowMovesWithThePieceOnTheCursor) {
    theSettings.piece.pieceMoveStyle = CMoravelView::ClickFollow;
    PlayBothSides();
    Click(kH2);
    MoveMouse(View(), PointOf(View(), Square('f', 2)));
    EXPECT_EQ(View().GetViewState().GetDragPoint(), PointOf(View(), Square('f', 2)));
    Click(kE2);
    EXPECT_TRUE(LastMoveIs(kH2, kE2));
}

// Under every mirror and rotation the user's clicks land on the squares shown under them.
TEST_F(BoardInputTest, MovesLandRightUnderEveryMirrorAndRotation) {
    theSettings.piece.pieceMoveStyle = CMoravelView::ClickClick;
    PlayBothSides();
    for (int nRotation : {0, 90, 180, 270}) {
        for (int nMirror = 0; nMirror < 4; ++nMirror) {
            View().GetViewState().SetRotation(nRotation);
            View().GetViewState().SetMirrorFlags(nMirror);
            const std::vector<CMoveRecord> moves = g_position.GenLegalMoves();
            ASSERT_FALSE(moves.empty());
            const CMoveRecord move = moves[(nRotation / 90 * 4 + nMirror) % moves.size()];
            Click(move.from);
            Click(move.to);
            EXPECT_TRUE(LastMoveIs(move.from, move.to)) << "rotation " << nRotation << " mirror " << nMirror;
        }
    }
}

TEST_F(BoardInputTest, AMoveOnAnEarlierPositionAsksBeforeTheRestIsCut) {
    theSettings.piece.pieceMoveStyle = CMoravelView::ClickClick;
    PlayBothSides();
    PlayCannonAndHorse();
    ASSERT_EQ(g_position.GetMoveCount(), 2);

    // One ply back: the board takes no move.
    theApp.OnPrevMove();
    Click(Square('b', 2));
    EXPECT_TRUE(View().HasNoSelection());

    theApp.OnPrevMove();
    {
        CBoxAnswerer answerer(Qt::Key_N, Qt::AltModifier);
        Click(Square('b', 2));
        Click(Square('e', 2));
        ASSERT_EQ(answerer.Texts().size(), 1);
        EXPECT_EQ(answerer.Texts().front(), QStringLiteral("剩下的着法必须清除，继续吗？"));
    }
    EXPECT_TRUE(g_position.IsAtLastMove());
    EXPECT_EQ(g_position.GetMoveCount(), 2);

    theApp.OnPrevMove();
    theApp.OnPrevMove();
    {
        CBoxAnswerer answerer(Qt::Key_Y, Qt::AltModifier);
        Click(Square('b', 2));
        Click(Square('d', 2));
    }
    EXPECT_EQ(g_position.GetMoveCount(), 1);
    EXPECT_TRUE(LastMoveIs(Square('b', 2), Square('d', 2)));
}

// The question waits for its answer while the program goes on. When the game ends meanwhile (as when
// an engine fails or resigns), a Yes that comes after cuts nothing from the finished record and plays
// no move.
TEST_F(BoardInputTest, AYesAfterTheGameEndedMeanwhileCutsNothing) {
    theSettings.piece.pieceMoveStyle = CMoravelView::ClickClick;
    PlayBothSides();
    PlayCannonAndHorse();
    ASSERT_EQ(g_position.GetMoveCount(), 2);
    theApp.OnFirstMove();

    CBoxAnswerer answerer(Qt::Key_Y, Qt::AltModifier);
    answerer.SetBeforeAnswer([] {
        CBoxAnswerer resignation(Qt::Key_Y, Qt::AltModifier);
        theApp.OnResign();
    });
    Click(Square('b', 2));
    Click(Square('d', 2));
    ASSERT_FALSE(answerer.Texts().isEmpty());
    EXPECT_EQ(answerer.Texts().front(), QStringLiteral("剩下的着法必须清除，继续吗？"));
    EXPECT_FALSE(theApp.CanHumanMove());
    EXPECT_EQ(g_position.GetMoveCount(), 2);
    EXPECT_TRUE(LastMoveIs(Square('h', 9), Square('g', 7)));
    EXPECT_TRUE(View().HasNoSelection());
}

}  // namespace
