#pragma once

// Waiting in a test for something the event loop brings about: engine lines, timers and queued calls
// reach the program only while the loop turns, so a wait turns it rather than sleeping.

#include <QCoreApplication>
#include <QEventLoop>

#include <chrono>
#include <functional>

namespace testsupport {

// How long one turn of the loop may take while a wait goes on.
constexpr int EVENT_SLICE_MS = 5;

// Turns the event loop until the condition holds or the limit passes; says whether it held.
inline bool WaitFor(const std::function<bool()>& condition, int nLimitMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(nLimitMs);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, EVENT_SLICE_MS);
    }
    return true;
}

}  // namespace testsupport
