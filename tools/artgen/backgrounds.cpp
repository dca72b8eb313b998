// The four backgrounds behind the board. Each is a tile that repeats without a seam: every texture is
// periodic noise, and every drawn figure that crosses an edge is drawn again on the far side.
//   万里长城  ink-wash ridges with the wall and its towers along the nearest one, in mist
//   锦绣中华  crimson brocade with a golden lattice and flowers
//   书香门第  rice paper with bamboo in pale ink
//   清明上河图 old silk with rolling waves

#include "artwork.h"
#include "base/resourceids.h"
#include "paint.h"

#include <QPainter>
#include <QRadialGradient>

#include <cmath>

using namespace paint;

namespace {

constexpr int kTile = 768;
constexpr double kPi = 3.14159265358979;

// Runs the drawing once for each copy of the tile that can reach into it, so that what leaves one
// edge comes back at the other.
void Wrapped(QPainter& p, const std::function<void()>& draw) {
    for (int dx : {-kTile, 0, kTile})
        for (int dy : {-kTile, 0, kTile}) {
            p.save();
            p.translate(dx, dy);
            draw();
            p.restore();
        }
}

QImage Paper(const QColor& light, const QColor& dark, std::uint32_t seed) {
    const PeriodicNoise cloud(6, 6, seed);
    const PeriodicNoise fibre(24, 192, seed + 1);
    const PeriodicNoise fleck(384, 384, seed + 2);
    return Shade(kTile, kTile, [&](int x, int y) {
        const double u = static_cast<double>(x) / kTile, v = static_cast<double>(y) / kTile;
        const double c = cloud.Fractal(u * 6, v * 6, 4);
        const double f = fibre.Fractal(u * 24, v * 192, 2);
        const double k = fleck.At(u * 384, v * 384);
        QColor col = Mix(light, dark, c * 0.55 + f * 0.25);
        return Mix(col, dark.darker(140), Smooth(0.86, 0.98, k) * 0.3);
    });
}

// --- 万里长城 --------------------------------------------------------------------------------------

double Ridge(const PeriodicNoise& noise, double u, double base, double amplitude) {
    return base - amplitude * (noise.Fractal(u * 3, 0.5, 5) - 0.5) * 2;
}

QImage GreatWall() {
    QImage image = Paper(QColor(238, 228, 206), QColor(216, 200, 170), 31);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // A low sun behind the far hills, and two birds crossing the sky.
    QRadialGradient sun(QPointF(kTile * 0.70, kTile * 0.30), kTile * 0.09);
    sun.setColorAt(0, QColor(214, 84, 60, 190));
    sun.setColorAt(0.8, QColor(214, 84, 60, 150));
    sun.setColorAt(1, QColor(214, 84, 60, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sun);
    p.drawEllipse(QPointF(kTile * 0.70, kTile * 0.30), kTile * 0.09, kTile * 0.09);
    for (const QPointF& bird : {QPointF(kTile * 0.28, kTile * 0.16), QPointF(kTile * 0.33, kTile * 0.19)}) {
        QPainterPath wings;
        wings.moveTo(bird + QPointF(-12, -3));
        wings.quadTo(bird + QPointF(-5, -7), bird);
        wings.quadTo(bird + QPointF(5, -7), bird + QPointF(12, -3));
        p.strokePath(wings, QPen(QColor(60, 62, 66, 170), 2.2, Qt::SolidLine, Qt::RoundCap));
    }

    // Three ridges, far to near, each fading into mist below it.
    struct Layer {
        double base, amplitude;
        QColor ink;
        std::uint32_t seed;
    };
    const Layer layers[] = {{0.40, 0.10, QColor(150, 160, 168), 41},
                            {0.52, 0.09, QColor(104, 116, 122), 42},
                            {0.64, 0.08, QColor(62, 70, 74), 43}};
    std::vector<QPointF> nearRidge;
    for (const Layer& layer : layers) {
        const PeriodicNoise noise(3, 1, layer.seed);
        QPainterPath hill;
        hill.moveTo(0, kTile);
        std::vector<QPointF> ridge;
        for (int x = 0; x <= kTile; x += 2) {
            const QPointF point(x, Ridge(noise, static_cast<double>(x) / kTile, layer.base, layer.amplitude) * kTile);
            ridge.push_back(point);
            hill.lineTo(point);
        }
        hill.lineTo(kTile, kTile);
        hill.closeSubpath();
        const double top = (layer.base - layer.amplitude) * kTile;
        QLinearGradient mist(0, top, 0, top + kTile * 0.32);
        mist.setColorAt(0, layer.ink);
        QColor clear = layer.ink;
        clear.setAlpha(0);
        mist.setColorAt(1, clear);
        p.fillPath(hill, mist);
        nearRidge = ridge;
    }

    // The wall along the nearest ridge: a band with merlons on top and a watchtower now and then.
    const QColor wall(70, 60, 52), lit(128, 112, 96);
    QPainterPath band, merlons;
    const double thickness = kTile * 0.022;
    for (std::size_t i = 0; i + 1 < nearRidge.size(); ++i) {
        const QPointF a = nearRidge[i] + QPointF(0, kTile * 0.006), b = nearRidge[i + 1] + QPointF(0, kTile * 0.006);
        QPolygonF quad({a, b, b + QPointF(0, thickness), a + QPointF(0, thickness)});
        band.addPolygon(quad);
        if (i % 5 == 0)
            merlons.addRect(QRectF(a.x(), a.y() - thickness * 0.45, 5, thickness * 0.5));
    }
    p.fillPath(band.simplified(), wall);
    p.fillPath(merlons, wall);
    for (const double at : {0.10, 0.38, 0.52, 0.86}) {
        const QPointF base = nearRidge[static_cast<std::size_t>(at * (nearRidge.size() - 1))];
        const double w = kTile * 0.045, h = kTile * 0.05;
        QRectF tower(base.x() - w / 2, base.y() - h + thickness * 0.4, w, h);
        p.fillRect(tower, wall);
        p.fillRect(QRectF(tower.left() + w * 0.38, tower.top() + h * 0.35, w * 0.24, h * 0.3), lit);
        QPainterPath roof;
        roof.moveTo(tower.left() - w * 0.25, tower.top());
        roof.quadTo(base.x(), tower.top() - h * 0.55, tower.right() + w * 0.25, tower.top());
        roof.closeSubpath();
        p.fillPath(roof, QColor(52, 44, 40));
    }

    p.end();
    return image;
}

// --- 锦绣中华 --------------------------------------------------------------------------------------

QImage Brocade() {
    const PeriodicNoise weave(384, 384, 51);
    const PeriodicNoise sheen(4, 4, 52);
    QImage image = Shade(kTile, kTile, [&](int x, int y) {
        const double u = static_cast<double>(x) / kTile, v = static_cast<double>(y) / kTile;
        // Silk: a fine crossing weave and a slow sheen.
        const double thread = 0.5 + 0.25 * (std::sin(x * kPi * 0.9) + std::sin(y * kPi * 0.9));
        const double s = sheen.Fractal(u * 4, v * 4, 3);
        QColor c = Mix(QColor(122, 16, 22), QColor(168, 30, 34), s * 0.8 + thread * 0.15);
        return Mix(c, QColor(90, 8, 14), weave.At(u * 384, v * 384) * 0.15);
    });
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double cell = kTile / 4.0;
    const QColor gold(222, 178, 84), goldDeep(176, 128, 48);

    // The lattice: a ring on every crossing, joined by double lines.
    QPen line(goldDeep, 3);
    p.setPen(line);
    for (int i = 0; i <= 4; ++i) {
        p.drawLine(QPointF(0, i * cell), QPointF(kTile, i * cell));
        p.drawLine(QPointF(i * cell, 0), QPointF(i * cell, kTile));
    }
    p.setPen(QPen(gold, 1.5));
    for (int i = 0; i <= 4; ++i) {
        p.drawLine(QPointF(0, i * cell + 6), QPointF(kTile, i * cell + 6));
        p.drawLine(QPointF(i * cell + 6, 0), QPointF(i * cell + 6, kTile));
    }
    Wrapped(p, [&] {
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j) {
                const QPointF corner(i * cell + 3, j * cell + 3);
                p.setPen(QPen(gold, 3));
                p.setBrush(QColor(140, 20, 26));
                p.drawEllipse(corner, cell * 0.11, cell * 0.11);
                p.setBrush(gold);
                p.setPen(Qt::NoPen);
                p.drawEllipse(corner, cell * 0.04, cell * 0.04);

                // A flower of eight petals in the middle of each cell, turned on every other cell.
                const QPointF centre(i * cell + cell / 2 + 3, j * cell + cell / 2 + 3);
                p.save();
                p.translate(centre);
                p.rotate((i + j) % 2 ? 22.5 : 0);
                for (int k = 0; k < 8; ++k) {
                    p.rotate(45);
                    QPainterPath petal;
                    petal.moveTo(0, 0);
                    petal.cubicTo(cell * 0.08, -cell * 0.06, cell * 0.16, -cell * 0.22, 0, -cell * 0.3);
                    petal.cubicTo(-cell * 0.16, -cell * 0.22, -cell * 0.08, -cell * 0.06, 0, 0);
                    QLinearGradient g(0, 0, 0, -cell * 0.3);
                    g.setColorAt(0, goldDeep);
                    g.setColorAt(1, gold);
                    p.fillPath(petal, g);
                }
                // An inner ring of smaller, paler petals between the outer ones.
                p.rotate(22.5);
                for (int k = 0; k < 8; ++k) {
                    p.rotate(45);
                    QPainterPath petal;
                    petal.moveTo(0, 0);
                    petal.cubicTo(cell * 0.05, -cell * 0.04, cell * 0.08, -cell * 0.12, 0, -cell * 0.17);
                    petal.cubicTo(-cell * 0.08, -cell * 0.12, -cell * 0.05, -cell * 0.04, 0, 0);
                    p.fillPath(petal, QColor(246, 214, 130));
                    p.strokePath(petal, QPen(goldDeep, 1.2));
                }
                p.setBrush(QColor(150, 22, 28));
                p.setPen(QPen(gold, 2));
                p.drawEllipse(QPointF(0, 0), cell * 0.06, cell * 0.06);
                p.restore();
            }
    });
    p.end();
    return image;
}

// --- 书香门第 --------------------------------------------------------------------------------------

void Bamboo(QPainter& p, double x, double top, double height, double width, const QColor& ink, std::uint32_t seed) {
    const int joints = 5;
    const double segment = height / joints;
    for (int j = 0; j < joints; ++j) {
        const double y = top + j * segment;
        QLinearGradient g(x - width / 2, 0, x + width / 2, 0);
        QColor edge = ink, centre = ink;
        edge.setAlpha(ink.alpha());
        centre.setAlpha(ink.alpha() / 3);
        g.setColorAt(0, edge);
        g.setColorAt(0.5, centre);
        g.setColorAt(1, edge);
        p.fillRect(QRectF(x - width / 2, y + 3, width, segment - 6), g);
        p.setPen(QPen(ink, 3));
        p.drawLine(QPointF(x - width * 0.62, y), QPointF(x + width * 0.62, y));
    }
    // Leaves in small sprays from some joints.
    std::uint32_t state = seed;
    auto next = [&]() {
        state = state * 1664525u + 1013904223u;
        return static_cast<double>(state >> 8) / 16777216.0;
    };
    for (int j = 1; j < joints; j += 2) {
        const QPointF from(x, top + j * segment);
        for (int k = 0; k < 3; ++k) {
            const double angle = (next() < 0.5 ? -1 : 1) * (25 + next() * 40);
            const double length = width * (3.5 + next() * 2.5);
            p.save();
            p.translate(from);
            p.rotate(angle + 90);
            QPainterPath leaf;
            leaf.moveTo(0, 0);
            leaf.quadTo(length * 0.45, -width * 0.55, length, 0);
            leaf.quadTo(length * 0.45, width * 0.45, 0, 0);
            p.fillPath(leaf, ink);
            p.restore();
        }
    }
}

QImage Scholar() {
    QImage image = Paper(QColor(242, 234, 214), QColor(222, 208, 178), 61);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    Wrapped(p, [&] {
        Bamboo(p, kTile * 0.18, -kTile * 0.1, kTile * 1.2, kTile * 0.035, QColor(70, 86, 70, 46), 1);
        Bamboo(p, kTile * 0.31, kTile * 0.2, kTile * 0.9, kTile * 0.025, QColor(70, 86, 70, 34), 2);
        Bamboo(p, kTile * 0.70, kTile * 0.05, kTile * 1.0, kTile * 0.03, QColor(70, 86, 70, 40), 3);
    });
    p.end();
    return image;
}

// --- 清明上河图 ------------------------------------------------------------------------------------

QImage Riverside() {
    const PeriodicNoise age(5, 5, 71);
    const PeriodicNoise weave(256, 256, 72);
    QImage image = Shade(kTile, kTile, [&](int x, int y) {
        const double u = static_cast<double>(x) / kTile, v = static_cast<double>(y) / kTile;
        const double a = age.Fractal(u * 5, v * 5, 5);
        const double w = weave.At(u * 256, v * 256);
        QColor c = Mix(QColor(222, 204, 164), QColor(190, 164, 118), a * 0.9);
        return Mix(c, QColor(160, 134, 92), w * 0.12);
    });
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Rolling waves: rows of overlapping fans of arcs, each row shifted by half a fan.
    const double radius = kTile / 8.0;
    const QColor line(92, 118, 112, 48);
    Wrapped(p, [&] {
        for (int row = 0; row < 9; ++row) {
            const double y = row * radius / 2 * 1.0;
            const double shift = (row % 2) ? radius : 0;
            for (int col = -1; col < 5; ++col) {
                const QPointF centre(col * radius * 2 + shift, y * 2);
                for (int ring = 0; ring < 3; ++ring) {
                    const double r = radius * (1.0 - ring * 0.28);
                    QPainterPath arc;
                    arc.moveTo(centre + QPointF(-r, 0));
                    arc.arcTo(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), 180, -180);
                    if (ring == 0)
                        p.fillPath(arc, QColor(222, 204, 164, 150));
                    p.strokePath(arc, QPen(line, 2.2));
                }
            }
        }
    });
    // Boats of the river's trade among the waves, in faded ink.
    const QColor ink(88, 70, 52, 150);
    auto boat = [&](const QPointF& at, double size, bool sail) {
        // The hull, its ends turned up.
        QPainterPath hull;
        hull.moveTo(at + QPointF(-size, -size * 0.22));
        hull.quadTo(at + QPointF(-size * 0.2, size * 0.3), at + QPointF(size, -size * 0.28));
        hull.quadTo(at + QPointF(size * 0.1, size * 0.05), at + QPointF(-size, -size * 0.22));
        p.fillPath(hull, ink);
        // A cabin of matting with its arched roof.
        QPainterPath cabin;
        cabin.moveTo(at + QPointF(-size * 0.45, -size * 0.05));
        cabin.lineTo(at + QPointF(-size * 0.45, -size * 0.3));
        cabin.quadTo(at + QPointF(-size * 0.05, -size * 0.52), at + QPointF(size * 0.35, -size * 0.3));
        cabin.lineTo(at + QPointF(size * 0.35, -size * 0.08));
        cabin.closeSubpath();
        p.fillPath(cabin, ink);
        if (sail) {
            // A mast and a batten sail.
            p.setPen(QPen(ink, size * 0.05));
            p.drawLine(at + QPointF(size * 0.55, -size * 0.15), at + QPointF(size * 0.55, -size * 1.5));
            QPolygonF cloth({at + QPointF(size * 0.6, -size * 1.45), at + QPointF(size * 1.15, -size * 1.25),
                             at + QPointF(size * 1.2, -size * 0.45), at + QPointF(size * 0.6, -size * 0.4)});
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(88, 70, 52, 90));
            p.drawPolygon(cloth);
            p.setPen(QPen(ink, size * 0.025));
            for (int k = 1; k < 4; ++k) {
                const double t = k / 4.0;
                p.drawLine(at + QPointF(size * 0.6, -size * (1.45 - t * 1.05)),
                           at + QPointF(size * (1.15 + t * 0.05), -size * (1.25 - t * 0.8)));
            }
        }
    };
    Wrapped(p, [&] {
        boat(QPointF(kTile * 0.22, kTile * 0.32), kTile * 0.08, true);
        boat(QPointF(kTile * 0.68, kTile * 0.58), kTile * 0.065, false);
        boat(QPointF(kTile * 0.44, kTile * 0.88), kTile * 0.07, true);
    });
    p.end();
    return image;
}

}  // namespace

void AddBackgrounds(ArtworkList& list) {
    list.Raster(Shelf::Bitmap, IDB_BACKGROUND_GREAT_WALL, GreatWall);
    list.Raster(Shelf::Bitmap, IDB_BACKGROUND_SPLENDOUR, Brocade);
    list.Raster(Shelf::Bitmap, IDB_BACKGROUND_SCHOLAR, Scholar);
    list.Raster(Shelf::Bitmap, IDB_BACKGROUND_RIVERSIDE, Riverside);
}
