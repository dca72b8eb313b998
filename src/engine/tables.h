// The tables built once at start-up that make every per-node question one lookup: bit counts, Zobrist
// keys and locks, the reach of rooks and cannons along a rank or file by its occupancy, and the
// destination lists of the leapers.
#pragma once

#include <cstdint>

#include "engine/squares.h"

namespace orlo {

// Builds the bit-count table. Runs before anything counts bits.
void InitPopcountTable();
// Builds every other table below. Runs once before the first position is loaded.
void PregenerateTables();

extern std::uint8_t g_popcount16[65536];
inline int PopCount16(std::uint32_t x) {
    return g_popcount16[x & 0xffff];
}
inline int PopCount32(std::uint32_t x) {
    return g_popcount16[x & 0xffff] + g_popcount16[x >> 16];
}

struct ZobristEntry {
    std::uint32_t key;
    std::uint32_t lock0;
    std::uint32_t lock1;
};
extern ZobristEntry g_zobristSide;
extern ZobristEntry g_zobristPiece[kTypeRows][kBoardSquares];

// One bit per file (rank rows) or per rank (file columns) of an in-board square, 0 elsewhere.
extern std::uint16_t g_bitFile[kBoardSquares];
extern std::uint16_t g_bitRank[kBoardSquares];

// Where a slider reaches along one line; [0] toward higher files or ranks, [1] toward lower ones.
// Each byte is a file (rows) or rank * 16 (columns), the slider's own when there is no such square.
struct SlideSquares {
    std::uint8_t nonCapture[2];     // the farthest empty square before the first piece
    std::uint8_t rookCapture[2];    // the first piece
    std::uint8_t cannonCapture[2];  // the second piece
    std::uint8_t superCapture[2];   // the third piece
};
// The same reach as bit masks over the line, both directions together.
struct SlideMasks {
    std::uint16_t nonCapture;  // every empty square reachable
    std::uint16_t rookCapture;
    std::uint16_t cannonCapture;
    std::uint16_t superCapture;
};

constexpr int kRowOccupancies = 512;                          // 9 files
constexpr int kColumnOccupancies = 1024;                      // 10 ranks
extern SlideSquares g_rowSquares[16][kRowOccupancies];        // by file, then the rank row's word
extern SlideSquares g_columnSquares[16][kColumnOccupancies];  // by rank, then the file column's word
extern SlideMasks g_rowMasks[16][kRowOccupancies];
extern SlideMasks g_columnMasks[16][kColumnOccupancies];

// Zero-terminated destination lists, with the square that must be empty beside each bishop and
// knight destination at the same position of its parallel list.
extern std::uint8_t g_generalMoves[kBoardSquares][8];
extern std::uint8_t g_advisorMoves[kBoardSquares][8];
extern std::uint8_t g_bishopMoves[kBoardSquares][8];
extern std::uint8_t g_bishopEyes[kBoardSquares][4];
extern std::uint8_t g_knightMoves[kBoardSquares][12];
extern std::uint8_t g_knightLegs[kBoardSquares][8];
extern std::uint8_t g_pawnMoves[2][kBoardSquares][4];

}  // namespace orlo

namespace orlo {
// The dynamic piece-square values, material included, by type row and square; built from the static
// tables before each search and read by every make and take-back.
extern std::uint8_t g_pieceSquareValues[kTypeRows][kBoardSquares];
}  // namespace orlo
