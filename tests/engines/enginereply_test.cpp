#include "engines/enginereply.h"

#include "base/logwriter.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

TEST(EngineReplyTest, TellsTheKindOfEachLineByItsWholeFirstWord) {
    const struct {
        const char* pszLine;
        int nKind;
    } cases[] = {
        {"ucciok", CEngineReply::REPLY_UCCIOK},
        {"UCCIOK", CEngineReply::REPLY_UCCIOK},
        {"bestmove h2e2", CEngineReply::REPLY_BESTMOVE},
        {"BESTMOVE h2e2", CEngineReply::REPLY_BESTMOVE},
        {"nobestmove", CEngineReply::REPLY_NOBESTMOVE},
        {"bestmove (none)", CEngineReply::REPLY_NOBESTMOVE},
        {"bestmove 0000", CEngineReply::REPLY_NOBESTMOVE},
        {"bestmove", CEngineReply::REPLY_NOBESTMOVE},
        {"info depth 3", CEngineReply::REPLY_INFO},
        {"infodepth 3", CEngineReply::REPLY_OTHER},
        {"bestmoveh2e2", CEngineReply::REPLY_OTHER},
        {"readyok", CEngineReply::REPLY_OTHER},
        {"No such option: hashsize", CEngineReply::REPLY_OTHER},
        {"", CEngineReply::REPLY_OTHER},
    };
    for (const auto& c : cases) {
        CEngineReply reply;
        EXPECT_EQ(reply.Parse(c.pszLine), c.nKind) << c.pszLine;
    }
}

TEST(EngineReplyTest, ReadsTheMovesAndFlagsOfABestMove) {
    const struct {
        const char* pszLine;
        const char* pszMove;
        const char* pszPonder;
        bool bDraw;
        bool bResign;
    } cases[] = {
        {"bestmove h2e2", "h2e2", "", false, false},
        {"bestmove h2e2 ponder h9g7", "h2e2", "h9g7", false, false},
        {"bestmove h2e2 ponder h9g7 draw", "h2e2", "h9g7", true, false},
        {"bestmove h2e2 resign", "h2e2", "", false, true},
        {"bestmove  H2E2   ponder  h9g7", "h2e2", "h9g7", false, false},
        {"bestmove h2e2 ponder", "h2e2", "", false, false},
        {"bestmove h2e2 ponder z9z9", "h2e2", "", false, false},
    };
    // One parser reads them all, as the controller's does: nothing of one reply stays for the next.
    CEngineReply reply;
    for (const auto& c : cases) {
        ASSERT_EQ(reply.Parse(c.pszLine), CEngineReply::REPLY_BESTMOVE) << c.pszLine;
        const CBestMove best = reply.GetBestMove();
        EXPECT_STREQ(best.GetMove(), c.pszMove) << c.pszLine;
        EXPECT_STREQ(best.GetPonderMove(), c.pszPonder) << c.pszLine;
        EXPECT_EQ(best.IsDraw(), c.bDraw) << c.pszLine;
        EXPECT_EQ(best.IsResign(), c.bResign) << c.pszLine;
    }
}

TEST(EngineReplyTest, BestMoveSquaresStayOnTheBoard) {
    CEngineReply reply;
    reply.Parse("bestmove h2e2 ponder a9i0");
    const CBestMove best = reply.GetBestMove();
    // h2: column 7, row 7 (from black's side); e2: column 4.
    EXPECT_EQ(best.GetFrom(), (7 + 3) * 16 + 7 + 3);
    EXPECT_EQ(best.GetTo(), (7 + 3) * 16 + 4 + 3);
    EXPECT_EQ(best.GetPonderFrom(), 3 * 16 + 3);
    EXPECT_EQ(best.GetPonderTo(), 12 * 16 + 11);

    // A move off the board keeps no square at all.
    reply.Parse("bestmove j2k9");
    EXPECT_FALSE(reply.GetBestMove().HasMove());
    EXPECT_EQ(reply.GetBestMove().GetFrom(), 0);
    EXPECT_EQ(reply.GetBestMove().GetTo(), 0);
}

TEST(EngineReplyTest, KindsWithoutDataLeaveTheRecordsAlone) {
    CEngineReply reply;
    reply.Parse("bestmove h2e2 ponder h9g7");
    reply.Parse("info depth 5 score 12 pv h2e2");
    reply.Parse("nobestmove");
    reply.Parse("readyok");
    EXPECT_STREQ(reply.GetBestMove().GetPonderMove(), "h9g7");
    EXPECT_EQ(reply.GetInfo().m_strDepth, "5");
}

TEST(EngineReplyTest, ReadsTheSearchInformationOfOursAndOfOtherEngines) {
    const struct {
        const char* pszLine;
        const char* pszTime;
        const char* pszNodes;
        const char* pszDepth;
        const char* pszScore;
        const char* pszPV;
    } cases[] = {
        {"info time 16 nodes 4500", "16", "4500", "", "", ""},
        {"info depth 7 score 35 pv h2e2 h9g7", "", "", "7", "35", "h2e2 h9g7"},
        {"info depth 7", "", "", "7", "", ""},
        {"info depth 7 seldepth 9 multipv 1 score cp 200 upperbound nodes 4500 nps 281250 tbhits 0 time 16 pv g0e2 "
         "b7b5",
         "16", "4500", "7", "200", "g0e2 b7b5"},
        {"info depth 12 score mate 3 pv h2e2", "", "", "12", "997", "h2e2"},
        {"info depth 12 score mate -2 pv h2e2", "", "", "12", "-998", "h2e2"},
        {"info nps 100000", "", "", "", "", ""},
        {"info qnodes 88 nodes 120", "", "120", "", "", ""},
        {"info", "", "", "", "", ""},
        // Only a number reaches a number's field; a word in its place is passed over.
        {"info depth 5 score cp pv h2e2", "", "", "5", "", "h2e2"},
        {"info depth 5 score mate", "", "", "5", "", ""},
        {"info depth 5 score lowerbound 20 pv h2e2", "", "", "5", "", "h2e2"},
        {"info depth 5 score cp 20 lowerbound pv h2e2", "", "", "5", "20", "h2e2"},
        {"info depth five time soon nodes 7", "", "7", "", "", ""},
        {"info score -35 depth +3", "", "", "+3", "-35", ""},
        // Values wider than their fields are cut, never spilled.
        {"info depth 12345 score 123456789 time 1234567890123456789", "123456789012345", "", "123", "1234567", ""},
    };
    for (const auto& c : cases) {
        CEngineReply reply;
        reply.Parse("info depth 99 score 99 time 99 nodes 99 pv a0a1");  // must not survive the next line
        ASSERT_EQ(reply.Parse(c.pszLine), CEngineReply::REPLY_INFO) << c.pszLine;
        const CEngineInfo info = reply.GetInfo();
        EXPECT_EQ(info.m_strTime, c.pszTime) << c.pszLine;
        EXPECT_EQ(info.m_strNodes, c.pszNodes) << c.pszLine;
        EXPECT_EQ(info.m_strDepth, c.pszDepth) << c.pszLine;
        EXPECT_EQ(info.m_strScore, c.pszScore) << c.pszLine;
        EXPECT_EQ(info.m_strPV, c.pszPV) << c.pszLine;
    }
}

TEST(EngineReplyTest, ReadsCurrentMovesAndMessages) {
    CEngineReply reply;
    reply.Parse("info currmove h2e2");
    EXPECT_EQ(reply.GetInfo().GetCurrMove(), "h2e2");
    reply.Parse("info message book move, no search");
    EXPECT_EQ(reply.GetInfo().m_strMessage, "book move, no search");
    reply.Parse("info string searching with 2 threads");
    EXPECT_EQ(reply.GetInfo().m_strMessage, "searching with 2 threads");
}

TEST(EngineReplyTest, LongLinesAreReadAndCut) {
    std::string line = "info depth 30 score 10 pv";
    while (line.size() < 4000) {
        line += " h2e2";
    }
    CEngineReply reply;
    ASSERT_EQ(reply.Parse(line.c_str()), CEngineReply::REPLY_INFO);
    EXPECT_EQ(reply.GetInfo().m_strDepth, "30");
    EXPECT_EQ(reply.GetInfo().m_strPV.size(), CEngineInfo::PV_CHARS);
}

TEST(EngineInfoTest, MergingKeepsTheLastOfEachField) {
    CEngineReply reply;
    CEngineInfo search;
    reply.Parse("info time 120 nodes 5000");
    search.MergeFrom(reply.GetInfo());
    reply.Parse("info depth 8 score -15 pv h2e2 h9g7");
    search.MergeFrom(reply.GetInfo());
    reply.Parse("info currmove b0c2");
    search.MergeFrom(reply.GetInfo());
    EXPECT_EQ(search.m_strTime, "120");
    EXPECT_EQ(search.m_strScore, "-15");
    EXPECT_EQ(search.m_strPV, "h2e2 h9g7");
    EXPECT_FALSE(search.IsSearchEmpty());
}

TEST(EngineReplyTest, TheRecordReadersTraceEachLineAndWhyTheyReadNothing) {
    QTemporaryDir logFolder;
    ASSERT_TRUE(theLogWriter.SetFolder(logFolder.path()));
    CEngineReply reply;
    const struct {
        bool bBestmove;
        const char* pszLine;
        const char* pszTrace;
    } cases[] = {
        {true, nullptr, "parseBestmove null"},
        {true, "", "parseBestmove null"},
        {true, "bestmove h2e2", "parseBestmove pMsg = bestmove h2e2, len = 13"},
        {true, "bestmove", "parseBestmove pMsg too short."},
        {true, "info depth 3", "parseBestmove *NOT* bestmove string"},
        {false, nullptr, "ParseInfo null"},
        {false, "info depth 3", "ParseInfo pMsg = info depth 3, len = 12"},
        {false, "info", "ParseInfo pMsg too short."},
        {false, "bestmove h2e2", "ParseInfo *NOT* ParseInfo string"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszTrace);
        QFile::remove(theLogWriter.GetLogPath(LOG_DEBUG));
        c.bBestmove ? reply.ParseBestmove(c.pszLine) : reply.ParseInfo(c.pszLine);
        QFile log(theLogWriter.GetLogPath(LOG_DEBUG));
        ASSERT_TRUE(log.open(QIODevice::ReadOnly));
        EXPECT_TRUE(log.readAll().contains(c.pszTrace));
    }
    // The dispatcher hands its lines to the readers, which trace them.
    QFile::remove(theLogWriter.GetLogPath(LOG_DEBUG));
    reply.Parse("info depth 3");
    QFile log(theLogWriter.GetLogPath(LOG_DEBUG));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().contains("ParseInfo pMsg = info depth 3, len = 12"));
}
