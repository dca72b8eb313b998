// Move texts: ICCS and Chinese notation written from squares, and read back into the same squares.

#include <gtest/gtest.h>

#include <QRandomGenerator>

#include "languagefixture.h"
#include "rules/myposition.h"

namespace {

int Sq(int row, int col) {
    return SquareAt(row, col);
}

CMyPosition At(const char* fen) {
    CMyPosition position;
    position.FromFen(QString::fromLatin1(fen));
    return position;
}

const CMoveTextWords& Words() {
    return CMoveTextWords::SimplifiedChinese();
}

TEST(MoveText, IccsNamesFilesByLetterAndRanksFromRedsSide) {
    EXPECT_EQ(CMyPosition::GetIccsMoveText(Sq(12, 4), Sq(10, 4)), QStringLiteral("B0B2"));
    EXPECT_EQ(CMyPosition::GetIccsMoveText(Sq(3, 11), Sq(5, 10)), QStringLiteral("I9H7"));
    EXPECT_EQ(CMyPosition::GetIccsMoveText(0, Sq(5, 10)), QString());

    CMyPosition position = At(START_FEN);
    for (const char* text : {"h2e2", "H2-E2", " h2E2 "}) {
        const CMoveRecord move = position.IccsToMove(QString::fromLatin1(text));
        EXPECT_EQ(move.from, Sq(10, 10)) << text;
        EXPECT_EQ(move.to, Sq(10, 7)) << text;
    }
    for (const char* text : {"", "h2e", "j2e2", "h2e2e2", "h-2e2"}) {
        EXPECT_EQ(position.IccsToMove(QString::fromLatin1(text)), CMoveRecord{}) << text;
    }
}

struct TextCase {
    const char* fen;
    int from;
    int to;
    const char16_t* text;
};

const TextCase TEXT_CASES[] = {
    {START_FEN, Sq(10, 10), Sq(10, 7), u"炮二平五"},
    {START_FEN, Sq(12, 3), Sq(11, 3), u"車九进一"},
    {START_FEN, Sq(12, 4), Sq(10, 5), u"马八进七"},
    {START_FEN, Sq(12, 9), Sq(10, 11), u"相三进一"},
    {START_FEN, Sq(12, 8), Sq(11, 7), u"士四进五"},
    {START_FEN, Sq(12, 7), Sq(11, 7), u"帅五进一"},
    {START_FEN, Sq(9, 3), Sq(8, 3), u"兵九进一"},
    {"rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR b", Sq(3, 4), Sq(5, 5), u"馬２进３"},
    {"rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR b", Sq(5, 10), Sq(12, 10), u"砲８进７"},
    {"3k5/9/9/9/9/9/9/9/9/R3K4 w", Sq(12, 3), Sq(8, 3), u"車九进四"},
    {"3k5/9/9/9/9/9/9/9/9/R3K4 w", Sq(12, 3), Sq(12, 6), u"車九平六"},
    {"3k5/4a4/9/9/9/9/9/9/9/4K4 b", Sq(4, 7), Sq(3, 8), u"仕５退６"},
    // Two rooks on one file that could both go sideways to the same file.
    {"3k5/9/9/9/9/9/9/R8/9/R3K4 w", Sq(10, 3), Sq(10, 4), u"前車平八"},
    {"3k5/9/9/9/9/9/9/R8/9/R3K4 w", Sq(12, 3), Sq(12, 4), u"后車平八"},
    // Like pieces on one file are named by their order even where only one of them can make the move.
    {"3k5/9/9/9/9/9/9/9/R8/R3K4 w", Sq(11, 3), Sq(10, 3), u"前車进一"},
    {"3k5/9/9/9/9/9/9/R8/9/R3K4 w", Sq(12, 3), Sq(11, 3), u"后車进一"},
    {"3k5/9/9/P8/P8/9/9/9/9/4K4 w", Sq(7, 3), Sq(7, 4), u"后兵平八"},
    {"3k5/9/9/P8/P8/9/9/9/9/4K4 w", Sq(6, 3), Sq(5, 3), u"前兵进一"},
    {"3k5/9/9/9/9/9/9/N8/9/N3K4 w", Sq(12, 3), Sq(11, 5), u"后马进七"},
    {"3k5/9/9/9/9/9/9/3A5/9/3AK4 w", Sq(12, 6), Sq(11, 7), u"后士进五"},
    // Black counts from its own right, so its front piece is the one nearer red.
    {"3k5/9/9/9/r8/9/r8/9/9/4K4 b", Sq(9, 3), Sq(9, 4), u"前俥平２"},
    // Three pawns on a file, two of them able to step sideways to the same file.
    {"3k5/9/P8/P8/P8/9/9/9/9/4K4 w", Sq(6, 3), Sq(6, 4), u"中兵平八"},
    {"3k5/9/P8/P8/P8/9/9/9/9/4K4 w", Sq(5, 3), Sq(5, 4), u"前兵平八"},
    // Four pawns: ordinals from the front.
    {"3k5/P8/P8/P8/P8/9/9/9/9/4K4 w", Sq(7, 3), Sq(7, 4), u"四兵平八"},
    // A lone pawn elsewhere that could make the same step is not one of the crowd.
    {"3k5/8P/9/8P/8P/9/P7P/9/9/4K4 w", Sq(4, 11), Sq(3, 11), u"一兵进一"},
    // Crowds on two files: the file is named as well.
    {"3k5/9/P1P6/P1P6/9/9/9/9/9/4K4 w", Sq(5, 3), Sq(5, 4), u"前兵九平八"},
    {"3k5/9/P1P6/P1P6/9/9/9/9/9/4K4 w", Sq(5, 5), Sq(5, 4), u"前兵七平八"},
};

TEST(MoveText, ChineseTextNamesPieceFileDirectionAndTargetAndTellsLikePiecesApart) {
    for (const TextCase& c : TEXT_CASES) {
        const CMyPosition position = At(c.fen);
        const QString expected = QString::fromUtf16(c.text);
        EXPECT_EQ(position.GetChineseMoveText(c.from, c.to, Words()), expected) << expected.toStdString();
        const CMoveRecord move = position.ChineseToMove(expected, position.GetSide(), 0);
        EXPECT_EQ(move.from, c.from) << expected.toStdString();
        EXPECT_EQ(move.to, c.to) << expected.toStdString();
        EXPECT_EQ(move.piece, position.PieceAt(c.from)) << expected.toStdString();
    }
}

TEST(MoveText, ReaderTakesOtherWritersFormsAndThePieceThatCanMove) {
    const CMyPosition start = At(START_FEN);
    const struct {
        const CMyPosition& position;
        int side;
        const char16_t* text;
        int from;
        int to;
    } cases[] = {
        {start, SIDE_BLACK, u"马8进7", Sq(3, 10), Sq(5, 9)},   {start, SIDE_BLACK, u"馬８進７", Sq(3, 10), Sq(5, 9)},
        {start, SIDE_RED, u"炮2平5", Sq(10, 10), Sq(10, 7)},   {start, SIDE_RED, u"砲二平五", Sq(10, 10), Sq(10, 7)},
        {start, SIDE_RED, u"傌二進三", Sq(12, 10), Sq(10, 9)}, {start, SIDE_RED, u"俥一進一", Sq(12, 11), Sq(11, 11)},
        {start, SIDE_RED, u"仕六進五", Sq(12, 6), Sq(11, 7)},  {start, SIDE_RED, u" 兵七进一 ", Sq(9, 5), Sq(8, 5)},
    };
    for (const auto& c : cases) {
        const CMoveRecord move = c.position.ChineseToMove(QString::fromUtf16(c.text), c.side, 0);
        EXPECT_EQ(move.from, c.from) << QString::fromUtf16(c.text).toStdString();
        EXPECT_EQ(move.to, c.to) << QString::fromUtf16(c.text).toStdString();
    }

    // Two knights on one file, written without a front or rear word: the one that can move is meant.
    const CMyPosition knights = At("3k5/9/9/9/9/9/1P7/1N7/9/1N2K4 w");
    const CMoveRecord move = knights.ChineseToMove(QStringLiteral("马八进九"), SIDE_RED, 0);
    EXPECT_EQ(move.from, Sq(12, 4));
    EXPECT_EQ(move.to, Sq(10, 3));

    // Unreadable texts give no squares; a notation other than Chinese is not read here.
    for (const char16_t* text : {u"", u"车", u"x九进一", u"车十进一", u"前九进一", u"车九上一"}) {
        const CMoveRecord unread = start.ChineseToMove(QString::fromUtf16(text), SIDE_RED, 0);
        EXPECT_FALSE(IsPlayable(unread.from) && IsPlayable(unread.to) && unread.from != unread.to)
            << QString::fromUtf16(text).toStdString();
    }
    EXPECT_EQ(start.ChineseToMove(QStringLiteral("炮二平五"), SIDE_RED, 1), CMoveRecord{});
}

TEST(MoveText, WxfTextsReadIntoSquares) {
    const CMyPosition start = At(START_FEN);
    const struct {
        const char* text;
        int from;
        int to;
    } cases[] = {
        {"C2.5", Sq(10, 10), Sq(10, 7)}, {"h2+3", Sq(12, 10), Sq(10, 9)}, {"R1+1", Sq(12, 11), Sq(11, 11)},
        {"A6+5", Sq(12, 6), Sq(11, 7)},  {"E3+5", Sq(12, 9), Sq(10, 7)},  {"P7+1", Sq(9, 5), Sq(8, 5)},
    };
    for (const auto& c : cases) {
        const CMoveRecord move = start.WxfToMove(QString::fromLatin1(c.text));
        EXPECT_EQ(move.from, c.from) << c.text;
        EXPECT_EQ(move.to, c.to) << c.text;
    }
    const CMyPosition rooks = At("3k5/9/9/9/9/9/9/R8/9/R3K4 w");
    EXPECT_EQ(rooks.WxfToMove(QStringLiteral("R+.8")).from, Sq(10, 3));
    EXPECT_EQ(rooks.WxfToMove(QStringLiteral("-R.8")).from, Sq(12, 3));
    EXPECT_EQ(start.WxfToMove(QStringLiteral("X2.5")), CMoveRecord{});
}

using MoveTextLanguage = LanguageTest;

TEST_F(MoveTextLanguage, ShownTextsUseTheWordsOfTheActiveLanguage) {
    const CMyPosition start = At(START_FEN);
    const CMyPosition black = At("rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR b");
    const CMyPosition rooks = At("3k5/9/9/9/9/9/9/R8/9/R3K4 w");
    const struct {
        int language;
        const char16_t* cannon;
        const char16_t* knight;
        const char16_t* frontRook;
    } cases[] = {
        {CLanguageLibrary::LANGUAGE_SIMPLIFIED_CHINESE, u"炮二平五", u"馬８进７", u"前車平八"},
        {CLanguageLibrary::LANGUAGE_TRADITIONAL_CHINESE, u"炮二平五", u"馬８進７", u"前俥平八"},
        {CLanguageLibrary::LANGUAGE_ENGLISH, u"C2=5", u"H8+7", u"+R=8"},
    };
    for (const auto& c : cases) {
        Load(c.language);
        EXPECT_EQ(start.GetMoveText(Sq(10, 10), Sq(10, 7), false), QString::fromUtf16(c.cannon));
        EXPECT_EQ(black.GetMoveText(Sq(3, 10), Sq(5, 9), false), QString::fromUtf16(c.knight));
        EXPECT_EQ(rooks.GetMoveText(Sq(10, 3), Sq(10, 4), false), QString::fromUtf16(c.frontRook));
        EXPECT_EQ(start.GetMoveText(Sq(10, 10), Sq(10, 7), true), QStringLiteral("H2E2"));
    }
}

// Every legal move of many positions reached in random games reads back into its own squares, so no
// two legal moves ever share a text.
TEST(MoveText, EveryLegalMoveReadsBackFromItsText) {
    QRandomGenerator random(11);
    const char* starts[] = {START_FEN, "3k5/9/P1P1P4/P1P1P4/P8/9/9/9/9/4K4 w",
                            "2bak4/4a4/4b4/9/9/9/9/R1C1N4/R1C1N4/4K4 w"};
    for (const char* fen : starts) {
        for (int game = 0; game < 6; ++game) {
            CMyPosition position = At(fen);
            for (int ply = 0; ply < 150; ++ply) {
                const std::vector<CMoveRecord> moves = position.GenLegalMoves();
                if (moves.empty()) {
                    break;
                }
                for (const CMoveRecord& move : moves) {
                    const QString text = position.GetChineseMoveText(move.from, move.to, Words());
                    const CMoveRecord read = position.ChineseToMove(text, position.GetSide(), 0);
                    ASSERT_EQ(read.from, move.from) << text.toStdString() << " in " << position.ToFen().toStdString();
                    ASSERT_EQ(read.to, move.to) << text.toStdString() << " in " << position.ToFen().toStdString();
                }
                const CMoveRecord& move = moves[random.bounded(static_cast<int>(moves.size()))];
                ASSERT_TRUE(position.MakeMove(move.from, move.to));
            }
        }
    }
}

}  // namespace
