// FEN text: writing, lenient reading and the strict check of pasted text.

#include <gtest/gtest.h>

#include <QRandomGenerator>

#include "rules/myposition.h"

namespace {

int Sq(int row, int col) {
    return SquareAt(row, col);
}

TEST(Fen, WritesTheBoardFieldAndTheSide) {
    CMyPosition position;
    position.SetStartPosition();
    EXPECT_EQ(position.ToFen(), QString::fromLatin1(START_FEN));
    position.Clear();
    EXPECT_EQ(position.ToFen(), QStringLiteral("9/9/9/9/9/9/9/9/9/9 w"));
}

TEST(Fen, ReadsPiecesSideAndIgnoresWhatItDoesNotKnow) {
    CMyPosition position;
    position.FromFen(QStringLiteral("4k4/9/9/9/9/9/9/9/9/4K4 b"));
    EXPECT_EQ(position.PieceAt(Sq(3, 7)), BLACK_GENERAL);
    EXPECT_EQ(position.PieceAt(Sq(12, 7)), RED_GENERAL);
    EXPECT_EQ(position.GetSide(), SIDE_BLACK);

    position.FromFen(QStringLiteral("4k4/9/9/9/9/9/9/9/9/4K4"));
    EXPECT_EQ(position.GetSide(), SIDE_RED);

    // A letter after a full row is dropped; "H" and "E" read as knight and bishop; a third rook stays off.
    position.FromFen(QStringLiteral("9R/9/9/9/9/9/9/9/9/HE1RRRK2 w"));
    EXPECT_EQ(position.ToFen(), QStringLiteral("9/9/9/9/9/9/9/9/9/NB1RR1K2 w"));
    EXPECT_EQ(position.PieceAt(Sq(12, 8)), PIECE_EMPTY);

    // The character after the tenth "/" is the side.
    position.FromFen(QStringLiteral("9/9/9/9/9/9/9/9/9/4K4/b"));
    EXPECT_EQ(position.GetSide(), SIDE_BLACK);

    position.FromFen(QString());
    EXPECT_EQ(position.ToFen(), QStringLiteral("9/9/9/9/9/9/9/9/9/9 w"));
}

TEST(Fen, ReadingWhatWasWrittenGivesTheSamePosition) {
    QRandomGenerator random(17);
    for (int game = 0; game < 20; ++game) {
        CMyPosition position;
        position.SetStartPosition();
        for (int ply = 0; ply < 120; ++ply) {
            const std::vector<CMoveRecord> moves = position.GenLegalMoves();
            if (moves.empty()) {
                break;
            }
            const CMoveRecord& move = moves[random.bounded(static_cast<int>(moves.size()))];
            ASSERT_TRUE(position.MakeMove(move.from, move.to));
            CMyPosition copy;
            copy.FromFen(position.ToFen());
            ASSERT_EQ(copy.GetBoard(), position.GetBoard());
            ASSERT_EQ(copy.GetSide(), position.GetSide());
        }
    }
}

TEST(Fen, TheStrictCheckTakesOnlyAWholeBoardWithSixFields) {
    const QString board = QStringLiteral("rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR");
    const struct {
        QString text;
        bool valid;
    } cases[] = {
        {board + QStringLiteral(" w - - 0 1"), true},
        {QStringLiteral("  ") + board + QStringLiteral("   b  -  -  10 0 extra  "), true},
        {QString::fromLatin1(START_FEN), false},
        {board + QStringLiteral(" w - - 01 1"), false},
        {board + QStringLiteral(" w - - 0 1x"), false},
        {board + QStringLiteral(" W - - 0 1"), false},
        {board + QStringLiteral(" w x - 0 1"), false},
        {QStringLiteral("rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9 w - - 0 1"), false},
        {QStringLiteral("rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABN w - - 0 1"), false},
        {QStringLiteral("rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNRR w - - 0 1"), false},
        {QStringLiteral("rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/09/RNBAKABNR w - - 0 1"), false},
        {QStringLiteral("rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAHABNR w - - 0 1"), false},
        {QStringLiteral("rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAAABNR w - - 0 1"), false},
        {QStringLiteral("rnbeeebnr/9/1c5c1/p1p1p1p1p/9/4k4/P1P1P1P1P/1C5C1/9/RNBAKABNR w - - 0 1"), true},
        {QStringLiteral("rrrakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR w - - 0 1"), true},
        {QString(), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CMyPosition::IsValidFen(c.text), c.valid) << c.text.toStdString();
    }
    // A text cut short anywhere is refused.
    const QString whole = board + QStringLiteral(" b - - 0 1");
    for (qsizetype length = 0; length < whole.size(); ++length) {
        EXPECT_FALSE(CMyPosition::IsValidFen(whole.left(length))) << length;
    }
}

// The strict check parts the fields at any run of blanks; a text it lets through is read with the side it
// names, however the fields are spaced.
TEST(Fen, ATextTheCheckAcceptsIsReadWithTheSideItNames) {
    for (const char* lead : {"", "  "}) {
        for (const char* gap : {" ", "  ", "\t", " \t "}) {
            const QString text = QLatin1String(lead) + QStringLiteral("4k4/9/9/9/9/9/9/9/9/4K4") + QLatin1String(gap) +
                                 QStringLiteral("b - - 0 1");
            SCOPED_TRACE(text.toStdString());
            ASSERT_TRUE(CMyPosition::IsValidFen(text));
            CMyPosition position;
            position.FromFen(text);
            EXPECT_EQ(position.GetSide(), SIDE_BLACK);
            EXPECT_EQ(position.ToFen(), QStringLiteral("4k4/9/9/9/9/9/9/9/9/4K4 b"));
        }
    }
    // Runs of "/" part the rows alike, also one that ends the last row; rows after the tenth are passed
    // over, and the side field still names the side.
    for (const char* text : {"4k4/9/9/9/9/9/9/9/9/4K4/ b - - 0 1", "/4k4//9/9/9/9/9/9/9/9/4K4 b - - 0 1",
                             "4k4/9/9/9/9/9/9/9/9/4K4/9 b - - 0 1", "4k4/9/9/9/9/9/9/9/9/4K4/w b - - 0 1"}) {
        SCOPED_TRACE(text);
        ASSERT_TRUE(CMyPosition::IsValidFen(QString::fromLatin1(text)));
        CMyPosition position;
        position.FromFen(QString::fromLatin1(text));
        EXPECT_EQ(position.ToFen(), QStringLiteral("4k4/9/9/9/9/9/9/9/9/4K4 b"));
    }
}

// Whatever a clipboard or a file hands over, reading it stays on the board and keeps the invariant that
// every piece on the board owns exactly one slot.
TEST(Fen, HostileTextNeverLeavesTheBoard) {
    QRandomGenerator random(5);
    const QString alphabet = QStringLiteral("rnbakcpehRNBAKCPEH0123456789/ -wbx\t\x7f中");
    for (int round = 0; round < 3000; ++round) {
        QString text;
        const int length = random.bounded(200);
        for (int i = 0; i < length; ++i) {
            text += random.bounded(4) == 0 ? QChar(static_cast<char16_t>(random.bounded(0xD800)))
                                           : alphabet[random.bounded(static_cast<int>(alphabet.size()))];
        }
        CMyPosition position;
        position.FromFen(text);
        CMyPosition::IsValidFen(text);
        int pieces = 0;
        for (int sq = 0; sq < BOARD_SQUARES; ++sq) {
            const int code = position.PieceAt(sq);
            ASSERT_TRUE(code == PIECE_EMPTY || (IsValidPiece(code) && IsPlayable(sq))) << text.toStdString();
            pieces += code != PIECE_EMPTY;
        }
        int owners = 0;
        for (int slot = 0; slot < PIECE_SLOTS; ++slot) {
            const int sq = position.GetPieceSquare(slot);
            owners += sq != 0;
            ASSERT_TRUE(sq == 0 || IsValidPiece(position.PieceAt(sq)));
        }
        ASSERT_EQ(pieces, owners) << text.toStdString();
        position.IsMate();
        position.GenLegalMoves();
    }
}

}  // namespace
