// Engines that keep the letter of the protocol but not its manners: one says "readyok" before the
// answer of the search it was told to stop, one writes its keywords in capitals, one answers "stop"
// late, one never answers a search, one never answers a stop, and one ignores "quit" and runs on. Each
// is the tests' scripted engine under a name of its own, so that the walk knows it by its program. They
// play the black knight out and back a few times and then say they have no move, since they do not
// follow the game: as red, or on a board where the knight cannot go, their move is refused and the
// game is theirs to lose.
#pragma once

#include <QString>

#include <functional>
#include <vector>

enum class Wayward {
    EarlyReady,       // "readyok" before the stopped search's best move
    Capitals,         // "BESTMOVE", "READYOK", "INFO"
    LateStop,         // answers a "stop" most of a second late
    SilentAfterGo,    // takes each "go" and never answers it, not even after "stop"
    SilentAfterStop,  // answers its searches, but never a "stop"
    IgnoresQuit,      // runs on after "quit" and the end of its input, until it is killed
};

struct WaywardEngine {
    Wayward kind;
    QString strName;  // the name of its entry in the engine list
    QString strPath;  // its program
};

inline constexpr int WAYWARD_KINDS = 6;

// Installs one engine of each kind in the scratch home, but those whose names leave them out.
std::vector<WaywardEngine> InstallWaywardEngines(const std::function<bool(const char*)>& isLeftOut);
// The kind of the engine whose program this is, or none.
const WaywardEngine* FindWayward(const std::vector<WaywardEngine>& engines, const QString& strProgram);
const char* WaywardName(Wayward kind);
// The searches that the engine has been asked so far, as its log of what it read holds them.
int SearchesAsked(const WaywardEngine& engine);
