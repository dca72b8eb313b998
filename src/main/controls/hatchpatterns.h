// The 53 fill patterns of the fill pickers and of everything filled with one: each an 8 × 8 tile
// of set and clear pixels, drawn in a foreground colour over a background that may be clear.
#pragma once

#include <QBrush>
#include <QColor>
#include <QString>

class QPainter;
class QRectF;

inline constexpr int HATCH_STYLE_COUNT = 53;
inline constexpr int HATCH_TILE_SIZE = 8;

// The pattern's name in words, for tooltips and lists; empty for a number that is no pattern.
QString HatchStyleName(int nStyle);
// Whether the pattern sets the pixel at (x, y) of its tile; false for a number that is no pattern.
bool HatchBit(int nStyle, int x, int y);
// A brush that tiles the pattern, each pattern pixel drawn as whole screen pixels at the given
// pixel ratio, so that the pattern stays sharp at any scale.
QBrush HatchBrush(int nStyle, const QColor& crFore, const QColor& crBack, qreal dDevicePixelRatio);
// Fills the rectangle with the pattern, at the painter's own pixel ratio.
void FillHatch(QPainter& painter, const QRectF& rect, int nStyle, const QColor& crFore,
               const QColor& crBack = Qt::transparent);
