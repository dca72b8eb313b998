// The engine and the windowed program must agree on every legal move, or one of them would play or
// refuse a move the other does not.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "engine/engineposition.h"
#include "engine/movegen.h"
#include "engine/movesorter.h"
#include "engine/piecesquaretables.h"
#include "engine/tables.h"
#include "rules/myposition.h"

namespace {

std::vector<int> EngineLegalMoves(orlo::EnginePosition& pos) {
    std::uint32_t list[orlo::kMaxListed];
    int n = orlo::GenerateCaptures(pos, list);
    n += orlo::GenerateNonCaptures(pos, list + n);
    std::vector<int> moves;
    for (int i = 0; i < n; ++i) {
        int mv = orlo::EntryMove(list[i]);
        if (pos.MakeMove(mv)) {
            pos.UndoMakeMove();
            moves.push_back(mv);
        }
    }
    std::sort(moves.begin(), moves.end());
    return moves;
}

std::vector<int> ProgramLegalMoves(CMyPosition& pos) {
    std::vector<int> moves;
    for (const CMoveRecord& record : pos.GenLegalMoves()) {
        moves.push_back(orlo::MakeMove(record.from, record.to));
    }
    std::sort(moves.begin(), moves.end());
    return moves;
}

TEST(EngineAndProgramRules, AgreeOnEveryLegalMoveOverRandomGames) {
    orlo::InitPopcountTable();
    orlo::PregenerateTables();
    orlo::RestoreStaticTables();
    const char* starts[] = {
        "rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR w",
        "2bakab1r/6r2/1cn4c1/p1p1p3p/9/2P3p2/PC2P1n1P/2N1B1NC1/R4R3/3AKAB2 w",
        "4kar2/4a2rn/4bc3/RN1c5/2bC5/9/4p4/9/4p4/3p1K3 w",
        "3k5/4PP3/4r4/3P5/9/9/9/9/9/5K3 w",
    };
    std::mt19937 random(7);
    static orlo::EnginePosition engine;
    CMyPosition program;
    int compared = 0;
    for (int game = 0; game < 120; ++game) {
        const char* fen = starts[game % 4];
        engine.LoadFen(fen);
        program.FromFen(QString::fromLatin1(fen));
        for (int ply = 0; ply < 200; ++ply) {
            std::vector<int> moves = EngineLegalMoves(engine);
            ASSERT_EQ(moves, ProgramLegalMoves(program)) << "game " << game << " ply " << ply;
            ++compared;
            if (moves.empty()) {
                break;
            }
            int mv = moves[random() % moves.size()];
            ASSERT_TRUE(engine.MakeMove(mv));
            ASSERT_TRUE(program.MakeMove(orlo::MoveSource(mv), orlo::MoveTarget(mv)));
        }
    }
    EXPECT_GT(compared, 1000);
}

}  // namespace
