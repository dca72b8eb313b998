#include "engine/movegen.h"

#include <bit>

#include "engine/lines.h"
#include "engine/movesorter.h"

namespace orlo {

namespace {

std::uint32_t CaptureEntry(const EnginePosition& pos, int src, int dst, int attackerValue) {
    int value = CaptureValue(pos, dst, pos.m_board[dst], attackerValue);
    return MakeMove(src, dst) | (static_cast<std::uint32_t>(value) << kEntryValueShift);
}

// Captures of a leaper from its destination list, every one of its `slots` read: the slots past the
// list's end hold square 0, which is always empty. Each destination has the square it must find empty.
template <typename Blocked>
int LeaperCaptures(const EnginePosition& pos, int src, const std::uint8_t* targets, int slots, int opp, int value,
                   std::uint32_t* list, Blocked blocked) {
    // Captures are few: the slots are tested together into a mask, and only its bits are walked.
    unsigned hits = 0;
    for (int i = 0; i < slots; ++i) {
        hits |= static_cast<unsigned>(((pos.m_board[targets[i]] & opp) != 0) & !blocked(i)) << i;
    }
    int n = 0;
    for (; hits != 0; hits &= hits - 1) {
        list[n++] = CaptureEntry(pos, src, targets[std::countr_zero(hits)], value);
    }
    return n;
}

// Quiet moves of a leaper from its zero-terminated destination list.
template <typename Blocked>
int LeaperQuiets(const EnginePosition& pos, int src, const std::uint8_t* targets, std::uint32_t* list,
                 Blocked blocked) {
    int n = 0;
    for (int i = 0; targets[i]; ++i) {
        int dst = targets[i];
        if (pos.m_board[dst] == 0 && !blocked(i)) {
            list[n++] = MakeMove(src, dst);
        }
    }
    return n;
}

constexpr auto kNeverBlocked = [](int) { return false; };

// The most destinations each kind of leaper has.
constexpr int kGeneralSlots = 4;
constexpr int kAdvisorSlots = 4;
constexpr int kBishopSlots = 4;
constexpr int kKnightSlots = 8;
constexpr int kPawnSlots = 3;

// Hands each piece of the side to move to `leaper`, with its destinations (and how many there can be)
// and the test of the square that must be empty for each, or, for rooks and cannons, to `slider`. Both generators walk
// the pieces in this one order, which the sorter's ties depend on: by index, a loop for each group, so that no piece
// waits on a jump through a table to learn its kind.
template <typename Leaper, typename Slider>
int ForEachPiece(const EnginePosition& pos, Leaper leaper, Slider slider) {
    const std::uint8_t* squares = pos.m_pieceSquare + SideTag(pos.m_side);
    int n = 0;
    auto group = [&](int first, int last, auto visit) {
        for (int index = first; index <= last; ++index) {
            if (int src = squares[index]) {
                n += visit(index, src);
            }
        }
    };
    group(kGeneral, kGeneral,
          [&](int index, int src) { return leaper(index, src, g_generalMoves[src], kGeneralSlots, n, kNeverBlocked); });
    group(kAdvisor1, kAdvisor2,
          [&](int index, int src) { return leaper(index, src, g_advisorMoves[src], kAdvisorSlots, n, kNeverBlocked); });
    group(kBishop1, kBishop2, [&](int index, int src) {
        return leaper(index, src, g_bishopMoves[src], kBishopSlots, n,
                      [&](int i) { return pos.m_board[g_bishopEyes[src][i]] != 0; });
    });
    group(kKnight1, kKnight2, [&](int index, int src) {
        return leaper(index, src, g_knightMoves[src], kKnightSlots, n,
                      [&](int i) { return pos.m_board[g_knightLegs[src][i]] != 0; });
    });
    group(kRook1, kCannon2, [&](int index, int src) { return slider(index, src, n); });
    group(kPawn1, kPawn5, [&](int index, int src) {
        return leaper(index, src, g_pawnMoves[pos.m_side][src], kPawnSlots, n, kNeverBlocked);
    });
    return n;
}

}  // namespace

int GenerateCaptures(const EnginePosition& pos, std::uint32_t* list) {
    const int opp = OppTag(pos.m_side);
    auto leaper = [&](int index, int src, const std::uint8_t* targets, int slots, int n, auto blocked) {
        return LeaperCaptures(pos, src, targets, slots, opp, kOrderValueOfIndex[index], list + n, blocked);
    };
    auto slider = [&](int index, int src, int n) {
        const bool bRook = index <= kRook2;
        const LinesThrough lines(pos, src);
        int found = 0;
        for (const Ray& ray : {lines.AlongRank(0), lines.AlongRank(1), lines.AlongFile(0), lines.AlongFile(1)}) {
            const int dst = bRook ? ray.First() : ray.Second();
            if (dst != src && (pos.m_board[dst] & opp)) {
                list[n + found++] = CaptureEntry(pos, src, dst, kOrderValueOfIndex[index]);
            }
        }
        return found;
    };
    return ForEachPiece(pos, leaper, slider);
}

int GenerateNonCaptures(const EnginePosition& pos, std::uint32_t* list) {
    auto leaper = [&](int, int src, const std::uint8_t* targets, int, int n, auto blocked) {
        return LeaperQuiets(pos, src, targets, list + n, blocked);
    };
    auto slider = [&](int, int src, int n) {
        const int start = n;
        const int file = FileOf(src);
        const int rank = RankOf(src);
        const SlideSquares& row = g_rowSquares[file][pos.m_rankRows[rank]];
        const SlideSquares& column = g_columnSquares[rank][pos.m_fileColumns[file]];
        const int base = MakeSquare(0, rank);
        for (int dst = base + row.nonCapture[0]; dst > src; --dst) {
            list[n++] = MakeMove(src, dst);
        }
        for (int dst = base + row.nonCapture[1]; dst < src; ++dst) {
            list[n++] = MakeMove(src, dst);
        }
        for (int dst = file + column.nonCapture[0]; dst > src; dst -= kRankStep) {
            list[n++] = MakeMove(src, dst);
        }
        for (int dst = file + column.nonCapture[1]; dst < src; dst += kRankStep) {
            list[n++] = MakeMove(src, dst);
        }
        return n - start;
    };
    return ForEachPiece(pos, leaper, slider);
}

bool IsSquareProtected(const EnginePosition& pos, int side, int sq, int excluded) {
    const int tag = SideTag(side);
    for (int i = kKnight1; i <= kKnight2; ++i) {
        int from = pos.m_pieceSquare[tag + i];
        if (from && from != excluded) {
            int leg = KnightLeg(from, sq);
            if (leg && pos.m_board[from + leg] == 0) {
                return true;
            }
        }
    }
    const SlideMasks& row = g_rowMasks[FileOf(sq)][pos.m_rankRows[RankOf(sq)]];
    const SlideMasks& column = g_columnMasks[RankOf(sq)][pos.m_fileColumns[FileOf(sq)]];
    for (int i = kRook1; i <= kCannon2; ++i) {
        int from = pos.m_pieceSquare[tag + i];
        if (from == 0 || from == excluded || from == sq) {
            continue;
        }
        bool bRook = i <= kRook2;
        if (RankOf(from) == RankOf(sq)) {
            if ((bRook ? row.rookCapture : row.cannonCapture) & g_bitFile[from]) {
                return true;
            }
        } else if (FileOf(from) == FileOf(sq)) {
            if ((bRook ? column.rookCapture : column.cannonCapture) & g_bitRank[from]) {
                return true;
            }
        }
    }
    const PieceSet pawns = PiecesOf(tag, kPawnBits);
    auto isOwnPawn = [&](int at) { return at != excluded && InSet(pawns, pos.m_board[at]); };
    if (!OnOwnHalf(side, sq)) {
        if (isOwnPawn(sq - 1) || isOwnPawn(sq + 1)) {
            return true;
        }
    } else {
        if (kInPalace[sq]) {
            int g = pos.m_pieceSquare[tag + kGeneral];
            if (g && g != excluded && StepKindOf(g, sq) == kStepOrthogonal) {
                return true;
            }
            for (int i = kAdvisor1; i <= kAdvisor2; ++i) {
                int from = pos.m_pieceSquare[tag + i];
                if (from && from != excluded && StepKindOf(from, sq) == kStepDiagonal) {
                    return true;
                }
            }
        }
        for (int i = kBishop1; i <= kBishop2; ++i) {
            int from = pos.m_pieceSquare[tag + i];
            if (from && from != excluded && StepKindOf(from, sq) == kStepBishop && pos.m_board[(from + sq) >> 1] == 0) {
                return true;
            }
        }
    }
    return isOwnPawn(sq - ForwardStep(side));
}

bool HasLegalMove(EnginePosition& pos) {
    std::uint32_t moves[kMaxListed];
    int n = GenerateCaptures(pos, moves);
    n += GenerateNonCaptures(pos, moves + n);
    for (int i = 0; i < n; ++i) {
        if (pos.MakeMove(EntryMove(moves[i]))) {
            pos.UndoMakeMove();
            return true;
        }
    }
    return false;
}

bool IsGoodCapture(const EnginePosition& pos, int mv) {
    int victim = pos.m_board[MoveTarget(mv)];
    if (victim == 0) {
        return false;
    }
    if (!IsSquareProtected(pos, pos.m_side ^ 1, MoveTarget(mv), 0)) {
        return true;
    }
    return OrderValueOf(victim) >= OrderValueOf(pos.m_board[MoveSource(mv)]);
}

int CaptureValue(const EnginePosition& pos, int sq, int victim, int attackerValue) {
    int v = OrderValueOf(victim);
    int c = IsSquareProtected(pos, pos.m_side ^ 1, sq, 0) ? attackerValue : 0;
    if (v >= c) {
        return v - c + 1;
    }
    if (v < 3 && !OnOwnHalf(pos.m_side, sq)) {
        return 0;
    }
    return 1;
}

CheckLines::CheckLines(const EnginePosition& pos) : m_general(pos.m_pieceSquare[SideTag(pos.m_side) + kGeneral]) {
    const int g = m_general;
    if (g == 0) {
        return;
    }
    const int opp = OppTag(pos.m_side);
    for (int i = kKnight1; i <= kKnight2; ++i) {
        const int from = pos.m_pieceSquare[opp + i];
        const int leg = from ? KnightLeg(from, g) : 0;
        if (leg && pos.m_board[from + leg] == 0) {
            Mark(from);
            Mark(from + leg);
        }
    }
    for (int step : {-1, 1, -kRankStep, kRankStep}) {
        if (InSet(PiecesOf(opp, kPawnBits), pos.m_board[g + step])) {
            Mark(g + step);  // a pawn that does not attack the general is marked in vain, never wrongly
        }
    }
    // Along the general's rank and file: the first piece each way checks as a rook (or, on the file,
    // the other general), the second as a cannon.
    const LinesThrough lines(pos, g);
    const PieceSet rooks = PiecesOf(opp, kRookBits);
    const PieceSet cannons = PiecesOf(opp, kCannonBits);
    const PieceSet facing = rooks | PiecesOf(opp, kGeneralBits);
    for (int dir = 0; dir < 2; ++dir) {
        const int rowStep = dir == 0 ? 1 : -1;
        const int columnStep = dir == 0 ? kRankStep : -kRankStep;
        const Ray rank = lines.AlongRank(dir);
        const Ray file = lines.AlongFile(dir);
        if (InSet(rooks, pos.m_board[rank.First()])) {
            MarkRay(g, rank.First(), rowStep);
        }
        if (InSet(cannons, pos.m_board[rank.Second()])) {
            MarkRay(g, rank.Second(), rowStep);
        }
        if (InSet(facing, pos.m_board[file.First()])) {
            MarkRay(g, file.First(), columnStep);
        }
        if (InSet(cannons, pos.m_board[file.Second()])) {
            MarkRay(g, file.Second(), columnStep);
        }
    }
}

void CheckLines::MarkRay(int general, int sq, int step) {
    for (int at = general + step; at != sq; at += step) {
        Mark(at);
    }
    Mark(sq);
}

bool CheckLines::MayEvade(int mv) const {
    return MoveSource(mv) == m_general || IsMarked(MoveSource(mv)) || IsMarked(MoveTarget(mv));
}

}  // namespace orlo
