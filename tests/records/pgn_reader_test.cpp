// Reading PGN written by other programs, and surviving files that are damaged or hostile.

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "randomgame.h"
#include "records/game.h"
#include "records/pgnfile.h"
#include "records/pgnwriter.h"
#include "records/textencoding.h"

namespace {

CChessManualData Read(const QByteArray& bytes) {
    CPgnFile file;
    file.LoadFromBytes(bytes);
    return file.GetManualData();
}

CChessManualData ReadText(const QString& text) {
    return Read(text.toUtf8());
}

TEST(PgnReader, TagsInAnyCaseAndOrderFillTheInformation) {
    const CChessManualData data = ReadText(
        QStringLiteral("[site \"北京\"]\n[EVENT \"全国赛\"]\n[Red \"甲\"]\n[RedTeam \"队\"]\n[BlackElo \"2500\"]\n"
                       "[Round \"3\"]\n[Unknown \"x\"]\n[Date \"2025.08.24\"]\n[Black \"乙 \\\"丙\\\"\"]\n"
                       "[Result \"1/2-1/2\"]\n\n1. 炮二平五 马８进７\n"));
    const CManualInfo& info = data.GetManualInfo();
    EXPECT_EQ(info.GetText(INFO_SITE), QStringLiteral("北京"));
    EXPECT_EQ(info.GetText(INFO_EVENT), QStringLiteral("全国赛"));
    EXPECT_EQ(info.GetText(INFO_RED), QStringLiteral("甲"));
    EXPECT_EQ(info.GetText(INFO_RED_TEAM), QStringLiteral("队"));
    EXPECT_EQ(info.GetText(INFO_BLACK_ELO), QStringLiteral("2500"));
    EXPECT_EQ(info.GetText(INFO_ROUND), QStringLiteral("3"));
    EXPECT_EQ(info.GetText(INFO_DATE), QStringLiteral("2025.08.24"));
    EXPECT_EQ(info.GetText(INFO_BLACK), QStringLiteral("乙 \"丙\""));
    EXPECT_EQ(info.GetTitle(), QStringLiteral("New Game"));
    EXPECT_EQ(data.GetResult(), RESULT_DRAW);
    ASSERT_EQ(data.GetMoveCount(), 2);
    EXPECT_EQ(data.GetMoveEntry(1).texts[MANUAL_TEXT_CHINESE], QStringLiteral("马８进７"));
    EXPECT_EQ(data.GetMoveEntry(1).move.to, SquareAt(5, 9));
}

TEST(PgnReader, MovesWrittenCloseTogetherOrWithFullWidthNumbersAreRead) {
    for (const char16_t* moves :
         {u"１．炮二平五　马８进７ ２．马二进三，车９平８。", u"1.炮二平五马８进７2.马二进三车９平８"}) {
        const CChessManualData data = ReadText(QString::fromUtf16(moves));
        ASSERT_EQ(data.GetMoveCount(), 4) << QString::fromUtf16(moves).toStdString();
        EXPECT_EQ(data.GetMoveEntry(2).texts[MANUAL_TEXT_CHINESE], QStringLiteral("马二进三"));
        EXPECT_TRUE(data.GetMoveEntry(3).HasSquares());
    }
}

TEST(PgnReader, ResultMarkersEndTheMoveSection) {
    const struct {
        const char* moves;
        int result;
        int count;
    } cases[] = {
        {"1. 炮二平五 马８进７ 1/2-1/2 2. 马二进三", RESULT_DRAW, 2},
        {"1. 炮二平五 1-0 马８进７", RESULT_RED_WINS, 1},
        {"1. 炮二平五 马８进７ 0-1", RESULT_BLACK_WINS, 2},
        {"1. 炮二平五 * 马８进７", RESULT_UNKNOWN, 1},
        {"1. 炮二平五 {1-0 in a comment} 马８进７", RESULT_RED_WINS, 2},  // the tag stands
    };
    for (const auto& c : cases) {
        const CChessManualData data = ReadText(QStringLiteral("[Result \"1-0\"]\n") + QString::fromUtf8(c.moves));
        EXPECT_EQ(data.GetResult(), c.result) << c.moves;
        EXPECT_EQ(data.GetMoveCount(), c.count) << c.moves;
    }
}

TEST(PgnReader, WxfAndIccsRecordsGetTheirSquares) {
    const CChessManualData wxf = ReadText(QStringLiteral("[FORMAT \"wxf\"]\n1. C2.5 H8+7\n2. H2+3 R9.8\n"));
    EXPECT_EQ(wxf.GetNotation(), NOTATION_WXF);
    ASSERT_EQ(wxf.GetMoveCount(), 4);
    EXPECT_EQ(wxf.GetMoveEntry(0).texts[MANUAL_TEXT_WXF], QStringLiteral("C2.5"));
    EXPECT_EQ(wxf.GetMoveEntry(1).texts[MANUAL_TEXT_WXF], QStringLiteral("H8+7"));
    EXPECT_EQ(wxf.GetMoveEntry(1).move.from, SquareAt(3, 10));
    EXPECT_EQ(wxf.GetMoveEntry(1).move.to, SquareAt(5, 9));
    EXPECT_EQ(wxf.GetMoveEntry(3).move.to, SquareAt(3, 10));  // the rook moves to the knight's old square

    for (const char* moves : {"1. H2E2 H9G7\n2. h0g2 i9h9", "1. H2-E2 H9-G7 2. H0-G2 I9-H9"}) {
        const CChessManualData iccs =
            ReadText(QStringLiteral("[Format \"ICCS\"]\n") + QString::fromLatin1(moves) + QStringLiteral("\n"));
        EXPECT_EQ(iccs.GetNotation(), NOTATION_ICCS);
        ASSERT_EQ(iccs.GetMoveCount(), 4) << moves;
        EXPECT_EQ(iccs.GetMoveEntry(0).move.from, SquareAt(10, 10)) << moves;
        EXPECT_EQ(iccs.GetMoveEntry(3).move.to, SquareAt(3, 10)) << moves;
        EXPECT_EQ(iccs.GetMoveEntry(2).texts[MANUAL_TEXT_ICCS], QStringLiteral("H0G2")) << moves;
    }
}

TEST(PgnReader, ReplayStopsAtTheFirstBadMoveAndTheLaterTextsStayListed) {
    const CChessManualData data = ReadText(QStringLiteral("1. 炮二平五 马８进７ 2. 车九进五 马２进３ 3. 兵七进一\n"));
    ASSERT_EQ(data.GetMoveCount(), 5);
    EXPECT_TRUE(data.GetMoveEntry(1).HasSquares());
    EXPECT_FALSE(data.GetMoveEntry(2).HasSquares());  // the rook's path is blocked by its own pawn
    EXPECT_FALSE(data.GetMoveEntry(3).HasSquares());
    EXPECT_EQ(data.GetMoveEntry(4).texts[MANUAL_TEXT_CHINESE], QStringLiteral("兵七进一"));

    // A record that starts with black to move reads the first text as black's.
    const CChessManualData black = ReadText(QStringLiteral(
        "[FEN \"rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR b - - 0 1\"]\n1. 马8进7 炮二平五\n"));
    ASSERT_EQ(black.GetMoveCount(), 2);
    EXPECT_EQ(black.GetMoveEntry(0).move.from, SquareAt(3, 10));
    EXPECT_TRUE(black.GetMoveEntry(1).HasSquares());
}

TEST(PgnReader, CommentsNestSpanLinesAndStayOnTheirMoves) {
    const CChessManualData data = ReadText(
        QStringLiteral("[Event \"e\"]\r\n{game (comment)}\r\n 1. 炮二平五 {a (b) c} 马８进７ {first\r\nsecond}\r\n"
                       "2. 马二进三 (a variation {nested}) 车９平８ \\ ) stray\r\n"));
    EXPECT_EQ(data.GetManualInfo().GetComment(), QStringLiteral("game (comment)"));
    ASSERT_EQ(data.GetMoveCount(), 4);
    EXPECT_EQ(data.GetMoveEntry(0).GetComment(), QStringLiteral("a (b) c"));
    EXPECT_EQ(data.GetMoveEntry(1).GetComment(), QStringLiteral("first\r\nsecond"));
    EXPECT_EQ(data.GetMoveEntry(2).GetComment(), QStringLiteral("a variation {nested}"));
    EXPECT_TRUE(data.GetMoveEntry(3).HasSquares());
}

TEST(PgnReader, CommentsOverLinesJoinWithCrLfWhateverTheFilesLineEnds) {
    for (const char* pszLineEnd : {"\r\n", "\n", "\r"}) {
        SCOPED_TRACE(::testing::PrintToString(pszLineEnd));
        const QString lineEnd = QString::fromLatin1(pszLineEnd);
        const CChessManualData data =
            ReadText(QStringLiteral("{game%1comment}%1 1. 炮二平五 {first%1%1second} 马８进７ ; the rest%1"
                                    " 2. 马二进三;close%1")
                         .arg(lineEnd));
        EXPECT_EQ(data.GetManualInfo().GetComment(), QStringLiteral("game\r\ncomment"));
        ASSERT_EQ(data.GetMoveCount(), 3);
        EXPECT_EQ(data.GetMoveEntry(0).GetComment(), QStringLiteral("first\r\n\r\nsecond"));
        // A semicolon's comment runs to the end of its line and reads no move in it.
        EXPECT_EQ(data.GetMoveEntry(1).GetComment(), QStringLiteral(" the rest"));
        EXPECT_EQ(data.GetMoveEntry(2).GetComment(), QStringLiteral("close"));
    }
    const CChessManualData iccs = Read("[FORMAT \"ICCS\"]\n1. H2-E2;note H9-G7\n H7-H0 \n");
    ASSERT_EQ(iccs.GetMoveCount(), 2);
    EXPECT_EQ(iccs.GetMoveEntry(0).GetComment(), QStringLiteral("note H9-G7"));
}

TEST(PgnReader, AHundredThousandShortCommentsAreReadWholeAndALargerFileThanAnyRecordIsRefused) {
    const QTemporaryDir folder;
    QByteArray bytes = QStringLiteral("{opening}\r\n 1. 炮二平五 马８进７\r\n").toUtf8();
    QString expected;
    constexpr int COMMENTS = 100000;
    for (int i = 0; i < COMMENTS; ++i) {
        const QByteArray note = "note " + QByteArray::number(i);
        bytes += "{" + note + "}\r\n";
        expected += QString::fromLatin1(note);
    }
    const QString strPath = folder.filePath(QStringLiteral("comments.pgn"));
    QFile file(strPath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    CPgnFile record;
    ASSERT_TRUE(record.Load(strPath));
    const CChessManualData& data = record.GetManualData();
    EXPECT_EQ(data.GetManualInfo().GetComment(), QStringLiteral("opening"));
    ASSERT_EQ(data.GetMoveCount(), 2);
    EXPECT_EQ(data.GetMoveEntry(1).GetComment(), expected);

    // One byte beyond the limit is refused as a file that cannot be read.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.resize(CPgnFile::MAX_FILE_BYTES + 1));
    file.close();
    EXPECT_FALSE(record.Load(strPath));
    EXPECT_EQ(record.GetManualData().GetMoveCount(), 0);
}

TEST(PgnReader, GbkAndUtf8FilesReadAlikeAndLongTextsStayWhole) {
    const QString longValue = QString(3000, u'长');
    const QString text = QStringLiteral("[Event \"") + longValue + QStringLiteral("\"]\r\n") +
                         QStringLiteral("  1. 炮二平五 马８进７ {") + QString(5000, u'注') + QStringLiteral("}\r\n");
    for (const QByteArray& bytes : {text.toUtf8(), EncodeGb18030(text), QByteArray("\xEF\xBB\xBF") + text.toUtf8()}) {
        const CChessManualData data = Read(bytes);
        EXPECT_EQ(data.GetManualInfo().GetText(INFO_EVENT), longValue);
        ASSERT_EQ(data.GetMoveCount(), 2);
        EXPECT_EQ(data.GetMoveEntry(1).GetComment(), QString(5000, u'注'));
        EXPECT_TRUE(data.GetMoveEntry(1).HasSquares());
    }
}

TEST(PgnReader, ARecordFromATraditionalChineseSystemReadsInBig5) {
    const QString text =
        QStringLiteral("[Event \"象棋比賽\"]\r\n  1. 炮二平五 馬８進７ {好棋} \r\n  2. 傌二進三 車９平８ \r\n");
    const QByteArray big5 = EncodeBig5(text);
    ASSERT_EQ(DecodeBig5(big5), text);
    const CChessManualData data = Read(big5);
    EXPECT_EQ(data.GetManualInfo().GetText(INFO_EVENT), QStringLiteral("象棋比賽"));
    ASSERT_EQ(data.GetMoveCount(), 4);
    EXPECT_EQ(data.GetMoveEntry(1).GetComment(), QStringLiteral("好棋"));
    EXPECT_TRUE(data.GetMoveEntry(3).HasSquares());
    // The same text in GB18030 is still read as GB18030.
    EXPECT_EQ(Read(EncodeGb18030(text)).GetManualInfo().GetText(INFO_EVENT), QStringLiteral("象棋比賽"));
}

TEST(PgnReader, AFileOfTagsAloneHasNoMovesAndTheNextGameIsLeftAlone) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tags.pgn"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Event \"only tags\"]\r\n[Red \"a\"]\r\n");
    file.close();
    CPgnFile pgn;
    ASSERT_TRUE(pgn.Load(path));
    EXPECT_EQ(pgn.GetManualData().GetMoveCount(), 0);
    EXPECT_EQ(pgn.GetManualData().GetManualInfo().GetText(INFO_EVENT), QStringLiteral("only tags"));

    // The next game's tags end the first game's moves, indented or not.
    for (const QString& indent : {QString(), QStringLiteral("   "), QStringLiteral("\t ")}) {
        const CChessManualData two = ReadText(QStringLiteral("[Event \"one\"]\n1. 炮二平五 马８进７\n\n") + indent +
                                              QStringLiteral("[Event \"two\"]\n") + indent +
                                              QStringLiteral("[Red \"兵七进一\"]\n1. 兵七进一\n"));
        EXPECT_EQ(two.GetMoveCount(), 2) << indent.size();
        EXPECT_EQ(two.GetManualInfo().GetText(INFO_EVENT), QStringLiteral("one"));
        EXPECT_TRUE(two.GetManualInfo().GetText(INFO_RED).isEmpty());
    }
}

// Damaged and hostile files load as far as they can be read, quickly, and never read outside the text.
TEST(PgnReader, DamagedOrHostileFilesLoadWithoutHarm) {
    QRandomGenerator random(99);
    CGame current;
    const CChessManualData game = testing_records::RandomRecord(random, QString::fromLatin1(START_FEN), 120, false);
    const QByteArray whole = WritePgn(current, game);
    for (qsizetype length = 0; length <= whole.size(); length += 7) {
        Read(whole.left(length));
    }
    for (int round = 0; round < 300; ++round) {
        QByteArray bytes(random.bounded(4000), '\0');
        for (char& byte : bytes) {
            byte = static_cast<char>(random.bounded(256));
        }
        Read(bytes);
        // Move tokens of the other notations, made of the characters their readers look at.
        QByteArray tokens(random.bounded(2000), '\0');
        for (char& byte : tokens) {
            byte = "RHNCPEBAKrhnc+-.=0123456789abcdefghij -{}()"[random.bounded(43)];
        }
        Read((round % 2 == 0 ? QByteArray("[FORMAT \"WXF\"]\n") : QByteArray("[FORMAT \"ICCS\"]\n")) + tokens);
        QByteArray damaged = whole;
        for (int flips = 0; flips < 20; ++flips) {
            damaged[random.bounded(static_cast<int>(damaged.size()))] = static_cast<char>(random.bounded(256));
        }
        Read(damaged);
    }
    const CChessManualData deep = Read(QByteArray(200000, '{') + "炮二平五");
    EXPECT_EQ(deep.GetMoveCount(), 0);
    const CChessManualData many = Read(QString(20000, u'炮').toUtf8());
    EXPECT_EQ(many.GetMoveCount(), MAX_MANUAL_MOVES);
    Read(QByteArray(100000, '[') + "\n" + QByteArray(100000, '"'));
    Read(QByteArray("[FORMAT \"ICCS\"]\n") + QByteArray(100000, '-'));
}

}  // namespace

namespace {

// A record without moves has few words to go by: these characters read in Big5 as piece words, and
// the record still stays GB18030.
TEST(PgnReader, AGb18030RecordWithoutMovesIsNotTakenForBig5) {
    const QString names = QStringLiteral("白皑皑 谙熟 禜祭 秈米 博士 相声");
    for (const QString& word : names.split(u' ')) {
        const QString text = QStringLiteral("[Event \"") + word + QStringLiteral("\"]\r\n{") + word + u'}';
        const CChessManualData data = Read(EncodeGb18030(text));
        EXPECT_EQ(data.GetManualInfo().GetText(INFO_EVENT), word);
        EXPECT_EQ(data.GetManualInfo().GetComment(), word);
    }
}

}  // namespace

namespace {

// The encoding is judged on the whole text of a record, and a byte that fits none of it changes
// nothing around it.
TEST(PgnReader, EachRecordIsReadInTheEncodingOfItsWholeText) {
    const QString moves = QStringLiteral("[Red \"张三\"]\r\n  1. 炮二平五 马８进７ \r\n  2. 马二进三 车９平８ \r\n");
    struct Case {
        const char* name;
        QByteArray bytes;
        QString site;
        QString red;
        int nMoves;
    };
    const Case cases[] = {
        {"UTF-8 with one Latin-1 byte in a tag", "[Site \"Caf\xE9\"]\r\n" + moves.toUtf8(), QStringLiteral("Café"),
         QStringLiteral("张三"), 4},
        {"GB18030", EncodeGb18030(QStringLiteral("[Site \"北京\"]\r\n") + moves), QStringLiteral("北京"),
         QStringLiteral("张三"), 4},
        {"Big5",
         EncodeBig5(QStringLiteral(
             "[Site \"臺北\"]\r\n[Red \"張三\"]\r\n  1. 炮二平五 馬８進７ \r\n  2. 傌二進三 車９平８ \r\n")),
         QStringLiteral("臺北"), QStringLiteral("張三"), 4},
        {"UTF-8 names alone", QStringLiteral("[Site \"北京\"]\r\n[Red \"郑石\"]\r\n").toUtf8(), QStringLiteral("北京"),
         QStringLiteral("郑石"), 0},
        {"UTF-8 names of one other script", QStringLiteral("[Site \"Москва\"]\r\n[Red \"Иван\"]\r\n").toUtf8(),
         QStringLiteral("Москва"), QStringLiteral("Иван"), 0},
        {"GB18030 whose byte pairs make valid UTF-8 pairs",
         EncodeGb18030(QStringLiteral("[Site \"x\"]\r\n  1. 炮八进一 \r\n")), QStringLiteral("x"), QString(), 1},
        {"GB18030 names alone that are valid UTF-8",
         EncodeGb18030(QStringLiteral("[Site \"Chang'an\"]\r\n[Red \"郑石\"]\r\n[Black \"毛叶\"]\r\n")),
         QStringLiteral("Chang'an"), QStringLiteral("郑石"), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CChessManualData data = Read(c.bytes);
        EXPECT_EQ(data.GetManualInfo().GetText(INFO_SITE), c.site);
        EXPECT_EQ(data.GetManualInfo().GetText(INFO_RED), c.red);
        EXPECT_EQ(data.GetMoveCount(), c.nMoves);
    }
}

}  // namespace
