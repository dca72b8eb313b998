// The hatched fills of the board background and the players pane: 53 patterns of 8 x 8 pixels,
// numbered as the fill settings store them.
#pragma once

#include <QBrush>
#include <QColor>

#include <cstdint>

inline constexpr int kHatchStyleCount = 53;

// Bit (y * 8 + x) of the mask is a pixel in the foreground colour; style numbers outside the table
// give the first pattern.
std::uint64_t HatchMask(int nStyle);

// A brush of the pattern in `color` over a transparent ground.
QBrush HatchBrush(int nStyle, const QColor& color);
