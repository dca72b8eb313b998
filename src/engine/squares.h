// The engine's board geometry and piece numbering: squares of a 16 x 16 array, piece ids by side and
// index, and the constant tables that answer "where is this square" and "what kind of step is this".
#pragma once

#include <array>
#include <cstdint>

namespace orlo {

using Move = std::uint16_t;  // source | destination << 8; 0 is no move

constexpr int kBoardSquares = 256;
constexpr int kFileLeft = 3;     // file 'a'
constexpr int kFileRight = 11;   // file 'i'
constexpr int kRankTop = 3;      // black's back rank, digit 9
constexpr int kRankBottom = 12;  // red's back rank, digit 0
constexpr int kRankShift = 4;
constexpr int kRankStep = 1 << kRankShift;  // a square's number grows by this from one rank to the next
constexpr int kFileMask = kRankStep - 1;
constexpr int kSquareMask = kBoardSquares - 1;
constexpr int kMoveTargetShift = 8;  // a move holds its source square in its low byte, its target above
constexpr int kCentreFile = (kFileLeft + kFileRight) / 2;
constexpr int kRedHalf = 0x80;   // squares from 128 on (ranks 8 to 12) are red's half
constexpr int kPalaceInset = 3;  // files between the board's edge and the palace
constexpr int kPalaceDepth = 3;  // ranks of each palace
// The difference of two squares plus kStepOffset indexes the tables of steps: never negative, below kStepSpan.
constexpr int kStepOffset = kBoardSquares;
constexpr int kStepSpan = 2 * kBoardSquares;

enum Side : int { kRed = 0, kBlack = 1 };

// Within a side a piece's index is its id minus the side tag.
enum PieceIndex : int {
    kGeneral = 0,
    kAdvisor1 = 1,
    kAdvisor2 = 2,
    kBishop1 = 3,
    kBishop2 = 4,
    kKnight1 = 5,
    kKnight2 = 6,
    kRook1 = 7,
    kRook2 = 8,
    kCannon1 = 9,
    kCannon2 = 10,
    kPawn1 = 11,
    kPawn5 = 15,
};

// The kind of a piece, which rows of the key and value tables are indexed by (black adds kTypeCount).
enum PieceType : int {
    kTypeGeneral = 0,
    kTypeAdvisor = 1,
    kTypeBishop = 2,
    kTypeKnight = 3,
    kTypeRook = 4,
    kTypeCannon = 5,
    kTypePawn = 6,
    kTypeNone = 7,
};
constexpr int kTypeCount = 7;
constexpr int kTypeRows = 2 * kTypeCount;

constexpr int kPiecesPerSide = 16;
constexpr int kIndexMask = kPiecesPerSide - 1;  // a piece's id masked by this is its index
constexpr int kRedTag = kPiecesPerSide;
constexpr int kBlackTag = 2 * kPiecesPerSide;
constexpr int SideTag(int side) {
    return kRedTag << side;
}
constexpr int OppTag(int side) {
    return kBlackTag >> side;
}

// Piece classes as bits of a side's 16-bit presence word.
constexpr std::uint32_t kGeneralBits = 0x0001;
constexpr std::uint32_t kAdvisorBits = 0x0006;
constexpr std::uint32_t kAttackerBits = 0xffe0;  // knights, rooks, cannons and pawns
constexpr std::uint32_t kKnightBits = 0x0060;
constexpr std::uint32_t kRookBits = 0x0180;
constexpr std::uint32_t kCannonBits = 0x0600;
constexpr std::uint32_t kPawnBits = 0xf800;

// A set of piece ids, one bit each, so that "is the piece on this square one of these" is one test
// whatever the square holds: the empty square's 0 is never a member.
using PieceSet = std::uint64_t;
constexpr PieceSet PiecesOf(int tag, std::uint32_t classBits) {
    return PieceSet{classBits} << tag;
}
constexpr bool InSet(PieceSet set, int piece) {
    return ((set >> piece) & 1) != 0;
}

constexpr std::array<int, kPiecesPerSide> kTypeOfIndex = {
    kTypeGeneral, kTypeAdvisor, kTypeAdvisor, kTypeBishop, kTypeBishop, kTypeKnight, kTypeKnight, kTypeRook,
    kTypeRook,    kTypeCannon,  kTypeCannon,  kTypePawn,   kTypePawn,   kTypePawn,   kTypePawn,   kTypePawn};
// What a piece is worth when captures are put in order.
constexpr std::array<int, kPiecesPerSide> kOrderValueOfIndex = {5, 1, 1, 1, 1, 3, 3, 4, 4, 3, 3, 2, 2, 2, 2, 2};

constexpr int PieceIndexOf(int piece) {
    return piece & kIndexMask;
}
constexpr int TypeRowOf(int piece) {
    return kTypeOfIndex[piece & kIndexMask] + (piece & kBlackTag ? kTypeCount : 0);
}
constexpr int OrderValueOf(int piece) {
    return kOrderValueOfIndex[piece & kIndexMask];
}

constexpr int FileOf(int sq) {
    return sq & kFileMask;
}
constexpr int RankOf(int sq) {
    return sq >> kRankShift;
}
constexpr int MakeSquare(int file, int rank) {
    return rank * kRankStep + file;
}
constexpr int MoveSource(int mv) {
    return mv & kSquareMask;
}
constexpr int MoveTarget(int mv) {
    return mv >> kMoveTargetShift;
}
constexpr Move MakeMove(int src, int dst) {
    return static_cast<Move>(src | (dst << kMoveTargetShift));
}
constexpr bool SameHalf(int a, int b) {
    return ((a ^ b) & kRedHalf) == 0;
}
// True when sq lies on side's own half of the river.
constexpr bool OnOwnHalf(int side, int sq) {
    return (sq & kRedHalf) != side * kRedHalf;
}
constexpr int ForwardStep(int side) {
    return side == kRed ? -kRankStep : kRankStep;
}
// The square seen from the other side: black's rows of the value tables read red's entries here.
constexpr int TurnedSquare(int sq) {
    return MakeSquare(kFileLeft + kFileRight, kRankTop + kRankBottom) - sq;
}

namespace detail {
constexpr std::array<bool, kBoardSquares> BuildInBoard() {
    std::array<bool, kBoardSquares> t{};
    for (int sq = 0; sq < kBoardSquares; ++sq) {
        t[sq] =
            FileOf(sq) >= kFileLeft && FileOf(sq) <= kFileRight && RankOf(sq) >= kRankTop && RankOf(sq) <= kRankBottom;
    }
    return t;
}
constexpr std::array<bool, kBoardSquares> BuildInPalace() {
    std::array<bool, kBoardSquares> t{};
    for (int sq = 0; sq < kBoardSquares; ++sq) {
        int r = RankOf(sq);
        bool bPalaceFile = FileOf(sq) >= kFileLeft + kPalaceInset && FileOf(sq) <= kFileRight - kPalaceInset;
        bool bPalaceRank = r < kRankTop + kPalaceDepth || r > kRankBottom - kPalaceDepth;
        t[sq] = bPalaceFile && bPalaceRank && r >= kRankTop && r <= kRankBottom;
    }
    return t;
}
// Indexed by the difference of two squares plus kStepOffset.
constexpr std::array<std::int8_t, kStepSpan> BuildStepKind() {
    std::array<std::int8_t, kStepSpan> t{};
    for (int d : {-16, -1, 1, 16})
        t[d + kStepOffset] = 1;
    for (int d : {-17, -15, 15, 17})
        t[d + kStepOffset] = 2;
    for (int d : {-34, -30, 30, 34})
        t[d + kStepOffset] = 3;
    return t;
}
constexpr std::array<std::int8_t, kStepSpan> BuildKnightLeg() {
    std::array<std::int8_t, kStepSpan> t{};
    t[-33 + kStepOffset] = -16;
    t[-31 + kStepOffset] = -16;
    t[-18 + kStepOffset] = -1;
    t[14 + kStepOffset] = -1;
    t[-14 + kStepOffset] = 1;
    t[18 + kStepOffset] = 1;
    t[31 + kStepOffset] = 16;
    t[33 + kStepOffset] = 16;
    return t;
}
}  // namespace detail

inline constexpr std::array<bool, kBoardSquares> kInBoard = detail::BuildInBoard();
inline constexpr std::array<bool, kBoardSquares> kInPalace = detail::BuildInPalace();
inline constexpr std::array<std::int8_t, kStepSpan> kStepKind = detail::BuildStepKind();
inline constexpr std::array<std::int8_t, kStepSpan> kKnightLegOf = detail::BuildKnightLeg();

enum StepKind : int { kStepNone = 0, kStepOrthogonal = 1, kStepDiagonal = 2, kStepBishop = 3 };

constexpr int StepKindOf(int src, int dst) {
    return kStepKind[dst - src + kStepOffset];
}
// The leg a knight on src must find empty to reach dst; 0 when dst is no knight move from src.
constexpr int KnightLeg(int src, int dst) {
    return kKnightLegOf[dst - src + kStepOffset];
}
constexpr int MirrorSquare(int sq) {
    return kInBoard[sq] ? MakeSquare(kFileLeft + kFileRight - FileOf(sq), RankOf(sq)) : 0;
}
constexpr Move MirrorMove(int mv) {
    return MakeMove(MirrorSquare(MoveSource(mv)), MirrorSquare(MoveTarget(mv)));
}

}  // namespace orlo
