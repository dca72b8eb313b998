#include "rules/myposition.h"

#include <cassert>
#include <cstdlib>

#include "base/logwriter.h"

CMyPosition g_position;

namespace {

constexpr int STEP_RIGHT = 1;
constexpr int STEP_DOWN = BOARD_WIDTH;
constexpr std::array<int, 4> LINE_STEPS = {STEP_RIGHT, -STEP_RIGHT, STEP_DOWN, -STEP_DOWN};

bool SameRow(int a, int b) {
    return RowOf(a) == RowOf(b);
}
bool SameCol(int a, int b) {
    return ColOf(a) == ColOf(b);
}

}  // namespace

CMyPosition::CMyPosition() {
    m_slotOfSquare.fill(-1);
}

void CMyPosition::Clear() {
    m_board.fill(PIECE_EMPTY);
    m_slots.fill(0);
    m_slotOfSquare.fill(-1);
    m_history.fill(CMoveRecord{});
    m_plyCount = 0;
    m_currentIndex = -1;
    m_side = SIDE_RED;
    m_status = MOVE_STATUS_NONE;
}

void CMyPosition::SetStartPosition() {
    FromFen(QString::fromLatin1(m_startFen));
}

void CMyPosition::ChangeSide() {
    m_side = OtherSide(m_side);
}

// ---------------------------------------------------------------------------------------------
// Slot bookkeeping: every piece on the board owns one slot of its kind, which holds its square.

int CMyPosition::SlotOfSquare(int sq) const {
    if (!IsPlayable(sq) || m_board[sq] == PIECE_EMPTY) {
        return -1;
    }
    return m_slotOfSquare[sq];
}

void CMyPosition::SetSlot(int slot, int sq) {
    if (m_slots[slot] != 0 && m_slotOfSquare[m_slots[slot]] == slot) {
        m_slotOfSquare[m_slots[slot]] = -1;
    }
    m_slots[slot] = sq;
    if (sq != 0) {
        m_slotOfSquare[sq] = static_cast<signed char>(slot);
    }
}

int CMyPosition::SlotOfKind(int code, bool bOccupied) const {
    if (!IsValidPiece(code)) {
        return -1;
    }
    const SlotRange range = SlotsOf(code);
    for (int slot = range.first; slot < range.first + range.count; ++slot) {
        if ((m_slots[slot] != 0) == bOccupied) {
            return slot;
        }
    }
    return -1;
}

// A piece beyond its kind's slots (a third rook in a pasted text) is left off the board.
void CMyPosition::AddPiece(int sq, int code) {
    assert(InBoardRange(sq) && IsValidPiece(code) && "myposition: AddPiece");
    if (!IsPlayable(sq) || !IsValidPiece(code) || m_board[sq] != PIECE_EMPTY) {
        return;
    }
    const int slot = SlotOfKind(code, false);
    if (slot < 0) {
        return;
    }
    SetSlot(slot, sq);
    m_board[sq] = code;
}

int CMyPosition::MovePiece(int nFrom, int nTo) {
    if (!IsPlayable(nFrom) || !IsPlayable(nTo)) {
        return PIECE_BAD;
    }
    const int moving = m_board[nFrom];
    const int captured = m_board[nTo];
    const int movingSlot = SlotOfSquare(nFrom);
    const int capturedSlot = SlotOfSquare(nTo);
    m_board[nFrom] = PIECE_EMPTY;
    m_board[nTo] = moving;
    if (capturedSlot >= 0) {
        SetSlot(capturedSlot, 0);
    }
    if (movingSlot >= 0) {
        SetSlot(movingSlot, nTo);
    }
    return captured;
}

void CMyPosition::UndoMovePiece(int nFrom, int nTo, int nCaptured) {
    if (!IsPlayable(nFrom) || !IsPlayable(nTo)) {
        return;
    }
    const int movingSlot = SlotOfSquare(nTo);
    m_board[nFrom] = m_board[nTo];
    m_board[nTo] = IsValidPiece(nCaptured) ? nCaptured : PIECE_EMPTY;
    if (movingSlot >= 0) {
        SetSlot(movingSlot, nFrom);
    }
    if (IsValidPiece(nCaptured)) {
        const int slot = SlotOfKind(nCaptured, false);
        if (slot >= 0) {
            SetSlot(slot, nTo);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// The rules of each piece, without regard to check.

// Pieces strictly between two squares that share a row or a column.
int CMyPosition::CountBetween(int a, int b) const {
    const int step = SameRow(a, b) ? (b > a ? STEP_RIGHT : -STEP_RIGHT) : (b > a ? STEP_DOWN : -STEP_DOWN);
    int count = 0;
    for (int sq = a + step; sq != b; sq += step) {
        if (m_board[sq] != PIECE_EMPTY) {
            ++count;
        }
    }
    return count;
}

int CMyPosition::RuleVerdict(int nFrom, int nTo) const {
    if (!IsPlayable(nFrom) || !IsPlayable(nTo)) {
        return MOVE_OFF_BOARD;
    }
    if (nFrom == nTo) {
        return MOVE_SAME_SQUARE;
    }
    const int code = m_board[nFrom];
    if (!IsValidPiece(code)) {
        return MOVE_NO_PIECE;
    }
    if (SideOfPiece(code) != m_side) {
        return MOVE_WRONG_SIDE;
    }
    const int target = m_board[nTo];
    if (target != PIECE_EMPTY && SideOfPiece(target) == m_side) {
        return MOVE_OWN_PIECE_AT_TARGET;
    }
    const int diff = nTo - nFrom;
    switch (KindOf(code)) {
        case KIND_ROOK:
            if (!SameRow(nFrom, nTo) && !SameCol(nFrom, nTo)) {
                return MOVE_NOT_STRAIGHT;
            }
            return CountBetween(nFrom, nTo) == 0 ? MOVE_STATUS_NONE : MOVE_ROOK_BLOCKED;
        case KIND_KNIGHT: {
            const int index = DeltaIndex(KNIGHT_DELTAS, diff);
            if (index < 0) {
                return MOVE_KNIGHT_SHAPE;
            }
            return m_board[nFrom + KNIGHT_LEGS[index]] == PIECE_EMPTY ? MOVE_STATUS_NONE : MOVE_KNIGHT_LEG_BLOCKED;
        }
        case KIND_CANNON: {
            if (!SameRow(nFrom, nTo) && !SameCol(nFrom, nTo)) {
                return MOVE_NOT_STRAIGHT;
            }
            const int screens = CountBetween(nFrom, nTo);
            if (screens >= 2) {
                return MOVE_CANNON_TWO_SCREENS;
            }
            if (screens == 0 && target != PIECE_EMPTY) {
                return MOVE_CANNON_NO_SCREEN;
            }
            if (screens == 1 && target == PIECE_EMPTY) {
                return MOVE_CANNON_SCREEN_NO_PREY;
            }
            return MOVE_STATUS_NONE;
        }
        case KIND_PAWN: {
            if (nTo == ForwardSquare(nFrom, m_side)) {
                return MOVE_STATUS_NONE;
            }
            const bool sideways = AcrossRiver(nTo, m_side) && (diff == 1 || diff == -1);
            return sideways ? MOVE_STATUS_NONE : MOVE_PAWN_SHAPE;
        }
        case KIND_BISHOP: {
            if (!SameRiverSide(nFrom, nTo)) {
                return MOVE_BISHOP_CROSSES_RIVER;
            }
            const int index = DeltaIndex(BISHOP_DELTAS, diff);
            if (index < 0) {
                return MOVE_BISHOP_SHAPE;
            }
            return m_board[nFrom + BISHOP_EYES[index]] == PIECE_EMPTY ? MOVE_STATUS_NONE : MOVE_BISHOP_EYE_BLOCKED;
        }
        case KIND_ADVISOR:
            if (!IsInPalace(nFrom) || !IsInPalace(nTo)) {
                return MOVE_OUTSIDE_PALACE;
            }
            return DeltaIndex(ADVISOR_DELTAS, diff) >= 0 ? MOVE_STATUS_NONE : MOVE_ADVISOR_SHAPE;
        case KIND_GENERAL:
            if (!IsInPalace(nFrom) || !IsInPalace(nTo)) {
                return MOVE_OUTSIDE_PALACE;
            }
            return DeltaIndex(GENERAL_DELTAS, diff) >= 0 ? MOVE_STATUS_NONE : MOVE_GENERAL_SHAPE;
        case KIND_NONE:
            break;
    }
    return MOVE_NO_PIECE;
}

bool CMyPosition::IsLegalMove(int nFrom, int nTo) {
    const int verdict = RuleVerdict(nFrom, nTo);
    if (verdict != MOVE_STATUS_NONE) {
        m_status = verdict;
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Check: the general of the side to move against every enemy piece, most common attackers first.

int CMyPosition::AttackOnGeneral() const {
    const int general = GeneralSquare(m_side);
    if (general == 0) {
        return CHECK_NO_GENERAL;
    }
    const int enemy = OtherSide(m_side) == SIDE_RED ? 0 : SIDE_SLOTS;
    auto enemySquares = [&](int kind) {
        const SlotRange range = KIND_SLOTS[kind];
        return std::pair{enemy + range.first, enemy + range.first + range.count};
    };

    for (auto [slot, end] = enemySquares(KIND_ROOK); slot < end; ++slot) {
        const int sq = m_slots[slot];
        if (sq != 0 && (SameRow(sq, general) || SameCol(sq, general)) && CountBetween(sq, general) == 0) {
            return CHECK_BY_ROOK;
        }
    }
    for (auto [slot, end] = enemySquares(KIND_KNIGHT); slot < end; ++slot) {
        const int sq = m_slots[slot];
        const int index = sq != 0 ? DeltaIndex(KNIGHT_DELTAS, general - sq) : -1;
        if (index >= 0 && m_board[sq + KNIGHT_LEGS[index]] == PIECE_EMPTY) {
            return CHECK_BY_KNIGHT;
        }
    }
    for (auto [slot, end] = enemySquares(KIND_CANNON); slot < end; ++slot) {
        const int sq = m_slots[slot];
        if (sq != 0 && (SameRow(sq, general) || SameCol(sq, general)) && CountBetween(sq, general) == 1) {
            return CHECK_BY_CANNON;
        }
    }
    // An enemy pawn takes the general from beside it or from the square in front of it.
    const int pawnFront = ForwardSquare(general, m_side);
    for (auto [slot, end] = enemySquares(KIND_PAWN); slot < end; ++slot) {
        const int sq = m_slots[slot];
        if (sq != 0 && (sq == general - 1 || sq == general + 1 || sq == pawnFront)) {
            return CHECK_BY_PAWN;
        }
    }
    const int enemyGeneral = GeneralSquare(OtherSide(m_side));
    if (enemyGeneral != 0 && SameCol(enemyGeneral, general) && CountBetween(enemyGeneral, general) == 0) {
        return CHECK_FACING_GENERALS;
    }
    return MOVE_STATUS_NONE;
}

bool CMyPosition::IsInCheck() {
    const int attack = AttackOnGeneral();
    if (attack == MOVE_STATUS_NONE) {
        return false;
    }
    m_status = attack;
    return attack != CHECK_NO_GENERAL;
}

// ---------------------------------------------------------------------------------------------
// Playing and taking back.

bool CMyPosition::MakeMove(int nFrom, int nTo) {
    if (m_plyCount >= MAX_PLIES) {
        m_status = MOVE_HISTORY_FULL;
        return false;
    }
    if (!IsPlayable(nFrom) || !IsPlayable(nTo)) {
        m_status = MOVE_OFF_BOARD;
        return false;
    }
    if (!IsValidPiece(m_board[nFrom])) {
        m_status = MOVE_NO_PIECE;
        return false;
    }
    const int captured = MovePiece(nFrom, nTo);
    if (IsInCheck()) {
        UndoMovePiece(nFrom, nTo, captured);
        return false;
    }
    CMoveRecord& ply = m_history[m_plyCount];
    ply = CMoveRecord{};
    ply.from = nFrom;
    ply.to = nTo;
    ply.captured = captured;
    ply.quietPlies = captured != PIECE_EMPTY ? 0 : (m_plyCount > 0 ? m_history[m_plyCount - 1].quietPlies + 1 : 1);
    ++m_plyCount;
    m_currentIndex = m_plyCount - 1;
    m_status = IsValidPiece(captured) ? MOVE_MADE_CAPTURE : MOVE_MADE_QUIET;
    ChangeSide();
    return true;
}

void CMyPosition::UndoMove() {
    if (m_plyCount == 0) {
        return;
    }
    --m_plyCount;
    m_currentIndex = m_plyCount - 1;
    const CMoveRecord& ply = m_history[m_plyCount];
    UndoMovePiece(ply.from, ply.to, ply.captured);
    ChangeSide();
}

bool CMyPosition::TryMove(int nFrom, int nTo, int& nReason) {
    nReason = TRY_MOVE_OK;
    if (!IsLegalMove(nFrom, nTo)) {
        nReason = TRY_MOVE_AGAINST_RULES;
        return false;
    }
    if (!MakeMove(nFrom, nTo)) {
        nReason = m_status == MOVE_HISTORY_FULL ? TRY_MOVE_AGAINST_RULES : TRY_MOVE_LEAVES_CHECK;
        return false;
    }
    return true;
}

// Tries the move on the board alone, so that a full history cannot make a move look impossible.
bool CMyPosition::LeavesGeneralSafe(int nFrom, int nTo) {
    const int captured = MovePiece(nFrom, nTo);
    const int attack = AttackOnGeneral();
    UndoMovePiece(nFrom, nTo, captured);
    return attack == MOVE_STATUS_NONE || attack == CHECK_NO_GENERAL;
}

bool CMyPosition::CanPlay(int nFrom, int nTo) {
    return RuleVerdict(nFrom, nTo) == MOVE_STATUS_NONE && LeavesGeneralSafe(nFrom, nTo);
}

bool CMyPosition::IsMate() {
    std::vector<CMoveRecord> moves;
    for (const bool captures : {true, false}) {
        const int count = GenMoves(moves, captures);
        theLogWriter.Write(LOG_DEBUG, captures ? "IsMate nKillMoveNum = %d\n" : "IsMate nNonKillMoveNum = %d\n", count);
        for (const CMoveRecord& move : moves) {
            if (LeavesGeneralSafe(move.from, move.to)) {
                return false;
            }
        }
    }
    return true;
}

std::vector<CMoveRecord> CMyPosition::GenLegalMoves() {
    std::vector<CMoveRecord> moves;
    std::vector<CMoveRecord> legal;
    for (const bool captures : {true, false}) {
        GenMoves(moves, captures);
        for (const CMoveRecord& move : moves) {
            if (LeavesGeneralSafe(move.from, move.to)) {
                legal.push_back(move);
            }
        }
    }
    return legal;
}

// ---------------------------------------------------------------------------------------------
// Move generation: one walk over the side's pieces that keeps either the captures or the quiet moves.

int CMyPosition::GenKillMoves(std::vector<CMoveRecord>& moves) const {
    return GenMoves(moves, true);
}

int CMyPosition::GenNonKillMoves(std::vector<CMoveRecord>& moves) const {
    return GenMoves(moves, false);
}

int CMyPosition::GenMoves(std::vector<CMoveRecord>& moves, bool bCaptures) const {
    moves.clear();
    const int base = m_side == SIDE_RED ? 0 : SIDE_SLOTS;
    auto isEnemy = [&](int sq) { return m_board[sq] != PIECE_EMPTY && SideOfPiece(m_board[sq]) != m_side; };
    auto add = [&](int from, int to) {
        CMoveRecord move;
        move.from = from;
        move.to = to;
        moves.push_back(move);
    };
    // A target is kept when it is what this walk collects: an enemy piece, or an empty square.
    auto offer = [&](int from, int to) {
        if (bCaptures ? isEnemy(to) : m_board[to] == PIECE_EMPTY) {
            add(from, to);
        }
    };
    auto slotsOf = [&](int kind) {
        const SlotRange range = KIND_SLOTS[kind];
        return std::pair{base + range.first, base + range.first + range.count};
    };

    // Rook and cannon move alike over empty squares; the walk collects those when it wants quiet moves and
    // gives back the first square along the line that is not empty (which may be off the board).
    auto slide = [&](int from, int delta) {
        int sq = from + delta;
        for (; IsPlayable(sq) && m_board[sq] == PIECE_EMPTY; sq += delta) {
            if (!bCaptures) {
                add(from, sq);
            }
        }
        return sq;
    };

    for (auto [slot, end] = slotsOf(KIND_ROOK); slot < end; ++slot) {
        const int from = m_slots[slot];
        for (std::size_t step = 0; from != 0 && step < LINE_STEPS.size(); ++step) {
            const int sq = slide(from, LINE_STEPS[step]);
            if (bCaptures && IsPlayable(sq) && isEnemy(sq)) {
                add(from, sq);
            }
        }
    }
    for (auto [slot, end] = slotsOf(KIND_KNIGHT); slot < end; ++slot) {
        const int from = m_slots[slot];
        for (std::size_t i = 0; from != 0 && i < KNIGHT_DELTAS.size(); ++i) {
            const int to = from + KNIGHT_DELTAS[i];
            if (IsPlayable(to) && m_board[from + KNIGHT_LEGS[i]] == PIECE_EMPTY) {
                offer(from, to);
            }
        }
    }
    for (auto [slot, end] = slotsOf(KIND_CANNON); slot < end; ++slot) {
        const int from = m_slots[slot];
        for (std::size_t step = 0; from != 0 && step < LINE_STEPS.size(); ++step) {
            int sq = slide(from, LINE_STEPS[step]);
            if (!bCaptures || !IsPlayable(sq)) {
                continue;
            }
            // Past the screen, the first piece is the prey when it is the enemy's.
            for (sq += LINE_STEPS[step]; IsPlayable(sq) && m_board[sq] == PIECE_EMPTY; sq += LINE_STEPS[step]) {
            }
            if (IsPlayable(sq) && isEnemy(sq)) {
                add(from, sq);
            }
        }
    }
    for (auto [slot, end] = slotsOf(KIND_PAWN); slot < end; ++slot) {
        const int from = m_slots[slot];
        if (from == 0) {
            continue;
        }
        const int forward = ForwardSquare(from, m_side);
        if (IsPlayable(forward)) {
            offer(from, forward);
        }
        if (AcrossRiver(from, m_side)) {
            for (const int side : {from - 1, from + 1}) {
                if (IsPlayable(side)) {
                    offer(from, side);
                }
            }
        }
    }
    for (auto [slot, end] = slotsOf(KIND_BISHOP); slot < end; ++slot) {
        const int from = m_slots[slot];
        for (std::size_t i = 0; from != 0 && i < BISHOP_DELTAS.size(); ++i) {
            const int to = from + BISHOP_DELTAS[i];
            if (IsPlayable(to) && SameRiverSide(from, to) && m_board[from + BISHOP_EYES[i]] == PIECE_EMPTY) {
                offer(from, to);
            }
        }
    }
    for (auto [slot, end] = slotsOf(KIND_ADVISOR); slot < end; ++slot) {
        const int from = m_slots[slot];
        for (const int delta : ADVISOR_DELTAS) {
            if (from != 0 && IsInPalace(from + delta)) {
                offer(from, from + delta);
            }
        }
    }
    const int general = m_slots[base + GENERAL_SLOT];
    for (const int delta : GENERAL_DELTAS) {
        if (general != 0 && IsInPalace(general + delta)) {
            offer(general, general + delta);
        }
    }
    return static_cast<int>(moves.size());
}

// ---------------------------------------------------------------------------------------------
// Reading the board and the history.

const CMoveRecord* CMyPosition::GetFinalMove() const {
    return m_plyCount > 0 ? &m_history[m_plyCount - 1] : nullptr;
}

const CMoveRecord* CMyPosition::GetLastMove() const {
    return GetMoveAt(m_currentIndex);
}

const CMoveRecord* CMyPosition::GetMoveAt(int nIndex) const {
    return nIndex >= 0 && nIndex < m_plyCount ? &m_history[nIndex] : nullptr;
}

bool CMyPosition::HasPiece(int sq) const {
    return IsPlayable(sq) && IsValidPiece(m_board[sq]);
}

bool CMyPosition::IsNotSideToMove(int sq) const {
    return !HasPiece(sq) || SideOfPiece(m_board[sq]) != m_side;
}

int CMyPosition::GetSideOfSquare(int sq) const {
    if (!IsPlayable(sq)) {
        return SQUARE_OFF_BOARD;
    }
    return IsValidPiece(m_board[sq]) ? SideOfPiece(m_board[sq]) : SQUARE_EMPTY;
}

void CMyPosition::DumpPieces() const {
    QString squares;
    for (const int sq : m_slots) {
        squares += QString::number(sq) + u',';
    }
    theLogWriter.Write(LOG_DEBUG, "PiecePos:------------------\n");
    theLogWriter.Write(LOG_DEBUG, "\n%s", squares.toUtf8().constData());
    theLogWriter.Write(LOG_DEBUG, "\n---------------");
}
