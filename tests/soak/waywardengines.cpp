#include "waywardengines.h"

#include "soakfixture.h"

#include <QFile>
#include <QFileInfo>

namespace {

// The knight's trips out and back, then "nobestmove" (written "-"), which ends the game unless the side
// is mated; so again for the next games, and then "bestmove (none)" for ever.
constexpr int kKnightTrips = 3;
constexpr int kGamesPlayed = 4;

QByteArray KnightMoves() {
    QByteArray moves = "moves=";
    for (int nGame = 0; nGame < kGamesPlayed; ++nGame) {
        for (int i = 0; i < kKnightTrips; ++i) {
            moves += "h9g7,g7h9,";
        }
        moves += "-,";
    }
    moves.chop(1);
    return moves + '\n';
}

struct Kind {
    Wayward kind;
    const char* pszProgram;
    const char* pszKey;     // the name that leaves it out
    const char* pszScript;  // beside the moves and the reply it expects
};

constexpr Kind kKinds[] = {
    {Wayward::EarlyReady, "EarlyReady", "early-ready", "readyok=1\n"},
    {Wayward::Capitals, "Capitals", "capitals", "capitals=1\n"},
    {Wayward::LateStop, "LateStop", "late-stop", "stop_late_ms=800\n"},
    {Wayward::SilentAfterGo, "SilentAfterGo", "silent-after-go", "silent_after_go=1\n"},
    {Wayward::SilentAfterStop, "SilentAfterStop", "silent-after-stop", "silent_after_stop=1\n"},
    {Wayward::IgnoresQuit, "IgnoresQuit", "ignores-quit", "ignore_quit=1\n"},
};
static_assert(std::size(kKinds) == WAYWARD_KINDS);

}  // namespace

const char* WaywardName(Wayward kind) {
    switch (kind) {
        case Wayward::EarlyReady:
            return "an engine that says \"readyok\" early";
        case Wayward::Capitals:
            return "an engine that writes in capitals";
        case Wayward::LateStop:
            return "an engine that answers \"stop\" late";
        case Wayward::SilentAfterGo:
            return "an engine that never answers a search";
        case Wayward::SilentAfterStop:
            return "an engine that never answers \"stop\"";
        case Wayward::IgnoresQuit:
            return "an engine that ignores \"quit\"";
    }
    return "";
}

std::vector<WaywardEngine> InstallWaywardEngines(const std::function<bool(const char*)>& isLeftOut) {
    std::vector<WaywardEngine> engines;
    for (const Kind& kind : kKinds) {
        if (isLeftOut(kind.pszKey)) {
            continue;
        }
        const QString strName = QString::fromLatin1(kind.pszProgram);
        const QByteArray script = QByteArray(kind.pszScript) + KnightMoves() + "ponder=h0g2\n";
        engines.push_back({kind.kind, QStringLiteral("Walk ") + strName, InstallScriptedEngine(strName, script)});
    }
    return engines;
}

int SearchesAsked(const WaywardEngine& engine) {
    QFile log(engine.strPath + QStringLiteral(".log"));
    if (!log.open(QIODevice::ReadOnly)) {
        return 0;
    }
    int nSearches = 0;
    for (const QByteArray& line : log.readAll().split('\n')) {
        nSearches += line.startsWith("go") ? 1 : 0;
    }
    return nSearches;
}

const WaywardEngine* FindWayward(const std::vector<WaywardEngine>& engines, const QString& strProgram) {
    const QString strTarget = QFileInfo(strProgram).canonicalFilePath();
    for (const WaywardEngine& engine : engines) {
        if (!strTarget.isEmpty() && QFileInfo(engine.strPath).canonicalFilePath() == strTarget) {
            return &engine;
        }
    }
    return nullptr;
}
