#include "liveness.h"

#include "soakfixture.h"

#include "base/settings.h"
#include "engines/engine.h"
#include "game/moravelapp.h"
#include "records/chessmanuallist.h"
#include "records/game.h"
#include "rules/myposition.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kMsPerSecond = 1000;
constexpr int kMsPerMinute = 60 * kMsPerSecond;
// A search the controller sends is never shorter than this, whatever the clock says.
constexpr int kLeastSearchMs = 100;
// What a busy machine under the sanitizers adds to an engine's answer and to a window's work.
constexpr int kMarginMs = 5000;
// What the program may take, beyond a search's time, to give up on an engine that does not answer: in
// a league the margin before it stops the search, and the limit of the stop, after which an engine
// still silent is ended (and, where the game goes on, started again).
constexpr int kUnansweredMs = 10000;
// Every step of the window takes a fraction of this, save the start of an engine: a wait on a greeting
// that the engine has already had, which runs to the handshake's whole limit, does not.
constexpr int kHoldWithoutStartMs = CEngine::HANDSHAKE_LIMIT_MS * 6 / 10;
// A hold this long is not let go at all: the walk will not get the thread back to report it.
constexpr int kEndlessHoldMs = 60000;
// How often the hold watch looks.
constexpr auto kWatchPoll = std::chrono::milliseconds(100);

long long MsSince(Clock::time_point since) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - since).count();
}

QString Seconds(long long nMs) {
    return QString::number(static_cast<double>(nMs) / kMsPerSecond, 'f', 1) + QStringLiteral(" s");
}

// The longest search the running game's time control gives one move: the time per move; the byo-yomi
// when there is no game time; else the whole of the game's time, which bounds what is left of it.
int MoveTimeMs() {
    const TimeControlBlock& block = theSettings.timeControl[std::clamp(theSettings.gameType, 0, GAME_TYPE_COUNT - 1)];
    int nMs = 0;
    if (block[TC_TIME_MODE] == 0) {
        nMs = block[TC_SECONDS_PER_STEP] * kMsPerSecond;
    } else if (block[TC_MATCH_TIME_MODE] == 0) {
        nMs = (block[TC_FIRST_STAGE_MINUTES] + block[TC_SECOND_STAGE_MINUTES]) * kMsPerMinute;
    } else if (block[TC_GAME_MINUTES] == 0) {
        nMs = block[TC_READ_SECONDS] * kMsPerSecond;
    } else {
        nMs = block[TC_GAME_MINUTES] * kMsPerMinute +
              std::max(block[TC_READ_SECONDS], block[TC_STEP_SECONDS]) * kMsPerSecond;
    }
    return std::max(nMs, kLeastSearchMs);
}

const char* SideName(int nSide) {
    return nSide == SIDE_RED ? "red" : "black";
}

}  // namespace

int SideAtEnd() {
    return g_position.GetPliesAfterCurrent() % PLIES_PER_MOVE == 0 ? g_position.GetSide() : 1 - g_position.GetSide();
}

// ---------------------------------------------------------------------------------------------
// The answer watch
// ---------------------------------------------------------------------------------------------

CAnswerWatch::CAnswerWatch(std::function<bool(const CEngine&)> neverAnswers, std::function<bool()> moveNow)
    : m_neverAnswers(std::move(neverAnswers)), m_moveNow(std::move(moveNow)) {}

std::optional<CAnswerWatch::Owed> CAnswerWatch::OwedNow() const {
    const int nType = theSettings.gameType;
    // An analysis searches without end and owes no move; nor does a game that has ended or a window
    // that closes.
    if (theApp.m_gameState != GAME_STATE_PLAYING || theApp.IsClosing() || theSettings.analysis != 0 ||
        (nType != GAME_TYPE_SINGLE && nType != GAME_TYPE_LEAGUE)) {
        return std::nullopt;
    }
    const int nSide = SideAtEnd();
    const bool bComputer = (nSide == SIDE_RED ? theSettings.redComputer : theSettings.blackComputer) != 0;
    const CEngine* pEngine = nSide == SIDE_RED ? theApp.m_pRedEngine : theApp.m_pBlackEngine;
    // A board that shows another record is not the game's: nothing is asked until the game is back.
    if (!bComputer || pEngine == nullptr || !theApp.IsGameRecordShown()) {
        return std::nullopt;
    }
    return Owed{theApp.GetGameRecord(),
                theManualList.GetCount(),
                g_position.GetMoveCount(),
                nType,
                theSettings.redComputer,
                theSettings.blackComputer,
                pEngine,
                nType == GAME_TYPE_SINGLE && m_neverAnswers && m_neverAnswers(*pEngine)};
}

int CAnswerWatch::LimitMs() {
    return MoveTimeMs() + kUnansweredMs + CEngine::HANDSHAKE_LIMIT_MS + kMarginMs;
}

QString CAnswerWatch::FindTimeOut(const std::set<int>& engines, bool bUserActed) const {
    const CGame* pGame = theApp.GetCurrentGame();
    if (!m_owed || !m_owed->bMayWait || bUserActed || engines != m_engines || pGame == nullptr ||
        theApp.m_gameState != GAME_STATE_OVER || theSettings.gameType != GAME_TYPE_SINGLE) {
        return QString();
    }
    const int nReason = pGame->GetGameResult().GetReason();
    if (nReason != REASON_ENGINE_FAILURE && nReason != REASON_TIMEOUT) {
        return QString();
    }
    return QStringLiteral(
               "a single game ended by itself on engine \"%1\" that never answers: in a single game an engine "
               "is waited for until the user presses Move Now")
        .arg(m_owed->pEngine->GetParam().m_strName);
}

QString CAnswerWatch::Check(const std::set<int>& engines) {
    const std::optional<Owed> owed = OwedNow();
    const bool bActed = std::exchange(m_bActedInStep, false);
    if (owed != m_owed || engines != m_engines) {
        QString strFault = FindTimeOut(engines, m_bUserActed || bActed);
        m_owed = owed;
        m_engines = engines;
        m_since = Clock::now();
        m_bUserActed = bActed;
        return strFault;
    }
    m_bUserActed = m_bUserActed || bActed;
    const long long nOwedMs = MsSince(m_since);
    return m_owed && !m_owed->bMayWait && nOwedMs > LimitMs() ? Fault(nOwedMs) : QString();
}

QString CAnswerWatch::Await() {
    if (!m_owed) {
        return QString();
    }
    if (m_owed->bMayWait) {
        // The user, tired of waiting, presses Move Now (now and then, since the wait is the program's
        // limit of a stop): the engine that keeps silent is stopped, and ended when it keeps silent
        // after that too.
        if (m_nRun - m_nProddedRun < kRunsBetweenMoveNows || !m_moveNow || !m_moveNow()) {
            return QString();
        }
        m_nProddedRun = m_nRun;
        m_bUserActed = true;
        ++m_nMoveNowsOnSilence;
        const std::set<int> engines = m_engines;
        const auto since = Clock::now();
        if (WaitFor([&] { return OwedNow() != m_owed || RunningEngines() != engines; },
                    kUnansweredMs + CEngine::HANDSHAKE_LIMIT_MS + kMarginMs)) {
            return QString();
        }
        return QStringLiteral("Move Now did not reach an engine that never answers: ") + Fault(MsSince(since));
    }
    const long long nLeftMs = std::max<long long>(LimitMs() - MsSince(m_since), 0);
    if (WaitFor([this] { return OwedNow() != m_owed; }, static_cast<int>(nLeftMs))) {
        return QString();
    }
    return Fault(MsSince(m_since));
}

QString CAnswerWatch::Fault(long long nOwedMs) const {
    const int nSide = SideAtEnd();
    const CEngine* pEngine = m_owed->pEngine;
    return QStringLiteral(
               "the game hangs: %1 (engine \"%2\", %3) is to move at ply %4 and has had no answer "
               "for %5 (the move's time is %6)")
        .arg(QLatin1String(SideName(nSide)), pEngine->GetParam().m_strName,
             QStringLiteral("state %1, %2 open requests").arg(pEngine->GetState()).arg(pEngine->GetOpenRequestCount()))
        .arg(m_owed->nPlies)
        .arg(Seconds(nOwedMs), Seconds(MoveTimeMs()));
}

// ---------------------------------------------------------------------------------------------
// The hold watch
// ---------------------------------------------------------------------------------------------

CHoldWatch::CHoldWatch(unsigned nSeed) : m_nSeed(nSeed), m_lastBeat(Clock::now()) {
    m_thread = std::thread([this] { Watch(); });
}

CHoldWatch::~CHoldWatch() {
    {
        std::lock_guard lock(m_mutex);
        m_bStopping = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

void CHoldWatch::BeginStep(long long nStep, const QStringList& recent, const std::set<int>& engines) {
    std::lock_guard lock(m_mutex);
    m_nStep = nStep;
    m_recent = recent;
    m_enginesAtBeat = engines;
    m_startedInHold.clear();
    m_nEngineLosses = 0;
    m_lastBeat = Clock::now();
}

void CHoldWatch::Beat() {
    std::lock_guard lock(m_mutex);
    const long long nHeldMs = MsSince(m_lastBeat);
    if (nHeldMs > LimitMs(m_startedInHold.size()) && m_strFault.isEmpty()) {
        m_strFault = Describe(nHeldMs);
    }
    if (nHeldMs > m_nLongestMs) {
        m_nLongestMs = nHeldMs;
        m_nLongestStep = m_nStep;
    }
    // The engines started so far have had their handshakes: the next hold owes them nothing.
    m_enginesAtBeat.insert(m_startedInHold.begin(), m_startedInHold.end());
    m_startedInHold.clear();
    m_nEngineLosses = 0;
    m_lastBeat = Clock::now();
}

void CHoldWatch::NoteEngineLoss() {
    std::lock_guard lock(m_mutex);
    ++m_nEngineLosses;
}

QString CHoldWatch::TakeFault() {
    std::lock_guard lock(m_mutex);
    return std::exchange(m_strFault, QString());
}

QString CHoldWatch::Longest() {
    std::lock_guard lock(m_mutex);
    return QStringLiteral("%1 at step %2").arg(Seconds(m_nLongestMs)).arg(m_nLongestStep);
}

int CHoldWatch::LimitMs(size_t nStarted) {
    return nStarted == 0 ? kHoldWithoutStartMs : static_cast<int>(nStarted) * CEngine::HANDSHAKE_LIMIT_MS + kMarginMs;
}

QString CHoldWatch::Describe(long long nHeldMs) const {
    return QStringLiteral(
               "step %1 held the interface thread for %2, with %3 engine processes started and %4 "
               "games lost to an engine failure meanwhile (it may take %5)")
        .arg(m_nStep)
        .arg(Seconds(nHeldMs))
        .arg(m_startedInHold.size())
        .arg(m_nEngineLosses)
        .arg(Seconds(LimitMs(m_startedInHold.size())));
}

void CHoldWatch::Watch() {
    std::unique_lock lock(m_mutex);
    while (!m_wake.wait_for(lock, kWatchPoll, [this] { return m_bStopping; })) {
        // The system's processes are looked through only while the thread is held, and not under the lock.
        if (MsSince(m_lastBeat) < kWatchPoll.count()) {
            continue;
        }
        lock.unlock();
        const std::vector<int> engines = EngineProcesses();
        lock.lock();
        for (const int nPid : engines) {
            if (!m_enginesAtBeat.contains(nPid)) {
                m_startedInHold.insert(nPid);
            }
        }
        const long long nHeldMs = MsSince(m_lastBeat);
        if (nHeldMs > std::max(kEndlessHoldMs, LimitMs(m_startedInHold.size()))) {
            std::cout << "seed " << m_nSeed << ": " << Describe(nHeldMs).toStdString()
                      << " and has not let it go; the last steps:\n"
                      << m_recent.join(QLatin1Char('\n')).toStdString() << std::endl;
            std::fflush(nullptr);
            std::_Exit(EXIT_FAILURE);
        }
    }
}
