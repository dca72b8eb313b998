#include "engine/timecontrol.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "engine/enginesettings.h"
#include "engine/lineoutput.h"
#include "engine/search.h"
#include "engine/ucci.h"

namespace orlo {

namespace {

constexpr int kMaxTimeFactor = 10;  // the maximum time is at most ten proper times
constexpr std::int64_t kMillisecondsPerSecond = 1000;
constexpr std::int64_t kPercent = 100;
// With moves to go, a move may take at most (kMaxTimeTenths - moves) tenths of the clock, never
// less than kLeastTimeTenths of them.
constexpr std::int64_t kMaxTimeTenths = 11;
constexpr std::int64_t kLeastTimeTenths = 5;
constexpr std::int64_t kTenths = 10;
// With an increment, a move is given this share of the clock beside the increment, and at most half.
constexpr std::int64_t kIncrementClockShare = 20;
constexpr std::int64_t kIncrementMaxShare = 2;
constexpr int kPonderBonusShift = 2;  // a pondering engine may think a quarter longer
// The answer must reach the caller before its clock runs out, on a busy machine too: the search may
// use the clock's time less a few milliseconds for the answer's way through the pipes and a share
// for a machine that does not run the engine the moment it is ready; never less than half the time.
constexpr std::int64_t kAnswerRoomMs = 10;
constexpr std::int64_t kAnswerRoomShare = 50;
constexpr std::int64_t kLeastTimeShare = 2;
constexpr std::int64_t kSteadyShare = 2;  // a steady score halves the budget
// After an iteration, the more the score fell, the more of the proper time the next one may use.
constexpr int kFallSteps = 8;
constexpr int kScoreFalls[kFallSteps] = {8, 16, 24, 32, 40, 48, 56, 64};
constexpr int kFallPercent[kFallSteps] = {110, 130, 150, 160, 170, 180, 190, 200};
constexpr int kSteadyScore = 8;
// A best move that has stood this many iterations, by depth, shortens the budget to this percentage.
constexpr int kStableIterations[kMaxDepth + 1] = {6, 6, 6, 6, 6, 6, 6, 6, 6, 5, 4, 3, 2, 0, 0, 0, 0,
                                                  0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
constexpr int kStablePercent[kMaxDepth + 1] = {100, 100, 100, 100, 100, 100, 90, 80, 70, 60, 50, 30, 0, 0, 0, 0, 0,
                                               0,   0,   0,   0,   0,   0,   0,  0,  0,  0,  0,  0,  0, 0, 0, 0};

void Stop() {
    g_search.bStop = true;
}

// "stop" or "quit": the answer is due now.
void StopForTheCaller() {
    g_search.bEndedByCaller = true;
    Stop();
}

// Acts on a command read while a search runs or its answer waits; true when the search must stop.
bool Obey(int command) {
    switch (command) {
        case kCommandIsReady:
            PrintLine("readyok");
            return false;
        case kCommandPonderHitDraw:
            g_search.bDraw = true;
            [[fallthrough]];
        case kCommandPonderHit:
            // The move pondered on was played: the time limits apply from now, on the clock that runs
            // from the first start, and a proper time already spent ends the search at once.
            g_search.bPondering = false;
            if (g_search.bPonderTimeExpired) {
                Stop();
                return true;
            }
            return false;
        case kCommandStop:
            StopForTheCaller();
            return true;
        case kCommandQuit:
            g_settings.bQuit = true;
            StopForTheCaller();
            return true;
        default:
            return false;
    }
}

// True while the caller has still to end the search. In batch mode nothing is read during a search,
// so nothing could end it: nothing waits.
bool AnswerIsHeld() {
    return !g_settings.bBatch && !g_search.bEndedByCaller && (g_search.bInfinite || g_search.bPondering);
}

}  // namespace

void SetTimeBudget(int mode, std::int64_t sideTime, std::int64_t movesOrIncrement) {
    const std::int64_t unit = g_settings.bUseMillisec ? 1 : kMillisecondsPerSecond;
    const std::int64_t t = sideTime * unit;
    g_search.limitMode = kLimitTime;
    if (mode == kGoMovesToGo) {
        std::int64_t m = std::max<std::int64_t>(movesOrIncrement, 1);
        g_search.properTime = t / m;
        g_search.maxTime = t * std::max(kMaxTimeTenths - m, kLeastTimeTenths) / kTenths;
    } else {
        g_search.properTime = t / kIncrementClockShare + movesOrIncrement * unit;
        g_search.maxTime = t / kIncrementMaxShare;
    }
    if (g_settings.bPonder) {
        g_search.properTime += g_search.properTime >> kPonderBonusShift;
    }
    if (g_search.maxTime >= kMaxTimeFactor * g_search.properTime) {
        g_search.maxTime = kMaxTimeFactor * g_search.properTime;
    }
    const std::int64_t room = std::min(t / kLeastTimeShare, kAnswerRoomMs + t / kAnswerRoomShare);
    g_search.maxTime = std::min(g_search.maxTime, t - room);
}

bool IterationTimeIsUp(int depth, int score, int previousScore) {
    int i = 0;
    for (int k = kFallSteps - 1; k >= 0; --k) {
        if (score + kScoreFalls[k] < previousScore) {
            i = k;
            break;
        }
    }
    std::int64_t budget = g_search.properTime * kFallPercent[i] / kPercent;
    if (score + kSteadyScore >= previousScore) {
        budget /= kSteadyShare;
    }
    int d = std::min(depth, kMaxDepth);
    if (g_search.stableBest >= kStableIterations[d]) {
        budget = budget * kStablePercent[d] / kPercent;
    }
    if (ElapsedMs() > budget) {
        if (!g_search.bPondering) {
            return true;
        }
        g_search.bPonderTimeExpired = true;
    }
    return false;
}

bool MaximumTimeReached() {
    if (g_search.limitMode == kLimitTime && !g_search.bPondering && ElapsedMs() > g_search.maxTime) {
        Stop();
        return true;
    }
    return false;
}

bool CheckInterrupt() {
    if (g_search.limitMode == kLimitNodes && g_search.nodes > g_search.nodeLimit) {
        Stop();
        return true;
    }
    if (MaximumTimeReached()) {
        return true;
    }
    if (g_settings.bBatch) {
        return false;
    }
    return Obey(ReadBusyLine(g_settings.bDebug));
}

void AwaitTheCaller() {
    while (AnswerIsHeld()) {
        int command = ReadBusyLine(g_settings.bDebug);
        Obey(command);
        if (command == kCommandNone) {
            usleep(kIdlePollMicroseconds);
        }
    }
}

}  // namespace orlo
