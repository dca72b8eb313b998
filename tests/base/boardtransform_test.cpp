#include "base/utils.h"

#include <gtest/gtest.h>

namespace {

constexpr int Square(int row, int column) {
    return row * 16 + column;
}

TEST(BoardTransform, CornerSquareUnderEachTransform) {
    struct Case {
        int mirror;
        int rotation;
        int square;
    };
    const Case cases[] = {
        {0, 0, 0x33},  {1, 0, 0x3B},   {2, 0, 0xC3},   {3, 0, 0xCB},
        {0, 90, 0x3C}, {0, 270, 0xB3}, {0, 180, 0xCB}, {0, 45, 0x33},  // any other rotation counts as none
    };
    for (const Case& c : cases) {
        EXPECT_EQ(theUtils.TransformSquare(0x33, c.mirror, c.rotation), c.square)
            << "mirror " << c.mirror << " rotation " << c.rotation;
    }
}

TEST(BoardTransform, InverseUndoesEveryTransformOnTheWholeBoard) {
    for (int mirror = 0; mirror < 4; ++mirror) {
        for (int rotation : {0, 90, 180, 270}) {
            for (int row = 3; row <= 12; ++row) {
                for (int column = 3; column <= 11; ++column) {
                    const int square = Square(row, column);
                    const int shown = theUtils.TransformSquare(square, mirror, rotation);
                    ASSERT_NE(shown, 0);
                    ASSERT_EQ(theUtils.InverseTransformSquare(shown, mirror, rotation), square)
                        << "square " << square << " mirror " << mirror << " rotation " << rotation;
                }
            }
        }
    }
}

TEST(BoardTransform, SquaresOffTheBoardMapToZero) {
    for (int square : {0x00, 0x32, 0x3C, 0xD3, 0xFF, -1, 256, 100000}) {
        EXPECT_EQ(theUtils.TransformSquare(square, 1, 0), 0) << square;
        EXPECT_EQ(theUtils.TransformSquare(square, 0, 90), 0) << square;
    }
    // Row 12 is not on a turned board.
    EXPECT_EQ(theUtils.InverseTransformSquare(Square(12, 5), 0, 90), 0);
    EXPECT_EQ(theUtils.InverseTransformSquare(Square(12, 5), 0, 270), 0);
    // With no transform at all, squares pass through unchanged.
    EXPECT_EQ(theUtils.TransformSquare(0x57, 0, 0), 0x57);
    EXPECT_EQ(theUtils.InverseTransformSquare(0x57, 0, 0), 0x57);
}

TEST(BoardTransform, PartialVariantsApplyOnePartOrNothing) {
    EXPECT_EQ(theUtils.MirrorSquare(0x33, 1, 0), 0x3B);
    EXPECT_EQ(theUtils.MirrorSquare(0x33, 1, 1), 0x33);
    EXPECT_EQ(theUtils.RotateSquare(0x33, 90, 0), 0x3C);
    EXPECT_EQ(theUtils.RotateSquare(0x33, 90, 1), 0x33);
}

TEST(SquareText, CoordinateTextsGiveTheirSquares) {
    const std::pair<const char*, int> squares[] = {
        {"a0", 0xC3},
        {"I9", 0x3B},
        {"e4", 0x87},
        {"i0", 0xCB},
        // Off the board: square 0.
        {"j0", 0},
        {"a:", 0},
        {"`5", 0},
        {"a", 0},
        {"", 0},
        {"\xff\xfe", 0},
    };
    for (const auto& [text, square] : squares) {
        EXPECT_EQ(theUtils.IccsToSquare(std::string_view(text)), square) << text;
        EXPECT_EQ(theUtils.IccsToSquare(QString::fromLatin1(text)), square) << text;
    }
    EXPECT_EQ(theUtils.IccsMoveFrom(std::string_view("h2e2")), 0xAA);
    EXPECT_EQ(theUtils.IccsMoveTo(std::string_view("h2e2")), 0xA7);
    EXPECT_EQ(theUtils.IccsMoveFrom(QStringLiteral("H2E2")), 0xAA);
    EXPECT_EQ(theUtils.IccsMoveTo(QStringLiteral("H2E2")), 0xA7);
    EXPECT_EQ(theUtils.IccsMoveFrom(std::string_view("h2e")), 0);
    EXPECT_EQ(theUtils.IccsMoveTo(std::string_view("h2e")), 0);
    EXPECT_EQ(theUtils.IccsToSquare(QStringLiteral("中0")), 0);
}

}  // namespace
