#include "base/timecounter.h"

#include <atomic>
#include <chrono>

namespace {

constexpr std::uint32_t MS_PER_SECOND = 1000;
constexpr std::uint32_t SECONDS_PER_MINUTE = 60;
constexpr std::uint32_t SECONDS_PER_HOUR = 3600;
constexpr std::uint32_t HOURS_PER_DAY = 24;

std::uint32_t SystemTick() {
    using namespace std::chrono;
    return static_cast<std::uint32_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

std::atomic<CTimeCounter::TickSource> tickSource{nullptr};

}  // namespace

CTimeCounter::CTimeCounter(const TimeControlBlock& timeControl) : m_timeControl(timeControl) {
    Reset();
}

void CTimeCounter::SetTickSource(TickSource source) {
    tickSource = source;
}

std::uint32_t CTimeCounter::CurrentTick() {
    const TickSource source = tickSource;
    return source != nullptr ? source() : SystemTick();
}

void CTimeCounter::Reset() {
    m_totalMs = 0;
    m_stepMs = 0;
    m_steps = 0;
    m_bRunning = false;
    m_lastTick = 0;
}

void CTimeCounter::Start() {
    m_bRunning = true;
    m_lastTick = CurrentTick();
    m_stepMs = 0;
}

void CTimeCounter::Stop() {
    if (!m_bRunning) {
        return;
    }
    Update();
    ++m_steps;
    m_bRunning = false;
}

void CTimeCounter::Update() {
    if (!m_bRunning) {
        return;
    }
    const std::uint32_t now = CurrentTick();
    // Unsigned arithmetic: a wrap of the tick count between two updates still gives the true difference.
    const std::uint32_t elapsed = now - m_lastTick;
    m_totalMs += elapsed;
    m_stepMs += elapsed;
    m_lastTick = now;
}

bool CTimeCounter::IsStopped() const {
    return !m_bRunning;
}

QString CTimeCounter::GetUsedText() {
    if (!m_bRunning) {
        return GetTotalUsedText();
    }
    Update();
    return GetTotalUsedText() + QStringLiteral("\r\n") + GetCurrentUsedText();
}

QString CTimeCounter::GetTotalUsedText() const {
    return UsedText(m_totalMs, "Total Used");
}

QString CTimeCounter::GetCurrentUsedText() const {
    return UsedText(m_stepMs, "Current Used");
}

QString CTimeCounter::UsedText(std::uint32_t ms, const char* label) const {
    // In match time the clock shows no figures of its own.
    if (m_timeControl[TC_TIME_MODE] != 0) {
        return QStringLiteral("mode match......");
    }
    const std::uint32_t seconds = ms / MS_PER_SECOND;
    // Hours within the day: whole days are not shown.
    const std::uint32_t hours = seconds / SECONDS_PER_HOUR % HOURS_PER_DAY;
    const std::uint32_t minutes = seconds / SECONDS_PER_MINUTE % SECONDS_PER_MINUTE;
    const std::uint32_t rest = seconds % SECONDS_PER_MINUTE;
    if (hours != 0) {
        return QString::asprintf("%s: %02u:%02u:%02u", label, hours, minutes, rest);
    }
    return QString::asprintf("%s: %02u:%02u", label, minutes, rest);
}

QString CTimeCounter::GetTimeControlText() const {
    const TimeControlBlock& tc = m_timeControl;
    if (tc[TC_TIME_MODE] == 0) {
        return QString::asprintf("%d Seconds per step", tc[TC_SECONDS_PER_STEP]);
    }
    switch (tc[TC_MATCH_TIME_MODE]) {
        case 0:
            return QString::asprintf("First Stage: %d Minutes / %d Steps\n", tc[TC_FIRST_STAGE_MINUTES],
                                     tc[TC_FIRST_STAGE_STEPS]) +
                   QString::asprintf("Second Stage: %d Minutes / %d Steps\n", tc[TC_SECOND_STAGE_MINUTES],
                                     tc[TC_SECOND_STAGE_STEPS]);
        case 1:
            return QString::asprintf("Game Time: %d Minutes\n", tc[TC_GAME_MINUTES]) +
                   QString::asprintf("Step Time: %d Seconds\n", tc[TC_STEP_SECONDS]) +
                   QString::asprintf("Read Seconds: %d Seconds\n", tc[TC_READ_SECONDS]);
        default:
            return QString();
    }
}
