#include "base/timecounter.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// A clock the test moves by hand.
std::uint32_t fakeNow = 0;
std::uint32_t FakeTick() {
    return fakeNow;
}

class TimeCounterTest : public ::testing::Test {
protected:
    void SetUp() override {
        fakeNow = 1000;
        CTimeCounter::SetTickSource(FakeTick);
    }
    void TearDown() override { CTimeCounter::SetTickSource(nullptr); }

    static TimeControlBlock Block(int timeMode, int matchTimeMode) {
        TimeControlBlock block = DEFAULT_TIME_CONTROL;
        block[TC_TIME_MODE] = timeMode;
        block[TC_MATCH_TIME_MODE] = matchTimeMode;
        return block;
    }
};

TEST_F(TimeCounterTest, NewClockShowsOneZeroLineAndRunningClockShowsTwo) {
    CTimeCounter clock(DEFAULT_TIME_CONTROL);
    EXPECT_TRUE(clock.IsStopped());
    EXPECT_EQ(clock.GetUsedText(), "Total Used: 00:00");

    clock.Start();
    fakeNow += 1500;
    EXPECT_EQ(clock.GetUsedText(), "Total Used: 00:01\r\nCurrent Used: 00:01");
    EXPECT_FALSE(clock.IsStopped());
}

TEST_F(TimeCounterTest, HoursAppearOnlyWhenTheHourOfTheDayIsNotZero) {
    struct Case {
        std::uint32_t ms;
        const char* text;
    };
    const Case cases[] = {
        {3'725'000, "Total Used: 01:02:05"},
        {3'599'999, "Total Used: 59:59"},
        {24u * 3'600'000, "Total Used: 00:00"},  // whole days are not shown
        {25u * 3'600'000 + 61'000, "Total Used: 01:01:01"},
    };
    for (const Case& c : cases) {
        CTimeCounter clock(DEFAULT_TIME_CONTROL);
        clock.Start();
        fakeNow += c.ms;
        clock.Stop();
        EXPECT_EQ(clock.GetUsedText(), c.text) << c.ms;
    }
}

TEST_F(TimeCounterTest, StartRestartsTheStepWithoutCountingTheGap) {
    CTimeCounter clock(DEFAULT_TIME_CONTROL);
    clock.Start();
    fakeNow += 2000;
    clock.Update();
    fakeNow += 5000;  // not yet counted when the clock starts again
    clock.Start();
    fakeNow += 1000;
    clock.Update();
    EXPECT_EQ(clock.GetTotalMs(), 3000u);
    EXPECT_EQ(clock.GetStepMs(), 1000u);
}

TEST_F(TimeCounterTest, StopCountsOneStepAndIsIgnoredWhenStopped) {
    CTimeCounter clock(DEFAULT_TIME_CONTROL);
    clock.Stop();
    EXPECT_EQ(clock.GetSteps(), 0u);
    clock.Start();
    fakeNow += 700;
    clock.Stop();
    fakeNow += 900;
    clock.Stop();
    clock.Update();
    EXPECT_EQ(clock.GetSteps(), 1u);
    EXPECT_EQ(clock.GetTotalMs(), 700u);
    clock.Reset();
    EXPECT_EQ(clock.GetSteps(), 0u);
    EXPECT_EQ(clock.GetTotalMs(), 0u);
}

TEST_F(TimeCounterTest, TickWrapGivesTheTrueElapsedTime) {
    fakeNow = 0xFFFFFF00u;
    CTimeCounter clock(DEFAULT_TIME_CONTROL);
    clock.Start();
    fakeNow += 0x300;  // wraps past zero
    clock.Update();
    EXPECT_EQ(clock.GetTotalMs(), 0x300u);
}

TEST_F(TimeCounterTest, MatchTimeShowsNoFigures) {
    CTimeCounter clock(Block(1, 0));
    EXPECT_EQ(clock.GetUsedText(), "mode match......");
    clock.Start();
    EXPECT_EQ(clock.GetUsedText(), "mode match......\r\nmode match......");
}

TEST_F(TimeCounterTest, TimeControlTextFollowsTheModes) {
    TimeControlBlock perMove = DEFAULT_TIME_CONTROL;
    perMove[TC_SECONDS_PER_STEP] = 7;
    EXPECT_EQ(CTimeCounter(perMove).GetTimeControlText(), "7 Seconds per step");
    EXPECT_EQ(CTimeCounter(Block(1, 0)).GetTimeControlText(),
              "First Stage: 10 Minutes / 20 Steps\nSecond Stage: 10 Minutes / 10 Steps\n");
    EXPECT_EQ(CTimeCounter(Block(1, 1)).GetTimeControlText(),
              "Game Time: 10 Minutes\nStep Time: 10 Seconds\nRead Seconds: 1 Seconds\n");
    EXPECT_EQ(CTimeCounter(Block(1, 2)).GetTimeControlText(), "");
}

}  // namespace
