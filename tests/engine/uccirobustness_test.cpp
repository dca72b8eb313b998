// The engine program against input no caller should send: it answers what it can and never
// crashes or hangs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "enginetestsupport.h"
#include "orloprocess.h"

namespace orlo {
namespace {

struct HostileCase {
    const char* name;
    std::vector<std::string> lines;
};

TEST(OrloRobustness, SurvivesHostileInput) {
    std::string binary;
    for (int i = 1; i < 256; ++i) {
        binary += static_cast<char>(i == '\n' || i == '\r' ? 'x' : i);
    }
    const std::vector<HostileCase> cases = {
        {"an overlong line", {std::string(5000, 'x'), "position " + std::string(4100, 'f')}},
        {"binary garbage", {binary, "go " + binary, "setoption " + binary, "position fen " + binary}},
        {"no generals at all", {"position fen 9/9/9/9/9/9/9/9/9/9 w", "go depth 3"}},
        {"the red general missing",
         {"position fen rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBA1ABNR w", "go depth 4"}},
        {"the black general missing, black to move",
         {"position fen rnba1abnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR b", "go depth 4"}},
        {"pieces where they can never stand",
         {"position fen P3k3A/9/B8/9/9/b8/9/9/a8/K3p4 w", "go depth 4", "position fen 4k4/9/9/9/9/9/9/9/9/K3P4 b",
          "go depth 4"}},
        {"the side to move can take the general",
         {"position fen 3k5/9/9/9/9/9/9/9/9/3RK4 w", "go depth 5", "position fen 3k5/9/9/9/9/9/9/9/9/3RK4 w",
          "go nodes 3000"}},
        {"facing generals with the mover in check", {"position fen 4k4/9/9/9/9/9/9/9/4P4/4K4 w", "go depth 3"}},
        {"surplus and overfull ranks",
         {"position fen RRRRRRRRRRRRR/rrrrrrrrr9r/9/9/9/9/9/9/9/4K4 w", "go depth 3",
          "position fen kkkkkkkkk/KKKKKKKKK/9/9/9/9/9/9/9/9 b", "go depth 3"}},
        {"an empty and a truncated position", {"position fen ", "go depth 2", "position fen rnb", "go depth 2"}},
        {"a move list longer than any game",
         {"position startpos moves " + Repeat("h0g2 h9g7 g2h0 g7h9 ", 200), "go depth 4",
          "banmoves " + Repeat("h0g2 b0c2 ", 400), "go depth 3"}},
        {"moves off the board and from empty squares",
         {"position startpos moves z9z9 h2e2", "go depth 2", "position startpos moves e5e4", "go depth 2",
          "banmoves zz", "go depth 2"}},
        {"numbers out of every range",
         {"setoption hashsize 99999999999999999999", "setoption hashsize -3", "setoption hashsize abc",
          "setoption usemillisec true", "go time 99999999999999 movestogo -4", "stop", "go nodes -5",
          "go depth 99999999999999999999", "stop", "go wtime btime increment"}},
    };
    for (const HostileCase& c : cases) {
        SCOPED_TRACE(c.name);
        OrloProcess engine;
        engine.Send("setoption usebook false");
        for (const std::string& line : c.lines) {
            ASSERT_TRUE(engine.Send(line.substr(0, 4094)));
            if (line.rfind("go", 0) == 0) {
                // Whatever the search makes of it, a stop and a sync later it has given its one answer.
                engine.Send("stop");
                std::vector<std::string> answer = engine.Sync();
                bool bAnswered = FindLine(answer, "bestmove ") || FindLine(answer, "nobestmove");
                EXPECT_TRUE(bAnswered) << line.substr(0, 60);
            }
        }
        EXPECT_TRUE(engine.Sync().size() < 1000) << "the engine no longer answers";
        engine.Send("quit");
        ASSERT_TRUE(engine.WaitFor("bye"));
        EXPECT_TRUE(engine.WaitEnded());
    }
}

}  // namespace
}  // namespace orlo
