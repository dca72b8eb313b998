// Counts of legal move sequences, checked against figures from an independent program.

#include <gtest/gtest.h>

#include <vector>

#include "rules/myposition.h"

namespace {

std::uint64_t CountSequences(CMyPosition& position, int depth, std::vector<std::vector<CMoveRecord>>& buffers) {
    std::uint64_t nodes = 0;
    std::vector<CMoveRecord>& moves = buffers[depth];
    for (const bool captures : {true, false}) {
        captures ? position.GenKillMoves(moves) : position.GenNonKillMoves(moves);
        for (const CMoveRecord& move : moves) {
            if (!position.MakeMove(move.from, move.to)) {
                continue;
            }
            // Each depth has its own buffer, so the walk below leaves this list alone.
            nodes += depth == 1 ? 1 : CountSequences(position, depth - 1, buffers);
            position.UndoMove();
        }
    }
    return nodes;
}

struct PerftCase {
    friend void PrintTo(const PerftCase& c, std::ostream* out) { *out << c.fen; }

    const char* name;
    const char* fen;
    std::vector<std::uint64_t> counts;
};

const PerftCase PERFT_CASES[] = {
    {"Opening", "rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR w", {44, 1920, 79666, 3290240, 133312995}},
    {"Middlegame", "2bakab1r/6r2/1cn4c1/p1p1p3p/9/2P3p2/PC2P1n1P/2N1B1NC1/R4R3/3AKAB2 w", {53, 2602, 132061, 6295932}},
    {"RooksAndCannons", "4kar2/4a2rn/4bc3/RN1c5/2bC5/9/4p4/9/4p4/3p1K3 w", {22, 1068, 23664, 1185606}},
    {"PawnsAgainstRook", "3k5/4PP3/4r4/3P5/9/9/9/9/9/5K3 w", {8, 92, 740, 8905, 74341}},
};

class Perft : public ::testing::TestWithParam<PerftCase> {};

TEST_P(Perft, CountsEveryLegalSequenceDepthByDepth) {
    const PerftCase& c = GetParam();
    CMyPosition position;
    position.FromFen(QString::fromLatin1(c.fen));
    const QString before = position.ToFen();
    for (std::size_t depth = 1; depth <= c.counts.size(); ++depth) {
        std::vector<std::vector<CMoveRecord>> buffers(depth + 1);
        EXPECT_EQ(CountSequences(position, static_cast<int>(depth), buffers), c.counts[depth - 1])
            << c.fen << " depth " << depth;
    }
    EXPECT_EQ(position.ToFen(), before);
    EXPECT_EQ(position.GetMoveCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(KnownPositions, Perft, ::testing::ValuesIn(PERFT_CASES),
                         [](const ::testing::TestParamInfo<PerftCase>& param) {
                             return std::string(param.param.name);
                         });

}  // namespace
