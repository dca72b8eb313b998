// Counts of legal move sequences from the engine's own position and generator, against counts that
// an independent program found.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/engineposition.h"
#include "engine/movegen.h"
#include "engine/tables.h"
#include "enginetestsupport.h"

namespace orlo {
namespace {

std::uint64_t Perft(EnginePosition& pos, int depth) {
    std::uint32_t moves[128];
    int n = GenerateCaptures(pos, moves);
    n += GenerateNonCaptures(pos, moves + n);
    std::uint64_t total = 0;
    for (int i = 0; i < n; ++i) {
        if (pos.MakeMove(EntryMove(moves[i]))) {
            total += depth == 1 ? 1 : Perft(pos, depth - 1);
            pos.UndoMakeMove();
        }
    }
    return total;
}

// The deepest count takes seconds in an optimised build and minutes under the sanitizers, which the
// shallower counts already cover.
#ifdef __SANITIZE_ADDRESS__
constexpr std::uint64_t kStartDepth5 = 0;
#else
constexpr std::uint64_t kStartDepth5 = 133312995;
#endif

struct PerftCase {
    const char* fen;
    std::vector<std::uint64_t> counts;
};

TEST(EnginePerft, CountsLegalMoveSequences) {
    EngineTables::Ensure();
    const std::vector<PerftCase> cases = {
        {"rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR w", {44, 1920, 79666, 3290240, kStartDepth5}},
        {"2bakab1r/6r2/1cn4c1/p1p1p3p/9/2P3p2/PC2P1n1P/2N1B1NC1/R4R3/3AKAB2 w", {53, 2602, 132061, 6295932}},
        {"4kar2/4a2rn/4bc3/RN1c5/2bC5/9/4p4/9/4p4/3p1K3 w", {22, 1068, 23664, 1185606}},
        {"3k5/4PP3/4r4/3P5/9/9/9/9/9/5K3 w", {8, 92, 740, 8905, 74341}},
    };
    for (const PerftCase& c : cases) {
        SCOPED_TRACE(c.fen);
        EnginePosition pos;
        pos.LoadFen(c.fen);
        for (size_t depth = 1; depth <= c.counts.size() && c.counts[depth - 1] != 0; ++depth) {
            EXPECT_EQ(Perft(pos, static_cast<int>(depth)), c.counts[depth - 1]) << "depth " << depth;
        }
    }
}

}  // namespace
}  // namespace orlo
