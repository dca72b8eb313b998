// The twelve static piece-square tables, material included, from red's side of the board: what each
// piece is worth on each square at the start of a game and in the endgame, and (for advisors and
// bishops) when the general is safe and when it is under attack. The evaluation blends them by the
// game's phase and the sides' attack strengths before each search.
#pragma once

#include <cstdint>

#include "engine/squares.h"

namespace orlo {

enum StaticTable : int {
    kKpAttackOpening,  // general and pawns of a side that attacks, early
    kKpQuietOpening,   // general and pawns of a side that does not, early
    kKpAttackEndgame,
    kKpQuietEndgame,
    kAbSafe,        // advisors and bishops while the own general is safe
    kAbThreatened,  // advisors and bishops while the other side attacks
    kKnightOpening,
    kKnightEndgame,
    kRookOpening,
    kRookEndgame,
    kCannonOpening,
    kCannonEndgame,
    kStaticTableCount
};

// By table, then square (rank * 16 + file). Writable so that a tuning run can try other values.
extern std::uint8_t g_staticTables[kStaticTableCount][kBoardSquares];

// The tables as the program ships them.
void RestoreStaticTables();

// A table's board: 10 ranks from black's back rank down to red's, 9 files from 'a' to 'i'.
using BoardGrid = std::uint8_t[10][9];
extern const BoardGrid kShippedTables[kStaticTableCount];

}  // namespace orlo
