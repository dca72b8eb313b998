// Whether the game lives while the walk goes on. Two watches:
//   - the answer watch: in a running game whose side to move is the computer's, an answer or the
//     game's end comes within the move's time, plus what a restarted engine's handshake may take;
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
#include <mutex>
#include <optional>
#include <set>
#include <thread>

class CEngine;

// The side to move at the end of the game, whichever of its plies the board shows.
int SideAtEnd();

class CAnswerWatch {
public:
    // After each step, with the engines running now: the fault when one and the same answer has been
    // owed beyond its limit, else the empty string. A new engine process starts the wait again, as it
    // has a handshake to make first.
    QString Check(const std::set<int>& engines);
    // Turns the loop until the owed answer comes or its limit passes; the fault in that case. Nothing to
    // wait for when nothing is owed.
    QString Await();
    bool IsOwed() const { return m_owed.has_value(); }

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
        bool operator==(const Owed&) const = default;
    };
    static std::optional<Owed> OwedNow();
    static int LimitMs();
    QString Fault(long long nOwedMs) const;

    std::optional<Owed> m_owed;
    std::set<int> m_engines;
    std::chrono::steady_clock::time_point m_since;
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
