#include "base/indexedcolors.h"

namespace {

// The targets of the eleven ramps of twenty, from index 30 on.
constexpr std::array<ColorRef, 11> RAMP_TARGETS = {0x00A5FF, 0x00FFFF, 0x90EE90, 0x00FF00, 0xFFEE90, 0xFFFF00,
                                                   0xFF9090, 0xFF0000, 0xF020A0, 0xFF00FF, 0x9000FF};
constexpr std::array<ColorRef, 10> FIRST_COLORS = {0x000000, 0x0000FF, 0x00FFFF, 0x00FF00, 0xFFFF00,
                                                   0xFF0000, 0xFF00FF, 0xFFFFFF, 0x202020, 0x404040};
constexpr std::array<ColorRef, 6> LAST_GREYS = {0x606060, 0x808080, 0xA0A0A0, 0xC0C0C0, 0xE0E0E0, 0xFFFFFF};

constexpr int INTERLEAVED_FIRST = 10;
constexpr int INTERLEAVED_STEPS = 18;  // ten entries each, the even and the odd ones
constexpr ColorRef INTERLEAVED_EVEN_TARGET = 0x0000FF;
constexpr ColorRef INTERLEAVED_ODD_TARGET = 0xB9DAFF;
constexpr int RAMPS_FIRST = 30;
constexpr int RAMP_LENGTH = 20;
constexpr int GREYS_FIRST = 250;

// A ramp starts a quarter of the way from black to its target.
constexpr ColorRef RampStart(ColorRef target) {
    return InterpolateColor(0x000000, target, 0.25, 1.0);
}

constexpr CIndexedColors MakeIndexedColors() {
    CIndexedColors table;
    for (std::size_t i = 0; i < FIRST_COLORS.size(); ++i) {
        table.entries[i] = FIRST_COLORS[i];
    }
    for (int i = 0; i <= INTERLEAVED_STEPS; i += 2) {
        table.entries[INTERLEAVED_FIRST + i] =
            InterpolateColor(RampStart(INTERLEAVED_EVEN_TARGET), INTERLEAVED_EVEN_TARGET, i, INTERLEAVED_STEPS);
        table.entries[INTERLEAVED_FIRST + 1 + i] =
            InterpolateColor(RampStart(INTERLEAVED_ODD_TARGET), INTERLEAVED_ODD_TARGET, i, INTERLEAVED_STEPS);
    }
    for (std::size_t k = 0; k < RAMP_TARGETS.size(); ++k) {
        const ColorRef target = RAMP_TARGETS[k];
        for (int i = 0; i < RAMP_LENGTH; ++i) {
            table.entries[RAMPS_FIRST + RAMP_LENGTH * k + i] =
                InterpolateColor(RampStart(target), target, i, RAMP_LENGTH - 1);
        }
    }
    for (std::size_t i = 0; i < LAST_GREYS.size(); ++i) {
        table.entries[GREYS_FIRST + i] = LAST_GREYS[i];
    }
    return table;
}

}  // namespace

// Built by the compiler, so the table is whole before any other global is constructed.
constinit const CIndexedColors IndexedColors = MakeIndexedColors();

CIndexedColors BuildIndexedColors() {
    return MakeIndexedColors();
}

ColorRef GetIndexedColor(int index) {
    if (index < 0 || index >= INDEXED_COLOR_COUNT) {
        return INVALID_INDEXED_COLOR;
    }
    return IndexedColors.entries[static_cast<std::size_t>(index)];
}

QColor GetIndexedQColor(int index) {
    const ColorRef color = GetIndexedColor(index);
    return color == INVALID_INDEXED_COLOR ? QColor(Qt::black) : ToQColor(color);
}

QColor ToQColor(ColorRef color) {
    return QColor(RedOf(color), GreenOf(color), BlueOf(color));
}

ColorRef FromQColor(const QColor& color) {
    return MakeColorRef(color.red(), color.green(), color.blue());
}
