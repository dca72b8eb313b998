// What the search answers: mates, draws by rule, a single reply, repetitions, draw offers, lines that
// can be played, and the same answer every time for the same fixed-depth search.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/engineposition.h"
#include "engine/ucci.h"
#include "enginetestsupport.h"
#include "orloprocess.h"

namespace orlo {
namespace {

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

TEST_F(OrloSearch, FindsAMateThatLeavesTheLoserWithoutAMoveWhenFarAhead) {
    // Red, with far more material than the evaluation tells apart, waits; black's general must step
    // to d9, and red's general then takes the e-file: black, not in check, has no move and loses. No
    // check on the way, so only the three plies themselves find it. With black's two knights pinned
    // on its back rank, black is rich enough that a pass of its own is believed without a second look.
    const char* const fens[] = {
        "4k4/9/1N4N2/9/9/9/P1P3PPP/3A5/9/R1BA1KBCR w",
        "Cnn1k4/9/1N4N2/9/9/9/P1P3PPP/3A5/9/R1BA1KBCR w",
    };
    for (const char* fen : fens) {
        SCOPED_TRACE(fen);
        const std::string position = std::string("position fen ") + fen;
        ASSERT_TRUE(FindLine(Search(position, "go depth 0"), "info depth 0 score 899")) << "material past the cap";
        const auto lines = Search(position, "go depth 3");
        EXPECT_EQ(LastScore(lines), 997) << LastLine(lines);
    }
}

TEST_F(OrloSearch, AnswersNoMoveWhenTheRulesDrawTheGame) {
    // One hundred plies of knights going back and forth, and no material that can win.
    const std::string shuffled = "position startpos moves " + Repeat("h0g2 h9g7 g2h0 g7h9 b0c2 b9c7 c2b0 c7b9 ", 13);
    EXPECT_EQ(LastLine(Search(shuffled.substr(0, shuffled.size() - 1), "go depth 5")), "nobestmove");
    EXPECT_EQ(LastLine(Search("position fen 2bak4/4a4/4b4/9/9/9/9/4B4/4A4/3AKB3 w", "go depth 5")), "nobestmove");
}

TEST_F(OrloSearch, TheHundredPlyRuleDrawsTheLineThatReachesIt) {
    // Whatever red plays, black's rook mates on a0. Generals have stepped back and forth, and each side
    // has just pushed a pawn, so that no move of red's brings back an earlier position: only the count
    // of plies without a capture can save red, when its move is the hundredth.
    const std::string redFirst = Repeat("e0f0 d9d8 f0e0 d8d9 ", 24);
    const std::string blackFirst = "d9d8 " + Repeat("e0f0 d8d9 f0e0 d9d8 ", 24);
    const struct {
        const char* name;
        std::string position;
        bool bDrawn;
    } cases[] = {
        {"98 plies: the mate comes first",
         "position fen 3k5/9/9/6p2/r8/9/2P6/9/8r/4K4 w moves " + redFirst + "c3c4 g6g5", false},
        {"99 plies: red's move makes the hundredth",
         "position fen 3k5/9/9/6p2/r8/9/2P6/9/8r/4K4 b moves " + blackFirst + "c3c4 g6g5", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto lines = Search(c.position, "go depth 4");
        ASSERT_EQ(LastLine(lines).rfind("bestmove ", 0), 0u) << LastLine(lines);
        EXPECT_EQ(LastScore(lines), c.bDrawn ? -20 : -998) << "the draw scores 20 for the side that moves into it";
    }
}

TEST_F(OrloSearch, OffersADrawOfItsOwnAfterTwentyAndTwentyOnePliesWithoutACapture) {
    // Each side a pawn on its own half and its general stepping back and forth: an even game, in which
    // either side may offer a draw when asked to.
    const std::string rounds = Repeat("d0d1 f9f8 d1d0 f8f9 ", 6);
    const struct {
        int plies;
        const char* go;
        bool bOffers;
    } cases[] = {
        {19, "go depth 6", false}, {20, "go depth 6", true},      {21, "go depth 6", true},
        {22, "go depth 6", false}, {19, "go draw depth 6", true}, {22, "go draw depth 6", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.plies) + " plies, " + c.go);
        const std::string moves = rounds.substr(0, static_cast<size_t>(c.plies) * 5 - 1);
        const std::string answer = LastLine(Search("position fen 5k3/9/9/8p/9/9/P8/9/9/3K5 w moves " + moves, c.go));
        ASSERT_EQ(answer.rfind("bestmove ", 0), 0u) << answer;
        EXPECT_EQ(answer.size() > 5 && answer.compare(answer.size() - 5, 5, " draw") == 0, c.bOffers) << answer;
    }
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

TEST_F(OrloSearch, OffersADrawOnlyWhenAskedToAndNotAhead) {
    // Red, with an advisor against a pawn over the river, is a little worse; with a pawn of its own
    // against a bare general it is ahead.
    const std::string worse = "position fen 4k4/9/9/9/9/9/9/4p4/4A4/3K5 w";
    const std::string ahead = "position fen 4k4/9/9/9/9/9/4P4/9/9/3K5 w";
    const struct {
        const std::string& position;
        const char* go;
        bool bOffers;
    } cases[] = {
        {worse, "go draw depth 6", true},
        {worse, "go depth 6", false},
        {ahead, "go draw depth 6", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position + " / " + c.go);
        const std::string answer = LastLine(Search(c.position, c.go));
        ASSERT_EQ(answer.rfind("bestmove ", 0), 0u) << answer;
        EXPECT_EQ(answer.size() > 5 && answer.compare(answer.size() - 5, 5, " draw") == 0, c.bOffers) << answer;
    }
}

TEST_F(OrloSearch, EveryPrincipalVariationAndPonderMoveIsPlayable) {
    // The lines shown come from the table's chain of moves; each must be a game that can be played on.
    EngineTables::Ensure();
    const char* const fens[] = {"2bakab1r/6r2/1cn4c1/p1p1p3p/9/2P3p2/PC2P1n1P/2N1B1NC1/R4R3/3AKAB2 w",
                                "r1bakab1r/9/1cn3nc1/p1p1p3p/6p2/2P6/P3P1P1P/1CN3NC1/9/R1BAKAB1R b"};
    for (const char* fen : fens) {
        SCOPED_TRACE(fen);
        std::vector<std::string> lines = Search(std::string("position fen ") + fen, "go depth 9");
        ASSERT_EQ(LastLine(lines).rfind("bestmove ", 0), 0u);
        // The move played and the reply it expects make one more line of two moves.
        std::istringstream answer(LastLine(lines));
        std::string word, best, ponder, reply;
        answer >> word >> best >> ponder >> reply;
        lines.back() = "pv " + best;
        if (ponder == "ponder") {
            lines.back() += ' ' + reply;
        }
        int shown = 0;
        for (const std::string& line : lines) {
            const size_t at = line.find("pv ");
            if (at == std::string::npos) {
                continue;
            }
            static EnginePosition pos;
            pos.LoadFen(fen);
            std::istringstream moves(line.substr(at + 3));
            for (std::string text; moves >> text; ++shown) {
                const int mv = MoveFromText(text.c_str());
                ASSERT_TRUE(mv != 0 && pos.IsLegalMove(mv) && pos.MakeMove(mv)) << text << " in " << line;
            }
        }
        EXPECT_GT(shown, 10);
    }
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
