#include "engines/dllmanager.h"
#include "engines/engine.h"
#include "engines/enginereply.h"
#include "game/enginereader.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

// The application object the engine-reader thread hands its lines to, and the pipe library, bound.
bool LoadPipeLibrary(CPipeLibrary& library, benchmark::State& state) {
    static int argc = 1;
    static char name[] = "game_bench";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    if (!library.Load(QStringLiteral(MORAVEL_BIN_DIR))) {
        state.SkipWithError("no pipe library");
        return false;
    }
    return true;
}

// A copy of the scripted engine in the folder under the name, playing the script; its path.
QString ScriptedEngine(const QTemporaryDir& folder, const char* pszName, const char* pszScript) {
    const QString strPath = folder.path() + QLatin1Char('/') + QLatin1String(pszName);
    QFile::copy(QStringLiteral(SCRIPTED_ENGINE), strPath);
    QFile(strPath).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile script(strPath + QStringLiteral(".script"));
    script.open(QIODevice::WriteOnly);
    script.write(pszScript);
    return strPath;
}

void BM_ParseReplies(benchmark::State& state) {
    const char* const lines[] = {
        "info time 16 nodes 4500",
        "info depth 7 seldepth 9 multipv 1 score cp 200 upperbound nodes 4500 nps 281250 tbhits 0 time 16 pv g0e2 b7b5",
        "info depth 12 score 35 pv h2e2 h9g7 h0g2 i9h9 i0h0 b9c7 b0c2 c6c5 a0b0 a9b9",
        "bestmove h2e2 ponder h9g7",
    };
    CEngineReply reply;
    while (state.KeepRunning()) {
        for (const char* pszLine : lines) {
            benchmark::DoNotOptimize(reply.Parse(pszLine));
        }
    }
    state.SetItemsProcessed(state.iterations() * 4);
}
BENCHMARK(BM_ParseReplies);

// Lines a second from a flooding engine to the handler on the interface thread.
void BM_HandOverLines(benchmark::State& state) {
    CPipeLibrary library;
    if (!LoadPipeLibrary(library, state)) {
        return;
    }
    QTemporaryDir folder;
    const QString strPath = ScriptedEngine(folder, "flood", "flood=1\n");
    {
        CEngine engine(strPath);
        engine.Open();
        CEngine* pRed = &engine;
        CEngine* pBlack = nullptr;
        long long nLines = 0;
        CEngineReader reader;
        reader.Start(
            pRed, pBlack, [&](CEngine*, const char*, const CSearchRequest*) { ++nLines; }, [](CEngine*) {});
        while (state.KeepRunning()) {
            const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(100);
            while (std::chrono::steady_clock::now() < until) {
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            }
        }
        reader.Stop();
        state.counters["lines_per_s"] = benchmark::Counter(static_cast<double>(nLines), benchmark::Counter::kIsRate);
    }
    library.Unload();
}
BENCHMARK(BM_HandOverLines)->Iterations(20)->Unit(benchmark::kMillisecond)->UseRealTime();

// The cost of the barrier: the time from the user's move, while the engine ponders, until the answer
// of the search for the engine's move has reached the interface thread. The engine answers each
// search at once, so what is measured is the stop, the ponder search's answer, "isready" and
// "readyok", the new "position" and "go", and the answer, each through the engine-reader thread.
void BM_MoveWhilePondering(benchmark::State& state) {
    CPipeLibrary library;
    if (!LoadPipeLibrary(library, state)) {
        return;
    }
    QTemporaryDir folder;
    const QString strPath = ScriptedEngine(folder, "ponderer", "think_ms=0\n");
    {
        CEngine engine(strPath);
        if (!engine.Init()) {
            state.SkipWithError("the engine did not start");
            return;
        }
        CEngine* pRed = &engine;
        CEngine* pBlack = nullptr;
        int nAnswered = 0;
        CEngineReader reader;
        reader.Start(
            pRed, pBlack,
            [&](CEngine*, const char* pszLine, const CSearchRequest* pRequest) {
                if (CEngineReply::KindOf(pszLine) == CEngineReply::REPLY_BESTMOVE && pRequest != nullptr &&
                    pRequest->nPurpose == CSearchRequest::SEARCH_MOVE) {
                    nAnswered = pRequest->nId;
                }
            },
            [](CEngine*) {});
        const QByteArray position = "position fen rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR b";
        CSearchRequest request;
        for (auto _ : state) {
            state.PauseTiming();
            request.nPurpose = CSearchRequest::SEARCH_PONDER;
            ++request.nId;
            engine.Search(request, position, "go ponder");
            while (!engine.IsPondering()) {
                QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
            }
            state.ResumeTiming();
            request.nPurpose = CSearchRequest::SEARCH_MOVE;
            ++request.nId;
            engine.Search(request, position, "go time 1000");
            while (nAnswered != request.nId) {
                QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
            }
        }
        reader.Stop();
    }
    library.Unload();
}
BENCHMARK(BM_MoveWhilePondering)->Iterations(200)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
