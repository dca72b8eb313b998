// A UCCI engine that plays from a script, for the faults of other engines that ours never shows.
//
// It reads its script from "<program name>.script" in its folder (the folder it is started in), as
// "key=value" lines, logs every line it receives to "<program name>.log" and writes its process id to
// "<program name>.pid". Keys (all optional):
//   banner=1         a banner and blank lines before the id lines
//   mute=1           never says anything
//   flood=1          prints lines without end, from its start on
//   noucciok=1       greets without ever saying "ucciok"
//   garbage=1        answers every command with noise
//   options=1        answers each "setoption" with "No such option: <name>"
//   moves=a,b,...    the best moves of the searches, one a search; "(none)" says it has none as
//                    "bestmove (none)", "-" says so as "nobestmove"
//   ponder=x         " ponder x" after each best move
//   suffix=draw      appended to each best move line
//   info=<line>      printed before each best move; without it no info line is printed
//   info_once=1      the info line comes with the first best move only
//   think_ms=N       a timed search answers after N ms (default 20)
//   readyok=1        a stopped search says "readyok" before its best move
//   die_on_go=1      exits at the first "go", as a crashed engine does
//   quit_after_ucciok=1  exits as soon as it has said "ucciok", as an engine that crashes once ready does
//   lines=N          each search prints "info message line 1" ... "line N" before its answer
//   long_line=1      each search prints one info line of 4095 characters before its answer
//   idle_stop=1      a "stop" while idle gets "nobestmove", as our own engine answers it
//   capitals=1       writes its reply keywords in capitals: UCCIOK, READYOK, BESTMOVE, NOBESTMOVE, INFO
//   stop_late_ms=N   answers a "stop" only after N ms, or at the next "go", answering other commands
//                    meanwhile (an "isready" at once, as engines that read their input on a thread do)
//   silent_after_go=1   takes each "go" and never answers it, neither by itself nor on "stop"
//   silent_after_stop=1 never answers a "stop"
//   ignore_quit=1    ignores "quit" and the end of its input, and runs on until it is killed
// A search of "go ponder" or "go infinite" runs until "stop". A "stop" while idle gets no answer.

#include <poll.h>
#include <unistd.h>
#include <csignal>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

std::map<std::string, std::string> g_script;
std::vector<std::string> g_moves;
std::size_t g_nextMove = 0;
std::ofstream g_log;

std::string Get(const std::string& key, const std::string& fallback = "") {
    const auto it = g_script.find(key);
    return it == g_script.end() ? fallback : it->second;
}

bool On(const std::string& key) {
    return Get(key) == "1";
}

void Say(std::string line) {
    if (On("mute")) {
        return;
    }
    if (On("capitals")) {
        const std::string keyword = line.substr(0, line.find(' '));
        for (const char* upper : {"ucciok", "readyok", "bestmove", "nobestmove", "info"}) {
            if (keyword == upper) {
                for (std::size_t i = 0; i < keyword.size(); ++i) {
                    line[i] = static_cast<char>(line[i] - 'a' + 'A');
                }
            }
        }
    }
    std::cout << line << "\n" << std::flush;
}

// An engine that ignores its end runs on, idle, until it is killed.
[[noreturn]] void RunUntilKilled() {
    for (;;) {
        pause();
    }
}

void Answer() {
    const int nLines = std::stoi(Get("lines", "0"));
    for (int i = 1; i <= nLines; ++i) {
        Say("info message line " + std::to_string(i));
    }
    if (On("long_line")) {
        std::string line = "info message ";
        line.resize(4095, 'x');
        Say(line);
    }
    static bool bInfoSaid = false;
    if (!Get("info").empty() && !(On("info_once") && bInfoSaid)) {
        Say(Get("info"));
        bInfoSaid = true;
    }
    const std::string move = g_nextMove < g_moves.size() ? g_moves[g_nextMove++] : "(none)";
    if (move == "-") {
        Say("nobestmove");
        return;
    }
    std::ostringstream line;
    line << "bestmove " << move;
    if (move != "(none)" && !Get("ponder").empty()) {
        line << " ponder " << Get("ponder");
    }
    if (move != "(none)" && !Get("suffix").empty()) {
        line << " " << Get("suffix");
    }
    Say(line.str());
}

// One line of input, or an empty optional-like result when none came within the wait.
bool ReadLine(std::string& line, int nWaitMs) {
    static std::string pending;
    for (;;) {
        if (const auto at = pending.find('\n'); at != std::string::npos) {
            line = pending.substr(0, at);
            pending.erase(0, at + 1);
            if (!line.empty() && line.back() == '\r') {
                line.pop_back();
            }
            return true;
        }
        pollfd input{STDIN_FILENO, POLLIN, 0};
        if (poll(&input, 1, nWaitMs) <= 0) {
            return false;
        }
        char buffer[4096];
        const ssize_t nRead = read(STDIN_FILENO, buffer, sizeof buffer);
        if (nRead <= 0) {
            if (On("ignore_quit")) {
                RunUntilKilled();
            }
            std::exit(0);  // our caller has gone: so do we
        }
        pending.append(buffer, static_cast<std::size_t>(nRead));
    }
}

}  // namespace

int main(int /*argc*/, char** argv) {
    std::string name = argv[0];
    if (const auto slash = name.rfind('/'); slash != std::string::npos) {
        name = name.substr(slash + 1);
    }
    std::ifstream script(name + ".script");
    for (std::string line; std::getline(script, line);) {
        if (const auto eq = line.find('='); eq != std::string::npos) {
            g_script[line.substr(0, eq)] = line.substr(eq + 1);
        }
    }
    std::stringstream moves(Get("moves"));
    for (std::string move; std::getline(moves, move, ',');) {
        g_moves.push_back(move);
    }
    std::ofstream(name + ".pid") << getpid() << "\n";
    g_log.open(name + ".log", std::ios::app);
    const int nThinkMs = std::stoi(Get("think_ms", "20"));
    const int nStopLateMs = std::stoi(Get("stop_late_ms", "0"));
    if (On("ignore_quit")) {
        std::signal(SIGPIPE, SIG_IGN);  // its reader may be gone: it writes on regardless
    }

    // Silent is a search that never answers; Stopping one that answers its "stop" at answerAt.
    enum class Search { None, Timed, Open, Silent, Stopping } search = Search::None;
    Clock::time_point answerAt{};
    const auto stopped = [] {
        if (On("readyok")) {
            Say("readyok");
        }
        Answer();
    };
    for (;;) {
        if (On("flood")) {
            Say("info message flooding the channel");
        }
        int nWaitMs = On("flood") ? 0 : 100;
        if (search == Search::Timed || search == Search::Stopping) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(answerAt - Clock::now()).count();
            if (left <= 0) {
                const bool bStopped = search == Search::Stopping;
                search = Search::None;
                bStopped ? stopped() : Answer();
                continue;
            }
            nWaitMs = static_cast<int>(left);
        }
        std::string line;
        if (!ReadLine(line, nWaitMs)) {
            continue;
        }
        g_log << line << "\n" << std::flush;
        if (On("garbage")) {
            Say("\x01\x7f garbage ### bestmove");
            Say("info depth x score ## pv");
            continue;
        }
        if (line == "ucci") {
            if (On("banner")) {
                Say("Scripted engine, for tests only");
                Say("");
                Say("");
            }
            Say("id name Scripted");
            Say("id author Tester");
            if (!On("noucciok")) {
                Say("ucciok");
            }
            if (On("quit_after_ucciok")) {
                return 0;
            }
        } else if (line.rfind("setoption ", 0) == 0) {
            if (On("options")) {
                std::string option = line.substr(10);
                option = option.substr(0, option.find(' '));
                Say("No such option: " + option);
            }
        } else if (line == "isready") {
            Say("readyok");
        } else if (line.rfind("go", 0) == 0) {
            // Commands are taken in turn: the stopped search has its answer before a new one starts.
            if (search == Search::Stopping) {
                search = Search::None;
                stopped();
            }
            if (On("die_on_go")) {
                return 1;
            }
            if (On("silent_after_go")) {
                search = Search::Silent;
            } else if (line.rfind("go ponder", 0) == 0 || line.rfind("go infinite", 0) == 0) {
                search = Search::Open;
            } else {
                search = Search::Timed;
                answerAt = Clock::now() + std::chrono::milliseconds(nThinkMs);
            }
        } else if (line == "stop") {
            if (search == Search::None && On("idle_stop")) {
                Say("nobestmove");
            }
            if (search == Search::Silent || (search != Search::None && On("silent_after_stop"))) {
                search = Search::None;
            } else if (search == Search::Timed || search == Search::Open) {
                if (nStopLateMs > 0) {
                    search = Search::Stopping;
                    answerAt = Clock::now() + std::chrono::milliseconds(nStopLateMs);
                } else {
                    search = Search::None;
                    stopped();
                }
            }
        } else if (line == "quit" && !On("ignore_quit")) {
            Say("bye");
            return 0;
        }
    }
}
