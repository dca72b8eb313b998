// What the search answers: mates, draws by rule, a single reply, repetitions, and the same answer
// every time for the same fixed-depth search.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "orloprocess.h"

namespace orlo {
namespace {

std::string Repeat(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) {
        out += text;
    }
    return out;
}

int LastScore(const std::vector<std::string>& lines) {
    int score = 0;
    for (const std::string& line : lines) {
        size_t at = line.find(" score ");
        if (line.rfind("info depth ", 0) == 0 && at != std::string::npos) {
            score = std::stoi(line.substr(at + 7));
        }
    }
    return score;
}

class OrloSearch : public ::testing::Test {
protected:
    void SetUp() override { m_engine.Send("setoption usebook false"); }
    std::vector<std::string> Search(const std::string& position, const std::string& go) {
        m_engine.Send(position);
        return m_engine.Go(go);
    }
    OrloProcess m_engine;
};

TEST_F(OrloSearch, FindsTheMateAndStopsDeepening) {
    auto lines = Search("position checkmatepos", "go depth 20");
    EXPECT_GT(LastScore(lines), 900) << LastLine(lines);
    EXPECT_FALSE(FindLine(lines, "info depth 12")) << "a found mate ends the deepening";
    EXPECT_EQ(LastLine(lines).rfind("bestmove ", 0), 0u);

    // Mated already: no move at all.
    EXPECT_EQ(LastLine(Search("position fen 3k5/9/9/9/9/9/9/9/9/3RRK3 b", "go depth 5")), "nobestmove");
}

TEST_F(OrloSearch, AnswersNoMoveWhenTheRulesDrawTheGame) {
    // One hundred plies of knights going back and forth, and no material that can win.
    const std::string shuffled = "position startpos moves " + Repeat("h0g2 h9g7 g2h0 g7h9 b0c2 b9c7 c2b0 c7b9 ", 13);
    EXPECT_EQ(LastLine(Search(shuffled.substr(0, shuffled.size() - 1), "go depth 5")), "nobestmove");
    EXPECT_EQ(LastLine(Search("position fen 2bak4/4a4/4b4/9/9/9/9/4B4/4A4/3AKB3 w", "go depth 5")), "nobestmove");
}

TEST_F(OrloSearch, PlaysASingleReplyAtOnceWithoutOfferingADraw) {
    auto lines = Search("position fen 3k5/9/9/9/9/9/9/9/9/3R1K3 b", "go draw depth 20");
    EXPECT_EQ(LastLine(lines), "bestmove d9e9");
    EXPECT_FALSE(FindLine(lines, "info depth 7"));
}

TEST_F(OrloSearch, NeverRepeatsAPositionAFourthTime) {
    // Black's general has one legal move, back and forth, while red's general waits.
    const std::string start = "position fen 4k4/9/9/4P4/9/9/9/3R1R3/9/4K4 b moves";
    const std::string round = " e9e8 e0e1 e8e9 e1e0";
    EXPECT_EQ(LastLine(Search(start + round + round, "go depth 4")), "bestmove e9e8");
    // Once more, and the only move would bring back a position for the fourth time: it is banned.
    EXPECT_EQ(LastLine(Search(start + round + round + round, "go depth 4")), "nobestmove");
}

TEST_F(OrloSearch, AvoidsBeingTheSideThatChecksForever) {
    // Red's rook could check on a9 and a8 for ever; a perpetual check loses, so once the checks have
    // gone round, red breaks off instead of giving the check that repeats the position.
    const std::string position = "position fen 4k4/9/9/9/9/9/9/9/9/R2K5 w moves a0a9 e9e8";
    EXPECT_EQ(LastLine(Search(position, "go depth 6")).substr(0, 13), "bestmove a9a8");
    auto lines = Search(position + " a9a8 e8e9 a8a9 e9e8", "go depth 6");
    EXPECT_EQ(LastLine(lines).rfind("bestmove ", 0), 0u);
    EXPECT_NE(LastLine(lines).substr(9, 4), "a9a8");
}

TEST(OrloSearchRepeatability, AFixedDepthSearchIsTheSameEveryTime) {
    std::vector<std::vector<std::string>> runs;
    for (int run = 0; run < 2; ++run) {
        OrloProcess engine;
        engine.Send("setoption usebook false");
        engine.Send("position midgamepos");
        std::vector<std::string> kept;
        for (const std::string& line : engine.Go("go depth 8")) {
            if (line.rfind("info time", 0) != 0) {
                kept.push_back(line);
            } else {
                kept.push_back(line.substr(line.find(" nodes ")));  // the time varies, the nodes must not
            }
        }
        runs.push_back(kept);
    }
    EXPECT_EQ(runs[0], runs[1]);
}

}  // namespace
}  // namespace orlo
