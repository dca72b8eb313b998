// A saved game reads back move for move, with its comments, its start position and its information.

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "base/settings.h"
#include "languagefixture.h"
#include "randomgame.h"
#include "records/game.h"
#include "records/pgnfile.h"
#include "records/pgnwriter.h"
#include "records/player.h"
#include "records/textencoding.h"

namespace {

using testing_records::RandomComment;
using testing_records::RandomRecord;
using testing_records::RandomStartFen;

// A comment as it reads back: its line breaks, of whatever kind, come back as CR LF.
QString WithCrLf(QString comment) {
    return comment.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
        .replace(u'\r', u'\n')
        .replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
}

void ExpectSameGame(const CChessManualData& saved, const CChessManualData& read, const std::string& where) {
    ASSERT_EQ(read.GetMoveCount(), saved.GetMoveCount()) << where;
    EXPECT_EQ(read.GetStartFen(), saved.GetStartFen()) << where;
    EXPECT_EQ(read.GetManualInfo().GetComment(), WithCrLf(saved.GetManualInfo().GetComment())) << where;
    for (int i = 0; i < saved.GetMoveCount(); ++i) {
        const CManualMove a = saved.GetMoveEntry(i);
        const CManualMove b = read.GetMoveEntry(i);
        ASSERT_EQ(b.move.from, a.move.from) << where << " ply " << i;
        ASSERT_EQ(b.move.to, a.move.to) << where << " ply " << i;
        ASSERT_EQ(b.GetComment(), WithCrLf(a.GetComment())) << where << " ply " << i;
    }
}

using PgnRoundTripInLanguages = LanguageTest;

TEST_F(PgnRoundTripInLanguages, RandomGamesWithCommentsSurviveSaveAndLoadInEveryLanguageAndNotation) {
    QRandomGenerator random(2024);
    for (int language = 0; language < CLanguageLibrary::LANGUAGE_COUNT; ++language) {
        Load(language);
        for (const bool iccs : {false, true}) {
            theSettings.language = language;
            theSettings.ICCS = iccs ? 1 : 0;
            for (int game = 0; game < 12; ++game) {
                const QString fen = RandomStartFen(random);
                const CChessManualData saved = RandomRecord(random, fen, random.bounded(1, 200), iccs);
                CPlayer red(QStringLiteral("红方 \"甲\" \\ 1"));
                red.SetTeam(RandomComment(random).remove(u'\r').remove(u'\n'));
                CPlayer black(QStringLiteral("Black"));
                CGame current(&red, &black);

                CPgnFile file;
                file.LoadFromBytes(WritePgn(current, saved));
                const CChessManualData& read = file.GetManualData();
                ExpectSameGame(saved, read, fen.toStdString());
                EXPECT_EQ(read.GetManualInfo().GetText(INFO_RED), red.GetName());
                EXPECT_EQ(read.GetManualInfo().GetText(INFO_RED_TEAM), red.GetTeam());
            }
        }
    }
    theSettings.language = 0;
    theSettings.ICCS = 0;
}

TEST(PgnRoundTrip, AFullRecordSavedToAFileReadsBackWhole) {
    QRandomGenerator random(7);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("棋谱 with blanks.pgn"));
    // Long games that reach the record's limit, from the opening.
    int full = 0;
    for (int attempt = 0; attempt < 40 && full < 3; ++attempt) {
        const CChessManualData saved = RandomRecord(random, QString::fromLatin1(START_FEN), MAX_MANUAL_MOVES, false);
        if (saved.GetMoveCount() < MAX_MANUAL_MOVES) {
            continue;
        }
        ++full;
        CGame current;
        ASSERT_TRUE(current.SavePgn(path, saved));
        CPgnFile file;
        ASSERT_TRUE(file.Load(path));
        ExpectSameGame(saved, file.GetManualData(), "full record");
    }
    EXPECT_EQ(full, 3);
}

TEST(PgnRoundTrip, TheFileHoldsTheTagsInOrderAndMovesInSimplifiedChinese) {
    CPlayer red(QStringLiteral("Red One"));
    red.SetTeam(QString());
    CPlayer black(QStringLiteral("黑"));
    black.SetTeam(QStringLiteral("Club"));
    CGame current(&red, &black);
    current.SetDate(QDateTime(QDate(2025, 8, 24), QTime(13, 5, 9)));
    CGameResult result;
    result.SetResult(RESULT_BLACK_WINS);
    current.SetGameResult(result);

    CChessManualData record;
    record.Reset();
    CManualMove entry;
    entry.move.from = SquareAt(10, 10);
    entry.move.to = SquareAt(10, 7);
    entry.texts[MANUAL_TEXT_ICCS] = QStringLiteral("H2E2");
    record.AddMove(entry);
    entry.move.from = SquareAt(3, 10);
    entry.move.to = SquareAt(5, 9);
    entry.SetComment(QStringLiteral("应着"));
    record.AddMove(entry);

    const QString text = DecodeRecordText(WritePgn(current, record));
    EXPECT_EQ(text, QStringLiteral("[Game \"Chinese Chess\"]\r\n"
                                   "[Event \"inner trainning test\"]\r\n"
                                   "[Date \"August 24, 2025\"]\r\n"
                                   "[Site \"Chang'an\"]\r\n"
                                   "[Red \"Red One\"]\r\n"
                                   "[RedElo \"0\"]\r\n"
                                   "[BlackTeam \"Club\"]\r\n"
                                   "[Black \"黑\"]\r\n"
                                   "[BlackElo \"0\"]\r\n"
                                   "[Result \"0-1\"]\r\n"
                                   "  1. 炮二平五 馬８进７ \r\n"
                                   "{应着} \r\n"));

    record.SetStartFen(QStringLiteral("4k4/9/9/9/9/9/9/9/9/4K4 b"));
    const QByteArray bytes = WritePgn(current, record);
    EXPECT_TRUE(DecodeRecordText(bytes).contains(QStringLiteral("[FEN \"4k4/9/9/9/9/9/9/9/9/4K4 b - - 0 1\"]\r\n")));
    CPgnFile file;
    file.LoadFromBytes(bytes);
    EXPECT_EQ(file.GetManualData().GetStartFen(), QStringLiteral("4k4/9/9/9/9/9/9/9/9/4K4 b"));
    EXPECT_EQ(file.GetManualData().GetResult(), RESULT_BLACK_WINS);

    // A start taken whole from a pasted text is written by its board and side, and the standard opening
    // with move fields is no start of its own.
    record.SetStartFen(QStringLiteral("4k4/9/9/9/9/9/9/9/9/4K4 b - - 0 1"));
    EXPECT_TRUE(DecodeRecordText(WritePgn(current, record))
                    .contains(QStringLiteral("[FEN \"4k4/9/9/9/9/9/9/9/9/4K4 b - - 0 1\"]\r\n")));
    record.SetStartFen(QLatin1String(START_FEN) + QStringLiteral(" - - 0 1"));
    EXPECT_FALSE(DecodeRecordText(WritePgn(current, record)).contains(QStringLiteral("[FEN")));
}

TEST(PgnRoundTrip, EveryResultIsWrittenAsTheMarkerTheReaderKnows) {
    const struct {
        const char* marker;
        int result;
        int read;
    } cases[] = {
        {"*", RESULT_UNKNOWN, RESULT_UNKNOWN},
        {"1-0", RESULT_RED_WINS, RESULT_RED_WINS},
        {"1/2-1/2", RESULT_DRAW, RESULT_DRAW},
        {"0-1", RESULT_BLACK_WINS, RESULT_BLACK_WINS},
        {"*", 42, RESULT_UNKNOWN},
    };
    for (const auto& c : cases) {
        CGame current;
        CGameResult result;
        result.SetResult(c.result);
        current.SetGameResult(result);
        CChessManualData record;
        record.Reset();
        const QByteArray bytes = WritePgn(current, record);
        EXPECT_TRUE(bytes.contains(QByteArray("[Result \"") + c.marker + "\"]")) << c.marker;
        CPgnFile file;
        file.LoadFromBytes(bytes);
        EXPECT_EQ(file.GetManualData().GetResult(), c.read) << c.marker;
    }
}

TEST(PgnRoundTrip, ASaveThatCannotBeWrittenFails) {
    QTemporaryDir dir;
    CGame current;
    CChessManualData record;
    record.Reset();
    EXPECT_FALSE(current.SavePgn(dir.filePath(QStringLiteral("missing/folder/game.pgn")), record));
    EXPECT_FALSE(current.SavePgn(dir.path(), record));
    CPgnFile file;
    EXPECT_FALSE(file.Load(dir.filePath(QStringLiteral("none.pgn"))));
    EXPECT_FALSE(file.Load(dir.path()));
}

}  // namespace

namespace {

// Characters whose GB18030 form ends in a byte that reads as a brace or bracket in ASCII.
QString CharactersWithBracketBytes() {
    QString found;
    for (char16_t ch = 0x4E00; ch < 0x9FA5 && found.size() < 40; ++ch) {
        const QByteArray bytes = EncodeGb18030(QString(QChar(ch)));
        if (bytes.size() == 2 && QByteArrayLiteral("{}[]()\\").contains(bytes[1])) {
            found += QChar(ch);
        }
    }
    return found;
}

TEST(PgnRoundTrip, GbkBytesThatLookLikeBracketsStayPartOfTheirCharacters) {
    const QString tricky = CharactersWithBracketBytes();
    ASSERT_GE(tricky.size(), 10);
    CPlayer red(tricky);
    CGame current(&red, nullptr);
    current.SetEvent(tricky);
    CChessManualData record;
    record.Reset();
    record.GetManualInfo().SetComment(tricky);
    CManualMove entry;
    entry.move.from = SquareAt(10, 10);
    entry.move.to = SquareAt(10, 7);
    entry.SetComment(tricky + QStringLiteral("}{") + tricky);
    record.AddMove(entry);

    const QByteArray bytes = WritePgn(current, record);
    ASSERT_FALSE(bytes.contains(tricky.toUtf8()));  // really written as GB18030
    CPgnFile file;
    file.LoadFromBytes(bytes);
    const CChessManualData& read = file.GetManualData();
    EXPECT_EQ(read.GetManualInfo().GetText(INFO_EVENT), tricky);
    EXPECT_EQ(read.GetManualInfo().GetText(INFO_RED), tricky);
    ExpectSameGame(record, read, "bracket bytes");
}

}  // namespace

namespace {

// A record opened in ICCS or WXF notation is saved in Chinese from its squares and reads back the same.
TEST(PgnRoundTrip, RecordsReadInOtherNotationsSaveAndLoadMoveForMove) {
    QRandomGenerator random(31);
    const CChessManualData game = RandomRecord(random, QString::fromLatin1(START_FEN), 160, true);
    QString iccs = QStringLiteral("[Format \"ICCS\"]\n");
    for (int i = 0; i < game.GetMoveCount(); ++i) {
        const CManualMove entry = game.GetMoveEntry(i);
        iccs += CMyPosition::GetIccsMoveText(entry.move.from, entry.move.to).insert(2, u'-') + u' ';
    }
    const QString wxf = QStringLiteral("[FORMAT \"WXF\"]\n1. C2.5 H8+7 2. H2+3 R9.8 3. R1.2 C8+4 4. C8+4 {x} R8+5\n");
    for (const QString& text : {iccs, wxf}) {
        CPgnFile opened;
        opened.LoadFromBytes(text.toUtf8());
        const CChessManualData& read = opened.GetManualData();
        ASSERT_GT(read.GetMoveCount(), 7);
        ASSERT_TRUE(read.GetMoveEntry(read.GetMoveCount() - 1).HasSquares());
        CPgnFile saved;
        saved.LoadFromBytes(WritePgn(CGame(), read));
        EXPECT_EQ(saved.GetManualData().GetNotation(), NOTATION_CHINESE);
        ExpectSameGame(read, saved.GetManualData(), text.left(20).toStdString());
    }
}

}  // namespace

namespace {

// Black's ordinals for a crowd of pawns are full-width digits, which the reader must not take for
// move numbers.
TEST(PgnRoundTrip, DoubledRooksAndPawnsAreNamedFrontAndRearAndReadBackSo) {
    CChessManualData record;
    record.Reset();
    record.SetStartFen(QStringLiteral("3k5/9/9/P8/P8/9/9/R8/9/R3K4 w"));
    const std::pair<int, int> plies[] = {
        {SquareAt(12, 3), SquareAt(11, 3)},  // the rear rook, which alone can step forward
        {SquareAt(3, 6), SquareAt(4, 6)},   {SquareAt(6, 3), SquareAt(5, 3)},  // the front pawn
        {SquareAt(4, 6), SquareAt(3, 6)},   {SquareAt(7, 3), SquareAt(7, 4)},  // the rear pawn
    };
    for (const auto& [from, to] : plies) {
        CManualMove entry;
        entry.move.from = from;
        entry.move.to = to;
        record.AddMove(entry);
    }
    const QByteArray bytes = WritePgn(CGame(), record);
    const QString text = DecodeRecordText(bytes);
    for (const char16_t* move : {u"后車进一", u"前兵进一", u"后兵平八"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf16(move))) << QString::fromUtf16(move).toStdString();
    }
    CPgnFile file;
    file.LoadFromBytes(bytes);
    ExpectSameGame(record, file.GetManualData(), "doubled");
}

TEST(PgnRoundTrip, OrdinalsOfACrowdOfPawnsReadBackInEitherColour) {
    const struct {
        const char* fen;
        int from;
        int to;
        const char16_t* text;
    } cases[] = {
        {"3k5/9/9/9/9/p8/p8/p8/p8/4K4 b", SquareAt(9, 3), SquareAt(9, 4), u"３卒平２"},
        {"3k5/P8/P8/P8/P8/9/9/9/9/4K4 w", SquareAt(5, 3), SquareAt(5, 4), u"二兵平八"},
    };
    for (const auto& c : cases) {
        CChessManualData record;
        record.Reset();
        record.SetStartFen(QString::fromLatin1(c.fen));
        CManualMove entry;
        entry.move.from = c.from;
        entry.move.to = c.to;
        record.AddMove(entry);
        const QByteArray bytes = WritePgn(CGame(), record);
        EXPECT_TRUE(DecodeRecordText(bytes).contains(QString::fromUtf16(c.text))) << c.fen;
        CPgnFile file;
        file.LoadFromBytes(bytes);
        ExpectSameGame(record, file.GetManualData(), c.fen);
    }
}

}  // namespace

namespace {

// A record read from a file is saved with the tags it holds, whatever their values: a line break in a
// value is written as a blank, so that the tag line and every tag after it stay whole.
TEST(PgnRoundTrip, ARecordSavedWithItsOwnTagsReadsBackWithEveryTagMoveAndComment) {
    QRandomGenerator random(17);
    CChessManualData record = RandomRecord(random, QString::fromLatin1(START_FEN), 30, true);
    CManualInfo& info = record.GetManualInfo();
    const QString values[] = {QStringLiteral("第一届\r\n公开赛"),
                              QStringLiteral("3"),
                              QStringLiteral("May 01, 2026"),
                              QStringLiteral("北京\n\"棋院\""),
                              QStringLiteral("红队\\"),
                              QStringLiteral("郑石"),
                              QStringLiteral("2400"),
                              QStringLiteral("黑队"),
                              QStringLiteral("毛叶"),
                              QStringLiteral("2350")};
    for (int i = INFO_EVENT; i <= INFO_BLACK_ELO; ++i) {
        info.SetText(i, values[i]);
    }
    info.SetComment(QStringLiteral("对局评注"));
    record.SetResult(RESULT_DRAW);

    CPgnFile file;
    file.LoadFromBytes(WritePgn(record));
    const CChessManualData& read = file.GetManualData();
    for (int i = INFO_EVENT; i <= INFO_BLACK_ELO; ++i) {
        EXPECT_EQ(read.GetManualInfo().GetText(i), QString(values[i]).replace(u'\r', u' ').replace(u'\n', u' ')) << i;
    }
    EXPECT_EQ(read.GetResult(), RESULT_DRAW);
    ExpectSameGame(record, read, "own tags");
}

// A record the program saved before any move, whose only Chinese is its players' names: their GB18030
// bytes happen to be valid UTF-8, and the record is read as the GB18030 it is.
TEST(PgnRoundTrip, AGameSavedWithoutMovesReadsBackWithItsPlayersNames) {
    CPlayer red;
    CPlayer black;
    red.SetName(QStringLiteral("郑石"));
    black.SetName(QStringLiteral("毛叶"));
    const CGame game(&red, &black);
    CChessManualData record;
    record.Reset();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("new.pgn"));
    ASSERT_TRUE(game.SavePgn(path, record));
    CPgnFile file;
    ASSERT_TRUE(file.Load(path));
    EXPECT_EQ(file.GetManualData().GetManualInfo().GetText(INFO_RED), QStringLiteral("郑石"));
    EXPECT_EQ(file.GetManualData().GetManualInfo().GetText(INFO_BLACK), QStringLiteral("毛叶"));
    EXPECT_EQ(file.GetManualData().GetMoveCount(), 0);
}

}  // namespace
