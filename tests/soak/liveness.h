// Whether the game lives while the walk goes on. Two watches:
//   - the answer watch: in a running game whose side to move is the computer's, an answer or the
//     game's end comes within the move's time, plus what the program may take to give up on an engine
//     that does not answer and what a restarted engine's handshake may take. In a single game an engine
//     that never answers is waited for, as long as the user likes, and never timed out; Move Now then
//     reaches it. In a league nobody is there to press it: the game goes on all the same;
//   - the hold watch, on a thread of its own: no step keeps the interface thread from the walk longer
//     than half the handshake's limit, unless an engine really starts meanwhile, and then no longer
//     than the handshakes of the engines started. A hold without end is reported from the watch's own
//     thread, and ends the run, since the walk will never get the thread back to report it.
#pragma once

#include <QString>
#include <QStringList>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

class CEngine;

// The side to move at the end of the game, whichever of its plies the board shows.
int SideAtEnd();

class CAnswerWatch {
public:
    // Whether the engine is one that never answers a search; Move Now as the user gives it, true when
    // it was there to be given.
    CAnswerWatch(std::function<bool(const CEngine&)> neverAnswers, std::function<bool()> moveNow);

    // After each step, with the engines running now: the fault when one and the same answer has been
    // owed beyond its limit, or a single game ended by itself on an engine that never answers, else
    // the empty string. A new engine process starts the wait again, as it has a handshake to make
    // first.
    QString Check(const std::set<int>& engines);
    // Turns the loop until the owed answer comes or its limit passes; the fault in that case. Nothing to
    // wait for when nothing is owed. An engine that never answers, in a single game, gets Move Now
    // instead, in one run of ten at most, and then it must be answered, started again or the game
    // ended within the limit of a stop; otherwise the user waits.
    QString Await();
    bool IsOwed() const { return m_owed.has_value(); }
    // The user has pressed Move Now, or killed an engine, in the step that is taking place.
    void NoteUserAction() { m_bActedInStep = true; }
    // A new run of the program begins.
    void BeginRun() { ++m_nRun; }
    int MoveNowsOnSilence() const { return m_nMoveNowsOnSilence; }
    // How long an answer may be owed in the running game.
    static int LimitMs();

private:
    // What the program owes: the move of the computer's side at the end of the game on show.
    struct Owed {
        const void* pRecord;
        int nRecords;
        int nPlies;
        int nGameType;
        int nRedComputer;
        int nBlackComputer;
        const CEngine* pEngine;
        bool bMayWait;  // a single game's engine that never answers: waited for without end
        bool operator==(const Owed&) const = default;
    };
    std::optional<Owed> OwedNow() const;
    QString Fault(long long nOwedMs) const;
    // The owed answer has gone: the fault when a single game ended by itself on an engine that never
    // answered, while the user did nothing to it and the engine ran on.
    QString FindTimeOut(const std::set<int>& engines, bool bUserActed) const;

    std::function<bool(const CEngine&)> m_neverAnswers;
    std::function<bool()> m_moveNow;
    std::optional<Owed> m_owed;
    std::set<int> m_engines;
    std::chrono::steady_clock::time_point m_since;
    bool m_bUserActed = false;    // Move Now or a kill since the answer was owed
    bool m_bActedInStep = false;  // the same in the step that is taking place
    // A silent engine gets Move Now in one run of so many at most.
    static constexpr int kRunsBetweenMoveNows = 10;
    int m_nRun = 0;
    int m_nProddedRun = -kRunsBetweenMoveNows;  // the last run in which a silent engine had its Move Now
    int m_nMoveNowsOnSilence = 0;
};

class CHoldWatch {
public:
    explicit CHoldWatch(unsigned nSeed);
    ~CHoldWatch();
    CHoldWatch(const CHoldWatch&) = delete;
    CHoldWatch& operator=(const CHoldWatch&) = delete;

    // A step begins, with the engines running now: its number and the steps before it, for the report
    // of a hold without end.
    void BeginStep(long long nStep, const QStringList& recent, const std::set<int>& engines);
    // The walk has the interface thread: whatever held it has let go.
    void Beat();
    // A game is lost to an engine failure: told in the report of a hold, since games that end one after
    // another by themselves hold the thread for ever.
    void NoteEngineLoss();
    // The hold beyond its limit since the last call, in words, or the empty string; cleared.
    QString TakeFault();
    // The longest hold so far, in words, for the run's figures.
    QString Longest();

private:
    void Watch();
    // How long the thread may be held with this many engines started meanwhile.
    static int LimitMs(size_t nStarted);
    QString Describe(long long nHeldMs) const;

    const unsigned m_nSeed;
    std::mutex m_mutex;  // everything below
    std::condition_variable m_wake;
    bool m_bStopping = false;
    std::chrono::steady_clock::time_point m_lastBeat;
    long long m_nStep = -1;
    QStringList m_recent;
    std::set<int> m_enginesAtBeat;
    std::set<int> m_startedInHold;  // engine processes that began while the thread was held
    int m_nEngineLosses = 0;        // games lost to an engine failure while it was held
    QString m_strFault;
    long long m_nLongestMs = 0;
    long long m_nLongestStep = -1;
    std::thread m_thread;
};
