#pragma once

// Turns the signals by which the system asks a program to end (SIGTERM at a logout or shut-down, SIGHUP when
// its terminal goes, SIGINT for Ctrl+C) into a call on the interface thread, from its event loop, so that
// the program can end as a quit from its window does. Until then the signal only leaves a mark.

#include <array>
#include <csignal>
#include <functional>
#include <memory>

class QSocketNotifier;

class CQuitSignals {
public:
    static constexpr std::size_t SIGNAL_COUNT = 3;

    // Made on the interface thread, after the application object; onQuit runs there once, at the first of
    // the signals, and later ones are taken as already answered. The last one made takes the signals.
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

    int m_nFd = -1;       // the pipe's end that the event loop watches
    int m_nWriteFd = -1;  // the end that the handler marks
    int m_nReceived = 0;
    std::array<struct sigaction, SIGNAL_COUNT> m_before{};  // what each signal did before
    std::unique_ptr<QSocketNotifier> m_pNotifier;
    std::function<void(int)> m_onQuit;
};
