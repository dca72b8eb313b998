#include "board/hatchbrush.h"

#include <QImage>

#include <array>
#include <functional>

namespace {

constexpr int kSide = 8;
using Pixel = bool (*)(int x, int y);

// The ordered-dither threshold of each pixel, for the fills by density.
constexpr std::array<int, 64> kDither = {0,  32, 8,  40, 2,  34, 10, 42, 48, 16, 56, 24, 50, 18, 58, 26,
                                         12, 44, 4,  36, 14, 46, 6,  38, 60, 28, 52, 20, 62, 30, 54, 22,
                                         3,  35, 11, 43, 1,  33, 9,  41, 51, 19, 59, 27, 49, 17, 57, 25,
                                         15, 47, 7,  39, 13, 45, 5,  37, 63, 31, 55, 23, 61, 29, 53, 21};

// Twelve densities, from a sparse sprinkle to nearly solid, in 64ths.
constexpr std::array<int, 12> kDensities = {3, 6, 13, 16, 19, 26, 32, 38, 45, 48, 51, 58};

// The figures, one a style after the densities, each a rule on the pixel's place in its tile.
constexpr std::array<Pixel, 41> kFigures = {
    [](int, int y) { return y == 0; },                                              // horizontal lines
    [](int x, int) { return x == 0; },                                              // vertical lines
    [](int x, int y) { return x == y; },                                            // rising to the left
    [](int x, int y) { return x + y == 7; },                                        // rising to the right
    [](int x, int y) { return x == 0 || y == 0; },                                  // squares
    [](int x, int y) { return x == y || x + y == 7; },                              // diagonal squares
    [](int x, int y) { return (x - y + 8) % 4 == 0; },                              // close diagonals down
    [](int x, int y) { return (x + y) % 4 == 0; },                                  // close diagonals up
    [](int x, int y) { return (x - y + 8) % 4 < 2; },                               // broad diagonals down
    [](int x, int y) { return (x + y) % 4 < 2; },                                   // broad diagonals up
    [](int x, int y) { return (x - y + 8) % 8 < 3; },                               // wide diagonals down
    [](int x, int y) { return (x + y) % 8 < 3; },                                   // wide diagonals up
    [](int x, int) { return x % 4 == 0; },                                          // close verticals
    [](int, int y) { return y % 4 == 0; },                                          // close horizontals
    [](int x, int) { return x % 2 == 0; },                                          // narrow verticals
    [](int, int y) { return y % 2 == 0; },                                          // narrow horizontals
    [](int x, int) { return x < 3; },                                               // broad verticals
    [](int, int y) { return y < 3; },                                               // broad horizontals
    [](int x, int y) { return (x - y + 8) % 8 == 0 && x % 2 == 0; },                // dashed diagonals down
    [](int x, int y) { return (x + y) % 8 == 7 && x % 2 == 0; },                    // dashed diagonals up
    [](int x, int y) { return y % 4 == 0 && x < 4; },                               // dashed horizontals
    [](int x, int y) { return x % 4 == 0 && y < 4; },                               // dashed verticals
    [](int x, int y) { return x % 4 == 0 && y % 4 == 0; },                          // small grid of dots
    [](int x, int y) { return x % 2 == 0 && y % 2 == 0; },                          // dense dots
    [](int x, int y) { return (x < 4) != (y < 4); },                                // large checks
    [](int x, int y) { return (x % 2) != (y % 2); },                                // small checks
    [](int x, int y) { return y == 0 || y == 4 || (y < 4 ? x == 0 : x == 4); },     // horizontal bricks
    [](int x, int y) { return x == 0 || x == 4 || (x < 4 ? y == 0 : y == 4); },     // vertical bricks
    [](int x, int y) { return y == 7 || (x == 3 && y > 3) || (y == 3 && x > 3); },  // weave
    [](int x, int y) { return (y == (x < 4 ? x : 7 - x)) || (y == 4 + (x < 4 ? x : 7 - x) % 4); },  // zig-zag
    [](int x, int y) {
        return y == (x < 2 || x > 5 ? 1 : x < 4 ? 2 : 0);
    },                                                                                      // waves
    [](int x, int y) { return y % 4 == 0 || x == 0; },                                      // trellis
    [](int x, int y) { return x + y == 7 || x - y == 0 || x == 0 || y == 0; },              // lattice
    [](int x, int y) { return (x + y) % 8 == 4 || (x - y + 8) % 8 == 4; },                  // diamonds
    [](int x, int y) { return (x == 3 || x == 4) && (y == 3 || y == 4); },                  // large dots
    [](int x, int y) { return std::abs(x - 3) + std::abs(y - 3) <= 3; },                    // solid diamonds
    [](int x, int y) { return y == 0 || (x == 0 && y < 4) || (x == 4 && y >= 4); },         // shingles
    [](int x, int y) { return (x < 2 && y < 2) || (x >= 4 && x < 6 && y >= 4 && y < 6); },  // confetti
    [](int x, int y) { return x == 0 || y == 0 || x == y; },                                // triangles
    [](int x, int y) { return (x + y) % 3 == 0; },                                          // fine slant
    [](int x, int y) { return x == 7 || y == 7 || (x + y) == 7; },                          // plaid
};

static_assert(kDensities.size() + kFigures.size() == kHatchStyleCount);

}  // namespace

std::uint64_t HatchMask(int nStyle) {
    if (nStyle < 0 || nStyle >= kHatchStyleCount) {
        nStyle = 0;
    }
    // The first six figures, the density fills, then the other figures.
    constexpr int kLeadingFigures = 6;
    std::function<bool(int, int)> pixel;
    if (nStyle < kLeadingFigures) {
        pixel = kFigures[nStyle];
    } else if (nStyle < kLeadingFigures + static_cast<int>(kDensities.size())) {
        const int density = kDensities[nStyle - kLeadingFigures];
        pixel = [density](int x, int y) { return kDither[y * kSide + x] < density; };
    } else {
        pixel = kFigures[nStyle - static_cast<int>(kDensities.size())];
    }
    std::uint64_t mask = 0;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            if (pixel(x, y)) {
                mask |= std::uint64_t{1} << (y * kSide + x);
            }
        }
    }
    return mask;
}

QBrush HatchBrush(int nStyle, const QColor& color) {
    QImage tile(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
    tile.fill(Qt::transparent);
    const std::uint64_t mask = HatchMask(nStyle);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            if ((mask >> (y * kSide + x)) & 1) {
                tile.setPixelColor(x, y, color);
            }
        }
    }
    return QBrush(tile);
}
