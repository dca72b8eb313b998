// The rules of the pieces, check, mate and the history of CMyPosition.

#include <gtest/gtest.h>

#include "rules/myposition.h"

namespace {

// "e0" is red's general on its home square; files a-i from red's left, ranks 0-9 from red's side.
int Sq(const char* text) {
    return SquareAt(ROW_BOTTOM - (text[1] - '0'), COL_LEFT + (text[0] - 'a'));
}

CMyPosition At(const char* fen) {
    CMyPosition position;
    position.FromFen(QString::fromLatin1(fen));
    return position;
}

struct VerdictCase {
    const char* what;
    const char* fen;
    const char* from;
    const char* to;
    int status;  // 0: the move is within the rules
};

const VerdictCase VERDICT_CASES[] = {
    {"rook over a piece", "4k4/9/9/9/9/9/9/9/R1P6/4K4 w", "a1", "d1", MOVE_ROOK_BLOCKED},
    {"rook along its rank", "4k4/9/9/9/9/9/9/9/R1P6/4K4 w", "a1", "b1", 0},
    {"rook off its lines", "4k4/9/9/9/9/9/9/9/R8/4K4 w", "a1", "b2", MOVE_NOT_STRAIGHT},
    {"cannon takes without screen", "4k4/9/9/9/9/9/9/9/C2p5/4K4 w", "a1", "d1", MOVE_CANNON_NO_SCREEN},
    {"cannon slides over a screen", "4k4/9/9/9/9/9/9/9/C1P6/4K4 w", "a1", "d1", MOVE_CANNON_SCREEN_NO_PREY},
    {"cannon over two screens", "4k4/9/9/9/9/9/9/9/CPPp5/4K4 w", "a1", "d1", MOVE_CANNON_TWO_SCREENS},
    {"cannon takes over one screen", "4k4/9/9/9/9/9/9/9/CP1p5/4K4 w", "a1", "d1", 0},
    {"knight with a blocked leg", "4k4/9/9/9/9/9/9/1P7/1N7/4K4 w", "b1", "c3", MOVE_KNIGHT_LEG_BLOCKED},
    {"knight sideways leg blocked", "4k4/9/9/9/9/9/9/9/1NP6/4K4 w", "b1", "d2", MOVE_KNIGHT_LEG_BLOCKED},
    {"knight shape", "4k4/9/9/9/9/9/9/9/1N7/4K4 w", "b1", "c2", MOVE_KNIGHT_SHAPE},
    {"pawn sideways at home", "4k4/9/9/9/9/9/P8/9/9/4K4 w", "a3", "b3", MOVE_PAWN_SHAPE},
    {"pawn sideways across", "4k4/9/9/P8/9/9/9/9/9/4K4 w", "a6", "b6", 0},
    {"pawn backwards across", "4k4/9/9/P8/9/9/9/9/9/4K4 w", "a6", "a5", MOVE_PAWN_SHAPE},
    {"red pawn on the last rank", "P3k4/9/9/9/9/9/9/9/9/4K4 w", "a9", "b9", 0},
    {"black pawn forward", "4k4/9/9/9/9/p8/9/9/9/4K4 b", "a4", "a3", 0},
    {"bishop crosses the river", "4k4/9/9/9/9/2B6/9/9/9/4K4 w", "c4", "e6", MOVE_BISHOP_CROSSES_RIVER},
    {"bishop with a blocked eye", "4k4/9/9/9/9/9/9/9/3P5/2B1K4 w", "c0", "e2", MOVE_BISHOP_EYE_BLOCKED},
    {"bishop shape", "4k4/9/9/9/9/9/9/9/9/2B1K4 w", "c0", "d1", MOVE_BISHOP_SHAPE},
    {"advisor leaves the palace", "4k4/9/9/9/9/9/9/9/3A5/4K4 w", "d1", "c2", MOVE_OUTSIDE_PALACE},
    {"advisor straight", "4k4/9/9/9/9/9/9/9/9/3AK4 w", "d0", "d1", MOVE_ADVISOR_SHAPE},
    {"general leaves the palace", "4k4/9/9/9/9/9/9/9/9/3K5 w", "d0", "c0", MOVE_OUTSIDE_PALACE},
    {"general two steps", "4k4/9/9/9/9/9/9/9/9/3K5 w", "d0", "d2", MOVE_GENERAL_SHAPE},
    {"the same square", "4k4/9/9/9/9/9/9/9/9/3K5 w", "d0", "d0", MOVE_SAME_SQUARE},
    {"empty source", "4k4/9/9/9/9/9/9/9/9/3K5 w", "a0", "a1", MOVE_NO_PIECE},
    {"the other side's piece", "4k4/9/9/9/9/9/9/9/9/3K5 w", "e9", "e8", MOVE_WRONG_SIDE},
    {"onto an own piece", "4k4/9/9/9/9/9/9/9/9/R2K5 w", "a0", "d0", MOVE_OWN_PIECE_AT_TARGET},
};

TEST(Rules, EachPieceMovesByItsRuleAndARefusalNamesTheRule) {
    for (const VerdictCase& c : VERDICT_CASES) {
        CMyPosition position = At(c.fen);
        const bool legal = position.IsLegalMove(Sq(c.from), Sq(c.to));
        EXPECT_EQ(legal, c.status == 0) << c.what;
        EXPECT_EQ(position.GetStatus(), c.status) << c.what;
    }
    CMyPosition position = At("4k4/9/9/9/9/9/9/9/9/3K5 w");
    EXPECT_FALSE(position.IsLegalMove(0x22, Sq("d1")));
    EXPECT_EQ(position.GetStatus(), MOVE_OFF_BOARD);
    EXPECT_FALSE(position.IsLegalMove(Sq("d0"), 300));
    EXPECT_EQ(position.GetStatus(), MOVE_OFF_BOARD);
}

struct CheckCase {
    const char* what;
    const char* fen;
    bool inCheck;
    int status;
};

const CheckCase CHECK_CASES[] = {
    {"rook on the file", "3k5/9/9/9/9/9/9/9/9/r3K4 w", true, CHECK_BY_ROOK},
    {"knight with open leg", "3k5/9/9/9/9/9/9/5n3/9/4K4 w", true, CHECK_BY_KNIGHT},
    {"knight with blocked leg", "3k5/9/9/9/9/9/9/5n3/5P3/4K4 w", false, 0},
    {"cannon over a screen", "3k5/9/9/9/4c4/9/9/9/4P4/4K4 w", true, CHECK_BY_CANNON},
    {"pawn beside", "3k5/9/9/9/9/9/9/9/9/3pK4 w", true, CHECK_BY_PAWN},
    {"pawn in front", "3k5/9/9/9/9/9/9/9/4p4/4K4 w", true, CHECK_BY_PAWN},
    {"pawn behind gives no check", "5k3/9/9/9/9/9/9/9/3K5/3p5 w", false, 0},
    {"facing generals", "4k4/9/9/9/9/9/9/9/9/4K4 w", true, CHECK_FACING_GENERALS},
    {"no enemy general", "9/9/9/9/9/9/9/9/9/4K4 w", false, 0},
    {"no own general", "3k5/9/9/9/9/9/9/9/9/9 w", false, CHECK_NO_GENERAL},
};

TEST(Rules, CheckIsFoundForEveryAttackerAndTheReasonKept) {
    for (const CheckCase& c : CHECK_CASES) {
        CMyPosition position = At(c.fen);
        EXPECT_EQ(position.IsInCheck(), c.inCheck) << c.what;
        EXPECT_EQ(position.GetStatus(), c.status) << c.what;
    }
}

TEST(Rules, AMoveThatExposesTheGeneralIsRefusedAndUndone) {
    // The red rook stands between the generals; moving it off the file lets them face each other.
    CMyPosition position = At("4k4/9/9/9/9/9/9/4R4/9/4K4 w");
    const QString before = position.ToFen();
    EXPECT_TRUE(position.IsLegalMove(Sq("e2"), Sq("a2")));
    EXPECT_FALSE(position.MakeMove(Sq("e2"), Sq("a2")));
    EXPECT_EQ(position.GetStatus(), CHECK_FACING_GENERALS);
    EXPECT_EQ(position.ToFen(), before);
    EXPECT_EQ(position.GetMoveCount(), 0);

    int reason = 0;
    EXPECT_FALSE(position.TryMove(Sq("e2"), Sq("a2"), reason));
    EXPECT_EQ(reason, TRY_MOVE_LEAVES_CHECK);
    EXPECT_FALSE(position.TryMove(Sq("e2"), Sq("d3"), reason));
    EXPECT_EQ(reason, TRY_MOVE_AGAINST_RULES);
    EXPECT_TRUE(position.TryMove(Sq("e2"), Sq("e5"), reason));
    EXPECT_EQ(reason, TRY_MOVE_OK);
}

TEST(Rules, MakeMoveRefusesAnUnplayableSquareOrAnEmptySource) {
    CMyPosition position = At("4k4/9/9/9/9/9/9/9/9/3K5 w");
    EXPECT_FALSE(position.MakeMove(0, Sq("d1")));
    EXPECT_EQ(position.GetStatus(), MOVE_OFF_BOARD);
    EXPECT_FALSE(position.MakeMove(Sq("a0"), Sq("a1")));
    EXPECT_EQ(position.GetStatus(), MOVE_NO_PIECE);
    EXPECT_EQ(position.GetMoveCount(), 0);
    EXPECT_EQ(position.ToFen(), QStringLiteral("4k4/9/9/9/9/9/9/9/9/3K5 w"));
}

TEST(Rules, HistoryCountsQuietPliesAndTakesMovesBack) {
    CMyPosition position = At("3k5/9/9/9/9/9/9/9/p8/R3K4 w");
    ASSERT_TRUE(position.MakeMove(Sq("a0"), Sq("a1")));  // takes the pawn
    EXPECT_EQ(position.GetStatus(), MOVE_MADE_CAPTURE);
    EXPECT_EQ(position.GetFinalMove()->captured, BLACK_PAWN);
    EXPECT_EQ(position.GetFinalMove()->quietPlies, 0);
    ASSERT_TRUE(position.MakeMove(Sq("d9"), Sq("d8")));
    EXPECT_EQ(position.GetStatus(), MOVE_MADE_QUIET);
    ASSERT_TRUE(position.MakeMove(Sq("a1"), Sq("a2")));
    EXPECT_EQ(position.GetFinalMove()->quietPlies, 2);
    EXPECT_EQ(position.GetCurrentIndex(), 2);

    position.UndoMove();
    position.UndoMove();
    position.UndoMove();
    EXPECT_EQ(position.ToFen(), QStringLiteral("3k5/9/9/9/9/9/9/9/p8/R3K4 w"));
    EXPECT_EQ(position.GetCurrentIndex(), -1);
    EXPECT_EQ(position.GetLastMove(), nullptr);
    position.UndoMove();  // nothing to take back
    EXPECT_EQ(position.GetMoveCount(), 0);

    CMyPosition first = At("3k5/9/9/9/9/9/9/9/9/R3K4 w");
    ASSERT_TRUE(first.MakeMove(Sq("a0"), Sq("a1")));
    EXPECT_EQ(first.GetFinalMove()->quietPlies, 1);
}

TEST(Rules, AFullHistoryRefusesTheNextMoveButNotMate) {
    CMyPosition position = At("3k5/9/9/9/9/9/9/9/9/R3K4 w");
    // The rook shuttles and the black general steps to and fro until 512 plies are stored.
    const int rook[2] = {Sq("a0"), Sq("a1")};
    const int general[2] = {Sq("d9"), Sq("d8")};
    for (int ply = 0; ply < MAX_PLIES; ++ply) {
        const int step = ply / 2 % 2;
        if (ply % 2 == 0) {
            ASSERT_TRUE(position.MakeMove(rook[step], rook[1 - step])) << ply;
        } else {
            ASSERT_TRUE(position.MakeMove(general[step], general[1 - step])) << ply;
        }
    }
    EXPECT_EQ(position.GetMoveCount(), MAX_PLIES);
    position.SetCurrentIndex(100);
    EXPECT_FALSE(position.IsMate());
    EXPECT_EQ(position.GetCurrentIndex(), 100);
    EXPECT_FALSE(position.MakeMove(Sq("a0"), Sq("a1")));
    EXPECT_EQ(position.GetStatus(), MOVE_HISTORY_FULL);
}

TEST(Rules, MateAndStalemateLeaveThePositionAsItWas) {
    struct {
        const char* fen;
        bool mate;
    } cases[] = {
        {"3k5/3R5/3R5/9/9/9/9/9/9/4K4 b", true},  // two rooks on the file: mated
        {"3k5/R8/4R4/9/9/9/9/9/9/5K3 b", true},   // stalemated: every step walks into a rook
        {"3k5/9/9/9/9/9/9/9/9/4K4 b", false},
        {"rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR w", false},
    };
    for (const auto& c : cases) {
        CMyPosition position = At(c.fen);
        position.IsLegalMove(0, 0);
        const int status = position.GetStatus();
        EXPECT_EQ(position.IsMate(), c.mate) << c.fen;
        EXPECT_EQ(position.ToFen(), QString::fromLatin1(c.fen));
        EXPECT_EQ(position.GetStatus(), status);
        EXPECT_EQ(position.GetMoveCount(), 0);
    }
}

TEST(Rules, ACapturedPieceComesBackIntoTheFirstFreeSlotOfItsKind) {
    CMyPosition position = At("4k4/9/9/9/9/9/9/9/r8/R3K4 w");
    EXPECT_EQ(position.GetPieceSquare(SIDE_SLOTS), Sq("a1"));  // the black rook holds its first slot
    const int captured = position.MovePiece(Sq("a0"), Sq("a1"));
    EXPECT_EQ(captured, BLACK_ROOK);
    EXPECT_EQ(position.GetPieceSquare(SIDE_SLOTS), 0);
    EXPECT_EQ(position.GetPieceSquare(0), Sq("a1"));
    position.UndoMovePiece(Sq("a0"), Sq("a1"), captured);
    EXPECT_EQ(position.GetPieceSquare(SIDE_SLOTS), Sq("a1"));
    EXPECT_EQ(position.GetPieceSquare(0), Sq("a0"));
    EXPECT_EQ(position.MovePiece(0, Sq("a1")), PIECE_BAD);
}

TEST(Rules, SquareQueriesTellSidesAndTheUnplayable) {
    CMyPosition position = At("4k4/9/9/9/9/9/9/9/9/4K4 w");
    EXPECT_EQ(position.GetSideOfSquare(Sq("e0")), SIDE_RED);
    EXPECT_EQ(position.GetSideOfSquare(Sq("e9")), SIDE_BLACK);
    EXPECT_EQ(position.GetSideOfSquare(Sq("a0")), SQUARE_EMPTY);
    EXPECT_EQ(position.GetSideOfSquare(0), SQUARE_OFF_BOARD);
    EXPECT_FALSE(position.IsNotSideToMove(Sq("e0")));
    EXPECT_TRUE(position.IsNotSideToMove(Sq("e9")));
    EXPECT_TRUE(position.IsNotSideToMove(0));
    EXPECT_TRUE(position.HasPiece(Sq("e0")));
    EXPECT_FALSE(position.HasPiece(-5));
}

}  // namespace
