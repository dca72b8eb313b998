#include "engine/tables.h"

#include <cstring>

namespace orlo {

std::uint8_t g_popcount16[65536];
ZobristEntry g_zobristSide;
ZobristEntry g_zobristPiece[kTypeRows][kBoardSquares];
std::uint16_t g_bitFile[kBoardSquares];
std::uint16_t g_bitRank[kBoardSquares];
SlideSquares g_rowSquares[16][kRowOccupancies];
SlideSquares g_columnSquares[16][kColumnOccupancies];
SlideMasks g_rowMasks[16][kRowOccupancies];
SlideMasks g_columnMasks[16][kColumnOccupancies];
std::uint8_t g_generalMoves[kBoardSquares][8];
std::uint8_t g_advisorMoves[kBoardSquares][8];
std::uint8_t g_bishopMoves[kBoardSquares][8];
std::uint8_t g_bishopEyes[kBoardSquares][4];
std::uint8_t g_knightMoves[kBoardSquares][12];
std::uint8_t g_knightLegs[kBoardSquares][8];
std::uint8_t g_pawnMoves[2][kBoardSquares][4];
std::uint8_t g_pieceSquareValues[kTypeRows][kBoardSquares];

namespace {

// The minimal standard generator: the keys are the same in every run, so book records stay valid.
class ParkMiller {
public:
    std::uint32_t Next() {
        m_state = static_cast<std::uint32_t>(static_cast<std::uint64_t>(m_state) * 16807u % 0x7fffffffu);
        return m_state;
    }

private:
    std::uint32_t m_state = 1;
};

void BuildZobrist() {
    ParkMiller random;
    g_zobristSide.key = random.Next();
    for (auto& row : g_zobristPiece) {
        for (ZobristEntry& entry : row) {
            entry.key = random.Next();
        }
    }
    g_zobristSide.lock0 = random.Next();
    g_zobristSide.lock1 = random.Next();
    for (auto& row : g_zobristPiece) {
        for (ZobristEntry& entry : row) {
            entry.lock0 = random.Next();
            entry.lock1 = random.Next();
        }
    }
}

void BuildLineBits() {
    std::memset(g_bitFile, 0, sizeof g_bitFile);
    std::memset(g_bitRank, 0, sizeof g_bitRank);
    for (int rank = kRankTop; rank <= kRankBottom; ++rank) {
        for (int file = kFileLeft; file <= kFileRight; ++file) {
            g_bitFile[MakeSquare(file, rank)] = static_cast<std::uint16_t>(1u << (file - kFileLeft));
            g_bitRank[MakeSquare(file, rank)] = static_cast<std::uint16_t>(1u << (rank - kRankTop));
        }
    }
}

// Scans one direction of a line from the slider at `pos` (a coordinate first..last) and fills
// byte `dir` of its entry: empty squares, then the first, second and third pieces met.
void ScanLine(SlideSquares& squares, SlideMasks& masks, int pos, int first, int last, int occupancy, int step, int dir,
              int scale) {
    int found = 0;
    for (int c = pos + step; c >= first && c <= last; c += step) {
        auto bit = static_cast<std::uint16_t>(1 << (c - first));
        auto byte = static_cast<std::uint8_t>(c * scale);
        if (!(occupancy & bit)) {
            if (found == 0) {
                squares.nonCapture[dir] = byte;
                masks.nonCapture |= bit;
            }
            continue;
        }
        ++found;
        if (found == 1) {
            squares.rookCapture[dir] = byte;
            masks.rookCapture |= bit;
        } else if (found == 2) {
            squares.cannonCapture[dir] = byte;
            masks.cannonCapture |= bit;
        } else {
            squares.superCapture[dir] = byte;
            masks.superCapture |= bit;
            break;
        }
    }
}

template <int N>
void BuildSlideTable(SlideSquares (&squares)[16][N], SlideMasks (&masks)[16][N], int first, int last, int scale) {
    for (int pos = first; pos <= last; ++pos) {
        for (int occupancy = 0; occupancy < N; ++occupancy) {
            SlideSquares& sq = squares[pos][occupancy];
            auto own = static_cast<std::uint8_t>(pos * scale);
            std::memset(&sq, own, sizeof sq);
            masks[pos][occupancy] = SlideMasks{};
            ScanLine(sq, masks[pos][occupancy], pos, first, last, occupancy, +1, 0, scale);
            ScanLine(sq, masks[pos][occupancy], pos, first, last, occupancy, -1, 1, scale);
        }
    }
}

// Appends the in-board squares sq + d that `keep` accepts, and ends the list with 0.
template <int N, typename Keep>
int AppendSteps(std::uint8_t (&list)[N], int sq, std::initializer_list<int> steps, Keep keep) {
    int n = 0;
    for (int d : steps) {
        int to = sq + d;
        if (to >= 0 && to < kBoardSquares && kInBoard[to] && keep(to, d)) {
            list[n++] = static_cast<std::uint8_t>(to);
        }
    }
    list[n] = 0;
    return n;
}

void BuildSteps() {
    std::memset(g_generalMoves, 0, sizeof g_generalMoves);
    std::memset(g_advisorMoves, 0, sizeof g_advisorMoves);
    std::memset(g_bishopMoves, 0, sizeof g_bishopMoves);
    std::memset(g_bishopEyes, 0, sizeof g_bishopEyes);
    std::memset(g_knightMoves, 0, sizeof g_knightMoves);
    std::memset(g_knightLegs, 0, sizeof g_knightLegs);
    std::memset(g_pawnMoves, 0, sizeof g_pawnMoves);
    for (int sq = 0; sq < kBoardSquares; ++sq) {
        if (!kInBoard[sq]) {
            continue;
        }
        auto inPalace = [](int to, int) { return kInPalace[to]; };
        AppendSteps(g_generalMoves[sq], sq, {-16, -1, 1, 16}, inPalace);
        AppendSteps(g_advisorMoves[sq], sq, {-17, -15, 15, 17}, inPalace);
        int n = 0;
        AppendSteps(g_bishopMoves[sq], sq, {-34, -30, 30, 34}, [&](int to, int d) {
            if (!SameHalf(sq, to)) {
                return false;
            }
            g_bishopEyes[sq][n++] = static_cast<std::uint8_t>(sq + d / 2);
            return true;
        });
        n = 0;
        AppendSteps(g_knightMoves[sq], sq, {-33, -31, -18, -14, 14, 18, 31, 33}, [&](int to, int) {
            g_knightLegs[sq][n++] = static_cast<std::uint8_t>(sq + KnightLeg(sq, to));
            return true;
        });
        for (int side : {kRed, kBlack}) {
            std::uint8_t* list = g_pawnMoves[side][sq];
            int k = 0;
            int ahead = sq + ForwardStep(side);
            if (ahead >= 0 && ahead < kBoardSquares && kInBoard[ahead]) {
                list[k++] = static_cast<std::uint8_t>(ahead);
            }
            if (!OnOwnHalf(side, sq)) {
                for (int d : {-1, 1}) {
                    if (kInBoard[sq + d]) {
                        list[k++] = static_cast<std::uint8_t>(sq + d);
                    }
                }
            }
            list[k] = 0;
        }
    }
}

}  // namespace

void InitPopcountTable() {
    for (std::uint32_t i = 0; i < 65536; ++i) {
        std::uint32_t n = (i & 0x5555) + ((i >> 1) & 0x5555);
        n = (n & 0x3333) + ((n >> 2) & 0x3333);
        n = (n & 0x0f0f) + ((n >> 4) & 0x0f0f);
        n = (n & 0x00ff) + ((n >> 8) & 0x00ff);
        g_popcount16[i] = static_cast<std::uint8_t>(n);
    }
}

void PregenerateTables() {
    BuildZobrist();
    BuildLineBits();
    BuildSlideTable(g_rowSquares, g_rowMasks, kFileLeft, kFileRight, 1);
    BuildSlideTable(g_columnSquares, g_columnMasks, kRankTop, kRankBottom, 16);
    BuildSteps();
    std::memset(g_pieceSquareValues, 0, sizeof g_pieceSquareValues);
}

}  // namespace orlo
