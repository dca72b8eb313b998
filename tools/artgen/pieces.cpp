// The three piece sets: wood, stone and crystal. Each set is one strip of the fourteen pieces in
// piece-code order, each a disc seen a little from above, so that its edge shows its thickness, with
// the character carved (wood), inlaid (stone) or set inside the glass (crystal).

#include "artwork.h"
#include "base/resourceids.h"
#include "paint.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <cmath>

using namespace paint;

namespace {

constexpr int kCell = 256;  // the strip's height; a piece is drawn at most this big on a 4K screen

// The characters of the pieces, rook to general: red's and black's.
const char* const kRed[7] = {"俥", "傌", "炮", "兵", "相", "仕", "帥"};
const char* const kBlack[7] = {"車", "馬", "砲", "卒", "象", "士", "將"};

const QColor kCinnabar(176, 28, 24);
const QColor kInk(28, 24, 22);

enum class Material { Wood, Stone, Crystal };

// The geometry of a piece inside its cell: the face, and the edge below it that gives the thickness.
struct Disc {
    QPointF centre{kCell / 2.0, kCell / 2.0 - 6};
    double radius = kCell * 0.43;
    double thickness = kCell * 0.055;
};

QPainterPath Circle(const QPointF& c, double r) {
    QPainterPath path;
    path.addEllipse(c, r, r);
    return path;
}

// The face texture of a material, one colour a pixel, before the light falls on it.
QImage FaceTexture(Material material, bool red, std::uint32_t seed) {
    const PeriodicNoise noise(8, 8, seed);
    const PeriodicNoise fine(32, 32, seed + 7);
    switch (material) {
        case Material::Wood: {
            // Boxwood: pale honey with soft growth rings that wander.
            const QColor light(224, 176, 110), dark(178, 122, 62);
            return Shade(kCell, kCell, [&](int x, int y) {
                const double u = x / static_cast<double>(kCell), v = y / static_cast<double>(kCell);
                const double warp = noise.Fractal(u * 2, v * 2, 3) * 2.2;
                const double ring = std::sin((u * 9 + warp) * 3.14159 * 2) * 0.5 + 0.5;
                const double fibre = fine.Fractal(u * 1.5, v * 24, 2);
                return Mix(light, dark, ring * 0.45 + fibre * 0.35 - 0.05);
            });
        }
        case Material::Stone: {
            // Polished marble: warm white with grey veins.
            const QColor base(228, 226, 218), vein(160, 158, 156);
            return Shade(kCell, kCell, [&](int x, int y) {
                const double u = x / static_cast<double>(kCell), v = y / static_cast<double>(kCell);
                const double t = noise.Fractal(u * 3, v * 3, 5);
                const double veins = std::pow(std::fabs(std::sin((u * 3 + v * 2 + t * 4) * 3.14159)), 14);
                const double cloud = fine.Fractal(u * 4, v * 4, 3);
                return Mix(Mix(base, QColor(206, 204, 198), cloud), vein, veins * 0.45);
            });
        }
        case Material::Crystal: {
            // Clear glass, tinted faintly by the side it belongs to.
            const QColor tint = red ? QColor(250, 196, 196, 120) : QColor(186, 210, 244, 120);
            return Shade(kCell, kCell, [&](int x, int y) {
                const double t = noise.Fractal(x / 64.0, y / 64.0, 3);
                return Mix(tint, QColor(255, 255, 255, 150), t * 0.4);
            });
        }
    }
    return {};
}

QImage DrawPiece(Material material, bool red, int kind) {
    QImage image(kCell, kCell, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const Disc disc;
    const QPointF c = disc.centre;
    const double r = disc.radius;
    const QPainterPath face = Circle(c, r);
    const QPainterPath edge = Circle(c + QPointF(0, disc.thickness), r);

    // 1. A soft shadow on the board under the piece.
    const QImage shadow = SoftShadow(image.size(), Circle(c + QPointF(4, disc.thickness + 8), r * 0.98),
                                     QColor(0, 0, 0, material == Material::Crystal ? 70 : 120), 16);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.drawImage(0, 0, shadow);

    // The glass is drawn as seen over a pale ground, so that the piece is opaque like the others:
    // what lies under it on the board never shows through, only the transparency setting lets it.
    if (material == Material::Crystal) {
        QLinearGradient ground(0, c.y() - r, 0, c.y() + r + disc.thickness);
        ground.setColorAt(0, QColor(250, 251, 253));
        ground.setColorAt(1, red ? QColor(232, 212, 212) : QColor(208, 218, 234));
        p.fillPath(face.united(edge), ground);
    }

    // 2. The edge: the side of the disc, darker than the face.
    const QColor sideDark = material == Material::Wood ? QColor(104, 62, 28)
                            : material == Material::Stone
                                ? QColor(128, 126, 122)
                                : (red ? QColor(190, 120, 120, 200) : QColor(110, 130, 170, 200));
    const QColor sideLight = material == Material::Wood ? QColor(176, 122, 64)
                             : material == Material::Stone
                                 ? QColor(184, 182, 176)
                                 : (red ? QColor(240, 190, 190, 200) : QColor(180, 200, 232, 200));
    QLinearGradient side(c.x() - r, 0, c.x() + r, 0);
    side.setColorAt(0, sideDark);
    side.setColorAt(0.35, sideLight);
    side.setColorAt(1, sideDark);
    p.fillPath(edge.united(QPainterPath()), side);

    // 3. The face, textured.
    p.save();
    p.setClipPath(face);
    p.drawImage(0, 0, FaceTexture(material, red, static_cast<std::uint32_t>(kind * 13 + (red ? 1 : 50))));
    p.restore();

    // 4. Light from the upper left: a broad highlight and a darker lower rim.
    QRadialGradient light(c + QPointF(-r * 0.35, -r * 0.45), r * 1.5);
    if (material == Material::Crystal) {
        light.setColorAt(0, QColor(255, 255, 255, 150));
        light.setColorAt(0.45, QColor(255, 255, 255, 20));
        light.setColorAt(1, red ? QColor(150, 20, 20, 90) : QColor(20, 40, 110, 90));
    } else {
        light.setColorAt(0, QColor(255, 255, 255, 90));
        light.setColorAt(0.5, QColor(255, 255, 255, 0));
        light.setColorAt(1, QColor(0, 0, 0, 90));
    }
    p.fillPath(face, light);

    // 5. A bevel round the face: a lit upper rim and a shaded lower one.
    QLinearGradient bevel(c.x() - r, c.y() - r, c.x() + r, c.y() + r);
    bevel.setColorAt(0, QColor(255, 255, 255, material == Material::Crystal ? 230 : 150));
    bevel.setColorAt(0.5, QColor(255, 255, 255, 0));
    bevel.setColorAt(1, QColor(0, 0, 0, material == Material::Crystal ? 60 : 110));
    p.setPen(QPen(QBrush(bevel), r * 0.06));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r * 0.97, r * 0.97);

    // 6. The ring that frames the character, in the side's colour.
    const QColor ink = red ? kCinnabar : kInk;
    const QColor inkSoft = red ? QColor(200, 60, 50) : QColor(70, 70, 80);
    p.setPen(QPen(material == Material::Crystal ? inkSoft : ink, r * 0.035));
    p.drawEllipse(c, r * 0.80, r * 0.80);

    // 7. The character: carved into wood, inlaid into stone, floating inside the glass.
    const QPainterPath glyph = GlyphPath(QString::fromUtf8(red ? kRed[kind] : kBlack[kind]), r * 1.12).translated(c);
    switch (material) {
        case Material::Wood:
            // A cut into the wood: its upper-left wall in shadow, its lower-right wall catching the light.
            p.fillPath(glyph.translated(-1.5, -1.5), QColor(60, 30, 10, 160));
            p.fillPath(glyph.translated(1.5, 1.5), QColor(255, 236, 200, 170));
            p.fillPath(glyph, ink);
            break;
        case Material::Stone: {
            p.fillPath(glyph.translated(1.2, 1.6), QColor(255, 255, 255, 200));
            QLinearGradient lacquer(c.x(), c.y() - r, c.x(), c.y() + r);
            lacquer.setColorAt(0, ink.lighter(130));
            lacquer.setColorAt(1, ink.darker(120));
            p.fillPath(glyph, lacquer);
            break;
        }
        case Material::Crystal: {
            // A soft glow round the character, then the character, then the glass's surface sheen over it.
            p.drawImage(0, 0,
                        SoftShadow(image.size(), glyph, red ? QColor(255, 80, 60, 150) : QColor(60, 90, 200, 140), 10));
            p.fillPath(glyph, red ? QColor(196, 24, 30) : QColor(22, 34, 80));
            QPainterPath sheen;
            sheen.addEllipse(QRectF(c.x() - r * 0.78, c.y() - r * 0.92, r * 1.3, r * 0.8));
            QLinearGradient gloss(0, c.y() - r, 0, c.y() - r * 0.1);
            gloss.setColorAt(0, QColor(255, 255, 255, 150));
            gloss.setColorAt(1, QColor(255, 255, 255, 0));
            p.fillPath(sheen.intersected(face), gloss);
            // Light gathered by the glass at the far side from the light, and a sharp glint near it.
            QPainterPath caustic = face.subtracted(Circle(c + QPointF(-r * 0.12, -r * 0.14), r * 0.92));
            QRadialGradient gather(c + QPointF(r * 0.5, r * 0.6), r * 0.7);
            gather.setColorAt(0, QColor(255, 255, 255, 200));
            gather.setColorAt(1, QColor(255, 255, 255, 0));
            p.fillPath(caustic, gather);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 255, 255, 235));
            p.save();
            p.translate(c + QPointF(-r * 0.48, -r * 0.55));
            p.rotate(-40);
            p.drawEllipse(QPointF(0, 0), r * 0.16, r * 0.06);
            p.restore();
            break;
        }
    }
    p.end();
    return image;
}

QImage DrawStrip(Material material) {
    QImage strip(kCell * 14, kCell, QImage::Format_ARGB32_Premultiplied);
    strip.fill(Qt::transparent);
    QPainter p(&strip);
    for (int code = 0; code < 14; ++code)
        p.drawImage(code * kCell, 0, DrawPiece(material, code < 7, code % 7));
    p.end();
    return strip;
}

}  // namespace

void AddPieces(ArtworkList& list) {
    list.Raster(Shelf::Bitmap, IDB_PIECES_WOOD, [] { return DrawStrip(Material::Wood); });
    list.Raster(Shelf::Bitmap, IDB_PIECES_STONE, [] { return DrawStrip(Material::Stone); });
    list.Raster(Shelf::Bitmap, IDB_PIECES_CRYSTAL, [] { return DrawStrip(Material::Crystal); });
}
