// EnginePosition: the engine's board, with everything that follows a move incrementally (keys and
// locks, bit rows and files, the placement values of both sides) and the stack of moves made since it
// was loaded, which the repetition test and the no-capture count read.
#pragma once

#include <cstdint>

#include "engine/squares.h"
#include "engine/tables.h"

namespace orlo {

constexpr int kMaxMoves = 1024;         // entries of the move stack
constexpr int kRepetitionSlots = 4096;  // indexed by the low 12 bits of a key

// One made move: what it was, whether it gave check, what it took and how long no capture has been.
struct MoveStackEntry {
    Move move;                     // 0 for a null move
    std::uint8_t checkAndCapture;  // bits 0–1 the gives-check flag, bits 2–7 the captured id
    std::uint8_t quietPlies;       // plies since the last capture, checks and replies to checks not counted

    static constexpr int kCaptureShift = 2;
    static constexpr std::uint8_t kCheckBits = (1U << kCaptureShift) - 1;

    bool GaveCheck() const { return (checkAndCapture & kCheckBits) != 0; }
    int Captured() const { return checkAndCapture >> kCaptureShift; }
};
static_assert(sizeof(MoveStackEntry) == 4);

// What RepetitionStatus reports beside "the position has recurred".
enum RepetitionFlag : int {
    kRepeated = 1,
    kSideToMoveChecksPerpetually = 2,
    kLastMoverChecksPerpetually = 4,
};

struct EnginePosition {
    // Loads a position from FEN text; a malformed text never fails, what cannot be placed is dropped.
    void LoadFen(const char* szFen);
    // Makes a pseudo-legal move; false (position unchanged) when the stack is full or it leaves the
    // mover's general attacked.
    bool MakeMove(int mv);
    void UndoMakeMove();
    void MakeNullMove();
    void UndoNullMove();
    // True when mv is a move the side to move's piece may make by its own rules (self-check aside).
    bool IsLegalMove(int mv) const;
    bool IsInCheck(int side) const;
    // 0 when the position has not occurred n times before, else kRepeated plus the perpetual-check flags.
    int RepetitionStatus(int n) const;
    // Mirrors the position left to right, stack included; every repetition slot is set.
    void Mirror();

    void ClearBoard();
    void ClearMoveStack();
    void AddOrRemovePiece(int sq, int piece, bool remove);
    int MovePiece(int mv);
    void UndoMovePiece(int mv, int captured);

    bool LastMoveGaveCheck() const { return m_moveCount > 0 && m_moveStack[m_moveCount - 1].GaveCheck(); }
    int QuietPlies() const { return m_moveCount > 0 ? m_moveStack[m_moveCount - 1].quietPlies : 0; }
    int Ply() const { return m_moveCount - m_rootCount; }
    // True when a side still has a knight, rook, cannon or pawn.
    bool HasAttackers(int side) const { return ((m_presence >> (kPiecesPerSide * side)) & kAttackerBits) != 0; }
    int OwnValue() const { return m_side == kRed ? m_redValue : m_blackValue; }
    // Red's value minus black's, from the side to move's view.
    int MaterialBalance() const { return m_side == kRed ? m_redValue - m_blackValue : m_blackValue - m_redValue; }
    int PieceAt(int sq) const { return m_board[sq]; }
    int SquareOf(int piece) const { return m_pieceSquare[piece]; }

    int m_side;                           // kRed or kBlack
    std::uint8_t m_board[kBoardSquares];  // piece id on each square, 0 empty
    std::uint8_t m_pieceSquare[48];       // square of each piece id, 0 off the board
    std::uint32_t m_key;
    std::uint32_t m_lock0;
    std::uint32_t m_lock1;
    std::uint32_t m_presence;         // bit (id - 16) while the piece is on the board
    std::uint16_t m_rankRows[16];     // bit (file - 3) of each occupied square, by rank
    std::uint16_t m_fileColumns[16];  // bit (rank - 3) of each occupied square, by file
    int m_moveCount;
    int m_rootCount;  // move count at the root of the running search
    MoveStackEntry m_moveStack[kMaxMoves];
    // Move count + 1 of the first move made from each key's slot, 0 when none; wide enough for every
    // count, so a set slot always reads as set.
    std::uint16_t m_repetition[kRepetitionSlots];
    int m_redValue;
    int m_blackValue;

private:
    void ToggleSide();
};

// The piece group of an upper-case FEN letter, or kTypeNone.
int PieceTypeFromFenLetter(int letter);

}  // namespace orlo
