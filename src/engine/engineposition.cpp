#include "engine/engineposition.h"

#include <cstring>

#include "engine/lines.h"

namespace orlo {

namespace {

// The first id of each piece group within a side, in type order, and one past the last.
constexpr int kGroupFirstIndex[kTypeCount + 1] = {kGeneral, kAdvisor1, kBishop1, kKnight1,
                                                  kRook1,   kCannon1,  kPawn1,   kPawn5 + 1};
constexpr int kMaxQuietPlies = 255;
constexpr int kPairsWalked = 32;  // one pair per piece that has moved

void ToggleLine(EnginePosition& pos, int sq) {
    pos.m_rankRows[RankOf(sq)] ^= g_bitFile[sq];
    pos.m_fileColumns[FileOf(sq)] ^= g_bitRank[sq];
}

void XorZobrist(EnginePosition& pos, const ZobristEntry& z) {
    pos.m_key ^= z.key;
    pos.m_lock0 ^= z.lock0;
    pos.m_lock1 ^= z.lock1;
}

int& ValueOf(EnginePosition& pos, int piece) {
    return piece & kRedTag ? pos.m_redValue : pos.m_blackValue;
}

// Whether a move from src to dst can have put the general on g in check when it was not before. A
// move attacks or uncovers the general only along the lines through it (a rook, cannon or general
// that the move uncovers or brings, a cannon's new screen, a pawn beside it), through a knight's leg
// that src leaves (always diagonal to the general) or by a knight landing a knight's move away.
bool MayHaveChecked(int g, int src, int dst) {
    // Or-ed bit by bit, as integers: the tests are cheap, their outcomes hard to predict.
    const int onLine = int{FileOf(src) == FileOf(g)} | int{RankOf(src) == RankOf(g)} | int{FileOf(dst) == FileOf(g)} |
                       int{RankOf(dst) == RankOf(g)};
    return (onLine | int{StepKindOf(src, g) == kStepDiagonal} | int{KnightLeg(dst, g) != 0}) != 0;
}

}  // namespace

int PieceTypeFromFenLetter(int letter) {
    switch (letter) {
        case 'K':
            return kTypeGeneral;
        case 'A':
            return kTypeAdvisor;
        case 'B':
        case 'E':
            return kTypeBishop;
        case 'N':
        case 'H':
            return kTypeKnight;
        case 'R':
            return kTypeRook;
        case 'C':
            return kTypeCannon;
        case 'P':
            return kTypePawn;
        default:
            return kTypeNone;
    }
}

void EnginePosition::ClearBoard() {
    m_side = kRed;
    std::memset(m_board, 0, sizeof m_board);
    std::memset(m_pieceSquare, 0, sizeof m_pieceSquare);
    m_key = m_lock0 = m_lock1 = 0;
    m_presence = 0;
    std::memset(m_rankRows, 0, sizeof m_rankRows);
    std::memset(m_fileColumns, 0, sizeof m_fileColumns);
    m_redValue = m_blackValue = 0;
}

void EnginePosition::ClearMoveStack() {
    m_moveCount = 0;
    m_rootCount = 0;
    std::memset(m_repetition, 0, sizeof m_repetition);
}

void EnginePosition::AddOrRemovePiece(int sq, int piece, bool remove) {
    m_board[sq] = static_cast<std::uint8_t>(remove ? 0 : piece);
    m_pieceSquare[piece] = static_cast<std::uint8_t>(remove ? 0 : sq);
    ToggleLine(*this, sq);
    m_presence ^= 1u << (piece - kRedTag);
    int row = TypeRowOf(piece);
    XorZobrist(*this, g_zobristPiece[row][sq]);
    int value = g_pieceSquareValues[row][sq];
    ValueOf(*this, piece) += remove ? -value : value;
}

int EnginePosition::MovePiece(int mv) {
    int src = MoveSource(mv);
    int dst = MoveTarget(mv);
    int captured = m_board[dst];
    if (captured) {
        int row = TypeRowOf(captured);
        m_pieceSquare[captured] = 0;
        m_presence ^= 1u << (captured - kRedTag);
        ValueOf(*this, captured) -= g_pieceSquareValues[row][dst];
        XorZobrist(*this, g_zobristPiece[row][dst]);
    } else {
        ToggleLine(*this, dst);
    }
    int piece = m_board[src];
    m_board[src] = 0;
    m_board[dst] = static_cast<std::uint8_t>(piece);
    m_pieceSquare[piece] = static_cast<std::uint8_t>(dst);
    ToggleLine(*this, src);
    int row = TypeRowOf(piece);
    ValueOf(*this, piece) += g_pieceSquareValues[row][dst] - g_pieceSquareValues[row][src];
    XorZobrist(*this, g_zobristPiece[row][src]);
    XorZobrist(*this, g_zobristPiece[row][dst]);
    return captured;
}

void EnginePosition::UndoMovePiece(int mv, int captured) {
    int src = MoveSource(mv);
    int dst = MoveTarget(mv);
    int piece = m_board[dst];
    m_board[src] = static_cast<std::uint8_t>(piece);
    m_pieceSquare[piece] = static_cast<std::uint8_t>(src);
    ToggleLine(*this, src);
    int row = TypeRowOf(piece);
    ValueOf(*this, piece) -= g_pieceSquareValues[row][dst] - g_pieceSquareValues[row][src];
    XorZobrist(*this, g_zobristPiece[row][src]);
    XorZobrist(*this, g_zobristPiece[row][dst]);
    if (captured) {
        int capturedRow = TypeRowOf(captured);
        m_board[dst] = static_cast<std::uint8_t>(captured);
        m_pieceSquare[captured] = static_cast<std::uint8_t>(dst);
        m_presence ^= 1u << (captured - kRedTag);
        ValueOf(*this, captured) += g_pieceSquareValues[capturedRow][dst];
        XorZobrist(*this, g_zobristPiece[capturedRow][dst]);
    } else {
        m_board[dst] = 0;
        ToggleLine(*this, dst);
    }
}

void EnginePosition::ToggleSide() {
    m_side ^= 1;
    XorZobrist(*this, g_zobristSide);
}

bool EnginePosition::MakeMove(int mv) {
    if (m_moveCount >= kMaxMoves) {
        return false;
    }
    // After a real move the state of both generals is known: the last mover's was safe, and the side
    // to move's is its check flag. A general safe before the move needs the full test only when the
    // move could have reached it.
    const bool bKnown = m_moveCount > 0 && m_moveStack[m_moveCount - 1].move != 0;
    const bool bMoverWasSafe = bKnown && !m_moveStack[m_moveCount - 1].GaveCheck();
    const int src = MoveSource(mv);
    const int dst = MoveTarget(mv);
    const std::uint32_t keyBefore = m_key;
    const int captured = MovePiece(mv);
    const int ownGeneral = m_pieceSquare[SideTag(m_side) + kGeneral];
    const bool bGeneralMoved = ownGeneral == dst;
    if ((!bMoverWasSafe || bGeneralMoved || MayHaveChecked(ownGeneral, src, dst)) && IsInCheck(m_side)) {
        UndoMovePiece(mv, captured);
        return false;
    }
    std::uint16_t& slot = m_repetition[keyBefore & (kRepetitionSlots - 1)];
    if (slot == 0) {
        slot = static_cast<std::uint16_t>(m_moveCount + 1);
    }
    ToggleSide();
    const bool bCheck =
        (!bKnown || MayHaveChecked(m_pieceSquare[SideTag(m_side) + kGeneral], src, dst)) && IsInCheck(m_side);
    MoveStackEntry& entry = m_moveStack[m_moveCount];
    entry.move = static_cast<Move>(mv);
    entry.checkAndCapture = static_cast<std::uint8_t>((bCheck ? 1 : 0) | (captured << MoveStackEntry::kCaptureShift));
    if (captured) {
        entry.quietPlies = 0;
    } else {
        MoveStackEntry previous = m_moveCount > 0 ? m_moveStack[m_moveCount - 1] : MoveStackEntry{};
        int plies = previous.quietPlies + (bCheck || previous.GaveCheck() ? 0 : 1);
        entry.quietPlies = static_cast<std::uint8_t>(plies < kMaxQuietPlies ? plies : kMaxQuietPlies);
    }
    ++m_moveCount;
    return true;
}

void EnginePosition::UndoMakeMove() {
    --m_moveCount;
    ToggleSide();
    const MoveStackEntry& entry = m_moveStack[m_moveCount];
    UndoMovePiece(entry.move, entry.Captured());
    std::uint16_t& slot = m_repetition[m_key & (kRepetitionSlots - 1)];
    if (slot == m_moveCount + 1) {
        slot = 0;
    }
}

void EnginePosition::MakeNullMove() {
    ToggleSide();
    m_moveStack[m_moveCount] = MoveStackEntry{};
    ++m_moveCount;
}

void EnginePosition::UndoNullMove() {
    --m_moveCount;
    ToggleSide();
}

void EnginePosition::LoadFen(const char* szFen) {
    ClearBoard();
    int nextIndex[2][kTypeCount];
    for (int type = 0; type < kTypeCount; ++type) {
        nextIndex[kRed][type] = nextIndex[kBlack][type] = kGroupFirstIndex[type];
    }
    const char* p = szFen;
    int rank = kRankTop;
    int file = kFileLeft;
    bool bSideFollows = false;
    for (; *p != '\0' && *p != ' '; ++p) {
        char c = *p;
        if (c == '/') {
            file = kFileLeft;
            if (++rank > kRankBottom) {
                bSideFollows = true;
                ++p;
                break;
            }
        } else if (c >= '1' && c <= '9') {
            // One past the right edge at most: a letter after an overfull rank is dropped, never
            // stacked on the last square.
            file += c - '0';
            if (file > kFileRight + 1) {
                file = kFileRight + 1;
            }
        } else if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
            if (file > kFileRight) {
                continue;
            }
            int side = c >= 'a' ? kBlack : kRed;
            int type = PieceTypeFromFenLetter(side == kBlack ? c - 'a' + 'A' : c);
            int sq = MakeSquare(file, rank);
            if (type != kTypeNone && nextIndex[side][type] < kGroupFirstIndex[type + 1] && m_board[sq] == 0) {
                // A group's surplus pieces are dropped: a third rook is no cannon.
                AddOrRemovePiece(sq, SideTag(side) + nextIndex[side][type]++, false);
            }
            ++file;
        }
    }
    if (!bSideFollows && *p == ' ') {
        ++p;
        bSideFollows = true;
    }
    if (bSideFollows && *p == 'b') {
        ToggleSide();
    }
    ClearMoveStack();
}

void EnginePosition::Mirror() {
    EnginePosition copy;
    std::memcpy(copy.m_board, m_board, sizeof m_board);
    int side = m_side;
    ClearBoard();
    for (int sq = 0; sq < kBoardSquares; ++sq) {
        if (copy.m_board[sq]) {
            AddOrRemovePiece(MirrorSquare(sq), copy.m_board[sq], false);
        }
    }
    if (side == kBlack) {
        ToggleSide();
    }
    for (int i = 0; i < m_moveCount; ++i) {
        m_moveStack[i].move = MirrorMove(m_moveStack[i].move);
    }
    // The slots belonged to the unmirrored keys; marking all of them makes every test walk the stack.
    for (std::uint16_t& slot : m_repetition) {
        slot = 1;
    }
}

bool EnginePosition::IsInCheck(int side) const {
    const int g = m_pieceSquare[SideTag(side) + kGeneral];
    if (g == 0) {
        return false;
    }
    const int opp = OppTag(side);
    for (int i = kKnight1; i <= kKnight2; ++i) {
        int sq = m_pieceSquare[opp + i];
        if (sq) {
            int leg = KnightLeg(sq, g);
            if (leg && m_board[sq + leg] == 0) {
                return true;
            }
        }
    }
    // Outward from the general along its file and rank: the first piece each way checks when it is a
    // rook (or, on the file, the other general), the second when it is a cannon. Where a line holds
    // no such piece its square is the general's own, which no set of the other side holds.
    const LinesThrough lines(*this, g);
    const PieceSet rooks = PiecesOf(opp, kRookBits);
    const PieceSet facing = rooks | PiecesOf(opp, kGeneralBits);
    const PieceSet cannons = PiecesOf(opp, kCannonBits);
    const PieceSet pawns = PiecesOf(opp, kPawnBits);
    PieceSet attackers =
        (pawns >> m_board[g - 1]) | (pawns >> m_board[g + 1]) | (pawns >> m_board[g + ForwardStep(side)]);
    // The tests are or-ed bit by bit, not one by one: one branch instead of eleven hard to predict.
    for (int dir = 0; dir < 2; ++dir) {
        const Ray file = lines.AlongFile(dir);
        const Ray rank = lines.AlongRank(dir);
        attackers |= (facing >> m_board[file.First()]) | (cannons >> m_board[file.Second()]) |
                     (rooks >> m_board[rank.First()]) | (cannons >> m_board[rank.Second()]);
    }
    return (attackers & 1) != 0;
}

bool EnginePosition::IsLegalMove(int mv) const {
    int src = MoveSource(mv);
    int dst = MoveTarget(mv);
    int piece = m_board[src];
    int tag = SideTag(m_side);
    if (!(piece & tag) || (m_board[dst] & tag) || !kInBoard[dst]) {
        return false;
    }
    switch (PieceIndexOf(piece)) {
        case kGeneral:
            return kInPalace[dst] && StepKindOf(src, dst) == kStepOrthogonal;
        case kAdvisor1:
        case kAdvisor2:
            return kInPalace[dst] && StepKindOf(src, dst) == kStepDiagonal;
        case kBishop1:
        case kBishop2:
            return SameHalf(src, dst) && StepKindOf(src, dst) == kStepBishop && m_board[(src + dst) >> 1] == 0;
        case kKnight1:
        case kKnight2: {
            int leg = KnightLeg(src, dst);
            return leg != 0 && m_board[src + leg] == 0;
        }
        case kRook1:
        case kRook2:
        case kCannon1:
        case kCannon2: {
            bool bRook = PieceIndexOf(piece) <= kRook2;
            const SlideMasks* masks;
            std::uint16_t bit;
            if (RankOf(src) == RankOf(dst)) {
                masks = &g_rowMasks[FileOf(src)][m_rankRows[RankOf(src)]];
                bit = g_bitFile[dst];
            } else if (FileOf(src) == FileOf(dst)) {
                masks = &g_columnMasks[RankOf(src)][m_fileColumns[FileOf(src)]];
                bit = g_bitRank[dst];
            } else {
                return false;
            }
            if (m_board[dst] == 0) {
                return (masks->nonCapture & bit) != 0;
            }
            return ((bRook ? masks->rookCapture : masks->cannonCapture) & bit) != 0;
        }
        default: {
            if (dst == src + ForwardStep(m_side)) {
                return true;
            }
            return !OnOwnHalf(m_side, dst) && (dst == src - 1 || dst == src + 1);
        }
    }
}

int EnginePosition::RepetitionStatus(int n) const {
    if (m_repetition[m_key & (kRepetitionSlots - 1)] == 0) {
        return 0;
    }
    int now[kPairsWalked];
    int then[kPairsWalked];
    int pairs = 0;
    bool bLastMoverChecks = true;
    bool bSideToMoveChecks = true;
    for (int i = m_moveCount - 1, walked = 0; i >= 0; --i, ++walked) {
        const MoveStackEntry& entry = m_moveStack[i];
        if (entry.move == 0 || entry.Captured()) {
            return 0;
        }
        bool bByLastMover = (walked & 1) == 0;
        if (!entry.GaveCheck()) {
            (bByLastMover ? bLastMoverChecks : bSideToMoveChecks) = false;
        }
        int src = MoveSource(entry.move);
        int dst = MoveTarget(entry.move);
        int k = 0;
        while (k < pairs && then[k] != dst) {
            ++k;
        }
        if (k < pairs) {
            then[k] = src;
        } else if (pairs < kPairsWalked) {
            now[pairs] = dst;
            then[pairs] = src;
            ++pairs;
        } else {
            return 0;
        }
        if (!bByLastMover) {
            bool bRecurred = true;
            for (k = 0; k < pairs && bRecurred; ++k) {
                bRecurred = now[k] == then[k];
            }
            if (bRecurred && --n == 0) {
                return kRepeated + (bLastMoverChecks ? kLastMoverChecksPerpetually : 0) +
                       (bSideToMoveChecks ? kSideToMoveChecksPerpetually : 0);
            }
        }
    }
    return 0;
}

}  // namespace orlo
