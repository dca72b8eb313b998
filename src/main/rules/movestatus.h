#pragma once

// Why the last rule check or move came out as it did; the position keeps the code of its last verdict.

enum MoveStatus : int {
    MOVE_STATUS_NONE = 0,
    MOVE_OFF_BOARD = 1,          // source or target is not a playable square
    MOVE_OUTSIDE_PALACE,         // advisor or general would leave a palace
    MOVE_NO_PIECE,               // nothing on the source square
    MOVE_WRONG_SIDE,             // the piece belongs to the side not to move
    MOVE_OWN_PIECE_AT_TARGET,    // the target holds a piece of the mover's side
    MOVE_SAME_SQUARE,            // source and target coincide
    MOVE_ROOK_BLOCKED,           // a piece stands between the rook and its target
    MOVE_NOT_STRAIGHT,           // rook or cannon: neither row nor column shared
    MOVE_KNIGHT_SHAPE,           // not a knight's move
    MOVE_KNIGHT_LEG_BLOCKED,     // the knight's leg is occupied
    MOVE_CANNON_TWO_SCREENS,     // two or more pieces between cannon and target
    MOVE_CANNON_NO_SCREEN,       // the cannon would capture without a screen
    MOVE_CANNON_SCREEN_NO_PREY,  // a screen, but nothing to capture behind it
    MOVE_PAWN_SHAPE,             // not a pawn's move
    MOVE_BISHOP_CROSSES_RIVER,   // the bishop would cross the river
    MOVE_BISHOP_SHAPE,           // not a bishop's move
    MOVE_BISHOP_EYE_BLOCKED,     // the bishop's eye is occupied
    MOVE_ADVISOR_SHAPE,          // not one diagonal step
    MOVE_GENERAL_SHAPE,          // not one orthogonal step
    CHECK_NO_GENERAL,            // the side to move has no general on the board
    CHECK_BY_ROOK,
    CHECK_BY_KNIGHT,
    CHECK_BY_CANNON,
    CHECK_BY_PAWN,
    CHECK_FACING_GENERALS,  // the generals face each other on an open column
    MOVE_HISTORY_FULL,      // no room for another ply
    MOVE_MADE_QUIET,        // a move without capture was played
    MOVE_MADE_CAPTURE,      // a capture was played
};

// What TryMove tells its caller when it refuses a move.
enum TryMoveReason : int {
    TRY_MOVE_OK = 0,
    TRY_MOVE_LEAVES_CHECK = 128,   // the mover's general would stand attacked
    TRY_MOVE_AGAINST_RULES = 256,  // the piece cannot move so
};
