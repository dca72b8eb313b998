// The smaller pictures of the board and the panes: the marks of a selection, a last move and a legal
// target; the twelve river pictures (six styles, upright and turned); the three frames; the
// backgrounds of the players pane and its clocks; the side pictures; and the two donation placeholders.

#include "artwork.h"
#include "base/resourceids.h"
#include "paint.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QTransform>

#include <cmath>

using namespace paint;

namespace {

constexpr double kPi = 3.14159265358979;

QImage Blank(int w, int h) {
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// --- Marks -----------------------------------------------------------------------------------------

// Four corner brackets round a square: a dark outline under a bright stroke, so that the mark reads on
// every board and over pieces of either side.
QImage BoxMark() {
    const int s = 128;
    QImage image = Blank(s, s);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath corners;
    const double m = 6, l = 34;
    for (const QPointF& c : {QPointF(m, m), QPointF(s - m, m), QPointF(m, s - m), QPointF(s - m, s - m)}) {
        const double dx = c.x() < s / 2 ? 1 : -1, dy = c.y() < s / 2 ? 1 : -1;
        corners.moveTo(c + QPointF(dx * l, 0));
        corners.lineTo(c);
        corners.lineTo(c + QPointF(0, dy * l));
    }
    p.strokePath(corners, QPen(QColor(20, 30, 40, 200), 14, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.strokePath(corners, QPen(QColor(80, 220, 255), 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.end();
    return image;
}

// A soft dot with a ring, where the selected piece may go.
QImage TargetMark() {
    const int s = 128;
    QImage image = Blank(s, s);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(s / 2.0, s / 2.0);
    QRadialGradient glow(c, s * 0.26);
    glow.setColorAt(0, QColor(60, 200, 120, 230));
    glow.setColorAt(0.55, QColor(40, 170, 100, 200));
    glow.setColorAt(1, QColor(40, 170, 100, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(c, s * 0.26, s * 0.26);
    p.setPen(QPen(QColor(255, 255, 255, 220), 3));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, s * 0.12, s * 0.12);
    p.end();
    return image;
}

// --- River pictures --------------------------------------------------------------------------------

constexpr int kRiverW = 1600;
constexpr int kRiverH = 200;

// The two halves of the river's name, each centred over its half of the band.
void RiverWords(QPainter& p, const QColor& ink, double height, bool seal) {
    const char* const words[4] = {"楚", "河", "漢", "界"};
    const double centres[4] = {0.17, 0.31, 0.69, 0.83};
    for (int i = 0; i < 4; ++i) {
        const QPointF at(centres[i] * kRiverW, kRiverH / 2.0);
        const QPainterPath glyph = GlyphPath(QString::fromUtf8(words[i]), height).translated(at);
        if (seal) {
            // Each character cut white out of a cinnabar seal.
            const double side = height * 1.28;
            QPainterPath square;
            square.addRoundedRect(QRectF(at.x() - side / 2, at.y() - side / 2, side, side), side * 0.08, side * 0.08);
            p.fillPath(square.subtracted(glyph), QColor(178, 32, 28, 235));
        } else {
            p.fillPath(glyph.translated(2, 3), QColor(0, 0, 0, 50));
            p.fillPath(glyph, ink);
        }
    }
}

// A band of water that fades out at its upper and lower edges.
void Water(QPainter& p, const QColor& deep, const QColor& light, std::uint32_t seed, bool night) {
    const PeriodicNoise ripple(8, 2, seed);
    QImage water = Shade(kRiverW, kRiverH, [&](int x, int y) {
        const double u = static_cast<double>(x) / kRiverW, v = static_cast<double>(y) / kRiverH;
        const double n = ripple.Fractal(u * 8, v * 2, 4);
        const double waves = 0.5 + 0.5 * std::sin(u * 2 * kPi * 22 + n * 9 + v * 5);
        QColor c = Mix(deep, light, waves * 0.45 + n * 0.4);
        const double edge = Smooth(0.0, 0.22, v) * Smooth(1.0, 0.78, v);
        c.setAlphaF(static_cast<float>(edge * (night ? 0.92 : 0.82)));
        return c;
    });
    p.drawImage(0, 0, water);
    // Glints on the water.
    std::uint32_t state = seed;
    for (int i = 0; i < 70; ++i) {
        state = state * 1664525u + 1013904223u;
        const double x = (state >> 8) % kRiverW;
        state = state * 1664525u + 1013904223u;
        const double y = kRiverH * 0.28 + ((state >> 8) % static_cast<unsigned>(kRiverH * 0.44));
        const double len = 10 + (state >> 20) % 28;
        p.setPen(QPen(QColor(255, 255, 255, night ? 150 : 110), 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x, y), QPointF(x + len, y));
    }
}

// Scrolled clouds at both ends of the band, in thin lines.
void CloudScrolls(QPainter& p, const QColor& ink) {
    for (const double x : {0.5 * kRiverW, 0.05 * kRiverW, 0.95 * kRiverW}) {
        QPainterPath cloud;
        const double r = kRiverH * 0.16;
        const QPointF c(x, kRiverH / 2.0);
        cloud.addEllipse(c + QPointF(-r * 1.2, 0), r, r);
        cloud.addEllipse(c + QPointF(r * 1.2, 0), r, r);
        cloud.addEllipse(c + QPointF(0, -r * 0.6), r * 1.1, r * 1.1);
        p.strokePath(cloud.simplified(), QPen(ink, 4));
        // The tail of the cloud curls inwards.
        QPainterPath curl;
        curl.moveTo(c + QPointF(-r * 2.2, r * 0.9));
        curl.cubicTo(c + QPointF(-r * 0.5, r * 1.4), c + QPointF(r * 0.5, r * 1.4), c + QPointF(r * 2.2, r * 0.9));
        p.strokePath(curl, QPen(ink, 3, Qt::SolidLine, Qt::RoundCap));
    }
}

QImage River(int style) {
    QImage image = Blank(kRiverW, kRiverH);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double words = kRiverH * 0.62;
    switch (style) {
        case 0:  // brush characters in warm ink
            RiverWords(p, QColor(70, 40, 24), words, false);
            break;
        case 1:  // cinnabar seals
            RiverWords(p, QColor(), words * 0.82, true);
            break;
        case 2:  // characters between scrolled clouds
            CloudScrolls(p, QColor(120, 70, 40, 170));
            RiverWords(p, QColor(110, 40, 30), words * 0.9, false);
            break;
        case 3:  // a clear blue river by day
            Water(p, QColor(40, 110, 160), QColor(150, 210, 235), 91, false);
            RiverWords(p, QColor(255, 255, 255, 235), words * 0.8, false);
            break;
        case 4:  // a green river among reeds
            Water(p, QColor(40, 110, 96), QColor(150, 200, 170), 92, false);
            for (int i = 0; i < 40; ++i) {
                const double x = (i * 397 % kRiverW), h = 24 + (i * 53 % 30);
                const double y = i % 2 ? kRiverH * 0.2 : kRiverH * 0.8;
                p.setPen(QPen(QColor(70, 96, 50, 170), 3, Qt::SolidLine, Qt::RoundCap));
                p.drawLine(QPointF(x, y), QPointF(x + 6, y + (i % 2 ? -h : h) * 0.6));
            }
            RiverWords(p, QColor(250, 250, 236, 235), words * 0.8, false);
            break;
        default:  // a river under the moon
            Water(p, QColor(16, 28, 62), QColor(60, 90, 150), 93, true);
            RiverWords(p, QColor(250, 226, 150, 240), words * 0.8, false);
            break;
    }
    p.end();
    return image;
}

// The move list's two side marks, red and black, side by side.
QImage SideMarks() {
    const int s = 64;
    QImage image = Blank(2 * s, s);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 2; ++i) {
        const QPointF c(i * s + s / 2.0, s / 2.0);
        QRadialGradient g(c + QPointF(-8, -10), s * 0.55);
        g.setColorAt(0, i == 0 ? QColor(240, 100, 84) : QColor(110, 110, 118));
        g.setColorAt(1, i == 0 ? QColor(160, 24, 20) : QColor(24, 24, 28));
        p.setPen(QPen(QColor(255, 255, 255, 220), 4));
        p.setBrush(g);
        p.drawEllipse(c, s * 0.36, s * 0.36);
    }
    p.end();
    return image;
}

QImage Turned(const QImage& image) {
    return image.transformed(QTransform().rotate(-90));
}

// --- Frames ----------------------------------------------------------------------------------------

constexpr int kFrameW = 1200;
constexpr int kFrameH = 1320;
constexpr int kFrameBorder = 64;

// A frame of four mitred sides drawn by a function of (position along the side, depth across it).
QImage Frame(const std::function<QColor(double along, double across, int side)>& material) {
    QImage image = Blank(kFrameW, kFrameH);
    for (int y = 0; y < kFrameH; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < kFrameW; ++x) {
            const int d[4] = {y, kFrameW - 1 - x, kFrameH - 1 - y, x};  // top, right, bottom, left
            int side = 0;
            for (int k = 1; k < 4; ++k)
                if (d[k] < d[side])
                    side = k;
            if (d[side] >= kFrameBorder)
                continue;
            const double along = (side % 2 == 0) ? x : y;
            const QColor c = material(along, d[side] / static_cast<double>(kFrameBorder), side);
            line[x] = qPremultiply(c.rgba());
        }
    }
    return image;
}

// A moulding: lit on its outer half from the upper left, darker towards the board.
double Moulding(double across, int side) {
    const double lit = (side == 0 || side == 3) ? 1.0 : 0.72;
    const double profile = 0.75 + 0.25 * std::sin(across * kPi);
    const double lip = across > 0.86 ? 0.6 : 1.0;
    return profile * lit * lip;
}

QImage WoodFrame() {
    const PeriodicNoise grain(8, 64, 101);
    return Frame([&](double along, double across, int side) {
        const double g = grain.Fractal(along / 160.0, across * 8 + side * 2, 3);
        QColor c = Mix(QColor(96, 44, 26), QColor(140, 70, 38), g);
        return Mix(QColor(30, 12, 6), c, Moulding(across, side));
    });
}

QImage BambooFrame() {
    return Frame([&](double along, double across, int side) {
        // Culms with a node every so often, rounded across.
        const double node = std::fmod(along, 180.0);
        const double atNode = Smooth(8, 0, std::fabs(node - 90));
        const double round = std::sin(across * kPi);
        QColor c = Mix(QColor(150, 150, 70), QColor(214, 196, 112), round);
        c = Mix(c, QColor(110, 100, 46), atNode * 0.8);
        return Mix(QColor(60, 56, 24), c, (side == 0 || side == 3) ? 1.0 : 0.8);
    });
}

QImage MetalFrame() {
    const PeriodicNoise brush(4, 400, 111);
    return Frame([&](double along, double across, int side) {
        const double b = brush.At(along / 40.0, across * 400);
        const double band = 0.5 + 0.5 * std::cos(across * kPi * 2);
        QColor c = Mix(QColor(96, 102, 110), QColor(222, 228, 234), band * 0.75 + b * 0.25);
        return Mix(QColor(34, 38, 44), c, Moulding(across, side));
    });
}

// --- Pane backgrounds, sides, donation --------------------------------------------------------------

QImage PaneBackground(const QColor& light, const QColor& dark, std::uint32_t seed) {
    const PeriodicNoise cloud(4, 6, seed);
    const PeriodicNoise fibre(16, 240, seed + 1);
    return Shade(480, 720, [&](int x, int y) {
        const double u = x / 480.0, v = y / 720.0;
        return Mix(light, dark, cloud.Fractal(u * 4, v * 6, 4) * 0.7 + fibre.At(u * 16, v * 240) * 0.15);
    });
}

QImage ClockPanel() {
    QImage image = Blank(320, 100);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient ivory(0, 0, 0, 100);
    ivory.setColorAt(0, QColor(252, 248, 236));
    ivory.setColorAt(1, QColor(230, 222, 200));
    p.setPen(QPen(QColor(184, 146, 74), 3));
    p.setBrush(ivory);
    p.drawRoundedRect(QRectF(2, 2, 316, 96), 14, 14);
    p.setPen(QPen(QColor(255, 255, 255, 200), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(7, 7, 306, 86), 10, 10);
    p.end();
    return image;
}

QImage SideBadge(bool red) {
    const int s = 128;
    QImage image = Blank(s, s);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(s / 2.0, s / 2.0);
    QRadialGradient face(c + QPointF(-18, -20), s * 0.6);
    face.setColorAt(0, red ? QColor(236, 84, 70) : QColor(96, 96, 104));
    face.setColorAt(1, red ? QColor(150, 20, 18) : QColor(20, 20, 24));
    p.setPen(QPen(QColor(240, 214, 150), 5));
    p.setBrush(face);
    p.drawEllipse(c, s * 0.44, s * 0.44);
    p.fillPath(GlyphPath(QString::fromUtf8(red ? "帥" : "將"), s * 0.5).translated(c), QColor(250, 240, 214));
    p.end();
    return image;
}

// A card that says plainly that it is a placeholder: soft stripes and words, nothing a scanner reads.
QImage DonationPlaceholder(int number) {
    const int s = 360;
    QImage image = Blank(s, s);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 238, 232));
    p.drawRoundedRect(QRectF(0, 0, s, s), 18, 18);
    p.setClipRect(QRectF(12, 12, s - 24, s - 24));
    p.setPen(QPen(QColor(222, 218, 208), 14));
    for (int i = -s; i < 2 * s; i += 40)
        p.drawLine(QPointF(i, 0), QPointF(i + s, s));
    p.setClipping(false);
    p.setPen(QPen(QColor(160, 156, 146), 4, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(12, 12, s - 24, s - 24), 12, 12);
    p.fillPath(TextPath(QString::fromUtf8("示例"), 70, "SC").translated(s / 2.0, s * 0.40), QColor(120, 116, 108));
    p.fillPath(
        TextPath(QStringLiteral("PLACEHOLDER %1").arg(number), 26, "SC", true, false).translated(s / 2.0, s * 0.64),
        QColor(120, 116, 108));
    p.end();
    return image;
}

}  // namespace

void AddDecorations(ArtworkList& list) {
    list.Raster(Shelf::Bitmap, IDB_MARK_BOX, BoxMark);
    list.Raster(Shelf::Bitmap, IDB_MANUAL_SIDE_MARKS, SideMarks);
    list.Raster(Shelf::Bitmap, IDB_MARK_TARGET, TargetMark);
    for (int style = 0; style < 6; ++style) {
        list.Raster(Shelf::Bitmap, IDB_RIVER_COMMON_0 + style, [style] { return River(style); });
        list.Raster(Shelf::Bitmap, IDB_RIVER_COMMON_0 + style + IDB_RIVER_SIDEWAYS_OFFSET,
                    [style] { return Turned(River(style)); });
    }
    list.Raster(Shelf::Bitmap, IDB_FRAME_WOOD, WoodFrame);
    list.Raster(Shelf::Bitmap, IDB_FRAME_BAMBOO, BambooFrame);
    list.Raster(Shelf::Bitmap, IDB_FRAME_METAL, MetalFrame);
    list.Raster(Shelf::Bitmap, IDB_PLAYER_BACKGND_1,
                [] { return PaneBackground(QColor(246, 238, 220), QColor(226, 212, 184), 121); });
    list.Raster(Shelf::Bitmap, IDB_PLAYER_BACKGND_2,
                [] { return PaneBackground(QColor(226, 238, 230), QColor(190, 212, 200), 122); });
    list.Raster(Shelf::Bitmap, IDB_PLAYER_BACKGND_3,
                [] { return PaneBackground(QColor(232, 232, 242), QColor(200, 200, 220), 123); });
    list.Raster(Shelf::Bitmap, IDB_PLAYER_CLOCK_BACKGND, ClockPanel);
    list.Raster(Shelf::Bitmap, IDB_SIDE_RED, [] { return SideBadge(true); });
    list.Raster(Shelf::Bitmap, IDB_SIDE_BLACK, [] { return SideBadge(false); });
    list.Raster(Shelf::Bitmap, IDB_DONATE_CODE_1, [] { return DonationPlaceholder(1); });
    list.Raster(Shelf::Bitmap, IDB_DONATE_CODE_2, [] { return DonationPlaceholder(2); });
}
