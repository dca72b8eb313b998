#include "engines/engine.h"

#include "engines/enginereaper.h"

#include "base/settings.h"
#include "enginetestsupport.h"

#include <atomic>
#include <chrono>
#include <cstring>
#include <thread>

using enginetest::ReadAnswer;
using enginetest::ScriptedEngine;
using enginetest::WaitFor;

namespace {

CEngine EngineOf(const ScriptedEngine& scripted) {
    return CEngine(scripted.Path());
}

CSearchRequest Request(CSearchRequest::Purpose purpose, int nId) {
    CSearchRequest request;
    request.nPurpose = purpose;
    request.nId = nId;
    return request;
}

}  // namespace

TEST(EngineTest, HandshakeTakesWhatTheEngineSaysOfItselfAndSendsTheOptions) {
    // Banners, blank lines and answers to options are what real engines print around the handshake.
    ScriptedEngine scripted("talkative", "banner=1\noptions=1\n");
    theSettings.engine.hashType = 1;
    theSettings.engine.hashSize = 64;
    theSettings.engine.threadType = 0;
    theSettings.engine.usingOpenbook = 0;
    CEngine engine = EngineOf(scripted);
    engine.GetParam().m_protocol.SetValue(CEngineProtocol::PROTOCOL_UCI);

    ASSERT_TRUE(engine.Init());
    EXPECT_TRUE(engine.IsInitialized());
    EXPECT_EQ(engine.GetState(), ENGINE_STATE_IDLE);
    EXPECT_EQ(engine.GetParam().m_strName, "Scripted");
    EXPECT_EQ(engine.GetParam().m_strAuthor, "Tester");
    EXPECT_EQ(engine.GetParam().m_protocol.GetValue(), CEngineProtocol::PROTOCOL_BOTH);
    ASSERT_TRUE(WaitFor([&] { return scripted.Received().size() >= 5; }));
    EXPECT_EQ(scripted.Received(), QStringList({"ucci", "setoption usemillisec true", "setoption hashsize 64",
                                                "setoption threads 0", "setoption usebook false"}));
    theSettings.engine.RestoreDefaults();
}

std::atomic<int> s_nWaitHookCalls{0};

TEST(EngineTest, HandshakeEndsAtItsLimitWhetherTheEngineIsMuteOrFloods) {
    for (const char* pszScript : {"mute=1\n", "flood=1\nnoucciok=1\n"}) {
        ScriptedEngine scripted("silent", pszScript);
        CEngine engine = EngineOf(scripted);
        s_nWaitHookCalls = 0;
        CEngine::SetWaitHook([] { ++s_nWaitHookCalls; });
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(engine.Init()) << pszScript;
        const auto elapsed = std::chrono::steady_clock::now() - start;
        CEngine::SetWaitHook(nullptr);
        // Whoever waits for a mute engine is given its moments all through the wait, not once.
        if (std::strcmp(pszScript, "mute=1\n") == 0) {
            EXPECT_GE(s_nWaitHookCalls, CEngine::HANDSHAKE_LIMIT_MS / 100);
        }
        EXPECT_GE(elapsed, std::chrono::milliseconds(CEngine::HANDSHAKE_LIMIT_MS)) << pszScript;
        EXPECT_LT(elapsed, std::chrono::milliseconds(CEngine::HANDSHAKE_LIMIT_MS + 2000)) << pszScript;
        EXPECT_FALSE(engine.IsInitialized());
        EXPECT_EQ(engine.GetState(), ENGINE_STATE_OPEN);
        // The options go out all the same (the flooding engine reads them once it can write again).
        // Its lines are taken a batch at a time: a flood is never read to its end.
        EXPECT_TRUE(WaitFor([&] {
            for (int nLine = 0; nLine < 1000 && engine.ReadLine() != nullptr; ++nLine) {
            }
            return scripted.HasReceived("setoption usebook true");
        }));
    }
}

TEST(EngineTest, AProgramThatCannotStartFailsAtOnce) {
    CEngine engine(QStringLiteral("/nonexistent/folder/engine"));
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(engine.Init());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    EXPECT_TRUE(engine.HasEnded());

    // A path the pipe library cannot take starts nothing, also when a line would start it again.
    CEngine tooLong(QStringLiteral("/") + QString(CEngine::PATH_BYTES, QLatin1Char('x')));
    EXPECT_FALSE(tooLong.Init());
    tooLong.SendLine("isready");
    EXPECT_EQ(tooLong.GetState(), ENGINE_STATE_CLOSED);
}

const QByteArray kPosition = "position fen rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR b";

// Waits until the program has received every line, and gives the lines from the first of them on.
QStringList ReceivedFrom(const ScriptedEngine& scripted, const QString& strFirst, const QString& strLast) {
    WaitFor([&] { return scripted.HasReceived(strLast); });
    const QStringList received = scripted.Received();
    return received.mid(received.indexOf(strFirst));
}

TEST(EngineTest, TheNextSearchGoesOutOnlyOnceTheStoppedOneHasAnsweredAndTheEngineIsReady) {
    // Each engine pondered on h9g7; then the move is asked for, and the second answer is the move's.
    // Engines that say "readyok" before the stopped search's answer, that write in capitals, that
    // answer the stop late, and whose answer to the stop has a "nobestmove" of its own, all alike.
    const struct {
        const char* pszScript;
        const char* pszSecond;
    } kCases[] = {
        {"moves=h9g7,h2e2\n", "bestmove h2e2"},
        {"moves=h9g7,(none)\nreadyok=1\n", "bestmove (none)"},
        {"moves=h9g7,h2e2\ncapitals=1\n", "BESTMOVE h2e2"},
        {"moves=h9g7,h2e2\nstop_late_ms=300\nreadyok=1\n", "bestmove h2e2"},
        {"moves=h9g7,h2e2\nidle_stop=1\n", "bestmove h2e2"},
    };
    for (const auto& test : kCases) {
        ScriptedEngine scripted("ponderer", test.pszScript);
        CEngine engine = EngineOf(scripted);
        ASSERT_TRUE(engine.Init()) << test.pszScript;

        engine.Search(Request(CSearchRequest::SEARCH_PONDER, 1), kPosition, "go ponder");
        EXPECT_EQ(engine.GetState(), ENGINE_STATE_PONDERING);
        engine.Search(Request(CSearchRequest::SEARCH_MOVE, 2), kPosition, "go time 50");
        EXPECT_EQ(engine.GetState(), ENGINE_STATE_PONDERING);  // until the ponder search has answered
        EXPECT_EQ(engine.GetOpenRequestCount(), 1);            // the ponder search is stopped

        CSearchRequest answered;
        EXPECT_EQ(ReadAnswer(engine, &answered).toLower(), "bestmove h9g7") << test.pszScript;
        EXPECT_EQ(answered.nId, 1);
        EXPECT_TRUE(answered.bStopped);
        EXPECT_EQ(ReadAnswer(engine, &answered), test.pszSecond) << test.pszScript;
        EXPECT_EQ(answered.nId, 2) << test.pszScript;
        EXPECT_EQ(answered.nPurpose, CSearchRequest::SEARCH_MOVE);
        EXPECT_EQ(engine.GetState(), ENGINE_STATE_IDLE);
        EXPECT_FALSE(engine.HasOpenRequests());
        EXPECT_EQ(ReceivedFrom(scripted, "go ponder", "go time 50"),
                  QStringList({"go ponder", "stop", "isready", kPosition, "go time 50"}))
            << test.pszScript;
    }
}

TEST(EngineTest, TheAnswerToAStopThatCameTooLateAnswersNoRequest) {
    // The search has ended on its own when the "stop" arrives; the engine answers that with a
    // "nobestmove", which must not be taken for the answer to the next search.
    ScriptedEngine scripted("late", "moves=h2e2,h0g2\nidle_stop=1\nthink_ms=1\n");
    CEngine engine = EngineOf(scripted);
    ASSERT_TRUE(engine.Init());
    engine.Search(Request(CSearchRequest::SEARCH_MOVE, 1), kPosition, "go time 1");
    std::this_thread::sleep_for(std::chrono::milliseconds(100));  // answered, but not read yet
    EXPECT_TRUE(engine.StopSearch());
    EXPECT_FALSE(engine.StopSearch());  // stopped once only
    engine.Search(Request(CSearchRequest::SEARCH_MOVE, 2), kPosition, "go time 1");

    CSearchRequest answered;
    EXPECT_EQ(ReadAnswer(engine, &answered), "bestmove h2e2");
    EXPECT_EQ(answered.nId, 1);
    EXPECT_EQ(ReadAnswer(engine, &answered), "bestmove h0g2");
    EXPECT_EQ(answered.nId, 2);
    EXPECT_FALSE(engine.HasOpenRequests());
}

TEST(EngineTest, AnEngineThatDoesNotAnswerItsStopIsTakenForEnded) {
    // One that never answers "stop", and one that never answers its search, which its limit stops.
    for (const bool bLimited : {false, true}) {
        ScriptedEngine scripted("silent", bLimited ? "silent_after_go=1\n" : "silent_after_stop=1\n");
        CEngine engine = EngineOf(scripted);
        ASSERT_TRUE(engine.Init());
        CSearchRequest request = Request(CSearchRequest::SEARCH_MOVE, 1);
        request.nLimitMs = bLimited ? 200 : 0;
        engine.Search(request, kPosition, "go infinite");
        if (!bLimited) {
            EXPECT_TRUE(engine.StopSearch());
        }
        EXPECT_TRUE(
            WaitFor([&] { return engine.ReadLine() == nullptr && engine.HasEnded(); }, CEngine::STOP_LIMIT_MS + 5000))
            << bLimited;
        EXPECT_TRUE(engine.TakeEnd());
        EXPECT_FALSE(engine.TakeEnd());  // each end is told once
        EXPECT_TRUE(scripted.HasReceived("stop"));
        EXPECT_FALSE(scripted.HasReceived("isready"));
        // Closed, it is started again with a whole handshake when next asked.
        engine.Close();
        engine.SendLine("isready");
        EXPECT_TRUE(engine.IsInitialized());
        EXPECT_FALSE(engine.HasEnded());
        engine.Close();
    }
}

TEST(EngineTest, AProgramThatIgnoresQuitIsEndedAfterItsGrace) {
    ScriptedEngine scripted("stubborn", "ignore_quit=1\n");
    CEngine engine = EngineOf(scripted);
    ASSERT_TRUE(engine.Init());
    engine.Close();
    EXPECT_TRUE(WaitFor([&] { return !scripted.IsRunning(); }, CEngineReaper::GRACE_MS + 5000));
    EXPECT_EQ(theEngineReaper.GetWatchedCount(), 0);
}

TEST(EngineTest, CapitalsAnswerTheHandshakeAsWell) {
    ScriptedEngine scripted("shouter", "capitals=1\n");
    CEngine engine = EngineOf(scripted);
    EXPECT_TRUE(engine.Init());
}

TEST(EngineTest, StopWhileThinkingIsStopping) {
    ScriptedEngine scripted("thinker", "moves=h2e2\n");
    CEngine engine = EngineOf(scripted);
    ASSERT_TRUE(engine.Init());
    engine.Search(Request(CSearchRequest::SEARCH_ANALYSIS, 1), kPosition, "go infinite");
    EXPECT_EQ(engine.GetState(), ENGINE_STATE_THINKING);
    EXPECT_TRUE(engine.StopSearch());
    EXPECT_EQ(engine.GetState(), ENGINE_STATE_STOPPING);
    EXPECT_EQ(ReadAnswer(engine, nullptr), "bestmove h2e2");
    EXPECT_TRUE(WaitFor([&] {
        engine.ReadLine();
        return engine.IsIdle();
    }));
    EXPECT_FALSE(engine.StopSearch());  // nothing in flight: nothing goes out
}

TEST(EngineTest, AClosedEngineIsStartedAgainWithAWholeHandshakeBeforeItsNextCommand) {
    ScriptedEngine scripted("restarted", "");
    CEngine engine = EngineOf(scripted);
    ASSERT_TRUE(engine.Init());
    engine.Close();
    engine.Close();  // nothing more goes out
    EXPECT_EQ(engine.GetState(), ENGINE_STATE_CLOSED);
    EXPECT_FALSE(engine.IsInitialized());
    ASSERT_TRUE(WaitFor([&] { return !scripted.IsRunning(); })) << "quit must end the program";

    engine.SendLine("position fen 4k4/9/9/9/9/9/9/9/9/4K4 w");
    // The restarted program has answered its own handshake: it is ready, and the next game's Init
    // greets it no more.
    EXPECT_EQ(engine.GetState(), ENGINE_STATE_IDLE);
    EXPECT_TRUE(engine.IsInitialized());
    EXPECT_TRUE(engine.Init());
    ASSERT_TRUE(WaitFor([&] { return scripted.HasReceived("position fen 4k4/9/9/9/9/9/9/9/9/4K4 w"); }));
    const QStringList received = scripted.Received();
    EXPECT_EQ(received.count("quit"), 1);
    const QStringList restarted = received.mid(received.indexOf("quit") + 1);
    EXPECT_EQ(restarted.count("ucci"), 1);
    EXPECT_EQ(restarted.first(), "ucci");
    EXPECT_LT(restarted.indexOf("setoption usemillisec true"),
              restarted.indexOf("position fen 4k4/9/9/9/9/9/9/9/9/4K4 w"));
    engine.Close();
}

TEST(EngineTest, ADrawOfferIsAPositionAndALimitedSearch) {
    ScriptedEngine scripted("drawer", "");
    CEngine engine = EngineOf(scripted);
    ASSERT_TRUE(engine.Init());
    CSearchRequest request = Request(CSearchRequest::SEARCH_DRAW_OFFER, 1);
    request.strFen = QStringLiteral("4k4/9/9/9/9/9/9/9/9/4K4 b");
    engine.OfferDraw(request, "time 1000");
    engine.StopSearch();
    ASSERT_TRUE(WaitFor([&] {
        engine.ReadLine();
        return scripted.HasReceived("isready");
    }));
    const QStringList received = scripted.Received();
    EXPECT_EQ(received.mid(received.size() - 4),
              QStringList({"position fen 4k4/9/9/9/9/9/9/9/9/4K4 b", "go draw time 1000", "stop", "isready"}));
}

TEST(EngineTest, AnEngineThatDiesIsFoundOut) {
    ScriptedEngine scripted("crasher", "die_on_go=1\n");
    CEngine engine = EngineOf(scripted);
    ASSERT_TRUE(engine.Init());
    EXPECT_FALSE(engine.HasEnded());
    engine.SendLine("go time 100");
    EXPECT_TRUE(WaitFor([&] { return engine.ReadLine() == nullptr && engine.HasEnded(); }));
}

TEST(PipeLibraryTest, BindsOnceAndUnbindsCleanly) {
    CPipeLibrary& library = enginetest::PipeLibraryEnvironment::Library();
    EXPECT_TRUE(library.Load(QStringLiteral(MORAVEL_BIN_DIR)));  // bound already: nothing happens
    EXPECT_NE(PipeLineRead, nullptr);
    library.Unload();
    library.Unload();
    EXPECT_EQ(PipeLineOpen, nullptr);
    CEngine engine(QStringLiteral("/bin/true"));
    EXPECT_FALSE(engine.Open());
    EXPECT_EQ(engine.ReadLine(), nullptr);

    CPipeLibrary missing;
    EXPECT_FALSE(missing.Load(QStringLiteral("/nonexistent")));
    EXPECT_FALSE(missing.ErrorText().isEmpty());
    ASSERT_TRUE(library.Load(QStringLiteral(MORAVEL_BIN_DIR)));
}
