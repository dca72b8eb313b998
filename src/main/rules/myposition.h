#pragma once

// CMyPosition is the program's own model of a Xiangqi position and its rules: the board, where each
// piece stands, the side to move and the plies played. It judges moves, says which rule refused one,
// plays and takes them back, finds check and mate, reads and writes FEN, and writes and reads move texts.

#include <QString>
#include <array>
#include <utility>
#include <vector>

#include "rules/moverecord.h"
#include "rules/movestatus.h"
#include "rules/movetextwords.h"
#include "rules/pgnconvertor.h"
#include "rules/pieces.h"
#include "rules/squares.h"

constexpr int MAX_PLIES = 512;
inline constexpr char START_FEN[] = "rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR w";

class CMyPosition {
public:
    CMyPosition();
    virtual ~CMyPosition() = default;
    CMyPosition(const CMyPosition&) = default;
    CMyPosition& operator=(const CMyPosition&) = default;

    // Setting up
    void Clear();
    void SetStartPosition();
    void FromFen(const QString& strFen);
    QString ToFen() const;
    static bool IsValidFen(const QString& strFen);
    void ChangeSide();
    int GetSide() const { return m_side; }

    // Judging and playing moves; the status says why a move was refused.
    bool IsLegalMove(int nFrom, int nTo);
    bool IsInCheck();
    bool MakeMove(int nFrom, int nTo);
    void UndoMove();
    bool TryMove(int nFrom, int nTo, int& nReason);
    bool IsMate();
    int GetStatus() const { return m_status; }

    // Moves of the side to move, before the check test; each call replaces the list's content.
    int GenKillMoves(std::vector<CMoveRecord>& moves) const;
    int GenNonKillMoves(std::vector<CMoveRecord>& moves) const;
    // Every move of the side to move that MakeMove accepts.
    std::vector<CMoveRecord> GenLegalMoves();

    // Moving pieces without rules, for browsing a record.
    int MovePiece(int nFrom, int nTo);
    void UndoMovePiece(int nFrom, int nTo, int nCaptured);

    // History
    int GetMoveCount() const { return m_plyCount; }
    int GetCurrentIndex() const { return m_currentIndex; }
    void SetCurrentIndex(int nIndex) { m_currentIndex = nIndex; }
    int GetPliesAfterCurrent() const { return m_plyCount - 1 - m_currentIndex; }
    bool IsAtLastMove() const { return m_currentIndex + 1 == m_plyCount; }
    const CMoveRecord* GetFinalMove() const;
    const CMoveRecord* GetLastMove() const;
    const CMoveRecord* GetMoveAt(int nIndex) const;

    // Reading the board
    const std::array<int, BOARD_SQUARES>& GetBoard() const { return m_board; }
    int PieceAt(int sq) const { return InBoardRange(sq) ? m_board[sq] : PIECE_EMPTY; }
    int GetPieceSquare(int nSlot) const { return m_slots[nSlot]; }
    bool HasPiece(int sq) const;
    bool IsNotSideToMove(int sq) const;
    // The side of the piece on a square; an empty square gives SQUARE_EMPTY, one off the board SQUARE_OFF_BOARD.
    int GetSideOfSquare(int sq) const;
    void SetShownMove(int nFrom, int nTo) { m_shownMove = {nFrom, nTo}; }
    std::pair<int, int> GetShownMove() const { return m_shownMove; }

    // Move texts: ICCS ("H2E2") or the four-character Chinese notation in the words of the active
    // language. Asked for before the move is made, since the text names the piece on the source square.
    QString GetMoveText(int nFrom, int nTo, bool bICCS) const;
    // The Chinese text in the given words, with front and rear words wherever like pieces share a file.
    QString GetChineseMoveText(int nFrom, int nTo, const CMoveTextWords& words) const;
    static QString GetIccsMoveText(int nFrom, int nTo);
    // The way back from a Chinese text; only notation 0 converts. A record of zeros when unreadable.
    CMoveRecord ChineseToMove(const QString& strText, int nSide, int nNotation) const;
    // The way back from ICCS ("H2E2", "h2-e2") and WXF ("C2.5", "R+.1") texts, for the side to move.
    CMoveRecord IccsToMove(const QString& strText) const;
    CMoveRecord WxfToMove(const QString& strText) const;

    void DumpPieces() const;

private:
    int SlotOfSquare(int sq) const;
    int SlotOfKind(int code, bool bOccupied) const;
    void AddPiece(int sq, int code);
    void SetSlot(int slot, int sq);
    int GeneralSquare(int side) const { return m_slots[side == SIDE_RED ? GENERAL_SLOT : SIDE_SLOTS + GENERAL_SLOT]; }
    int ForwardSquare(int sq, int side) const { return side == SIDE_RED ? sq - BOARD_WIDTH : sq + BOARD_WIDTH; }
    static bool AcrossRiver(int sq, int side) { return side == SIDE_RED ? sq < RIVER_SQUARE : sq >= RIVER_SQUARE; }
    int CountBetween(int a, int b) const;
    int RuleVerdict(int nFrom, int nTo) const;
    int AttackOnGeneral() const;
    bool LeavesGeneralSafe(int nFrom, int nTo);
    bool CanPlay(int nFrom, int nTo);
    int GenMoves(std::vector<CMoveRecord>& moves, bool bCaptures) const;
    QString BaseChineseText(int nFrom, int nTo, const CMoveTextWords& words) const;
    CMoveRecord FindChineseMove(int code, int nFile, int nOrder, int nOrdinal, int nDirection, int nTarget);

    int m_status = MOVE_STATUS_NONE;
    std::array<int, PIECE_SLOTS> m_slots{};
    std::array<int, BOARD_SQUARES> m_board{};
    std::array<signed char, BOARD_SQUARES> m_slotOfSquare{};  // the slot that holds each square, -1 none
    int m_side = SIDE_RED;
    const char* m_startFen = START_FEN;
    int m_plyCount = 0;
    CPgnConvertor m_convertor;
    int m_currentIndex = -1;
    std::array<CMoveRecord, MAX_PLIES> m_history{};
    std::pair<int, int> m_shownMove{0, 0};
};

// The one position of the game that is being played or browsed.
extern CMyPosition g_position;
