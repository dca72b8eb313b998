// The transposition table, the move sorter and the evaluation, each on the cases that decide how the
// search behaves.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/evaluation.h"
#include "engine/hashtable.h"
#include "engine/movesorter.h"
#include "engine/ucci.h"
#include "enginetestsupport.h"

namespace orlo {
namespace {

constexpr const char* kStart = "rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR w";

class EngineSearchParts : public ::testing::Test {
protected:
    void SetUp() override {
        EngineTables::Ensure();
        m_table.Allocate(16);
        m_pos.LoadFen(kStart);
    }
    int Probe(int alpha, int beta, int depth) {
        int mv = 0;
        return m_table.Probe(m_pos, alpha, beta, depth, false, mv);
    }
    HashTable m_table;
    EnginePosition m_pos{};
};

TEST_F(EngineSearchParts, HashKeepsTheDeeperTighterBound) {
    const int mv = MoveFromText("h2e2");
    m_table.Store(m_pos, kLowerBound, 50, 6, mv);
    m_table.Store(m_pos, kLowerBound, 40, 4, mv);  // shallower and looser: kept out
    EXPECT_EQ(Probe(0, 45, 6), 50);
    m_table.Store(m_pos, kLowerBound, 60, 4, mv);  // shallower but tighter: replaces
    EXPECT_EQ(Probe(0, 55, 4), 60);
    EXPECT_EQ(Probe(0, 55, 6), kNoValue) << "a bound read deeper than it was searched is no value";

    m_table.Store(m_pos, kExactBound, 30, 5, mv);
    EXPECT_EQ(Probe(10, 25, 5), 30) << "the lower bound at or above beta";
    EXPECT_EQ(Probe(35, 60, 5), 30) << "the upper bound at or below alpha";
    EXPECT_EQ(Probe(20, 40, 5), kNoValue);
}

TEST_F(EngineSearchParts, HashKeepsMatesRelativeToTheNode) {
    const int mv = MoveFromText("h2e2");
    m_pos.m_rootCount = -5;  // this node lies five plies from the root
    m_table.Store(m_pos, kLowerBound, 995, 3, mv);
    m_pos.m_rootCount = -3;
    EXPECT_EQ(Probe(0, 990, 3), 997);
    m_table.Store(m_pos, kExactBound, 920, 8, mv);  // the band short of a mate is never returned
    EXPECT_EQ(Probe(-1000, 900, 8), kNoValue);
}

TEST_F(EngineSearchParts, HashSizesAndAges) {
    EXPECT_EQ(m_table.Allocate(20) * sizeof(HashEntry), 16u << 20);
    EXPECT_EQ(m_table.Allocate(64) * sizeof(HashEntry), 64u << 20);
    EXPECT_EQ(m_table.Allocate(0) * sizeof(HashEntry), 16u << 20);
    m_table.Store(m_pos, kExactBound, 10, 4, MoveFromText("h2e2"));
    for (int search = 0; search < 15; ++search) {
        m_table.Age();
    }
    // An entry untouched for 15 searches is the first to go: any other position replaces it.
    static EnginePosition other;
    other.LoadFen("4k4/9/9/9/9/9/9/9/9/4K4 w");
    other.m_key = m_pos.m_key;
    for (int i = 0; i < 4; ++i) {
        other.m_lock0 = static_cast<std::uint32_t>(i + 1);
        m_table.Store(other, kExactBound, 0, 1, 0);
    }
    EXPECT_EQ(Probe(0, 5, 4), kNoValue);
}

TEST_F(EngineSearchParts, SorterPromotesBansAndFindsTheOnlyReply) {
    MoveSorter sorter;
    sorter.Start(0, 0, 0);
    const int moves[] = {MoveFromText("h2e2"), MoveFromText("b2e2"), MoveFromText("c3c4"), MoveFromText("h0g2")};
    for (int mv : moves) {
        sorter.m_items[sorter.m_end++] = static_cast<std::uint32_t>(mv) | (1u << 16);
    }
    sorter.PromoteMove(moves[0]);
    sorter.PromoteMove(moves[2]);
    sorter.m_next = 0;
    sorter.ShellSort();
    EXPECT_EQ(sorter.m_items[0] & 0xffff, static_cast<std::uint32_t>(moves[2]));
    EXPECT_EQ(sorter.m_items[1] & 0xffff, static_cast<std::uint32_t>(moves[0]));

    Move banned[] = {static_cast<Move>(moves[1]), static_cast<Move>(moves[3])};
    EXPECT_EQ(sorter.MarkBannedMoves(2, banned), 2);
    EXPECT_EQ(sorter.m_end, 2);
    Move all[] = {static_cast<Move>(moves[0]), static_cast<Move>(moves[2])};
    EXPECT_EQ(sorter.MarkBannedMoves(2, all), 2);
    EXPECT_EQ(sorter.m_end, 0);

    // Checked by the rook with one way out, and checkmated.
    m_pos.LoadFen("3k5/9/9/9/9/9/9/9/9/3R1K3 b");
    EXPECT_EQ(sorter.Init(m_pos, 0, 0, 0), MoveFromText("d9e9"));
    m_pos.LoadFen("3k5/9/9/9/9/9/9/9/9/3RRK3 b");
    EXPECT_EQ(sorter.Init(m_pos, 0, 0, 0), 0);
    EXPECT_EQ(sorter.m_end, 0);
}

TEST_F(EngineSearchParts, SorterHandsOutHashGoodCapturesKillersThenTheRest) {
    // The rook on i0 wins a loose knight; the rook on a0 can only take a guarded pawn.
    m_pos.LoadFen("3k5/9/9/9/8n/9/p8/p8/9/R3K3R w");
    const int hash = MoveFromText("e0e1");
    const int killer = MoveFromText("a0b0");
    const int impossible = MoveFromText("a0b1");  // a killer of another position: never handed out
    const int goodCapture = MoveFromText("i0i5");
    const int losingCapture = MoveFromText("a0a2");
    g_history[losingCapture] = 5;
    MoveSorter sorter;
    sorter.Start(hash, killer, impossible);
    std::vector<int> order;
    while (int mv = sorter.Next(m_pos)) {
        order.push_back(mv);
    }
    g_history[losingCapture] = 0;
    ASSERT_GE(order.size(), 4u);
    EXPECT_EQ(order[0], hash);
    EXPECT_EQ(order[1], goodCapture);
    EXPECT_EQ(order[2], killer);
    EXPECT_EQ(order[3], losingCapture) << "a losing capture waits for the killers and goes by its history";
    EXPECT_EQ(std::count(order.begin(), order.end(), goodCapture), 1);
    EXPECT_EQ(std::count(order.begin(), order.end(), hash), 2) << "the hash move comes again among the rest";
    EXPECT_EQ(std::count(order.begin(), order.end(), impossible), 0);
}

TEST_F(EngineSearchParts, EvaluationPhaseLazinessAndPatterns) {
    PrepareEvaluation(m_pos);
    EXPECT_EQ(g_evaluation.phase, 66);
    EXPECT_EQ(g_evaluation.tempo, 4);
    int full = EvaluatePosition(m_pos, -1000, 1000);
    EXPECT_EQ(full, 4) << "a symmetric position is worth the tempo alone";
    EXPECT_EQ(EvaluatePosition(m_pos, 200, 300), 4 + 160) << "far below the window, no term is looked at";

    m_pos.LoadFen("4k4/9/9/9/9/9/9/9/9/4K4 w");
    PrepareEvaluation(m_pos);
    EXPECT_EQ(g_evaluation.phase, 0);
    EXPECT_EQ(g_evaluation.tempo, 0);

    // A cannon facing the general over an empty centre file, both advisors in their corners.
    m_pos.LoadFen("3k5/9/4c4/9/9/9/9/9/9/3AKA3 w");
    PrepareEvaluation(m_pos);
    EXPECT_GT(AdvisorShapeTerm(m_pos), -100);
    EXPECT_EQ(AdvisorShapeTerm(m_pos), -g_evaluation.hollowCannon[15 - 5]);
    m_pos.LoadFen("3k5/9/4c4/9/9/9/9/9/9/3AKA3 b");
    EXPECT_EQ(AdvisorShapeTerm(m_pos), g_evaluation.hollowCannon[15 - 5]);

    // A knight in the corner with both ways out guarded, with one free, and with both.
    const std::pair<const char*, int> knights[] = {
        {"4k4/9/9/9/9/9/9/2r6/9/N3K4 w", -10}, {"4k4/9/9/9/9/9/1r7/9/9/N3K4 w", -5}, {"4k4/9/9/9/9/9/9/9/9/N3K4 w", 0}};
    for (const auto& [fen, expected] : knights) {
        m_pos.LoadFen(fen);
        EXPECT_EQ(KnightTrapTerm(m_pos), expected) << fen;
    }
}

TEST_F(EngineSearchParts, EvaluationStaysOutOfTheMateBand) {
    // Everything against a bare general: a great lead, but no mate.
    m_pos.LoadFen("4k4/9/9/9/9/PPPPP4/9/NCBAKABCN/9/RR7 w");
    PrepareEvaluation(m_pos);
    int v = EvaluatePosition(m_pos, -1000, 1000);
    EXPECT_LT(v, kWinBound);
    m_pos.LoadFen("4k4/9/9/9/9/PPPPP4/9/NCBAKABCN/9/RR7 b");
    EXPECT_GT(EvaluatePosition(m_pos, -1000, 1000), -kWinBound);
    EXPECT_GT(MaterialEvaluation(m_pos), -kWinBound);
}

}  // namespace
}  // namespace orlo
