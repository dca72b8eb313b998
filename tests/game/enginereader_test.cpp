// The engine-reader thread: every line handed over once, whole and in order; holds and stops that
// never deadlock, also while the reader waits in a hand-over.

#include "game/enginereader.h"
#include "engines/dllmanager.h"
#include "engines/engine.h"
#include "gametestsupport.h"

#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <atomic>
#include <string>
#include <vector>

using gametest::WaitFor;

namespace {

// A search whose lines the tests read.
const CSearchRequest kMove = [] {
    CSearchRequest request;
    request.nPurpose = CSearchRequest::SEARCH_MOVE;
    request.nId = 1;
    return request;
}();

class EngineReaderTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_library.Load(QStringLiteral(MORAVEL_BIN_DIR))); }
    void TearDown() override {
        m_reader.Stop();
        m_engine.reset();
        m_library.Unload();
    }

    // A scripted engine, started and greeted, that both slots name (as in a single game).
    void StartEngine(const QByteArray& script) {
        const QString strPath = m_folder.path() + QStringLiteral("/reader");
        QFile::copy(QStringLiteral(SCRIPTED_ENGINE), strPath);
        QFile(strPath).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile scriptFile(strPath + QStringLiteral(".script"));
        scriptFile.open(QIODevice::WriteOnly);
        scriptFile.write(script);
        scriptFile.close();
        m_engine = std::make_unique<CEngine>(strPath);
        ASSERT_TRUE(m_engine->Init());
        m_pRed = m_engine.get();
        m_pBlack = m_engine.get();
    }

    void StartReader(CEngineReader::LineHandler onLine) {
        m_reader.Start(m_pRed, m_pBlack, std::move(onLine), [this](CEngine*) { ++m_nEnded; });
    }

    CPipeLibrary m_library;
    QTemporaryDir m_folder;
    std::unique_ptr<CEngine> m_engine;
    CEngine* m_pRed = nullptr;
    CEngine* m_pBlack = nullptr;
    CEngineReader m_reader;
    int m_nEnded = 0;
};

}  // namespace

TEST_F(EngineReaderTest, EveryLineArrivesOnceWholeAndInOrder) {
    StartEngine("lines=200\nlong_line=1\nmoves=h2e2\n");
    std::vector<std::string> lines;
    StartReader([&](CEngine*, const char* pszLine, const CSearchRequest*) { lines.emplace_back(pszLine); });
    m_engine->Search(kMove, "position startpos", "go time 10");
    ASSERT_TRUE(WaitFor([&] { return !lines.empty() && lines.back() == "bestmove h2e2"; }));
    ASSERT_EQ(lines.size(), 202u);
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(lines[i], "info message line " + std::to_string(i + 1));
    }
    EXPECT_EQ(lines[200].size(), 4095u);
}

TEST_F(EngineReaderTest, AHoldWhileTheReaderWaitsInAHandOverTakesThatLineFirst) {
    StartEngine("flood=1\n");
    std::atomic<int> nHandled = 0;
    StartReader([&](CEngine*, const char*, const CSearchRequest*) { ++nHandled; });
    // The event loop does not turn, so the reader is left waiting in its hand-over.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(nHandled, 0);
    m_reader.Hold();
    EXPECT_EQ(nHandled, 1);
    // Held, it hands nothing over, while the engine goes on flooding.
    WaitFor([] { return false; }, 100);
    EXPECT_EQ(nHandled, 1);
    // The interface thread may read the engine itself meanwhile.
    EXPECT_TRUE(WaitFor([&] { return m_engine->ReadLine() != nullptr; }, 1000));
    m_reader.Release();
    EXPECT_TRUE(WaitFor([&] { return nHandled > 10; }, 5000));
}

TEST_F(EngineReaderTest, AStopWhileTheReaderWaitsInAHandOverEndsIt) {
    StartEngine("flood=1\n");
    StartReader([](CEngine*, const char*, const CSearchRequest*) {});
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const auto start = std::chrono::steady_clock::now();
    m_reader.Stop();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    EXPECT_FALSE(m_reader.IsRunning());
    // A hand-over that was queued before the stop arrives to nobody.
    WaitFor([] { return false; }, 50);
}

TEST_F(EngineReaderTest, AHandlerMayHoldTheReaderAndReadEnginesItself) {
    StartEngine("lines=50\nmoves=h2e2\n");
    int nHandled = 0;
    bool bReadItself = false;
    StartReader([&](CEngine* pEngine, const char*, const CSearchRequest*) {
        ++nHandled;
        if (nHandled == 1) {
            CReaderHold hold(m_reader);  // at once: the reader is waiting for us
            bReadItself = WaitFor([&] { return pEngine->ReadLine() != nullptr; }, 2000);
        }
    });
    m_engine->Search(kMove, "position startpos", "go time 10");
    ASSERT_TRUE(WaitFor([&] { return m_engine->IsIdle(); }));
    EXPECT_TRUE(bReadItself);
    EXPECT_GT(nHandled, 1);
}

TEST_F(EngineReaderTest, AMessageBoxInAHandlerHoldsTheLinesThatFollowUntilItCloses) {
    StartEngine("lines=20\nmoves=h2e2\n");
    std::vector<std::string> lines;
    int nDuringBox = -1;
    StartReader([&](CEngine*, const char* pszLine, const CSearchRequest*) {
        lines.emplace_back(pszLine);
        if (lines.size() == 1) {
            // A box runs an event loop of its own; no line may come in while it is up.
            QEventLoop box;
            QTimer closing;
            closing.setSingleShot(true);
            QObject::connect(&closing, &QTimer::timeout, &box, &QEventLoop::quit);
            closing.start(200);
            box.exec();
            nDuringBox = static_cast<int>(lines.size());
        }
    });
    m_engine->Search(kMove, "position startpos", "go time 10");
    ASSERT_TRUE(WaitFor([&] { return lines.size() == 21; }));
    EXPECT_EQ(nDuringBox, 1);
    EXPECT_EQ(lines[1], "info message line 2");
    EXPECT_EQ(lines.back(), "bestmove h2e2");
}

TEST_F(EngineReaderTest, AnEngineThatEndsIsReportedOnce) {
    StartEngine("die_on_go=1\n");
    StartReader([](CEngine*, const char*, const CSearchRequest*) {});
    m_engine->Search(kMove, "position startpos", "go time 10");
    ASSERT_TRUE(WaitFor([&] { return m_nEnded > 0; }));
    WaitFor([] { return false; }, 100);
    EXPECT_EQ(m_nEnded, 1);
}
