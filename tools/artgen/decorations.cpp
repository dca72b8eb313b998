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

#include <algorithm>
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
        const double dx = c.x() < s / 2.0 ? 1 : -1, dy = c.y() < s / 2.0 ? 1 : -1;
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

// A band of water that fades out at its upper and lower edges: a calm body of colour crossed by long,
// gently bending ripples that catch the light.
void Water(QPainter& p, const QColor& deep, const QColor& light, std::uint32_t seed, bool night) {
    const PeriodicNoise body(6, 2, seed);
    const PeriodicNoise bend(10, 3, seed + 1);
    QImage water = Shade(kRiverW, kRiverH, [&](int x, int y) {
        const double u = static_cast<double>(x) / kRiverW, v = static_cast<double>(y) / kRiverH;
        const double n = body.Fractal(u * 6, v * 2, 3);
        const double b = bend.Fractal(u * 10, v * 3, 2);
        const double lines = std::sin((v * 9 + 0.35 * std::sin(u * 2 * kPi * 5 + b * 4)) * 2 * kPi);
        const double ripple = Smooth(0.82, 0.98, lines);
        QColor c = Mix(deep, light, 0.25 + n * 0.35 + (0.5 - std::fabs(v - 0.5)) * 0.3);
        c = Mix(c, QColor(255, 255, 255), ripple * (night ? 0.35 : 0.45));
        const double edge = Smooth(0.0, 0.2, v) * Smooth(1.0, 0.8, v);
        c.setAlphaF(static_cast<float>(edge * (night ? 0.92 : 0.85)));
        return c;
    });
    p.drawImage(0, 0, water);
    if (night) {
        // The moon's path on the water.
        for (int i = 0; i < 9; ++i) {
            const double y = kRiverH * (0.32 + i * 0.045), half = 70 - std::abs(i - 4) * 12;
            p.setPen(QPen(QColor(255, 236, 170, 150), 3, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(kRiverW * 0.5 - half, y), QPointF(kRiverW * 0.5 + half, y));
        }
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
        case 4:  // a green river with lotus leaves along its banks
            Water(p, QColor(40, 110, 96), QColor(150, 200, 170), 92, false);
            for (int i = 0; i < 14; ++i) {
                const double x = 60 + i * 113.0 + (i % 3) * 17, y = i % 2 ? kRiverH * 0.22 : kRiverH * 0.78;
                const double r = 16 + (i * 7 % 9);
                QPainterPath leaf;
                leaf.addEllipse(QPointF(x, y), r * 1.3, r * 0.7);
                QPainterPath notch;
                notch.moveTo(x, y);
                notch.lineTo(x + r * 1.4, y - r * 0.25);
                notch.lineTo(x + r * 1.4, y + r * 0.25);
                notch.closeSubpath();
                p.fillPath(leaf.subtracted(notch), QColor(70, 130, 64, 220));
                p.strokePath(leaf.subtracted(notch), QPen(QColor(40, 90, 40, 200), 1.5));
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

// A frame is drawn as four narrow strips round the board or an avatar, each filled with the picture:
// stretched whole round the board, tiled round an avatar. So a frame picture is an even square of its
// material with a narrow bevel at its edges: stretched, each strip shows the material with shaded edges;
// tiled, a strip shows the even bevel's shade all along, without bands.
constexpr int kFrameSize = 128;

QImage Frame(const std::function<QColor(double u, double v)>& material) {
    return Shade(kFrameSize, kFrameSize, [&](int x, int y) {
        const double u = (x + 0.5) / kFrameSize, v = (y + 0.5) / kFrameSize;
        const double edge = std::min({u, 1 - u, v, 1 - v});
        const double light = 0.62 + 0.38 * Smooth(0.0, 0.14, edge);
        QColor c = material(u, v);
        return QColor::fromRgbF(static_cast<float>(c.redF() * light), static_cast<float>(c.greenF() * light),
                                static_cast<float>(c.blueF() * light));
    });
}

QImage WoodFrame() {
    // Rosewood: deep red-brown with fine dark pores.
    const PeriodicNoise grain(4, 4, 101);
    const PeriodicNoise pores(48, 48, 102);
    return Frame([&](double u, double v) {
        const double g = grain.Fractal(u * 4, v * 4, 4);
        QColor c = Mix(QColor(118, 50, 28), QColor(156, 74, 40), g);
        return Mix(c, QColor(60, 22, 12), Smooth(0.7, 0.95, pores.At(u * 48, v * 48)) * 0.5);
    });
}

QImage BambooFrame() {
    // Polished bamboo: warm straw with faint long fibres and a few darker specks.
    const PeriodicNoise fibres(64, 64, 111);
    const PeriodicNoise specks(24, 24, 112);
    return Frame([&](double u, double v) {
        const double f = fibres.At(u * 64, v * 64);
        QColor c = Mix(QColor(206, 182, 96), QColor(228, 208, 128), f);
        return Mix(c, QColor(130, 110, 50), Smooth(0.85, 1.0, specks.At(u * 24, v * 24)) * 0.6);
    });
}

QImage MetalFrame() {
    // Brushed steel: cool grey with a fine grain that catches the light.
    const PeriodicNoise grain(96, 96, 121);
    const PeriodicNoise cloud(3, 3, 122);
    return Frame([&](double u, double v) {
        const double g = grain.At(u * 96, v * 96);
        return Mix(QColor(150, 156, 164), QColor(226, 230, 236), cloud.Fractal(u * 3, v * 3, 3) * 0.6 + g * 0.4);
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

// The clocks' boxes: black lacquer with a faint deep-red warmth, even enough to tile, dark enough for
// the bright clock figures.
QImage ClockPanel() {
    const PeriodicNoise cloud(4, 2, 131);
    const PeriodicNoise fine(64, 32, 132);
    return Shade(256, 128, [&](int x, int y) {
        const double u = x / 256.0, v = y / 128.0;
        const QColor c = Mix(QColor(18, 14, 14), QColor(46, 24, 22), cloud.Fractal(u * 4, v * 2, 3));
        return Mix(c, QColor(70, 60, 56), fine.At(u * 64, v * 32) * 0.12);
    });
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

// A card that stands where a payment code would: soft stripes, the four corner marks of a code to
// scan and a heart between them. It holds no words, so that it reads alike in every language, and
// nothing a scanner reads.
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

    // The corner marks, each an L of two strokes.
    const QColor ink(120, 116, 108);
    p.setPen(QPen(ink, 12, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const double near = 70, far = s - 70, arm = 46;
    for (const QPointF& corner : {QPointF(near, near), QPointF(far, near), QPointF(near, far), QPointF(far, far)}) {
        const double dx = corner.x() < s / 2.0 ? arm : -arm;
        const double dy = corner.y() < s / 2.0 ? arm : -arm;
        p.drawPolyline(QPolygonF({corner + QPointF(0, dy), corner, corner + QPointF(dx, 0)}));
    }
    // A heart, warm for the first card and cool for the second, so that the two are told apart.
    const QPointF c(s / 2.0, s / 2.0 + 8);
    const double r = 62;
    QPainterPath heart;
    heart.moveTo(c + QPointF(0, r * 0.95));
    heart.cubicTo(c + QPointF(-r * 1.5, -r * 0.05), c + QPointF(-r * 0.75, -r * 1.25), c + QPointF(0, -r * 0.45));
    heart.cubicTo(c + QPointF(r * 0.75, -r * 1.25), c + QPointF(r * 1.5, -r * 0.05), c + QPointF(0, r * 0.95));
    p.setPen(Qt::NoPen);
    p.fillPath(heart, number == 1 ? QColor(196, 84, 70) : QColor(70, 120, 170));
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
