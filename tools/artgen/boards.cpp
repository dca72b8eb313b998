// The three boards: wood, stone and crystal, to match the piece sets. A board picture is the surface
// under the grid (the view draws the lines itself), and every texture repeats at its edges, so that a
// board can be tiled as well as stretched.

#include "artwork.h"
#include "base/resourceids.h"
#include "paint.h"

#include <cmath>

using namespace paint;

namespace {

constexpr int kWidth = 1440;  // nine columns to ten rows, sharp on the largest screens
constexpr int kHeight = 1600;

QImage WoodBoard() {
    // Light maple: long, nearly straight growth rings across the board, fine fibres along them and a
    // few darker streaks.
    const PeriodicNoise warp(3, 6, 3);
    const PeriodicNoise streak(2, 40, 4);
    const PeriodicNoise fibres(12, 600, 5);
    const QColor pale(238, 204, 148), mid(222, 180, 118), deep(190, 140, 82);
    return Shade(kWidth, kHeight, [&](int x, int y) {
        const double u = static_cast<double>(x) / kWidth, v = static_cast<double>(y) / kHeight;
        const double w = warp.Fractal(u * 3, v * 6, 4);
        // The count of rings per tile is whole, so the grain meets itself at the edges.
        double ring = v * 18 + w * 0.9;
        ring -= std::floor(ring);
        const double late = std::pow(ring, 5);  // the dense late wood at the end of each year
        const double s = streak.Fractal(u * 2, v * 40, 3);
        const double f = fibres.At(u * 12, v * 600);
        QColor c = Mix(pale, mid, late * 0.75 + s * 0.3);
        c = Mix(c, deep, Smooth(0.6, 0.85, s) * 0.3 + late * 0.15);
        return Mix(c, QColor(160, 112, 62), f * 0.10);
    });
}

QImage StoneBoard() {
    // Pale limestone: a warm grey ground with soft clouds, fine grains and a few hair-thin veins.
    const PeriodicNoise cloud(6, 6, 11);
    const PeriodicNoise grain(360, 360, 12);
    const PeriodicNoise veins(4, 4, 13);
    const QColor ground(218, 212, 200), shade(196, 190, 178), vein(150, 144, 136);
    return Shade(kWidth, kHeight, [&](int x, int y) {
        const double u = static_cast<double>(x) / kWidth, v = static_cast<double>(y) / kHeight;
        const double c = cloud.Fractal(u * 6, v * 6, 5);
        const double g = grain.At(u * 360, v * 360);
        const double ridge = 1 - std::fabs(2 * veins.Fractal(u * 4, v * 4, 5) - 1);
        QColor col = Mix(ground, shade, Smooth(0.3, 0.8, c));
        col = Mix(col, vein, std::pow(ridge, 24) * 0.32);
        return Mix(col, g > 0.5 ? QColor(238, 234, 226) : QColor(156, 150, 140), std::fabs(g - 0.5) * 0.25);
    });
}

QImage CrystalBoard() {
    // Frosted glass lit from above: pale ice blue, a soft frost and broad diagonal bands of light.
    const PeriodicNoise frost(200, 200, 21);
    const PeriodicNoise haze(4, 4, 22);
    const QColor ice(214, 232, 244), deep(178, 206, 230), glow(246, 252, 255);
    return Shade(kWidth, kHeight, [&](int x, int y) {
        const double u = static_cast<double>(x) / kWidth, v = static_cast<double>(y) / kHeight;
        const double h = haze.Fractal(u * 4, v * 4, 4);
        // Two bands of light per tile along the diagonal, so they meet themselves across the edges.
        const double band = 0.5 + 0.5 * std::sin((u + v) * 2 * 3.14159265 * 2 + h * 2);
        QColor c = Mix(deep, ice, h * 0.8 + 0.2);
        c = Mix(c, glow, Smooth(0.75, 1.0, band) * 0.5);
        return Mix(c, glow, frost.At(u * 200, v * 200) * 0.18);
    });
}

}  // namespace

void AddBoards(ArtworkList& list) {
    list.Raster(Shelf::Bitmap, IDB_BOARD_WOOD, WoodBoard);
    list.Raster(Shelf::Bitmap, IDB_BOARD_STONE, StoneBoard);
    list.Raster(Shelf::Bitmap, IDB_BOARD_CRYSTAL, CrystalBoard);
}
