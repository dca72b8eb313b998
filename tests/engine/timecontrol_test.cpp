// The time a search is given: the budget made from the clock of a "go", and the rule that decides
// after each iteration whether another one fits.
#include <gtest/gtest.h>

#include "engine/enginesettings.h"
#include "engine/search.h"
#include "engine/timecontrol.h"

namespace orlo {
namespace {

struct BudgetCase {
    const char* name;
    bool bMillisec;
    bool bPonder;
    int mode;
    std::int64_t sideTime;
    std::int64_t movesOrIncrement;
    std::int64_t proper;
    std::int64_t maximum;
};

TEST(TimeControl, BudgetFollowsMovesToGoIncrementAndPonder) {
    const BudgetCase cases[] = {
        // The answer must reach the caller before its clock runs out: ten milliseconds and a fiftieth
        // of the time are left for its way, at most half the time.
        {"one move to go: the whole time less the answer's way", true, false, kGoMovesToGo, 10000, 1, 10000, 9790},
        {"a second: thirty milliseconds left", true, false, kGoMovesToGo, 1000, 1, 1000, 970},
        {"a short time keeps half for the search", true, false, kGoMovesToGo, 20, 1, 20, 10},
        {"two to go, short: nine tenths would leave no way", true, false, kGoMovesToGo, 100, 2, 50, 88},
        {"pondering thinks a quarter longer, never past the clock", true, true, kGoMovesToGo, 10000, 1, 12500, 9790},
        {"three to go: eight tenths at most", true, false, kGoMovesToGo, 9000, 3, 3000, 7200},
        {"six and more to go: half at most", true, false, kGoMovesToGo, 60000, 6, 10000, 30000},
        {"never more than ten proper times", true, false, kGoMovesToGo, 60000, 30, 2000, 20000},
        {"a twentieth and the increment", true, false, kGoIncrement, 20000, 500, 1500, 10000},
        {"seconds become milliseconds", false, false, kGoMovesToGo, 10, 2, 5000, 9000},
        {"so does the increment", false, false, kGoIncrement, 20, 1, 2000, 10000},
    };
    for (const BudgetCase& c : cases) {
        SCOPED_TRACE(c.name);
        g_settings.bUseMillisec = c.bMillisec;
        g_settings.bPonder = c.bPonder;
        SetTimeBudget(c.mode, c.sideTime, c.movesOrIncrement);
        EXPECT_EQ(g_search.limitMode, kLimitTime);
        EXPECT_EQ(g_search.properTime, c.proper);
        EXPECT_EQ(g_search.maxTime, c.maximum);
    }
    g_settings.bUseMillisec = false;
    g_settings.bPonder = false;
}

struct IterationCase {
    const char* name;
    int depth;
    int score;
    int previousScore;
    int stableBest;
    bool bPondering;
    bool bStops;
};

TEST(TimeControl, IterationRuleWeighsTheScoreAndASettledBestMove) {
    // Six of a proper ten seconds are spent: whether more is allowed depends on the budget alone.
    constexpr std::int64_t kProper = 10000;
    constexpr std::int64_t kSpent = 6000;
    const IterationCase cases[] = {
        {"a steady score halves the budget", 5, 0, 0, 0, false, true},
        {"a fall of ten gives 110 percent", 5, -10, 0, 0, false, false},
        {"a fall of twenty gives it 130 percent", 5, -20, 0, 0, false, false},
        {"a settled best move at depth 11 leaves 30 percent", 11, -20, 0, 3, false, true},
        {"not settled long enough for depth 11", 11, -20, 0, 2, false, false},
        {"from depth 12 a settled best move leaves nothing", 12, -100, 0, 2, false, true},
        {"pondering never stops for time", 5, 0, 0, 0, true, false},
    };
    for (const IterationCase& c : cases) {
        SCOPED_TRACE(c.name);
        g_search.properTime = kProper;
        g_search.stableBest = c.stableBest;
        g_search.bPondering = c.bPondering;
        g_search.bPonderTimeExpired = false;
        g_search.startMs = NowMs() - kSpent;
        EXPECT_EQ(IterationTimeIsUp(c.depth, c.score, c.previousScore), c.bStops);
        EXPECT_EQ(g_search.bPonderTimeExpired, c.bPondering) << "only a pondering search marks its time as spent";
    }
    g_search.bPondering = false;
}

}  // namespace
}  // namespace orlo
