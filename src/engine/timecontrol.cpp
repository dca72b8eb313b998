#include "engine/timecontrol.h"

#include <algorithm>
#include <cstdio>

#include "engine/enginesettings.h"
#include "engine/search.h"
#include "engine/ucci.h"

namespace orlo {

namespace {

constexpr int kMaxTimeFactor = 10;  // the maximum time is at most ten proper times
// After an iteration, the more the score fell, the more of the proper time the next one may use.
constexpr int kScoreFalls[8] = {8, 16, 24, 32, 40, 48, 56, 64};
constexpr int kFallPercent[8] = {110, 130, 150, 160, 170, 180, 190, 200};
constexpr int kSteadyScore = 8;
// A best move that has stood this many iterations, by depth, shortens the budget to this percentage.
constexpr int kStableIterations[kMaxDepth + 1] = {6, 6, 6, 6, 6, 6, 6, 6, 6, 5, 4, 3, 2, 0, 0, 0, 0,
                                                  0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
constexpr int kStablePercent[kMaxDepth + 1] = {100, 100, 100, 100, 100, 100, 90, 80, 70, 60, 50, 30, 0, 0, 0, 0, 0,
                                               0,   0,   0,   0,   0,   0,   0,  0,  0,  0,  0,  0,  0, 0, 0, 0};

void Stop() {
    g_search.bStop = true;
}

}  // namespace

void SetTimeBudget(int mode, std::int64_t sideTime, std::int64_t movesOrIncrement) {
    const std::int64_t unit = g_settings.bUseMillisec ? 1 : 1000;
    const std::int64_t t = sideTime * unit;
    g_search.limitMode = kLimitTime;
    if (mode == kGoMovesToGo) {
        std::int64_t m = std::max<std::int64_t>(movesOrIncrement, 1);
        g_search.properTime = t / m;
        g_search.maxTime = t * std::max<std::int64_t>(11 - m, 5) / 10;
    } else {
        g_search.properTime = t / 20 + movesOrIncrement * unit;
        g_search.maxTime = t / 2;
    }
    if (g_settings.bPonder) {
        g_search.properTime += g_search.properTime >> 2;
    }
    if (g_search.maxTime >= kMaxTimeFactor * g_search.properTime) {
        g_search.maxTime = kMaxTimeFactor * g_search.properTime;
    }
}

bool IterationTimeIsUp(int depth, int score, int previousScore) {
    int i = 0;
    for (int k = 7; k >= 0; --k) {
        if (score + kScoreFalls[k] < previousScore) {
            i = k;
            break;
        }
    }
    std::int64_t budget = g_search.properTime * kFallPercent[i] / 100;
    if (score + kSteadyScore >= previousScore) {
        budget /= 2;
    }
    int d = std::min(depth, kMaxDepth);
    if (g_search.stableBest >= kStableIterations[d]) {
        budget = budget * kStablePercent[d] / 100;
    }
    if (ElapsedMs() > budget) {
        if (!g_search.bPondering) {
            return true;
        }
        g_search.bPonderTimeExpired = true;
    }
    return false;
}

bool CheckInterrupt() {
    if (g_search.limitMode == kLimitNodes && g_search.nodes > g_search.nodeLimit) {
        Stop();
        return true;
    }
    if (g_search.limitMode == kLimitTime && !g_search.bPondering && ElapsedMs() > g_search.maxTime) {
        Stop();
        return true;
    }
    if (g_settings.bBatch) {
        return false;
    }
    switch (ReadBusyLine(g_settings.bDebug)) {
        case kCommandIsReady:
            std::printf("readyok\n");
            std::fflush(stdout);
            return false;
        case kCommandPonderHitDraw:
            g_search.bDraw = true;
            [[fallthrough]];
        case kCommandPonderHit:
            if (g_search.bPonderTimeExpired) {
                Stop();
                return true;
            }
            g_search.bPondering = false;
            return false;
        case kCommandStop:
            Stop();
            return true;
        case kCommandQuit:
            g_settings.bQuit = true;
            Stop();
            return true;
        default:
            return false;
    }
}

}  // namespace orlo
