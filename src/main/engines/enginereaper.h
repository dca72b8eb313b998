#pragma once

// CEngineReaper ends the programs of closed engines that do not end by themselves. A closed engine
// has been told "quit" and has lost its channel; a program that ignores both would run on, also
// after ours has ended. The reaper knows the program as the process that reads the other end of the
// channel's input pipe, and ends it once a short grace has passed. At the program's end it waits
// out the graces still running and ends every program left.

#include <sys/types.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

class CEngineReaper {
public:
    static constexpr int GRACE_MS = 1000;

    CEngineReaper() = default;
    ~CEngineReaper();
    CEngineReaper(const CEngineReaper&) = delete;
    CEngineReaper& operator=(const CEngineReaper&) = delete;

    // The programs that read from the pipe this descriptor writes to are watched from now on; called
    // just before the descriptor is closed.
    void Watch(int nWriteFd);
    // Waits until every watched program has ended or its grace has passed, and ends the rest.
    void EndAll();
    // Programs watched and not known to have ended.
    int GetWatchedCount();

private:
    using Clock = std::chrono::steady_clock;
    struct Watched {
        pid_t nPid;
        ino_t nPipe;
        Clock::time_point deadline;
    };

    void Run();
    // Ends the programs past their grace and forgets those that have gone; m_mutex is held.
    void Sweep();

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<Watched> m_watched;
    std::thread m_thread;
    bool m_bStop = false;
};

// Never destroyed: engines still open when the program's objects are destroyed close through it.
extern CEngineReaper& theEngineReaper;
