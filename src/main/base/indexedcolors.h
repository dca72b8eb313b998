#pragma once

// The program-wide table of 256 colours: every colour setting but the move arrow is an index into it, so that
// a settings file stays a list of small numbers and every picker shows the same grid.

#include <QColor>

#include <array>
#include <cstdint>

// A colour as the settings keep it: red in the lowest byte, then green, then blue; the top byte is 0 for a
// real colour.
using ColorRef = std::uint32_t;

// What GetIndexedColor gives for an index outside the table: no entry has its top byte set.
inline constexpr ColorRef INVALID_INDEXED_COLOR = 0xFF000000u;
inline constexpr int INDEXED_COLOR_COUNT = 256;

constexpr ColorRef MakeColorRef(int red, int green, int blue) {
    return static_cast<ColorRef>(red & 0xFF) | static_cast<ColorRef>(green & 0xFF) << 8 |
           static_cast<ColorRef>(blue & 0xFF) << 16;
}
constexpr int RedOf(ColorRef color) {
    return static_cast<int>(color & 0xFF);
}
constexpr int GreenOf(ColorRef color) {
    return static_cast<int>(color >> 8 & 0xFF);
}
constexpr int BlueOf(ColorRef color) {
    return static_cast<int>(color >> 16 & 0xFF);
}

// The painter's colour of a stored value (opaque), and back.
QColor ToQColor(ColorRef color);
ColorRef FromQColor(const QColor& color);

struct CIndexedColors {
    std::array<ColorRef, INDEXED_COLOR_COUNT> entries{};
};

// a when n is 0, else a + (b - a) * i / n.
constexpr double InterpolateValue(double a, double b, double i, double n) {
    return n == 0.0 ? a : a + (b - a) * i / n;
}

// Each of red, green and blue interpolated on its own and truncated towards zero.
constexpr ColorRef InterpolateColor(ColorRef from, ColorRef to, double i, double n) {
    auto channel = [&](int a, int b) { return static_cast<int>(InterpolateValue(a, b, i, n)); };
    return MakeColorRef(channel(RedOf(from), RedOf(to)), channel(GreenOf(from), GreenOf(to)),
                        channel(BlueOf(from), BlueOf(to)));
}

// Fills the table: ten fixed colours, two interleaved ramps of ten, eleven ramps of twenty, six greys.
CIndexedColors BuildIndexedColors();

// The table's entry, or INVALID_INDEXED_COLOR for an index outside 0..255.
ColorRef GetIndexedColor(int index);

// The same entry as a painter's colour; an index outside the table gives black.
QColor GetIndexedQColor(int index);

// Filled before anything runs and never changed afterwards.
extern const CIndexedColors IndexedColors;
