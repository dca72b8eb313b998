// The time and node limits of a search, and the look at the input line every 4096 nodes for the
// commands a running search obeys.
#pragma once

#include <cstdint>

namespace orlo {

enum GoMode : int { kGoDepth = 0, kGoNodes = 1, kGoMovesToGo = 2, kGoIncrement = 3 };

// Turns the side to move's time of a "go" into the proper and maximum time of the search.
void SetTimeBudget(int mode, std::int64_t sideTime, std::int64_t movesOrIncrement);
// After a finished iteration: true when the deepening should stop. While pondering it only marks
// the proper time as spent.
bool IterationTimeIsUp(int depth, int score, int previousScore);
// True when the search must stop now (the stop flag is then set): for its node limit, its maximum
// time, or a command of the caller's.
bool CheckInterrupt();
// True when a timed search that is not pondering has used its maximum time (the stop flag is then set).
bool MaximumTimeReached();
// Holds a finished search's answer for the caller that ends the search itself: under "go infinite",
// and while pondering, the answer waits for "stop" (or "quit"), or for "ponderhit" and then the time
// rules; the commands that come meanwhile are obeyed. In batch mode nothing waits.
void AwaitTheCaller();

}  // namespace orlo
