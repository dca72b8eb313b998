// The engine's board: FEN loading, incremental make and take-back, refusals, repetition and mirroring.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/engineposition.h"
#include "engine/evaluation.h"
#include "engine/movegen.h"
#include "engine/movesorter.h"
#include "engine/ucci.h"
#include "enginetestsupport.h"

namespace orlo {
namespace {

constexpr const char* kStart = "rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR w";

std::vector<int> LegalMoves(EnginePosition& pos) {
    std::uint32_t list[kMaxMoves];
    int n = GenerateCaptures(pos, list);
    n += GenerateNonCaptures(pos, list + n);
    std::vector<int> moves;
    for (int i = 0; i < n; ++i) {
        if (pos.MakeMove(EntryMove(list[i]))) {
            pos.UndoMakeMove();
            moves.push_back(EntryMove(list[i]));
        }
    }
    return moves;
}

// Everything a move keeps up to date, as one comparable text; the values less what the evaluation
// added to them once, before the game.
std::string State(const EnginePosition& pos, int redBase = 0, int blackBase = 0) {
    std::ostringstream s;
    // Piece ids differ between a played and a loaded position; what must agree is that the presence
    // word and the square of every id describe the same board.
    bool bConsistent = true;
    for (int id = kRedTag; id < kBlackTag + 16; ++id) {
        bool bPresent = (pos.m_presence >> (id - kRedTag)) & 1;
        int sq = pos.m_pieceSquare[id];
        bConsistent = bConsistent && bPresent == (sq != 0) && (sq == 0 || pos.m_board[sq] == id);
    }
    s << ToFen(pos) << ' ' << pos.m_key << ' ' << pos.m_lock0 << ' ' << pos.m_lock1 << ' ' << bConsistent << ' '
      << pos.m_redValue - redBase << ' ' << pos.m_blackValue - blackBase;
    for (int i = 0; i < 16; ++i) {
        s << ' ' << pos.m_rankRows[i] << '/' << pos.m_fileColumns[i];
    }
    return s.str();
}

class EnginePositionTest : public ::testing::Test {
protected:
    void SetUp() override { EngineTables::Ensure(); }
    EnginePosition m_pos{};
};

TEST_F(EnginePositionTest, ReadsMalformedFenWithoutStackingOrConvertingPieces) {
    struct Case {
        const char* fen;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"", "9/9/9/9/9/9/9/9/9/9 w"},
        {"4k4/9/9/9/9/9/9/9/9/4K4 r", "4k4/9/9/9/9/9/9/9/9/4K4 w"},
        {"4k4/9/9/9/9/9/9/9/9/4K4 b", "4k4/9/9/9/9/9/9/9/9/4K4 b"},
        {"RRRRRRRRRRRRR/9/9/9/9/9/9/9/9/4K4 w", "RR7/9/9/9/9/9/9/9/9/4K4 w"},  // surplus rooks dropped
        {"aaaaa4/9/9/9/9/9/9/9/9/4K4 b", "aa7/9/9/9/9/9/9/9/9/4K4 b"},
        {"9R/9/9/9/9/9/9/9/9/4K4 w", "9/9/9/9/9/9/9/9/9/4K4 w"},  // past the edge
        {"RNBAKABN9R/9/9/9/9/9/9/9/9/9 w", "RNBAKABN1/9/9/9/9/9/9/9/9/9 w"},
        {"4k4/9/9/9/9/9/9/9/9/4K4/P b", "4k4/9/9/9/9/9/9/9/9/4K4 w"},  // an eleventh rank is the side
        {"4k4/9/9/9/9/9/9/9/9/4K4/b", "4k4/9/9/9/9/9/9/9/9/4K4 b"},
        {"4k4/9/9/9/9/9/9/9/9/4K4 wb", "4k4/9/9/9/9/9/9/9/9/4K4 w"},
        {"rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RHEAKAEHR w", kStart},
    };
    for (const Case& c : cases) {
        m_pos.LoadFen(c.fen);
        EXPECT_EQ(ToFen(m_pos), c.expected) << c.fen;
    }
}

// Over random games every incremental field equals what a fresh load of the same board gives, and
// every take-back restores the position exactly.
TEST_F(EnginePositionTest, IncrementalStateMatchesAFreshPositionOverRandomGames) {
    std::mt19937 random(20261229);
    static EnginePosition fresh;
    for (int game = 0; game < 40; ++game) {
        m_pos.LoadFen(kStart);
        PrepareEvaluation(m_pos);
        fresh.LoadFen(kStart);  // the same tables, without the evaluation's constant share
        const int redBase = m_pos.m_redValue - fresh.m_redValue;
        const int blackBase = m_pos.m_blackValue - fresh.m_blackValue;
        std::vector<std::string> states = {State(m_pos)};
        for (int ply = 0; ply < 150; ++ply) {
            std::vector<int> moves = LegalMoves(m_pos);
            if (moves.empty()) {
                break;
            }
            ASSERT_TRUE(m_pos.MakeMove(moves[random() % moves.size()]));
            fresh.LoadFen(ToFen(m_pos).c_str());
            ASSERT_EQ(State(m_pos, redBase, blackBase), State(fresh)) << "after ply " << ply;
            states.push_back(State(m_pos));
        }
        while (m_pos.m_moveCount > 0) {
            states.pop_back();
            m_pos.UndoMakeMove();
            ASSERT_EQ(State(m_pos), states.back());
        }
        for (int slot : m_pos.m_repetition) {
            ASSERT_EQ(slot, 0) << "every slot a move set is cleared by its take-back";
        }
    }
}

// A played position knows its generals' states from the move before; a loaded one tests them from
// nothing. Both must agree on every move's legality and check, and no legal way out of a check may
// lie outside the check's lines.
TEST_F(EnginePositionTest, PlayedAndLoadedPositionsAgreeOnLegalityAndCheck) {
    std::mt19937 random(20261230);
    static EnginePosition loaded;
    int checksSeen = 0;
    for (int game = 0; game < 20; ++game) {
        m_pos.LoadFen(kStart);
        for (int ply = 0; ply < 150; ++ply) {
            std::uint32_t list[kMaxListed];
            int n = GenerateCaptures(m_pos, list);
            n += GenerateNonCaptures(m_pos, list + n);
            loaded.LoadFen(ToFen(m_pos).c_str());
            const bool bInCheck = m_pos.IsInCheck(m_pos.m_side);
            ASSERT_EQ(m_pos.LastMoveGaveCheck(), bInCheck) << ToFen(m_pos);
            checksSeen += bInCheck ? 1 : 0;
            const CheckLines checks(m_pos);
            std::vector<int> legal;
            for (int i = 0; i < n; ++i) {
                const int mv = EntryMove(list[i]);
                const bool bPlayed = m_pos.MakeMove(mv);
                const bool bPlayedChecks = bPlayed && m_pos.LastMoveGaveCheck();
                if (bPlayed) {
                    m_pos.UndoMakeMove();
                    legal.push_back(mv);
                }
                const bool bLoaded = loaded.MakeMove(mv);
                const bool bLoadedChecks = bLoaded && loaded.LastMoveGaveCheck();
                if (bLoaded) {
                    loaded.UndoMakeMove();
                }
                ASSERT_EQ(bPlayed, bLoaded) << ToFen(m_pos) << " move " << mv;
                ASSERT_EQ(bPlayedChecks, bLoadedChecks) << ToFen(m_pos) << " move " << mv;
                ASSERT_TRUE(!bInCheck || !bPlayed || checks.MayEvade(mv)) << ToFen(m_pos) << " move " << mv;
            }
            if (legal.empty()) {
                break;
            }
            ASSERT_TRUE(m_pos.MakeMove(legal[random() % legal.size()]));
        }
    }
    EXPECT_GT(checksSeen, 50) << "the games must reach checks for the evasions to be tested";
}

TEST_F(EnginePositionTest, RefusesSelfCheckAndAFullStack) {
    struct Case {
        const char* fen;
        const char* move;
    };
    const std::vector<Case> cases = {
        {"3k5/9/9/9/9/9/9/9/4A4/4K4 w", "e0d0"},  // the generals would face each other
        {"4k4/9/9/9/9/9/9/9/4A4/4K4 w", "e1d2"},  // the advisor would open the file between them
        {"4k4/9/9/9/9/9/9/9/4r4/3K5 w", "d0e0"},  // into the rook's file
    };
    for (const Case& c : cases) {
        m_pos.LoadFen(c.fen);
        std::string before = State(m_pos);
        EXPECT_FALSE(m_pos.MakeMove(MoveFromText(c.move))) << c.fen << " " << c.move;
        EXPECT_EQ(State(m_pos), before);
        EXPECT_EQ(m_pos.m_moveCount, 0);
    }

    m_pos.LoadFen(kStart);
    const char* shuffle[] = {"h0g2", "h9g7", "g2h0", "g7h9"};
    for (int i = 0; i < kMaxMoves; ++i) {
        ASSERT_TRUE(m_pos.MakeMove(MoveFromText(shuffle[i % 4]))) << i;
    }
    EXPECT_FALSE(m_pos.MakeMove(MoveFromText("h0g2")));
    EXPECT_EQ(m_pos.m_moveCount, kMaxMoves);
}

TEST_F(EnginePositionTest, TellsRepetitionsAndWhoChecksPerpetually) {
    struct Case {
        const char* name;
        const char* fen;
        std::vector<const char*> moves;
        int n;
        int expected;
    };
    const std::vector<Case> cases = {
        {"knights back and forth", kStart, {"h0g2", "h9g7", "g2h0", "g7h9"}, 1, kRepeated},
        {"twice needs a second round", kStart, {"h0g2", "h9g7", "g2h0", "g7h9"}, 2, 0},
        {"the last mover checks every move",
         "3k5/9/9/9/9/9/9/9/4R4/5K3 w",
         {"e1d1", "d9e9", "d1e1", "e9d9", "e1d1"},
         1,
         kRepeated | kLastMoverChecksPerpetually},
        {"red checks perpetually",
         "4k4/9/9/9/9/9/9/9/9/R2K5 w",
         {"a0a9", "e9e8", "a9a8", "e8e9", "a8a9", "e9e8", "a9a8", "e8e9"},
         1,
         kRepeated | kSideToMoveChecksPerpetually},
        {"a capture hides what came before", kStart, {"h0g2", "h9g7", "g2h0", "g7h9", "h2h9", "i9h9"}, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_pos.LoadFen(c.fen);
        for (const char* mv : c.moves) {
            ASSERT_TRUE(m_pos.IsLegalMove(MoveFromText(mv))) << mv;
            ASSERT_TRUE(m_pos.MakeMove(MoveFromText(mv))) << mv;
        }
        EXPECT_EQ(m_pos.RepetitionStatus(c.n), c.expected);
    }
}

TEST_F(EnginePositionTest, MirrorsBoardStackAndRepetitionSlots) {
    m_pos.LoadFen(kStart);
    ASSERT_TRUE(m_pos.MakeMove(MoveFromText("c3c4")));
    m_pos.Mirror();
    static EnginePosition expected;
    expected.LoadFen(kStart);
    ASSERT_TRUE(expected.MakeMove(MoveFromText("g3g4")));
    EXPECT_EQ(ToFen(m_pos), ToFen(expected));
    EXPECT_EQ(m_pos.m_key, expected.m_key);
    EXPECT_EQ(m_pos.m_lock0, expected.m_lock0);
    EXPECT_EQ(m_pos.m_moveStack[0].move, MoveFromText("g3g4"));
    for (int slot : m_pos.m_repetition) {
        ASSERT_NE(slot, 0);
    }
}

}  // namespace
}  // namespace orlo
