#pragma once

// One player's clock: how long a side has used in the whole game and in its current move, and the texts that
// describe the used time and the time control. It only measures; it compares nothing against the limits.

#include "base/timecontrol.h"

#include <QString>

#include <cstdint>

class CTimeCounter {
public:
    explicit CTimeCounter(const TimeControlBlock& timeControl);
    ~CTimeCounter() = default;

    // Stopped, with every counter at 0.
    void Reset();
    // Runs from now, starting a new step at 0; the total is kept.
    void Start();
    // Counts the time up to now and one step, and stops; nothing when already stopped.
    void Stop();
    // Adds the time since the last start or update; nothing when stopped.
    void Update();
    bool IsStopped() const;

    // The total line, followed by "\r\n" and the current-step line while the clock runs.
    QString GetUsedText();
    // The time control in words, by the block's modes.
    QString GetTimeControlText() const;

    QString GetTotalUsedText() const;
    QString GetCurrentUsedText() const;

    std::uint32_t GetTotalMs() const { return m_totalMs; }
    std::uint32_t GetStepMs() const { return m_stepMs; }
    std::uint32_t GetSteps() const { return m_steps; }

    // Where the clock reads the time: milliseconds from a monotonic source, taken modulo 2^32. Tests put a
    // source of their own here; null restores the system's.
    using TickSource = std::uint32_t (*)();
    static void SetTickSource(TickSource source);

private:
    static std::uint32_t CurrentTick();
    QString UsedText(std::uint32_t ms, const char* label) const;

    TimeControlBlock m_timeControl;
    std::uint32_t m_totalMs = 0;
    std::uint32_t m_stepMs = 0;
    std::uint32_t m_steps = 0;
    bool m_bRunning = false;
    std::uint32_t m_lastTick = 0;
};
