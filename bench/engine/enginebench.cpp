// How fast Orlo searches and answers: nodes a second over middle-game positions searched to a fixed
// depth (with their total of nodes, which a change that only speeds the search up must leave alone),
// the time the program takes to answer "ucci" and "stop", how timed searches keep to their clocks,
// its memory beside the hash, and the allocations a search makes.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "childprogram.h"
#include "engine/enginesettings.h"
#include "engine/hashtable.h"
#include "engine/piecesquaretables.h"
#include "engine/search.h"
#include "engine/tables.h"
#include "engine/ucci.h"

// The C library's own allocators, which the counting ones below hand on to.
extern "C" void* __libc_malloc(size_t);          // NOLINT(bugprone-reserved-identifier): the C library's name
extern "C" void* __libc_calloc(size_t, size_t);  // NOLINT(bugprone-reserved-identifier): the C library's name
extern "C" void* __libc_realloc(void*, size_t);  // NOLINT(bugprone-reserved-identifier): the C library's name

namespace {

// Every allocation of the process is counted while a search runs.
bool g_bCounting = false;
long g_allocations = 0;

}  // namespace

extern "C" void* malloc(size_t n) {
    if (g_bCounting)
        ++g_allocations;
    return __libc_malloc(n);
}
extern "C" void* calloc(size_t n, size_t size) {
    if (g_bCounting)
        ++g_allocations;
    return __libc_calloc(n, size);
}
extern "C" void* realloc(void* p, size_t n) {
    if (g_bCounting)
        ++g_allocations;
    return __libc_realloc(p, n);
}

namespace {

using namespace orlo;

constexpr int kBenchDepth = 9;
constexpr int kHashMegabytes = 16;
constexpr long kKilobytesPerMegabyte = 1024;
// The depth a search has clearly started at before it is stopped.
constexpr int kDepthBeforeStop = 8;
// The engine's own seed, fixed so that every run searches alike.
constexpr int kSeed = 12345;

// Middle games reached by main lines, and the classic test position.
const char* const kMiddleGames[] = {
    "2bakab1r/6r2/1cn4c1/p1p1p3p/9/2P3p2/PC2P1n1P/2N1B1NC1/R4R3/3AKAB2 w",
    "r1bakab1r/9/1cn3nc1/p1p1p3p/6p2/2P6/P3P1P1P/1CN3NC1/9/R1BAKAB1R w",
    "r2akab1r/9/1cn1b1n2/p1p1p1p1p/9/2P3P2/P3P3P/1CN1B1N2/9/R2AKAB1R b",
    "2baka3/4r4/2n1b1n2/p3p1c1p/2p6/6P2/P1P1P3P/1CN1B1N2/5R3/2BAKA3 w",
    "r3kab2/4a4/2n1b4/p1p1p1R1p/9/2P3P2/P3P1n1P/2N1C4/4A4/2BAK1B2 b",
    "3ak1b2/4a4/4b1n2/p3p1p1p/2p6/6P2/P1P1c3P/4B1N2/4A4/3AK1BC1 w",
};

struct Quiet {
    Quiet() {
        std::fflush(stdout);
        m_saved = dup(STDOUT_FILENO);
        int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        close(null);
    }
    ~Quiet() {
        std::fflush(stdout);
        dup2(m_saved, STDOUT_FILENO);
        close(m_saved);
    }
    int m_saved;
};

std::int64_t SearchFixedDepth(const char* szFen, int depth) {
    g_gamePosition.LoadFen(szFen);
    g_bannedCount = 0;
    g_hashTable.Clear();
    g_search.limitMode = kLimitNone;
    g_search.bPondering = false;
    g_search.bDraw = false;
    SearchBestMove(depth);
    return g_search.nodes;
}

void PrepareEngine() {
    static bool bReady = false;
    if (!bReady) {
        InitPopcountTable();
        PregenerateTables();
        RestoreStaticTables();
        g_settings.Reset(kSeed);
        g_settings.bUseBook = false;
        g_settings.bBatch = true;  // no caller here: the searches read no commands, and end by their depth
        // The first line the process writes gives its standard output a buffer. That allocation belongs
        // to the process, not to a search (the program makes it with its handshake), so a first shallow
        // search takes it before anything is counted.
        Quiet quiet;
        SearchFixedDepth(kMiddleGames[0], 1);
        bReady = true;
    }
}

void MiddleGameSearch(benchmark::State& state) {
    PrepareEngine();
    g_hashTable.Allocate(kHashMegabytes);
    std::int64_t nodes = 0;
    long allocations = 0;
    while (state.KeepRunning()) {
        Quiet quiet;
        nodes = 0;
        for (const char* fen : kMiddleGames) {
            g_allocations = 0;
            g_bCounting = true;
            nodes += SearchFixedDepth(fen, kBenchDepth);
            g_bCounting = false;
            allocations += g_allocations;
        }
    }
    state.counters["nodes"] = static_cast<double>(nodes);
    state.counters["nps"] = benchmark::Counter(static_cast<double>(nodes) * static_cast<double>(state.iterations()),
                                               benchmark::Counter::kIsRate);
    state.counters["allocations"] = static_cast<double>(allocations);
    std::fprintf(stderr, "middle-game search to depth %d: %lld nodes in total\n", kBenchDepth,
                 static_cast<long long>(nodes));
}
BENCHMARK(MiddleGameSearch)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// The program itself, started on two pipes of our own so that its process can be watched.
class Program {
public:
    Program()
        : m_started(std::chrono::steady_clock::now()), m_child(std::string(MORAVEL_BIN_DIR) + "/Engines/Orlo", {}) {}
    ~Program() { m_child.Send("quit"); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Send(const std::string& line) {
        if (!m_child.Send(line)) {
            std::abort();
        }
    }
    // Milliseconds until a line starting with prefix arrives, counted from `since`; -1 when none comes.
    double WaitFor(const std::string& prefix, std::chrono::steady_clock::time_point since) {
        while (std::optional<std::string> line = m_child.NextLine(kPatience)) {
            if (line->rfind(prefix, 0) == 0) {
                return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since).count();
            }
        }
        return -1;
    }
    std::chrono::steady_clock::time_point Started() const { return m_started; }
    // The most memory the process has held, as the system reports it; -1 when it does not.
    long PeakKilobytes() const {
        std::ifstream status("/proc/" + std::to_string(m_child.Pid()) + "/status");
        std::string key;
        long value = -1;
        while (status >> key) {
            if (key == "VmHWM:") {
                status >> value;
                return value;
            }
        }
        return value;
    }

private:
    static constexpr std::chrono::seconds kPatience{30};
    std::chrono::steady_clock::time_point m_started;
    ChildProgram m_child;
};

void ProgramAnswers(benchmark::State& state) {
    double ucciok = 0;
    double stop = 0;
    double worstStop = 0;
    long extraKilobytes = 0;
    while (state.KeepRunning()) {
        Program program;
        program.Send("ucci");
        ucciok = program.WaitFor("ucciok", program.Started());
        program.Send("setoption usebook false");
        program.Send("position fen " + std::string(kMiddleGames[0]));
        program.Send("go infinite");
        program.WaitFor("info depth " + std::to_string(kDepthBeforeStop), std::chrono::steady_clock::now());
        auto sent = std::chrono::steady_clock::now();
        program.Send("stop");
        stop = program.WaitFor("bestmove", sent);
        worstStop = std::max(worstStop, stop);
        extraKilobytes = program.PeakKilobytes() - kHashMegabytes * kKilobytesPerMegabyte;
    }
    state.counters["ucciok_ms"] = ucciok;
    state.counters["stop_ms"] = stop;
    state.counters["worst_stop_ms"] = worstStop;
    state.counters["memory_beyond_hash_kb"] = static_cast<double>(extraKilobytes);
}
BENCHMARK(ProgramAnswers)->Unit(benchmark::kMillisecond)->Iterations(10);

// How a timed search keeps to its clock: searches with clocks from 20 ms to 1 s, spread evenly on a
// logarithmic scale, over the middle games in turn and each from a cleared table, timed from the "go"
// sent to the "bestmove" read. The worst answer as a share of the clock's time, which must stay below
// one, and the answers that came after it.
constexpr int kTimedSearches = 200;
constexpr double kLeastClockMs = 20;
constexpr double kMostClockMs = 1000;

void TimedAnswers(benchmark::State& state, const std::function<std::string(int)>& go) {
    double worstShare = 0;
    int late = 0;
    while (state.KeepRunning()) {
        Program program;
        program.Send("ucci");
        program.WaitFor("ucciok", program.Started());
        program.Send("setoption usebook false");
        program.Send("setoption usemillisec true");
        for (int i = 0; i < kTimedSearches; ++i) {
            const double step = static_cast<double>(i) / (kTimedSearches - 1);
            const int clockMs =
                static_cast<int>(std::lround(kLeastClockMs * std::pow(kMostClockMs / kLeastClockMs, step)));
            program.Send("setoption newgame");
            program.Send("position fen " + std::string(kMiddleGames[static_cast<size_t>(i) % std::size(kMiddleGames)]));
            program.Send("isready");
            program.WaitFor("readyok", std::chrono::steady_clock::now());
            auto sent = std::chrono::steady_clock::now();
            program.Send(go(clockMs));
            const double answeredMs = program.WaitFor("bestmove", sent);
            const double share = answeredMs < 0 ? 1e9 : answeredMs / clockMs;
            worstShare = std::max(worstShare, share);
            late += share > 1;
        }
    }
    state.counters["worst_share"] = worstShare;
    state.counters["late"] = late;
}

// The clock alone: the whole of it may be spent on this move.
void BareTimeAnswers(benchmark::State& state) {
    TimedAnswers(state, [](int clockMs) { return "go time " + std::to_string(clockMs); });
}
BENCHMARK(BareTimeAnswers)->Unit(benchmark::kMillisecond)->Iterations(1);

// Two moves to go: nine tenths of the clock at most.
void MovesToGoAnswers(benchmark::State& state) {
    TimedAnswers(state, [](int clockMs) { return "go time " + std::to_string(clockMs) + " movestogo 2"; });
}
BENCHMARK(MovesToGoAnswers)->Unit(benchmark::kMillisecond)->Iterations(1);

// An increment of a tenth of the clock: half of the clock at most.
void IncrementAnswers(benchmark::State& state) {
    TimedAnswers(state, [](int clockMs) {
        return "go time " + std::to_string(clockMs) + " increment " + std::to_string(clockMs / 10);
    });
}
BENCHMARK(IncrementAnswers)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
