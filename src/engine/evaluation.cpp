#include "engine/evaluation.h"

#include <algorithm>
#include <array>
#include <optional>

#include "engine/lines.h"
#include "engine/movegen.h"
#include "engine/piecesquaretables.h"

namespace orlo {

EvaluationState g_evaluation;

namespace {

constexpr int kFullMaterial = 66;
constexpr int kMaxAttack = 8;
constexpr int kAttackUnit = 10;

// Presence masks of both sides at once.
constexpr std::uint32_t kMinorClass = 0xf81ef81e;  // advisors, bishops, pawns
constexpr std::uint32_t kMajorClass = 0x06600660;  // knights, cannons
constexpr std::uint32_t kRookClass = 0x01800180;

constexpr int kHollowCannon[16] = {0, 0, 0, 0, 0, 0, 60, 65, 70, 75, 80, 80, 80, 0, 0, 0};
constexpr int kSmotheredKnight[16] = {0, 0, 0, 0, 0, 0, 50, 45, 40, 35, 30, 30, 30, 0, 0, 0};
constexpr int kBottomCannon[16] = {0, 0, 0, 40, 30, 0, 0, 0, 0, 0, 30, 40, 0, 0, 0, 0};
constexpr int kKnightTrapPenalty[3] = {10, 5, 0};
// Lazy margins: what the terms still to come can add at most.
constexpr int kLazyMargins[4] = {160, 80, 40, 20};
constexpr int kRookPinnedPenalty = 80;
constexpr int kGeneralOffCentre = 20;
constexpr int kGuardedCorner = 20;

enum PinClass : int { kPinNone = 0, kPinCannon = 1, kPinKnight = 2 };

constexpr int PinClassOf(int piece) {
    int index = PieceIndexOf(piece);
    return index == kKnight1 || index == kKnight2   ? kPinKnight
           : index == kCannon1 || index == kCannon2 ? kPinCannon
                                                    : kPinNone;
}

struct PinValues {
    int byDifference[kStepSpan];
    constexpr PinValues() : byDifference{} {
        for (int ranks = 1; ranks <= 8; ++ranks) {
            byDifference[kStepOffset + ranks * kRankStep] = byDifference[kStepOffset - ranks * kRankStep] =
                44 - 4 * ranks;
        }
        for (int files = 1; files <= 7; ++files) {
            byDifference[kStepOffset + files] = byDifference[kStepOffset - files] = 40 - 4 * files;
        }
    }
};
constexpr PinValues kPinValues;
int PinValue(int generalOrRook, int pinned) {
    return kPinValues.byDifference[generalOrRook - pinned + kStepOffset];
}

// The squares a knight counts no good move to: the board's edge and the two palace centres.
constexpr std::array<bool, kBoardSquares> BuildKnightBadSquares() {
    std::array<bool, kBoardSquares> t{};
    for (int sq = 0; sq < kBoardSquares; ++sq) {
        t[sq] = FileOf(sq) == kFileLeft || FileOf(sq) == kFileRight || RankOf(sq) == kRankTop ||
                RankOf(sq) == kRankBottom || sq == MakeSquare(kCentreFile, kRankTop + 1) ||
                sq == MakeSquare(kCentreFile, kRankBottom - 1);
    }
    return t;
}
constexpr std::array<bool, kBoardSquares> kKnightBadSquare = BuildKnightBadSquares();

int Blend(int opening, int endgame, int phase) {
    return (opening * phase + endgame * (kFullMaterial - phase)) / kFullMaterial;
}

std::uint8_t ToEntry(int value) {
    return static_cast<std::uint8_t>(std::clamp(value, 0, 255));
}

int FromSideToMove(const EnginePosition& pos, int redMinusBlack) {
    return pos.m_side == kRed ? redMinusBlack : -redMinusBlack;
}

int Bounded(int v) {
    return std::clamp(v, -kEvaluationBound, kEvaluationBound);
}

// The first piece on the way from `from` toward `to`, or 0 when the two share no line.
int FirstToward(const EnginePosition& pos, int from, int to) {
    const std::optional<Ray> ray = LinesThrough(pos, from).Toward(to);
    return ray ? ray->First() : 0;
}

// The square of the piece right before `target` on the way from `from`, when `target` is the piece
// that a rook (the second piece) or a cannon (the third) would take once that piece were gone; 0
// otherwise.
int ScreenBefore(const EnginePosition& pos, int from, int target, bool bCannon) {
    const std::optional<Ray> ray = LinesThrough(pos, from).Toward(target);
    if (!ray || (bCannon ? ray->Third() : ray->Second()) != target) {
        return 0;
    }
    return bCannon ? ray->Second() : ray->First();
}

// The shape penalty of one side's palace: `side`'s general and advisors, the other side's cannons
// and rooks.
int ShapePenalty(const EnginePosition& pos, int side) {
    const int tag = SideTag(side);
    const int opp = OppTag(side);
    const bool bRed = side == kRed;
    const int backRank = bRed ? kRankBottom : kRankTop;
    const int home = MakeSquare(kCentreFile, backRank);
    const int centre = home + ForwardStep(side);
    const int leftCorner = home - 1;
    const int rightCorner = home + 1;
    const int upward = bRed ? 0 : 1;  // from the other side's cannon toward this general
    const int attackAgainst = bRed ? g_evaluation.blackAttack : g_evaluation.redAttack;
    const int* bottomCannon = bRed ? g_evaluation.bottomCannonAgainstRed : g_evaluation.bottomCannonAgainstBlack;
    auto rankIndex = [&](int sq) { return bRed ? kRankTop + kRankBottom - RankOf(sq) : RankOf(sq); };

    const std::uint32_t own = pos.m_presence >> (kPiecesPerSide * side);
    const std::uint32_t theirs = pos.m_presence >> (kPiecesPerSide * (side ^ 1));
    if ((own & kAdvisorBits) != kAdvisorBits) {
        return (theirs & kRookBits) == kRookBits ? attackAgainst : 0;
    }
    const int general = pos.m_pieceSquare[tag + kGeneral];
    if (general != home) {
        return general == centre ? kGeneralOffCentre : 0;
    }
    const int a1 = pos.m_pieceSquare[tag + kAdvisor1];
    const int a2 = pos.m_pieceSquare[tag + kAdvisor2];
    int shape = 0;
    if ((a1 == leftCorner && a2 == rightCorner) || (a1 == rightCorner && a2 == leftCorner)) {
        shape = 1;
    } else if (a1 == centre || a2 == centre) {
        int other = a1 == centre ? a2 : a1;
        shape = other == leftCorner ? 2 : other == rightCorner ? 3 : 0;
    }
    if (shape == 0) {
        return 0;
    }

    int penalty = 0;
    for (int i = kCannon1; i <= kCannon2; ++i) {
        int cannon = pos.m_pieceSquare[opp + i];
        if (cannon == 0) {
            continue;
        }
        if (FileOf(cannon) == FileOf(home)) {
            const Ray up = LinesThrough(pos, cannon).AlongFile(upward);
            bool bFirst = up.First() == general;
            bool bThird = up.Third() == general;
            if (shape == 1) {
                if (bFirst) {
                    penalty += g_evaluation.hollowCannon[rankIndex(cannon)];
                } else if (bThird && (pos.m_board[centre] & tag) && PinClassOf(pos.m_board[centre]) == kPinKnight) {
                    penalty += g_evaluation.smotheredKnight[rankIndex(cannon)];
                }
            } else if (bThird) {
                penalty += g_evaluation.smotheredKnight[rankIndex(cannon)] >> 2;
                int emptyCorner = shape == 2 ? rightCorner : leftCorner;
                if (IsSquareProtected(pos, side ^ 1, emptyCorner, 0)) {
                    penalty += kGuardedCorner;
                }
                for (int r = kRook1; r <= kRook2; ++r) {
                    int rook = pos.m_pieceSquare[tag + r];
                    if (rook && RankOf(rook) == backRank && FirstToward(pos, rook, general) == general) {
                        penalty += kRookPinnedPenalty;
                    }
                }
            }
        } else if (shape != 1 && RankOf(cannon) == backRank && FirstToward(pos, cannon, general) == general) {
            penalty += bottomCannon[FileOf(cannon)];
        }
    }
    return penalty;
}

// What `side`'s rooks and cannons gain from pieces of the other side pinned against its general or rooks.
int PinBonus(const EnginePosition& pos, int side) {
    const int tag = SideTag(side);
    const int opp = OppTag(side);
    const int general = pos.m_pieceSquare[opp + kGeneral];
    int bonus = 0;
    auto unprotected = [&](int sq, int excluded) { return !IsSquareProtected(pos, side ^ 1, sq, excluded); };
    // The square of the other side's piece that stands before `target`, pinned to it, when it is of
    // pin class `minClass` at least and unprotected but by `target`; 0 when there is none.
    auto pinned = [&](int from, int target, bool bCannon, int minClass) {
        const int at = target ? ScreenBefore(pos, from, target, bCannon) : 0;
        return at && (pos.m_board[at] & opp) && PinClassOf(pos.m_board[at]) >= minClass && unprotected(at, target) ? at
                                                                                                                   : 0;
    };
    // The files and ranks of what can be pinned against: a rook or cannon on none of them pins nothing.
    const int rooks[] = {pos.m_pieceSquare[opp + kRook1], pos.m_pieceSquare[opp + kRook2]};
    std::uint32_t targetFiles = 0;
    std::uint32_t targetRanks = 0;
    for (int target : {general, rooks[0], rooks[1]}) {
        if (target) {
            targetFiles |= 1U << FileOf(target);
            targetRanks |= 1U << RankOf(target);
        }
    }
    auto facesTarget = [&](int sq) {
        return sq != 0 && (((targetFiles >> FileOf(sq)) | (targetRanks >> RankOf(sq))) & 1) != 0;
    };

    for (int r = kRook1; r <= kRook2; ++r) {
        int rook = pos.m_pieceSquare[tag + r];
        if (!facesTarget(rook)) {
            continue;
        }
        if (int at = pinned(rook, general, false, kPinCannon)) {
            bonus += PinValue(general, at);
        }
        for (int other : rooks) {
            if (int at = pinned(rook, other, false, kPinCannon); at && unprotected(other, 0)) {
                bonus += PinValue(other, at);
            }
        }
    }
    for (int c = kCannon1; c <= kCannon2; ++c) {
        int cannon = pos.m_pieceSquare[tag + c];
        if (!facesTarget(cannon)) {
            continue;
        }
        for (int target : {general, rooks[0], rooks[1]}) {
            if (int at = pinned(cannon, target, true, kPinKnight)) {
                bonus += PinValue(target, at);
            }
        }
    }
    return bonus;
}

int RookReach(const EnginePosition& pos, int side) {
    int total = 0;
    for (int r = kRook1; r <= kRook2; ++r) {
        int rook = pos.m_pieceSquare[SideTag(side) + r];
        if (rook) {
            total += PopCount16(g_rowMasks[FileOf(rook)][pos.m_rankRows[RankOf(rook)]].nonCapture) +
                     PopCount16(g_columnMasks[RankOf(rook)][pos.m_fileColumns[FileOf(rook)]].nonCapture);
        }
    }
    return total;
}

int KnightTrapPenalty(const EnginePosition& pos, int side) {
    int penalty = 0;
    for (int k = kKnight1; k <= kKnight2; ++k) {
        int knight = pos.m_pieceSquare[SideTag(side) + k];
        if (knight == 0) {
            continue;
        }
        int good = 0;
        for (int i = 0; g_knightMoves[knight][i] && good < 2; ++i) {
            int to = g_knightMoves[knight][i];
            // The cheap tests together, so that only the protection test takes a branch of its own.
            bool bOpen = !kKnightBadSquare[to] & (pos.m_board[to] == 0) & (pos.m_board[g_knightLegs[knight][i]] == 0);
            if (bOpen && !IsSquareProtected(pos, side ^ 1, to, 0)) {
                ++good;
            }
        }
        penalty += kKnightTrapPenalty[good];
    }
    return penalty;
}

}  // namespace

void PrepareEvaluation(EnginePosition& pos) {
    // Phase and tempo from the material left.
    int material = PopCount32(pos.m_presence & kMinorClass) + 3 * PopCount32(pos.m_presence & kMajorClass) +
                   6 * PopCount32(pos.m_presence & kRookClass);
    material = std::min(material, kFullMaterial);
    const int phase = (2 * kFullMaterial - material) * material / kFullMaterial;
    g_evaluation.phase = phase;
    g_evaluation.tempo = (2 * phase + 1) / 33;

    // Attack strengths: pieces over the river, and the heavy material one side has more of.
    int redAttack = 0;
    int blackAttack = 0;
    int heavy[2] = {0, 0};
    for (int side : {kRed, kBlack}) {
        for (int index = kKnight1; index <= kPawn5; ++index) {
            int sq = pos.m_pieceSquare[SideTag(side) + index];
            if (sq == 0) {
                continue;
            }
            int type = kTypeOfIndex[index];
            if (type != kTypePawn) {
                heavy[side] += type == kTypeRook ? 2 : 1;
            }
            if (!OnOwnHalf(side, sq)) {
                (side == kRed ? redAttack : blackAttack) += type == kTypeKnight || type == kTypeRook ? 2 : 1;
            }
        }
    }
    if (heavy[kBlack] < heavy[kRed]) {
        redAttack += 2 * (heavy[kRed] - heavy[kBlack]);
    } else {
        blackAttack += 2 * (heavy[kBlack] - heavy[kRed]);
    }
    redAttack = std::min(redAttack, kMaxAttack);
    blackAttack = std::min(blackAttack, kMaxAttack);
    g_evaluation.redAttack = kAttackUnit * redAttack;
    g_evaluation.blackAttack = kAttackUnit * blackAttack;

    // The dynamic tables; black's rows are red's turned round.
    auto set = [](int type, int sq, int redValue, int blackValue) {
        g_pieceSquareValues[type][sq] = ToEntry(redValue);
        g_pieceSquareValues[type + kTypeCount][TurnedSquare(sq)] = ToEntry(blackValue);
    };
    const auto& t = g_staticTables;
    for (int sq = 0; sq < kBoardSquares; ++sq) {
        if (!kInBoard[sq]) {
            continue;
        }
        int ka = Blend(t[kKpAttackOpening][sq], t[kKpAttackEndgame][sq], phase);
        int kb = Blend(t[kKpQuietOpening][sq], t[kKpQuietEndgame][sq], phase);
        int knight = Blend(t[kKnightOpening][sq], t[kKnightEndgame][sq], phase);
        int rook = Blend(t[kRookOpening][sq], t[kRookEndgame][sq], phase);
        int cannon = Blend(t[kCannonOpening][sq], t[kCannonEndgame][sq], phase);
        set(kTypeGeneral, sq, ka, ka);
        set(kTypeKnight, sq, knight, knight);
        set(kTypeRook, sq, rook, rook);
        set(kTypeCannon, sq, cannon, cannon);
        int redGuard = (t[kAbSafe][sq] * (kMaxAttack - blackAttack) + t[kAbThreatened][sq] * blackAttack) / 8;
        int blackGuard = (t[kAbSafe][sq] * (kMaxAttack - redAttack) + t[kAbThreatened][sq] * redAttack) / 8;
        set(kTypeAdvisor, sq, redGuard, blackGuard);
        set(kTypeBishop, sq, redGuard, blackGuard);
        set(kTypePawn, sq, (ka * redAttack + kb * (kMaxAttack - redAttack)) / 8,
            (ka * blackAttack + kb * (kMaxAttack - blackAttack)) / 8);
    }

    for (int i = 0; i < 16; ++i) {
        g_evaluation.hollowCannon[i] = kHollowCannon[i] * (phase + kFullMaterial) / (2 * kFullMaterial);
        g_evaluation.smotheredKnight[i] = kSmotheredKnight[i];
        g_evaluation.bottomCannonAgainstRed[i] = kBottomCannon[i] * blackAttack / 8;
        g_evaluation.bottomCannonAgainstBlack[i] = kBottomCannon[i] * redAttack / 8;
    }

    // Both sides' values anew from the new tables.
    pos.m_redValue = kAttackUnit * (kMaxAttack - blackAttack);
    pos.m_blackValue = kAttackUnit * (kMaxAttack - redAttack);
    for (int piece = kRedTag; piece < kBlackTag + kPiecesPerSide; ++piece) {
        int sq = pos.m_pieceSquare[piece];
        if (sq) {
            (piece & kRedTag ? pos.m_redValue : pos.m_blackValue) += g_pieceSquareValues[TypeRowOf(piece)][sq];
        }
    }
}

int MaterialEvaluation(const EnginePosition& pos) {
    return Bounded(pos.MaterialBalance() + g_evaluation.tempo);
}

int EvaluatePosition(const EnginePosition& pos, int alpha, int beta) {
    // Each term is added only while the ones still to come, worth at most the margin, could bring the
    // score into the window.
    auto lazyCut = [&](int v, int margin) -> std::optional<int> {
        if (v + margin <= alpha) {
            return Bounded(v + margin);
        }
        if (v - margin >= beta) {
            return Bounded(v - margin);
        }
        return std::nullopt;
    };
    int v = pos.MaterialBalance() + g_evaluation.tempo;
    if (auto cut = lazyCut(v, kLazyMargins[0])) {
        return *cut;
    }
    v += AdvisorShapeTerm(pos);
    if (auto cut = lazyCut(v, kLazyMargins[1])) {
        return *cut;
    }
    v += PinTerm(pos);
    if (auto cut = lazyCut(v, kLazyMargins[2])) {
        return *cut;
    }
    v += RookMobilityTerm(pos);
    if (auto cut = lazyCut(v, kLazyMargins[3])) {
        return *cut;
    }
    return Bounded(v + KnightTrapTerm(pos));
}

int AdvisorShapeTerm(const EnginePosition& pos) {
    return FromSideToMove(pos, ShapePenalty(pos, kBlack) - ShapePenalty(pos, kRed));
}

int PinTerm(const EnginePosition& pos) {
    return FromSideToMove(pos, PinBonus(pos, kRed) - PinBonus(pos, kBlack));
}

int RookMobilityTerm(const EnginePosition& pos) {
    return FromSideToMove(pos, (RookReach(pos, kRed) - RookReach(pos, kBlack)) >> 1);
}

int KnightTrapTerm(const EnginePosition& pos) {
    return FromSideToMove(pos, KnightTrapPenalty(pos, kBlack) - KnightTrapPenalty(pos, kRed));
}

}  // namespace orlo
