#pragma once

// Piece codes as the board stores them, the two sides, and the slots that each kind of piece owns.

enum PieceCode : int {
    PIECE_EMPTY = 0,
    RED_ROOK = 1,
    RED_KNIGHT,
    RED_CANNON,
    RED_PAWN,
    RED_BISHOP,
    RED_ADVISOR,
    RED_GENERAL,
    BLACK_ROOK = 8,
    BLACK_KNIGHT,
    BLACK_CANNON,
    BLACK_PAWN,
    BLACK_BISHOP,
    BLACK_ADVISOR,
    BLACK_GENERAL,
    PIECE_BAD = 15,  // not a piece: an unplayable square, an unknown letter
};

// The kind of a piece, the same for both colours: red code = kind + 1, black code = kind + 8.
enum PieceKind : int {
    KIND_NONE = -1,
    KIND_ROOK = 0,
    KIND_KNIGHT,
    KIND_CANNON,
    KIND_PAWN,
    KIND_BISHOP,
    KIND_ADVISOR,
    KIND_GENERAL,
};
constexpr int KIND_COUNT = 7;

enum Side : int {
    SIDE_RED = 0,  // moves first, stands at the bottom
    SIDE_BLACK = 1,
};

// What a square holds when it holds no side's piece.
enum SquareWithoutSide : int {
    SQUARE_OFF_BOARD = -1,  // not one of the ninety points
    SQUARE_EMPTY = -2,      // a point with no piece on it
};

constexpr int PIECE_SLOTS = 32;
constexpr int SIDE_SLOTS = 16;

constexpr bool IsValidPiece(int code) {
    return code >= RED_ROOK && code <= BLACK_GENERAL;
}
constexpr bool IsRedPiece(int code) {
    return code >= RED_ROOK && code <= RED_GENERAL;
}
constexpr bool IsBlackPiece(int code) {
    return code >= BLACK_ROOK && code <= BLACK_GENERAL;
}
constexpr int SideOfPiece(int code) {
    return IsRedPiece(code) ? SIDE_RED : SIDE_BLACK;
}
constexpr int OtherSide(int side) {
    return 1 - side;
}

constexpr PieceKind KindOf(int code) {
    if (IsRedPiece(code)) {
        return static_cast<PieceKind>(code - RED_ROOK);
    }
    if (IsBlackPiece(code)) {
        return static_cast<PieceKind>(code - BLACK_ROOK);
    }
    return KIND_NONE;
}

constexpr int PieceOf(int side, int kind) {
    return (side == SIDE_RED ? RED_ROOK : BLACK_ROOK) + kind;
}

// Slots of each kind within a side's sixteen: rooks, knights, cannons, pawns, bishops, advisors, general.
struct SlotRange {
    int first;
    int count;
};
constexpr SlotRange KIND_SLOTS[KIND_COUNT] = {{0, 2}, {2, 2}, {4, 2}, {6, 5}, {11, 2}, {13, 2}, {15, 1}};
constexpr int GENERAL_SLOT = 15;

constexpr SlotRange SlotsOf(int code) {
    const SlotRange range = KIND_SLOTS[KindOf(code)];
    return {range.first + (IsRedPiece(code) ? 0 : SIDE_SLOTS), range.count};
}
