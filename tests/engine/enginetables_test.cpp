// The pregenerated tables, the generator's edge cases and the capture values.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/engineposition.h"
#include "engine/movegen.h"
#include "engine/tables.h"
#include "engine/ucci.h"
#include "enginetestsupport.h"

namespace orlo {
namespace {

int Square(const char* text) {
    return MoveSource(MoveFromText((std::string(text) + "a0").c_str()));
}

int CountList(const std::uint8_t* list) {
    int n = 0;
    while (list[n]) {
        ++n;
    }
    return n;
}

std::vector<std::string> Moves(const EnginePosition& pos, bool bCaptures) {
    std::uint32_t list[kMaxMoves];
    int n = bCaptures ? GenerateCaptures(pos, list) : GenerateNonCaptures(pos, list);
    std::vector<std::string> texts;
    for (int i = 0; i < n; ++i) {
        char text[5];
        int mv = EntryMove(list[i]);
        text[0] = static_cast<char>('a' + FileOf(MoveSource(mv)) - kFileLeft);
        text[1] = static_cast<char>('0' + kRankBottom - RankOf(MoveSource(mv)));
        text[2] = static_cast<char>('a' + FileOf(MoveTarget(mv)) - kFileLeft);
        text[3] = static_cast<char>('0' + kRankBottom - RankOf(MoveTarget(mv)));
        text[4] = '\0';
        texts.emplace_back(text);
    }
    std::sort(texts.begin(), texts.end());
    return texts;
}

TEST(EngineTables, HoldTheirKnownEntries) {
    EngineTables::Ensure();
    EXPECT_EQ(PopCount16(0xffff), 16);
    EXPECT_EQ(PopCount16(0x5555), 8);
    EXPECT_EQ(g_zobristSide.key, 16807u);
    EXPECT_EQ(g_zobristPiece[0][0].key, 282475249u);

    const SlideSquares& row = g_rowSquares[kFileLeft][0];
    EXPECT_EQ(row.nonCapture[0], kFileRight);
    for (int other : {row.nonCapture[1], row.rookCapture[0], row.rookCapture[1], row.cannonCapture[0],
                      row.cannonCapture[1], row.superCapture[0], row.superCapture[1]}) {
        EXPECT_EQ(other, kFileLeft);
    }
    EXPECT_EQ(g_rowMasks[kFileLeft][0].nonCapture, 0x1fe);
    EXPECT_EQ(g_rowMasks[kFileLeft][0].rookCapture | g_rowMasks[kFileLeft][0].cannonCapture, 0);

    EXPECT_EQ(CountList(g_generalMoves[Square("d0")]), 2);
    EXPECT_EQ(CountList(g_generalMoves[Square("e1")]), 4);
    EXPECT_EQ(CountList(g_pawnMoves[kRed][Square("c3")]), 1);
    EXPECT_EQ(CountList(g_pawnMoves[kRed][Square("c5")]), 3);
    EXPECT_EQ(CountList(g_pawnMoves[kRed][Square("a5")]), 2);
    EXPECT_EQ(CountList(g_pawnMoves[kRed][Square("e9")]), 2);
    EXPECT_EQ(CountList(g_bishopMoves[Square("e2")]), 4);
    EXPECT_EQ(CountList(g_bishopMoves[Square("c4")]), 2) << "a bishop never crosses the river";
}

TEST(EngineGeneration, FollowsEachPiecesRule) {
    EngineTables::Ensure();
    struct Case {
        const char* name;
        const char* fen;
        const char* from;
        bool bCaptures;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"a rook takes nothing along an empty line nor its own side", "4k4/9/9/9/9/4p4/9/9/9/R3K4 w", "a0", true, {}},
        {"a cannon takes only behind exactly one screen", "3k5/9/9/9/9/9/9/9/9/Cp1pP4 w", "a0", true, {"a0d0"}},
        {"a cannon never takes its own side", "3k5/9/9/9/9/9/9/9/9/Cp1P5 w", "a0", true, {}},
        {"a knight with a blocked leg goes nowhere that way", "3k5/9/9/9/9/9/9/9/p8/N3K4 w", "a0", false, {"a0c1"}},
        {"a pawn at home only steps forward", "3k5/9/9/9/9/9/P8/9/9/4K4 w", "a3", false, {"a3a4"}},
        {"a pawn over the river also steps sideways, never back",
         "3k5/9/9/9/2P6/9/9/9/9/4K4 w",
         "c5",
         false,
         {"c5b5", "c5c6", "c5d5"}},
        {"a bishop stays on its own half", "3k5/9/9/9/9/9/2B6/9/9/4K4 w", "c3", false, {"c3a1", "c3e1"}},
    };
    for (const Case& c : cases) {
        static EnginePosition pos;
        pos.LoadFen(c.fen);
        std::vector<std::string> moves = Moves(pos, c.bCaptures);
        moves.erase(
            std::remove_if(moves.begin(), moves.end(), [&](const std::string& m) { return m.substr(0, 2) != c.from; }),
            moves.end());
        EXPECT_EQ(moves, c.expected) << c.name;
    }
}

TEST(EngineGeneration, ValuesCapturesByWhatTheyRisk) {
    EngineTables::Ensure();
    static EnginePosition pos;
    struct Case {
        const char* name;
        const char* fen;
        const char* capture;
        int expected;
    };
    const std::vector<Case> cases = {
        {"an unprotected rook taken by a rook", "3k5/9/9/9/r8/9/9/9/9/R3K4 w", "a0a5", 5},
        {"a protected pawn taken by a rook beyond the river", "3k5/9/9/p8/p8/9/9/9/9/R3K4 w", "a0a5", 0},
        {"a protected pawn taken by a rook on its own half", "3k5/9/9/9/9/9/p8/p8/9/R3K4 w", "a0a2", 1},
    };
    for (const Case& c : cases) {
        pos.LoadFen(c.fen);
        int mv = MoveFromText(c.capture);
        EXPECT_EQ(
            CaptureValue(pos, MoveTarget(mv), pos.m_board[MoveTarget(mv)], OrderValueOf(pos.m_board[MoveSource(mv)])),
            c.expected)
            << c.name;
    }
}

}  // namespace
}  // namespace orlo
