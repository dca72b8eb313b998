#pragma once

// ThreadWakeUp wakes the thread that made it, from any other thread, through that thread's event
// loop. It carries no data: whatever the woken thread is to do, it finds under its own lock, so no
// memory passes from one thread to the other outside of that lock.

#include <functional>
#include <memory>

class QSocketNotifier;

class ThreadWakeUp {
public:
    // Made on the thread to be woken, which runs onWake each time it is woken. Wakes that come
    // before it gets round to it are run once.
    explicit ThreadWakeUp(std::function<void()> onWake);
    ~ThreadWakeUp();
    ThreadWakeUp(const ThreadWakeUp&) = delete;
    ThreadWakeUp& operator=(const ThreadWakeUp&) = delete;

    // From any thread.
    void Wake();

private:
    void OnActivated();

    int m_nFd = -1;
    std::unique_ptr<QSocketNotifier> m_pNotifier;
    std::function<void()> m_onWake;
};
