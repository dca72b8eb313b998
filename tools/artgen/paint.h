#pragma once

// The drawing kit of the art generator: noise that repeats with a period (so textures tile without a
// seam), the materials made from it, characters turned into outlines from the CJK fonts, and small
// helpers for colours and soft shadows.

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QString>

#include <cstdint>
#include <functional>

namespace paint {

// Smooth value noise over the plane that repeats every period cells in x and y; 0..1.
class PeriodicNoise {
public:
    PeriodicNoise(int periodX, int periodY, std::uint32_t seed);
    double At(double x, double y) const;
    // Several octaves, each twice as fine and half as strong; x and y in cells of the first octave.
    double Fractal(double x, double y, int octaves) const;

private:
    double Lattice(int x, int y) const;
    int m_periodX;
    int m_periodY;
    std::uint32_t m_seed;
};

QColor Mix(const QColor& a, const QColor& b, double t);
double Smooth(double edge0, double edge1, double x);

// Fills an image by a function of the pixel's position.
QImage Shade(int width, int height, const std::function<QColor(int x, int y)>& colour);

// A character's outline from the CJK serif fonts, centred on the origin and scaled so that its larger
// side is the given size. The font's variant follows the script: "TC", "SC" or "JP".
QPainterPath GlyphPath(const QString& text, double size, const QString& variant = QStringLiteral("TC"),
                       bool bold = true, bool serif = true);
// A line of text as one outline, its height the given size, centred on the origin.
QPainterPath TextPath(const QString& text, double size, const QString& variant = QStringLiteral("SC"), bool bold = true,
                      bool serif = true);

// The shape blurred into a soft shadow of the colour, in an image of the canvas size.
QImage SoftShadow(const QSize& canvas, const QPainterPath& shape, const QColor& colour, double radius);

// A blur of the image's alpha and colours by the radius in pixels (three box passes).
QImage Blur(const QImage& image, int radius);

}  // namespace paint
