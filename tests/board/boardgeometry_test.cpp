#include "board/boardgeometry.h"

#include <gtest/gtest.h>

namespace {

// Every displayed square of an orientation: rows 3-12 by columns 3-11 upright, 3-11 by 3-12 sideways.
std::vector<int> DisplayedSquares(bool bSideways) {
    std::vector<int> squares;
    const int nLastRow = bSideways ? 11 : 12;
    const int nLastCol = bSideways ? 12 : 11;
    for (int row = 3; row <= nLastRow; ++row) {
        for (int col = 3; col <= nLastCol; ++col) {
            squares.push_back(row * 16 + col);
        }
    }
    return squares;
}

// Half a cell round the cells holds the coordinates: 9 x 10 cells take 10 x 11 cells of room.
TEST(BoardGeometry, CellIsTheSmallerQuotientOfTheTurnedGrid) {
    EXPECT_DOUBLE_EQ(CBoardGeometry::CellSize(QRect(0, 0, 1000, 1100), false), 100.0);
    EXPECT_DOUBLE_EQ(CBoardGeometry::CellSize(QRect(0, 0, 1000, 1100), true), 1000.0 / 11);
    EXPECT_DOUBLE_EQ(CBoardGeometry::CellSize(QRect(0, 0, 1100, 1000), true), 100.0);
    EXPECT_DOUBLE_EQ(CBoardGeometry::CellSize(QRect(0, 0, 1000, 550), false), 50.0);
    const CBoardGeometry sideways(QRect(0, 0, 1000, 900), true);
    EXPECT_EQ(sideways.Rows(), 9);
    EXPECT_EQ(sideways.Columns(), 10);
}

TEST(BoardGeometry, TheBoardStandsInTheMiddleOfTheSpareWidth) {
    const CBoardGeometry geo(QRect(10, 20, 1200, 1100), false);
    EXPECT_EQ(geo.GridArea(), QRectF(160, 70, 900, 1000));
    EXPECT_EQ(geo.BoardArea(), QRectF(110, 20, 1000, 1100));
    EXPECT_EQ(geo.Centre(3 * 16 + 3), QPointF(210, 120));
}

// Whatever the size, the mouse finds the square whose piece is drawn under it: the middle and the
// corners just inside every cell map back to that cell's square.
class BoardGeometrySizes : public testing::TestWithParam<std::tuple<QRect, bool>> {};

TEST_P(BoardGeometrySizes, EveryCellMapsBackToItsSquare) {
    const auto [rc, bSideways] = GetParam();
    const CBoardGeometry geo(rc, bSideways);
    for (int sq : DisplayedSquares(bSideways)) {
        const QRectF cell = geo.CellRect(sq);
        EXPECT_EQ(geo.SquareAt(geo.Centre(sq)), sq);
        EXPECT_EQ(geo.SquareAt(cell.topLeft() + QPointF(0.01, 0.01)), sq);
        EXPECT_EQ(geo.SquareAt(cell.bottomRight() - QPointF(0.01, 0.01)), sq);
        // The intersection, where the grid lines cross, is the cell's middle.
        const int row = sq / 16 - 3;
        const int col = sq % 16 - 3;
        EXPECT_EQ(geo.Centre(sq), geo.At(col + 0.5, row + 0.5));
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, BoardGeometrySizes,
                         testing::Values(std::make_tuple(QRect(0, 0, 900, 1000), false),
                                         std::make_tuple(QRect(5, 5, 537, 611), false),
                                         std::make_tuple(QRect(0, 0, 1913, 1047), false),
                                         std::make_tuple(QRect(3, 7, 611, 537), true),
                                         std::make_tuple(QRect(0, 0, 1000, 900), true)));

TEST(BoardGeometry, PointsOffTheGridGiveNoSquare) {
    const CBoardGeometry geo(QRect(0, 0, 1200, 1100), false);
    EXPECT_EQ(geo.SquareAt(QPointF(100, 500)), 0);   // the coordinates' band on the left
    EXPECT_EQ(geo.SquareAt(QPointF(1100, 500)), 0);  // and on the right
    EXPECT_EQ(geo.SquareAt(QPointF(500, 49)), 0);
    EXPECT_EQ(geo.SquareAt(QPointF(500, 1050.5)), 0);
    EXPECT_EQ(geo.SquareAt(QPointF(150.5, 1049)), 12 * 16 + 3);
}

TEST(BoardGeometry, UprightUnitsTurnWithTheBoard) {
    const CBoardGeometry upright(QRect(0, 0, 1000, 1100), false);
    const CBoardGeometry sideways(QRect(0, 0, 1100, 1000), true);
    EXPECT_EQ(upright.Upright(0.5, 4.5), QPointF(100, 500));
    EXPECT_EQ(sideways.Upright(0.5, 4.5), QPointF(500, 100));
}

}  // namespace
