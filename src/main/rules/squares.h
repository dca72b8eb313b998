#pragma once

// The geometry of the board: a 16 x 16 array of which rows 3-12 and columns 3-11 are played on. The
// margin lets a move delta land off the board without a bounds test on every step.

#include <array>

constexpr int BOARD_SQUARES = 256;
constexpr int BOARD_WIDTH = 16;
constexpr int ROW_TOP = 3;      // black's back rank
constexpr int ROW_BOTTOM = 12;  // red's back rank
constexpr int COL_LEFT = 3;
constexpr int COL_RIGHT = 11;
constexpr int BOARD_ROWS = ROW_BOTTOM - ROW_TOP + 1;
constexpr int BOARD_COLS = COL_RIGHT - COL_LEFT + 1;
constexpr int RIVER_SQUARE = 128;  // squares from here on lie on red's half

constexpr int RowOf(int sq) {
    return sq / BOARD_WIDTH;
}
constexpr int ColOf(int sq) {
    return sq % BOARD_WIDTH;
}
constexpr int SquareAt(int row, int col) {
    return row * BOARD_WIDTH + col;
}

constexpr bool InBoardRange(int sq) {
    return sq >= 0 && sq < BOARD_SQUARES;
}

constexpr bool IsPlayable(int sq) {
    return InBoardRange(sq) && RowOf(sq) >= ROW_TOP && RowOf(sq) <= ROW_BOTTOM && ColOf(sq) >= COL_LEFT &&
           ColOf(sq) <= COL_RIGHT;
}

// Both palaces in one test: columns 6-8 of rows 3-5 (black) and 10-12 (red).
constexpr bool IsInPalace(int sq) {
    if (!InBoardRange(sq)) {
        return false;
    }
    const int row = RowOf(sq);
    const int col = ColOf(sq);
    return col >= 6 && col <= 8 && ((row >= 3 && row <= 5) || (row >= 10 && row <= 12));
}

constexpr bool IsRedHalf(int sq) {
    return sq >= RIVER_SQUARE;
}
constexpr bool SameRiverSide(int a, int b) {
    return IsRedHalf(a) == IsRedHalf(b);
}

// Move shapes as square differences; a leg or eye entry belongs to the move of the same index.
constexpr std::array<int, 8> KNIGHT_DELTAS = {-31, -33, -18, 14, 31, 33, 18, -14};
constexpr std::array<int, 8> KNIGHT_LEGS = {-16, -16, -1, -1, 16, 16, 1, 1};
constexpr std::array<int, 4> BISHOP_DELTAS = {-30, -34, 30, 34};
constexpr std::array<int, 4> BISHOP_EYES = {-15, -17, 15, 17};
constexpr std::array<int, 4> ADVISOR_DELTAS = {-17, -15, 17, 15};
constexpr std::array<int, 4> GENERAL_DELTAS = {-16, -1, 16, 1};

// Index of a delta in its table, -1 when the difference is not of that shape.
template <std::size_t N>
constexpr int DeltaIndex(const std::array<int, N>& deltas, int diff) {
    for (std::size_t i = 0; i < N; ++i) {
        if (deltas[i] == diff) {
            return static_cast<int>(i);
        }
    }
    return -1;
}
