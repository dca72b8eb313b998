#include "base/indexedcolors.h"

#include <gtest/gtest.h>

namespace {

TEST(IndexedColors, EntriesMatchTheirRampsAndFixedColours) {
    struct Case {
        int index;
        ColorRef color;
    };
    const Case cases[] = {
        {0, 0x000000},   {1, 0x0000FF},   {7, 0xFFFFFF},   {9, 0x404040},   {10, 0x00003F},  {11, 0x2E363F},
        {12, 0x000054},  {28, 0x0000FF},  {29, 0xB9DAFF},  {30, 0x00293F},  {31, 0x002F49},  {49, 0x00A5FF},
        {50, 0x003F3F},  {96, 0x007B00},  {170, 0x3F0000}, {240, 0x5C00A4}, {249, 0x9000FF}, {250, 0x606060},
        {253, 0xC0C0C0}, {255, 0xFFFFFF}, {2, 0x00FFFF},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetIndexedColor(c.index), c.color) << "index " << c.index;
    }
}

TEST(IndexedColors, EveryRampEndsOnItsTarget) {
    const ColorRef targets[] = {0x00A5FF, 0x00FFFF, 0x90EE90, 0x00FF00, 0xFFEE90, 0xFFFF00,
                                0xFF9090, 0xFF0000, 0xF020A0, 0xFF00FF, 0x9000FF};
    for (int k = 0; k < 11; ++k) {
        EXPECT_EQ(GetIndexedColor(30 + 20 * k + 19), targets[k]) << "ramp " << k;
        EXPECT_EQ(GetIndexedColor(30 + 20 * k), InterpolateColor(0, targets[k], 0.25, 1.0)) << "ramp " << k;
    }
}

TEST(IndexedColors, IndexOutsideTheTableGivesTheInvalidValue) {
    for (int index : {-1, 256, 100000, -100000}) {
        EXPECT_EQ(GetIndexedColor(index), INVALID_INDEXED_COLOR) << index;
    }
    for (int index = 0; index < INDEXED_COLOR_COUNT; ++index) {
        EXPECT_EQ(GetIndexedColor(index) & 0xFF000000u, 0u) << index;
    }
    EXPECT_EQ(BuildIndexedColors().entries, IndexedColors.entries);
}

TEST(IndexedColors, InterpolationKeepsTheStartWhenThereAreNoSteps) {
    EXPECT_EQ(InterpolateValue(3.0, 9.0, 7.0, 0.0), 3.0);
    EXPECT_EQ(InterpolateValue(3.0, 9.0, 1.0, 2.0), 6.0);
    EXPECT_EQ(InterpolateColor(0x102030, 0xFFFFFF, 5.0, 0.0), 0x102030u);
}

TEST(IndexedColors, PainterColourKeepsRedInTheLowByte) {
    const QColor color = ToQColor(0x0080FF);  // the move arrow's default: orange
    EXPECT_EQ(color.red(), 0xFF);
    EXPECT_EQ(color.green(), 0x80);
    EXPECT_EQ(color.blue(), 0x00);
    EXPECT_EQ(FromQColor(color), 0x0080FFu);
    EXPECT_EQ(GetIndexedQColor(96), QColor(0x00, 0x7B, 0x00));
}

}  // namespace
