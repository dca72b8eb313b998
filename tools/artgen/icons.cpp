// The program's icons and the toolbar icons of its commands, as vector drawings: one visual language
// of soft rounded shapes in ink, cinnabar, gold and teal, on a 64-unit square, so that each is sharp
// at any size the screen asks for.

#include "artwork.h"
#include "base/resourceids.h"
#include "paint.h"

#include <QBuffer>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QSvgGenerator>

#include <cmath>

using namespace paint;

namespace {

const QColor kInk(52, 56, 64);
const QColor kCinnabar(196, 52, 40);
const QColor kGold(216, 164, 70);
const QColor kTeal(38, 128, 140);
const QColor kGreen(62, 150, 80);
const QColor kPaper(250, 244, 230);
const QColor kWood(206, 150, 84);

using Drawing = std::function<void(QPainter&)>;

QByteArray Svg(const Drawing& draw) {
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(QSize(64, 64));
    svg.setViewBox(QRect(0, 0, 64, 64));
    svg.setResolution(96);
    QPainter p(&svg);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    p.end();
    return data;
}

QLinearGradient Vertical(const QColor& top, const QColor& bottom, double y0 = 4, double y1 = 60) {
    QLinearGradient g(0, y0, 0, y1);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    return g;
}

QPen Stroke(const QColor& c, double w) {
    return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A piece: a disc with a ring and a character.
void Piece(QPainter& p, const QPointF& c, double r, const char* character, bool red) {
    QRadialGradient face(c + QPointF(-r * 0.3, -r * 0.4), r * 1.6);
    face.setColorAt(0, QColor(246, 214, 160));
    face.setColorAt(1, kWood);
    p.setPen(Stroke(QColor(120, 76, 36), r * 0.08));
    p.setBrush(face);
    p.drawEllipse(c, r, r);
    const QColor ink = red ? kCinnabar : kInk;
    p.setPen(Stroke(ink, r * 0.07));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r * 0.78, r * 0.78);
    p.fillPath(GlyphPath(QString::fromUtf8(character), r * 1.05).translated(c), ink);
}

void Arrow(QPainter& p, const QPointF& from, const QPointF& to, const QColor& colour, double width) {
    p.setPen(Stroke(colour, width));
    p.drawLine(from, to);
    const QPointF d = to - from;
    const double len = std::hypot(d.x(), d.y());
    const QPointF u = d / len, n(-u.y(), u.x());
    QPolygonF head(
        {to + u * width * 1.2, to - u * width * 1.6 + n * width * 1.6, to - u * width * 1.6 - n * width * 1.6});
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(head);
}

void Board(QPainter& p, const QRectF& r) {
    p.setPen(Stroke(QColor(130, 86, 40), 2));
    p.setBrush(Vertical(QColor(240, 204, 146), kWood));
    p.drawRoundedRect(r, 5, 5);
    p.setPen(Stroke(QColor(90, 56, 24), 1.4));
    const QRectF g = r.adjusted(7, 7, -7, -7);
    for (int i = 0; i <= 4; ++i)
        p.drawLine(QPointF(g.left(), g.top() + g.height() * i / 4), QPointF(g.right(), g.top() + g.height() * i / 4));
    for (int i = 0; i <= 4; ++i)
        p.drawLine(QPointF(g.left() + g.width() * i / 4, g.top()), QPointF(g.left() + g.width() * i / 4, g.bottom()));
}

void Book(QPainter& p, const QColor& cover) {
    QPainterPath left, right;
    left.moveTo(32, 16);
    left.cubicTo(24, 10, 12, 10, 6, 13);
    left.lineTo(6, 52);
    left.cubicTo(12, 49, 24, 49, 32, 55);
    left.closeSubpath();
    right = QTransform(-1, 0, 0, 1, 64, 0).map(left);
    p.setPen(Stroke(cover.darker(140), 2));
    p.setBrush(kPaper);
    p.drawPath(left);
    p.drawPath(right);
    p.setPen(Stroke(cover, 1.6));
    for (int i = 0; i < 4; ++i) {
        p.drawLine(QPointF(12, 22 + i * 7), QPointF(27, 24 + i * 7));
        p.drawLine(QPointF(37, 24 + i * 7), QPointF(52, 22 + i * 7));
    }
}

void Badge(QPainter& p, const QPointF& c, const QColor& colour, const std::function<void()>& mark, double radius = 12) {
    p.setPen(Stroke(Qt::white, radius / 5));
    p.setBrush(Vertical(colour.lighter(125), colour, c.y() - radius, c.y() + radius));
    p.drawEllipse(c, radius, radius);
    mark();
}

void Plus(QPainter& p, const QPointF& c, double s) {
    p.setPen(Stroke(Qt::white, std::max(3.2, s * 0.45)));
    p.drawLine(c - QPointF(s, 0), c + QPointF(s, 0));
    p.drawLine(c - QPointF(0, s), c + QPointF(0, s));
}

void Minus(QPainter& p, const QPointF& c, double s) {
    p.setPen(Stroke(Qt::white, std::max(3.2, s * 0.45)));
    p.drawLine(c - QPointF(s, 0), c + QPointF(s, 0));
}

void Gear(QPainter& p, const QPointF& c, double r, const QColor& colour) {
    QPainterPath gear;
    for (int i = 0; i < 8; ++i) {
        QPainterPath tooth;
        tooth.addRoundedRect(QRectF(-r * 0.2, -r * 1.15, r * 0.4, r * 0.5), 1.5, 1.5);
        gear.addPath(QTransform().translate(c.x(), c.y()).rotate(i * 45).map(tooth));
    }
    gear.addEllipse(c, r * 0.85, r * 0.85);
    QPainterPath hole;
    hole.addEllipse(c, r * 0.35, r * 0.35);
    p.setPen(Stroke(colour.darker(150), 1.5));
    p.setBrush(Vertical(colour.lighter(130), colour));
    p.drawPath(gear.simplified().subtracted(hole));
}

void Chart(QPainter& p, bool bars) {
    p.setPen(Stroke(kInk, 2.5));
    p.drawLine(QPointF(8, 8), QPointF(8, 56));
    p.drawLine(QPointF(8, 56), QPointF(58, 56));
    if (bars) {
        const double heights[] = {14, 24, 18, 32};
        for (int i = 0; i < 4; ++i) {
            p.setPen(Qt::NoPen);
            p.setBrush(Vertical(kTeal.lighter(140), kTeal));
            p.drawRoundedRect(QRectF(14 + i * 11, 54 - heights[i], 8, heights[i]), 2, 2);
        }
    }
    QPainterPath red, black;
    red.moveTo(10, 40);
    red.cubicTo(22, 20, 30, 44, 40, 26);
    red.cubicTo(46, 16, 52, 20, 58, 12);
    black.moveTo(10, 46);
    black.cubicTo(22, 52, 32, 34, 42, 44);
    black.cubicTo(50, 50, 54, 40, 58, 42);
    p.strokePath(red, Stroke(kCinnabar, 3.2));
    p.strokePath(black, Stroke(kInk, 3.2));
}

void Person(QPainter& p, const QPointF& at, double scale, const QColor& colour) {
    p.setPen(Qt::NoPen);
    p.setBrush(Vertical(colour.lighter(130), colour, at.y() - 20 * scale, at.y() + 26 * scale));
    p.drawEllipse(at + QPointF(0, -10 * scale), 9 * scale, 9 * scale);
    QPainterPath body;
    body.moveTo(at + QPointF(-17 * scale, 24 * scale));
    body.cubicTo(at + QPointF(-16 * scale, 4 * scale), at + QPointF(16 * scale, 4 * scale),
                 at + QPointF(17 * scale, 24 * scale));
    body.closeSubpath();
    p.drawPath(body);
}

void Clock(QPainter& p, const QPointF& c, double r) {
    p.setPen(Stroke(kInk, 2.5));
    p.setBrush(Vertical(Qt::white, QColor(228, 232, 236)));
    p.drawEllipse(c, r, r);
    p.setBrush(kInk);
    p.drawRoundedRect(QRectF(c.x() - 3, c.y() - r - 6, 6, 5), 1, 1);
    p.setPen(Stroke(kCinnabar, 2.6));
    p.drawLine(c, c + QPointF(0, -r * 0.7));
    p.setPen(Stroke(kInk, 2.6));
    p.drawLine(c, c + QPointF(r * 0.5, r * 0.2));
}

void Transport(QPainter& p, int kind) {
    // 0 first, 1 previous, 2 next, 3 last, 4 play
    p.setPen(Qt::NoPen);
    p.setBrush(Vertical(kTeal.lighter(140), kTeal));
    auto triangle = [&](double x, bool right) {
        QPolygonF t = right ? QPolygonF({QPointF(x, 14), QPointF(x + 22, 32), QPointF(x, 50)})
                            : QPolygonF({QPointF(x + 22, 14), QPointF(x, 32), QPointF(x + 22, 50)});
        p.drawPolygon(t);
    };
    switch (kind) {
        case 0:
            p.drawRoundedRect(QRectF(10, 14, 6, 36), 2, 2);
            triangle(18, false);
            triangle(34, false);
            break;
        case 1:
            triangle(20, false);
            break;
        case 2:
            triangle(22, true);
            break;
        case 3:
            triangle(8, true);
            triangle(24, true);
            p.drawRoundedRect(QRectF(48, 14, 6, 36), 2, 2);
            break;
        default:
            p.setPen(Stroke(kTeal, 3));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QPointF(32, 32), 26, 26);
            p.setPen(Qt::NoPen);
            p.setBrush(kTeal);
            p.drawPolygon(QPolygonF({QPointF(25, 18), QPointF(46, 32), QPointF(25, 46)}));
    }
}

void Folder(QPainter& p) {
    QPainterPath back;
    back.moveTo(6, 16);
    back.lineTo(24, 16);
    back.lineTo(29, 21);
    back.lineTo(56, 21);
    back.lineTo(56, 52);
    back.lineTo(6, 52);
    back.closeSubpath();
    p.setPen(Stroke(QColor(150, 110, 40), 2));
    p.setBrush(Vertical(QColor(240, 200, 110), kGold));
    p.drawPath(back);
    QPainterPath front;
    front.moveTo(10, 28);
    front.lineTo(60, 28);
    front.lineTo(54, 52);
    front.lineTo(6, 52);
    front.closeSubpath();
    p.setBrush(Vertical(QColor(252, 222, 140), QColor(226, 170, 74)));
    p.drawPath(front);
}

void Tray(QPainter& p, bool down) {
    p.setPen(Stroke(kInk, 3));
    p.setBrush(Qt::NoBrush);
    QPainterPath tray;
    tray.moveTo(8, 38);
    tray.lineTo(8, 54);
    tray.lineTo(56, 54);
    tray.lineTo(56, 38);
    p.drawPath(tray);
    if (down)
        Arrow(p, QPointF(32, 8), QPointF(32, 36), kTeal, 5);
    else
        Arrow(p, QPointF(32, 42), QPointF(32, 12), kTeal, 5);
}

void Sheets(QPainter& p, const QPointF& offset) {
    p.setPen(Stroke(kInk, 2));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(offset.x(), offset.y(), 28, 36), 3, 3);
    p.setPen(Stroke(QColor(150, 156, 166), 1.6));
    for (int i = 0; i < 4; ++i)
        p.drawLine(offset + QPointF(6, 9 + i * 7), offset + QPointF(22, 9 + i * 7));
}

void Turn(QPainter& p, double degrees) {
    Board(p, QRectF(14, 14, 36, 36));
    QPainterPath arc;
    arc.arcMoveTo(QRectF(6, 6, 52, 52), 90);
    arc.arcTo(QRectF(6, 6, 52, 52), 90, -degrees);
    p.strokePath(arc, Stroke(kCinnabar, 3.5));
    const QPointF end = arc.currentPosition();
    const double a = (90 - degrees) * 3.14159265 / 180;
    const QPointF tangent(std::sin(a), std::cos(a));
    Arrow(p, end - tangent * 2, end + tangent * 3, kCinnabar, 3.5);
}

void Mirror(QPainter& p, bool horizontal) {
    p.save();
    if (!horizontal) {
        p.translate(32, 32);
        p.rotate(90);
        p.translate(-32, -32);
    }
    p.setPen(Stroke(kInk, 2));
    p.setBrush(kCinnabar);
    p.drawPolygon(QPolygonF({QPointF(28, 12), QPointF(28, 52), QPointF(6, 52)}));
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF({QPointF(36, 12), QPointF(36, 52), QPointF(58, 52)}));
    p.setPen(QPen(kTeal, 2, Qt::DashLine));
    p.drawLine(QPointF(32, 6), QPointF(32, 58));
    p.restore();
}

struct Icon {
    Shelf shelf;
    int number;
    Drawing draw;
};

std::vector<Icon> AllIcons() {
    std::vector<Icon> icons;
    auto add = [&](Shelf shelf, int number, Drawing draw) { icons.push_back({shelf, number, std::move(draw)}); };

    // The program: a red general on a wooden square.
    add(Shelf::Icon, IDI_MAINFRAME, [](QPainter& p) {
        p.setPen(Stroke(QColor(110, 66, 30), 2));
        p.setBrush(Vertical(QColor(236, 196, 132), QColor(180, 120, 60)));
        p.drawRoundedRect(QRectF(2, 2, 60, 60), 12, 12);
        Piece(p, QPointF(32, 32), 24, "帥", true);
    });

    // Panes.
    add(Shelf::Icon, IDI_PANE_OPENBOOK, [](QPainter& p) { Book(p, kTeal); });
    add(Shelf::Icon, IDI_PANE_PLAYER_TIME, [](QPainter& p) {
        Person(p, QPointF(22, 30), 1.0, kCinnabar);
        Clock(p, QPointF(44, 40), 15);
    });
    add(Shelf::Icon, IDI_PANE_MANUAL, [](QPainter& p) {
        p.setPen(Stroke(QColor(150, 110, 60), 2));
        p.setBrush(kPaper);
        p.drawRoundedRect(QRectF(12, 6, 40, 52), 4, 4);
        p.setBrush(QColor(180, 120, 60));
        p.drawRoundedRect(QRectF(8, 4, 48, 7), 3, 3);
        p.drawRoundedRect(QRectF(8, 53, 48, 7), 3, 3);
        for (int i = 0; i < 5; ++i) {
            p.setPen(Stroke(i % 2 ? kInk : kCinnabar, 2.2));
            p.drawLine(QPointF(19, 18 + i * 7.5), QPointF(45, 18 + i * 7.5));
        }
    });
    add(Shelf::Icon, IDI_PANE_THINK_DETAIL, [](QPainter& p) {
        QRadialGradient glow(QPointF(32, 26), 22);
        glow.setColorAt(0, QColor(255, 240, 170));
        glow.setColorAt(1, kGold);
        p.setPen(Stroke(QColor(160, 110, 30), 2));
        p.setBrush(glow);
        QPainterPath bulb;
        bulb.addEllipse(QPointF(32, 26), 18, 18);
        bulb.addRect(QRectF(24, 36, 16, 10));
        p.drawPath(bulb.simplified());
        p.setBrush(kInk);
        p.drawRoundedRect(QRectF(24, 46, 16, 5), 2, 2);
        p.drawRoundedRect(QRectF(26, 52, 12, 5), 2, 2);
    });
    add(Shelf::Icon, IDI_PANE_TREND_CURVE, [](QPainter& p) { Chart(p, false); });

    // Preference pages.
    add(Shelf::Icon, IDI_PAGE_GENERAL, [](QPainter& p) { Person(p, QPointF(32, 30), 1.3, kTeal); });
    add(Shelf::Icon, IDI_PAGE_BOARD, [](QPainter& p) { Board(p, QRectF(6, 6, 52, 52)); });
    add(Shelf::Icon, IDI_PAGE_PIECE, [](QPainter& p) { Piece(p, QPointF(32, 32), 26, "炮", true); });
    add(Shelf::Icon, IDI_PAGE_PLAYER, [](QPainter& p) {
        Person(p, QPointF(20, 30), 0.9, kCinnabar);
        Person(p, QPointF(44, 30), 0.9, kInk);
    });
    add(Shelf::Icon, IDI_PAGE_TREND, [](QPainter& p) { Chart(p, true); });
    add(Shelf::Icon, IDI_PAGE_STATUS, [](QPainter& p) {
        p.setPen(Stroke(kInk, 2));
        p.setBrush(QColor(236, 238, 240));
        p.drawRoundedRect(QRectF(4, 20, 56, 24), 4, 4);
        const QColor blocks[] = {QColor(60, 160, 80), QColor(150, 200, 90), QColor(220, 200, 80), QColor(230, 130, 60),
                                 kCinnabar};
        for (int i = 0; i < 5; ++i) {
            p.setPen(Qt::NoPen);
            p.setBrush(blocks[i]);
            p.drawRoundedRect(QRectF(8 + i * 10.4, 25, 8, 14), 2, 2);
        }
    });
    add(Shelf::Icon, IDI_PAGE_BACKGND, [](QPainter& p) {
        p.setPen(Stroke(QColor(130, 90, 40), 3));
        p.setBrush(Vertical(QColor(200, 226, 240), QColor(240, 232, 210)));
        p.drawRoundedRect(QRectF(4, 8, 56, 48), 4, 4);
        QPainterPath hills;
        hills.moveTo(6, 50);
        hills.cubicTo(18, 24, 26, 30, 34, 40);
        hills.cubicTo(42, 28, 50, 24, 58, 44);
        hills.lineTo(58, 54);
        hills.lineTo(6, 54);
        p.fillPath(hills, QColor(90, 110, 116));
        p.setBrush(kCinnabar);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(46, 20), 5, 5);
    });
    add(Shelf::Icon, IDI_PAGE_ENGINE, [](QPainter& p) { Gear(p, QPointF(32, 32), 22, kTeal); });

    // The engine dialogs' buttons and marks.
    add(Shelf::Icon, IDI_ENGINE_ADD, [](QPainter& p) {
        Badge(
            p, QPointF(32, 32), kGreen, [&] { Plus(p, QPointF(32, 32), 14); }, 27);
    });
    add(Shelf::Icon, IDI_ENGINE_DELETE, [](QPainter& p) {
        Badge(
            p, QPointF(32, 32), kCinnabar, [&] { Minus(p, QPointF(32, 32), 14); }, 27);
    });
    add(Shelf::Icon, IDI_ENGINE_UP, [](QPainter& p) { Arrow(p, QPointF(32, 54), QPointF(32, 14), kTeal, 7); });
    add(Shelf::Icon, IDI_ENGINE_DOWN, [](QPainter& p) { Arrow(p, QPointF(32, 10), QPointF(32, 50), kTeal, 7); });
    add(Shelf::Icon, IDI_ENGINE_TEST, [](QPainter& p) {
        QPainterPath wrench;
        wrench.addEllipse(QPointF(20, 20), 13, 13);
        QPainterPath jaw;
        jaw.addRect(QRectF(16, 4, 8, 16));
        QPainterPath handle;
        handle.addRoundedRect(QRectF(-4, 0, 8, 40), 4, 4);
        wrench = wrench.subtracted(jaw.translated(0, 0)).united(QTransform().translate(22, 24).rotate(-45).map(handle));
        p.setPen(Stroke(kInk.darker(130), 1.5));
        p.setBrush(Vertical(QColor(200, 206, 214), QColor(130, 138, 150)));
        p.drawPath(wrench.simplified());
    });
    add(Shelf::Icon, IDI_DEFAULT_ENGINE, [](QPainter& p) {
        QPolygonF star;
        for (int i = 0; i < 10; ++i) {
            const double a = -3.14159265 / 2 + i * 3.14159265 / 5, r = i % 2 ? 11 : 27;
            star << QPointF(32 + r * std::cos(a), 34 + r * std::sin(a));
        }
        p.setPen(Stroke(QColor(170, 110, 20), 2));
        p.setBrush(Vertical(QColor(255, 224, 120), kGold));
        p.drawPolygon(star);
    });
    add(Shelf::Icon, IDI_CHALLENGER, [](QPainter& p) {
        QPolygonF crown({QPointF(8, 48), QPointF(6, 18), QPointF(20, 32), QPointF(32, 12), QPointF(44, 32),
                         QPointF(58, 18), QPointF(56, 48)});
        p.setPen(Stroke(QColor(170, 110, 20), 2));
        p.setBrush(Vertical(QColor(255, 224, 120), kGold));
        p.drawPolygon(crown);
        p.drawRoundedRect(QRectF(8, 48, 48, 8), 2, 2);
        p.setBrush(kCinnabar);
        p.drawEllipse(QPointF(32, 38), 4, 4);
    });
    add(Shelf::Icon, IDI_IN_MATCH, [](QPainter& p) {
        Badge(
            p, QPointF(32, 32), kGreen,
            [&] {
                p.setPen(Stroke(Qt::white, 6));
                p.drawPolyline(QPolygonF({QPointF(19, 33), QPointF(28, 42), QPointF(45, 23)}));
            },
            27);
    });
    add(Shelf::Icon, IDI_LEAGUE_GAME, [](QPainter& p) {
        p.setPen(Stroke(QColor(160, 110, 20), 2));
        p.setBrush(Vertical(QColor(255, 224, 120), kGold));
        QPainterPath cup;
        cup.moveTo(16, 8);
        cup.lineTo(48, 8);
        cup.cubicTo(48, 30, 40, 38, 32, 38);
        cup.cubicTo(24, 38, 16, 30, 16, 8);
        p.drawPath(cup);
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(6, 10, 14, 16), 90 * 16, 180 * 16);
        p.drawArc(QRectF(44, 10, 14, 16), 90 * 16, -180 * 16);
        p.setBrush(Vertical(QColor(255, 224, 120), kGold));
        p.drawRect(QRectF(29, 38, 6, 10));
        p.drawRoundedRect(QRectF(18, 48, 28, 8), 2, 2);
    });
    add(Shelf::Icon, IDI_TIME_ALLOTMENT, [](QPainter& p) {
        p.setPen(Stroke(QColor(120, 76, 36), 3));
        p.drawLine(QPointF(14, 8), QPointF(50, 8));
        p.drawLine(QPointF(14, 56), QPointF(50, 56));
        QPainterPath glass;
        glass.moveTo(18, 10);
        glass.lineTo(46, 10);
        glass.cubicTo(46, 26, 34, 28, 34, 32);
        glass.cubicTo(34, 36, 46, 38, 46, 54);
        glass.lineTo(18, 54);
        glass.cubicTo(18, 38, 30, 36, 30, 32);
        glass.cubicTo(30, 28, 18, 26, 18, 10);
        p.setPen(Stroke(kInk, 2));
        p.setBrush(QColor(220, 236, 244));
        p.drawPath(glass);
        p.setPen(Qt::NoPen);
        p.setBrush(kGold);
        p.drawPolygon(QPolygonF({QPointF(22, 18), QPointF(42, 18), QPointF(32, 28)}));
        p.drawPolygon(QPolygonF({QPointF(20, 53), QPointF(44, 53), QPointF(32, 42)}));
    });

    // Toolbar commands.
    add(Shelf::Command, ID_GAME_NEW, [](QPainter& p) {
        Board(p, QRectF(4, 10, 44, 44));
        Badge(p, QPointF(48, 16), kGreen, [&] { Plus(p, QPointF(48, 16), 6); });
    });
    add(Shelf::Command, ID_GAME_OPEN, [](QPainter& p) { Folder(p); });
    add(Shelf::Command, ID_GAME_SAVE, [](QPainter& p) { Tray(p, true); });
    add(Shelf::Command, ID_GAME_SAVE_AS, [](QPainter& p) {
        Tray(p, true);
        Badge(p, QPointF(50, 14), kGold, [&] { Plus(p, QPointF(50, 14), 5); });
    });
    add(Shelf::Command, ID_MANUAL_GOTO_LATEST, [](QPainter& p) { Transport(p, 3); });
    add(Shelf::Command, ID_OPENBOOK_BUTTON_1, [](QPainter& p) {
        Book(p, kTeal);
        Badge(p, QPointF(50, 50), kGreen, [&] { Plus(p, QPointF(50, 50), 6); });
    });
    add(Shelf::Command, ID_OPENBOOK_BUTTON_2, [](QPainter& p) {
        Book(p, kTeal);
        Badge(p, QPointF(50, 50), kCinnabar, [&] { Minus(p, QPointF(50, 50), 6); });
    });
    add(Shelf::Command, ID_OPENBOOK_BUTTON_3, [](QPainter& p) {
        QPainterPath a;
        a.arcMoveTo(QRectF(10, 10, 44, 44), 30);
        a.arcTo(QRectF(10, 10, 44, 44), 30, 150);
        QPainterPath b;
        b.arcMoveTo(QRectF(10, 10, 44, 44), 210);
        b.arcTo(QRectF(10, 10, 44, 44), 210, 150);
        p.strokePath(a, Stroke(kTeal, 5));
        p.strokePath(b, Stroke(kTeal, 5));
        p.setPen(Qt::NoPen);
        p.setBrush(kTeal);
        p.drawPolygon(QPolygonF({QPointF(6, 26), QPointF(20, 26), QPointF(12, 38)}));
        p.drawPolygon(QPolygonF({QPointF(58, 38), QPointF(44, 38), QPointF(52, 26)}));
    });
    add(Shelf::Command, ID_OPENBOOK_BUTTON_4, [](QPainter& p) {
        p.setPen(Stroke(kInk, 2));
        p.setBrush(Vertical(kTeal.lighter(150), kTeal));
        p.drawPolygon(QPolygonF(
            {QPointF(6, 10), QPointF(58, 10), QPointF(38, 32), QPointF(38, 54), QPointF(26, 48), QPointF(26, 32)}));
    });

    // Menu commands that read better with a picture.
    add(Shelf::Command, ID_MOVE_UNDO, [](QPainter& p) {
        QPainterPath back;
        back.moveTo(50, 50);
        back.cubicTo(56, 24, 36, 14, 16, 24);
        p.strokePath(back, Stroke(kTeal, 5));
        Arrow(p, QPointF(22, 21), QPointF(12, 26), kTeal, 5);
    });
    add(Shelf::Command, ID_MOVE_FIRST, [](QPainter& p) { Transport(p, 0); });
    add(Shelf::Command, ID_MOVE_PREV, [](QPainter& p) { Transport(p, 1); });
    add(Shelf::Command, ID_MOVE_NEXT, [](QPainter& p) { Transport(p, 2); });
    add(Shelf::Command, ID_MOVE_LAST, [](QPainter& p) { Transport(p, 3); });
    add(Shelf::Command, ID_MOVE_AUTO_PLAY, [](QPainter& p) { Transport(p, 4); });
    add(Shelf::Command, ID_POSITION_COPY, [](QPainter& p) {
        Sheets(p, QPointF(8, 6));
        Sheets(p, QPointF(26, 22));
    });
    add(Shelf::Command, ID_POSITION_PASTE, [](QPainter& p) {
        p.setPen(Stroke(QColor(120, 76, 36), 2));
        p.setBrush(Vertical(QColor(236, 196, 132), kWood));
        p.drawRoundedRect(QRectF(8, 8, 38, 50), 4, 4);
        p.setBrush(QColor(150, 156, 166));
        p.drawRoundedRect(QRectF(18, 4, 18, 8), 2, 2);
        Sheets(p, QPointF(28, 22));
    });
    add(Shelf::Command, ID_POSITION_COPY_PICTURE, [](QPainter& p) {
        p.setPen(Stroke(kInk, 2.5));
        p.setBrush(Vertical(QColor(120, 128, 140), QColor(60, 64, 72)));
        p.drawRoundedRect(QRectF(4, 18, 56, 38), 6, 6);
        p.drawRoundedRect(QRectF(20, 10, 22, 10), 3, 3);
        p.setBrush(QColor(190, 220, 240));
        p.drawEllipse(QPointF(32, 37), 12, 12);
    });
    add(Shelf::Command, ID_POSITION_EDIT, [](QPainter& p) {
        Board(p, QRectF(4, 4, 46, 46));
        p.setPen(Stroke(kInk, 2));
        p.setBrush(kGold);
        p.drawPolygon(QPolygonF({QPointF(56, 20), QPointF(62, 26), QPointF(34, 54), QPointF(26, 56), QPointF(28, 48)}));
    });
    add(Shelf::Command, ID_TOOLS_OPTIONS, [](QPainter& p) { Gear(p, QPointF(32, 32), 22, QColor(120, 128, 140)); });
    add(Shelf::Command, ID_ENGINE_MANAGE, [](QPainter& p) { Gear(p, QPointF(32, 32), 22, kTeal); });
    add(Shelf::Command, ID_ENGINE_TIME_ALLOTMENT, [](QPainter& p) { Clock(p, QPointF(32, 34), 24); });
    add(Shelf::Command, ID_ENGINE_MOVE_NOW, [](QPainter& p) {
        p.setPen(Stroke(QColor(170, 110, 20), 2));
        p.setBrush(Vertical(QColor(255, 224, 120), kGold));
        p.drawPolygon(QPolygonF(
            {QPointF(36, 4), QPointF(14, 36), QPointF(30, 36), QPointF(26, 60), QPointF(50, 26), QPointF(34, 26)}));
    });
    add(Shelf::Command, ID_FLIP_LEFT_RIGHT, [](QPainter& p) { Mirror(p, true); });
    add(Shelf::Command, ID_FLIP_TOP_BOTTOM, [](QPainter& p) { Mirror(p, false); });
    add(Shelf::Command, ID_ROTATE_90, [](QPainter& p) { Turn(p, 90); });
    add(Shelf::Command, ID_ROTATE_180, [](QPainter& p) { Turn(p, 180); });
    add(Shelf::Command, ID_ROTATE_270, [](QPainter& p) { Turn(p, 270); });
    add(Shelf::Command, ID_VIEW_FULL_SCREEN, [](QPainter& p) {
        const QPointF corners[4][2] = {
            {{8, 8}, {22, 22}}, {{56, 8}, {42, 22}}, {{8, 56}, {22, 42}}, {{56, 56}, {42, 42}}};
        for (const auto& c : corners)
            Arrow(p, c[1], c[0], kTeal, 4);
    });
    add(Shelf::Command, ID_VIEW_CUSTOMIZE, [](QPainter& p) {
        // A toolbar with its buttons, and a gear to arrange them.
        p.setPen(Stroke(kInk, 2));
        p.setBrush(Vertical(QColor(244, 246, 248), QColor(214, 220, 226)));
        p.drawRoundedRect(QRectF(4, 10, 46, 18), 4, 4);
        p.setPen(Qt::NoPen);
        const QColor buttons[] = {kCinnabar, kGold, kTeal};
        for (int i = 0; i < 3; ++i) {
            p.setBrush(buttons[i]);
            p.drawRoundedRect(QRectF(9 + i * 13, 14, 9, 10), 2, 2);
        }
        Gear(p, QPointF(44, 44), 14, QColor(120, 128, 140));
    });
    add(Shelf::Command, ID_HELP_WEB_SITE, [](QPainter& p) {
        p.setPen(Stroke(kTeal, 3));
        p.setBrush(QColor(220, 238, 242));
        p.drawEllipse(QPointF(32, 32), 26, 26);
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(20, 6, 24, 52));
        p.drawLine(QPointF(6, 32), QPointF(58, 32));
        p.drawLine(QPointF(10, 19), QPointF(54, 19));
        p.drawLine(QPointF(10, 45), QPointF(54, 45));
    });
    add(Shelf::Command, ID_HELP_DONATE, [](QPainter& p) {
        QPainterPath heart;
        heart.moveTo(32, 56);
        heart.cubicTo(4, 36, 6, 10, 22, 10);
        heart.cubicTo(28, 10, 32, 16, 32, 20);
        heart.cubicTo(32, 16, 36, 10, 42, 10);
        heart.cubicTo(58, 10, 60, 36, 32, 56);
        p.setPen(Stroke(kCinnabar.darker(130), 2));
        p.setBrush(Vertical(kCinnabar.lighter(140), kCinnabar));
        p.drawPath(heart);
    });
    add(Shelf::Command, ID_APP_ABOUT, [](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(kTeal);
        p.drawEllipse(QPointF(32, 32), 26, 26);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(32, 19), 4, 4);
        p.drawRoundedRect(QRectF(28, 27, 8, 22), 3, 3);
    });
    add(Shelf::Command, ID_ENGINE_COMPUTER_RED, [](QPainter& p) { Piece(p, QPointF(32, 32), 26, "帥", true); });
    add(Shelf::Command, ID_ENGINE_COMPUTER_BLACK, [](QPainter& p) { Piece(p, QPointF(32, 32), 26, "將", false); });
    add(Shelf::Command, ID_ENGINE_ANALYSIS, [](QPainter& p) {
        p.setPen(Stroke(kInk, 5));
        p.setBrush(QColor(220, 238, 242));
        p.drawEllipse(QPointF(26, 26), 18, 18);
        p.drawLine(QPointF(39, 39), QPointF(56, 56));
    });
    return icons;
}

}  // namespace

void AddIcons(ArtworkList& list) {
    for (Icon& icon : AllIcons()) {
        Drawing draw = icon.draw;
        list.Vector(icon.shelf, icon.number, [draw] { return Svg(draw); });
    }
}
