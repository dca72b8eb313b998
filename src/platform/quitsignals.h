#pragma once

// Turns the signals by which the system asks a program to end (SIGTERM at a logout or shut-down, SIGHUP when
// its terminal goes, SIGINT for Ctrl+C) into a call on the interface thread, from its event loop, so that
// the program can end as a quit from its window does. Until then the signal only leaves a mark.

#include <functional>
#include <memory>

class QSocketNotifier;

class CQuitSignals {
public:
    // Made on the interface thread, after the application object; onQuit runs there once, at the first of
    // the signals, and later ones are taken as already answered. One lives at a time.
    explicit CQuitSignals(std::function<void(int)> onQuit);
    ~CQuitSignals();
    CQuitSignals(const CQuitSignals&) = delete;
    CQuitSignals& operator=(const CQuitSignals&) = delete;

    // False when the signals could not be taken; they then end the program as they always do.
    bool IsWatching() const { return m_pNotifier != nullptr; }
    // The signal that came, or 0.
    int Received() const { return m_nReceived; }

private:
    void OnActivated();

    int m_nFd = -1;
    int m_nReceived = 0;
    std::unique_ptr<QSocketNotifier> m_pNotifier;
    std::function<void(int)> m_onQuit;
};
