// The avatars (the engine's, the preset gentleman and lady) and the level pictures of res/head_photos/:
// flat portraits in the colours of the program, each figure told apart by its dress and a badge.

#include "artwork.h"
#include "base/resourceids.h"
#include "paint.h"

#include <QPainter>
#include <QRadialGradient>

using namespace paint;

namespace {

constexpr int kSize = 256;

struct Figure {
    QColor backdrop;
    QColor robe;
    QColor hair;
    bool longHair = false;
    bool beard = false;
    bool hat = false;
    QColor hatColour;
};

// Head and shoulders on a round backdrop.
QImage Portrait(const Figure& f, const QString& badge, const QColor& badgeColour) {
    QImage image(kSize, kSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(kSize / 2.0, kSize / 2.0);
    QRadialGradient back(c + QPointF(-30, -40), kSize * 0.8);
    back.setColorAt(0, f.backdrop.lighter(125));
    back.setColorAt(1, f.backdrop.darker(115));
    p.setPen(Qt::NoPen);
    p.setBrush(back);
    p.drawRoundedRect(QRectF(0, 0, kSize, kSize), 28, 28);
    p.setClipRect(QRectF(0, 0, kSize, kSize));

    const QColor skin(240, 206, 170), skinShade(214, 170, 132);
    // Long hair falls behind the shoulders.
    if (f.longHair) {
        p.setBrush(f.hair);
        p.drawRoundedRect(QRectF(72, 64, 112, 128), 48, 48);
    }
    // Shoulders in a robe with a crossed collar.
    QPainterPath robe;
    robe.moveTo(28, kSize);
    robe.cubicTo(36, 190, 80, 172, 128, 170);
    robe.cubicTo(176, 172, 220, 190, 228, kSize);
    robe.closeSubpath();
    p.fillPath(robe, f.robe);
    QPainterPath collar;
    collar.moveTo(104, 172);
    collar.lineTo(128, 222);
    collar.lineTo(152, 172);
    p.strokePath(collar, QPen(f.robe.lighter(150), 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.fillRect(QRectF(116, 146, 24, 28), skinShade);
    // The face.
    p.setBrush(skin);
    p.drawEllipse(QPointF(128, 110), 44, 52);
    // Hair on top.
    QPainterPath top;
    top.moveTo(82, 106);
    top.cubicTo(80, 50, 176, 50, 174, 106);
    top.cubicTo(160, 80, 110, 74, 82, 106);
    p.fillPath(top, f.hair);
    if (f.hat) {
        QPainterPath hat;
        hat.addRoundedRect(QRectF(84, 50, 88, 26), 8, 8);
        hat.addEllipse(QPointF(128, 50), 20, 14);
        p.fillPath(hat.simplified(), f.hatColour);
    }
    // Eyes, brows, mouth.
    p.setBrush(QColor(40, 30, 28));
    p.drawEllipse(QPointF(112, 112), 4.5, 5.5);
    p.drawEllipse(QPointF(144, 112), 4.5, 5.5);
    p.setPen(QPen(f.hair.darker(110), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(103, 99), QPointF(119, 97));
    p.drawLine(QPointF(137, 97), QPointF(153, 99));
    p.setPen(QPen(QColor(176, 84, 70), 3.5, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(116, 124, 24, 16), 200 * 16, 140 * 16);
    if (f.beard) {
        QPainterPath beard;
        beard.moveTo(106, 140);
        beard.cubicTo(112, 176, 144, 176, 150, 140);
        beard.cubicTo(140, 150, 116, 150, 106, 140);
        p.fillPath(beard, f.hair.lighter(f.hair.lightness() > 150 ? 100 : 160));
    }
    p.setPen(Qt::NoPen);
    // A round badge in the lower right corner.
    if (!badge.isEmpty()) {
        const QPointF at(kSize - 48, kSize - 48);
        p.setBrush(QColor(250, 242, 222));
        p.drawEllipse(at, 36, 36);
        p.setPen(QPen(badgeColour, 4));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(at, 30, 30);
        p.fillPath(GlyphPath(badge, 34).translated(at), badgeColour);
    }
    p.end();
    return image;
}

// The engine: a small lacquered machine with a general's piece for a face.
QImage EngineAvatar() {
    QImage image(kSize, kSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient back(0, 0, 0, kSize);
    back.setColorAt(0, QColor(46, 84, 98));
    back.setColorAt(1, QColor(22, 42, 52));
    p.setPen(Qt::NoPen);
    p.setBrush(back);
    p.drawRoundedRect(QRectF(0, 0, kSize, kSize), 28, 28);
    // A chip with pins.
    p.setBrush(QColor(214, 170, 90));
    for (int i = 0; i < 5; ++i) {
        const double at = 64 + i * 32;
        p.drawRoundedRect(QRectF(at - 6, 34, 12, 30), 3, 3);
        p.drawRoundedRect(QRectF(at - 6, kSize - 64, 12, 30), 3, 3);
        p.drawRoundedRect(QRectF(34, at - 6, 30, 12), 3, 3);
        p.drawRoundedRect(QRectF(kSize - 64, at - 6, 30, 12), 3, 3);
    }
    QLinearGradient body(0, 56, 0, 200);
    body.setColorAt(0, QColor(60, 64, 72));
    body.setColorAt(1, QColor(24, 26, 30));
    p.setBrush(body);
    p.drawRoundedRect(QRectF(56, 56, 144, 144), 18, 18);
    const QPointF c(128, 128);
    QRadialGradient disc(c + QPointF(-14, -16), 70);
    disc.setColorAt(0, QColor(236, 196, 130));
    disc.setColorAt(1, QColor(176, 124, 60));
    p.setBrush(disc);
    p.drawEllipse(c, 52, 52);
    p.setPen(QPen(QColor(170, 30, 24), 4));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 42, 42);
    p.fillPath(GlyphPath(QString::fromUtf8("帥"), 56).translated(c), QColor(170, 30, 24));
    p.end();
    return image;
}

struct Level {
    const char* jpg;    // the time-allotment dialog's picture
    const char* badge;  // one character of the level's name
    Figure figure;
};

const Level kLevels[] = {
    {"level_newbie.jpg",
     "新",
     {QColor(160, 200, 150), QColor(120, 170, 110), QColor(50, 40, 34), false, false, false, {}}},
    {"level_beginner.jpg",
     "入",
     {QColor(150, 190, 210), QColor(90, 140, 180), QColor(40, 34, 30), false, false, false, {}}},
    {"level_junior.jpg",
     "初",
     {QColor(210, 190, 150), QColor(170, 130, 80), QColor(40, 34, 30), true, false, false, {}}},
    {"level_middle.jpg",
     "中",
     {QColor(200, 160, 150), QColor(150, 80, 70), QColor(30, 26, 24), false, false, true, QColor(40, 40, 44)}},
    {"level_senior.jpg",
     "高",
     {QColor(180, 160, 200), QColor(110, 80, 150), QColor(30, 26, 24), false, true, true, QColor(40, 40, 44)}},
    {"level_master.jpg",
     "大",
     {QColor(220, 190, 120), QColor(170, 40, 36), QColor(120, 116, 112), false, true, true, QColor(30, 30, 34)}},
    {"level_grand_master.jpg",
     "特",
     {QColor(230, 200, 110), QColor(190, 140, 40), QColor(230, 230, 226), false, true, true, QColor(160, 30, 28)}},
};

// The level dialog's eight pictures, the last for the level of one's own choosing.
const char* const kProfileBadges[8] = {"菜", "入", "初", "中", "高", "大", "特", "自"};

}  // namespace

void AddPortraits(ArtworkList& list) {
    list.Raster(Shelf::Bitmap, IDB_AVATAR_ENGINE, EngineAvatar);
    list.Raster(Shelf::Bitmap, IDB_AVATAR_MALE, [] {
        return Portrait({QColor(120, 160, 190), QColor(40, 70, 110), QColor(36, 30, 28), false, false, false, {}}, {},
                        {});
    });
    list.Raster(Shelf::Bitmap, IDB_AVATAR_FEMALE, [] {
        return Portrait({QColor(220, 170, 180), QColor(176, 60, 80), QColor(40, 28, 26), true, false, false, {}}, {},
                        {});
    });
    for (const Level& level : kLevels)
        list.Raster(Shelf::ResFile, QStringLiteral("head_photos/") + level.jpg, [level] {
            // A photograph-like file has no transparency: the portrait sits on white.
            QImage flat(kSize, kSize, QImage::Format_RGB32);
            flat.fill(Qt::white);
            QPainter p(&flat);
            p.drawImage(0, 0, Portrait(level.figure, QString::fromUtf8(level.badge), QColor(160, 30, 26)));
            return flat;
        });
    for (int i = 0; i < 8; ++i)
        list.Raster(Shelf::ResFile, QStringLiteral("head_photos/profile%1.bmp").arg(i), [i] {
            const Figure& figure = kLevels[i < 7 ? i : 0].figure;
            Figure shown = figure;
            if (i == 7)
                shown.backdrop = QColor(190, 190, 190);
            QImage flat(kSize, kSize, QImage::Format_RGB32);
            flat.fill(Qt::white);
            QPainter p(&flat);
            p.drawImage(0, 0, Portrait(shown, QString::fromUtf8(kProfileBadges[i]), QColor(160, 30, 26)));
            return flat;
        });
}
