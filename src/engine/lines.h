// What a square sees along its rank and its file: the first, second and third piece each way, read
// from the reach tables by the lines' occupancy. The first piece is what a rook attacks, the second
// what a cannon attacks, the third what a cannon would attack once its screen were gone.
#pragma once

#include <optional>

#include "engine/engineposition.h"

namespace orlo {

// One way out of a square along its rank or its file. Where the way holds no such piece, the square
// given is the square itself.
struct Ray {
    const SlideSquares* squares;
    int base;  // added to a byte of `squares` to make a square
    int dir;   // 0 toward higher files or ranks, 1 toward lower

    int First() const { return base + squares->rookCapture[dir]; }
    int Second() const { return base + squares->cannonCapture[dir]; }
    int Third() const { return base + squares->superCapture[dir]; }
};

// The lines through a square; each is read from the tables only when it is asked for.
class LinesThrough {
public:
    LinesThrough(const EnginePosition& pos, int sq) : m_pos(pos), m_square(sq) {}

    Ray AlongRank(int dir) const {
        return {&g_rowSquares[FileOf(m_square)][m_pos.m_rankRows[RankOf(m_square)]], MakeSquare(0, RankOf(m_square)),
                dir};
    }
    Ray AlongFile(int dir) const {
        return {&g_columnSquares[RankOf(m_square)][m_pos.m_fileColumns[FileOf(m_square)]], FileOf(m_square), dir};
    }
    // The way toward `to`, when it is another square of the same rank or file.
    std::optional<Ray> Toward(int to) const {
        if (to == m_square) {
            return std::nullopt;
        }
        const int dir = to > m_square ? 0 : 1;
        if (RankOf(to) == RankOf(m_square)) {
            return AlongRank(dir);
        }
        if (FileOf(to) == FileOf(m_square)) {
            return AlongFile(dir);
        }
        return std::nullopt;
    }

private:
    const EnginePosition& m_pos;
    int m_square;
};

}  // namespace orlo
