#include "paint.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace paint {

PeriodicNoise::PeriodicNoise(int periodX, int periodY, std::uint32_t seed)
    : m_periodX(std::max(1, periodX)), m_periodY(std::max(1, periodY)), m_seed(seed) {}

double PeriodicNoise::Lattice(int x, int y) const {
    x = ((x % m_periodX) + m_periodX) % m_periodX;
    y = ((y % m_periodY) + m_periodY) % m_periodY;
    std::uint32_t h =
        static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u + m_seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return static_cast<double>(h & 0xFFFFFF) / static_cast<double>(0xFFFFFF);
}

double PeriodicNoise::At(double x, double y) const {
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const int ix = static_cast<int>(fx);
    const int iy = static_cast<int>(fy);
    auto fade = [](double t) { return t * t * t * (t * (t * 6 - 15) + 10); };
    const double u = fade(x - fx);
    const double v = fade(y - fy);
    const double a = Lattice(ix, iy), b = Lattice(ix + 1, iy);
    const double c = Lattice(ix, iy + 1), d = Lattice(ix + 1, iy + 1);
    return (a + (b - a) * u) * (1 - v) + (c + (d - c) * u) * v;
}

double PeriodicNoise::Fractal(double x, double y, int octaves) const {
    double sum = 0, weight = 0, amplitude = 1, scale = 1;
    for (int o = 0; o < octaves; ++o) {
        // Each octave stays periodic because its scale is a power of two and the lattice wraps.
        PeriodicNoise octave(m_periodX * static_cast<int>(scale), m_periodY * static_cast<int>(scale),
                             m_seed + static_cast<std::uint32_t>(o) * 101u);
        sum += amplitude * octave.At(x * scale, y * scale);
        weight += amplitude;
        amplitude *= 0.5;
        scale *= 2;
    }
    return sum / weight;
}

QColor Mix(const QColor& a, const QColor& b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                            static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                            static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t),
                            static_cast<float>(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

double Smooth(double edge0, double edge1, double x) {
    const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

QImage Shade(int width, int height, const std::function<QColor(int x, int y)>& colour) {
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = colour(x, y).rgba();
    }
    return image;
}

namespace {

QFont CjkFont(const QString& variant, bool bold, bool serif, double pixelSize) {
    QFont font(QStringLiteral("Noto %1 CJK %2").arg(serif ? "Serif" : "Sans", variant));
    font.setPixelSize(static_cast<int>(std::lround(pixelSize)));
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

}  // namespace

QPainterPath GlyphPath(const QString& text, double size, const QString& variant, bool bold, bool serif) {
    QPainterPath path;
    path.addText(0, 0, CjkFont(variant, bold, serif, 200), text);
    const QRectF box = path.boundingRect();
    const double scale = size / std::max(box.width(), box.height());
    QTransform transform;
    transform.scale(scale, scale);
    transform.translate(-box.center().x(), -box.center().y());
    return transform.map(path);
}

QPainterPath TextPath(const QString& text, double size, const QString& variant, bool bold, bool serif) {
    const QFont font = CjkFont(variant, bold, serif, 200);
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF box = path.boundingRect();
    const double scale = size / QFontMetricsF(font).capHeight() * 0.72;
    QTransform transform;
    transform.scale(scale, scale);
    transform.translate(-box.center().x(), -box.center().y());
    return transform.map(path);
}

QImage Blur(const QImage& source, int radius) {
    QImage image = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (radius <= 0)
        return image;
    const int w = image.width(), h = image.height();
    std::vector<int> buffer(static_cast<std::size_t>(std::max(w, h)) * 4);
    auto pass = [&](bool horizontal) {
        const int lines = horizontal ? h : w;
        const int length = horizontal ? w : h;
        for (int l = 0; l < lines; ++l) {
            auto pixel = [&](int i) -> QRgb& {
                return horizontal ? reinterpret_cast<QRgb*>(image.scanLine(l))[i]
                                  : reinterpret_cast<QRgb*>(image.scanLine(i))[l];
            };
            for (int i = 0; i < length; ++i) {
                const QRgb p = pixel(i);
                buffer[static_cast<std::size_t>(i) * 4 + 0] = qAlpha(p);
                buffer[static_cast<std::size_t>(i) * 4 + 1] = qRed(p);
                buffer[static_cast<std::size_t>(i) * 4 + 2] = qGreen(p);
                buffer[static_cast<std::size_t>(i) * 4 + 3] = qBlue(p);
            }
            int sum[4] = {0, 0, 0, 0};
            const int window = 2 * radius + 1;
            for (int i = -radius - 1; i < length; ++i) {
                const int add = i + radius, remove = i - radius - 1;
                for (int c = 0; c < 4; ++c) {
                    if (add >= 0 && add < length)
                        sum[c] += buffer[static_cast<std::size_t>(add) * 4 + static_cast<std::size_t>(c)];
                    if (remove >= 0 && remove < length)
                        sum[c] -= buffer[static_cast<std::size_t>(remove) * 4 + static_cast<std::size_t>(c)];
                }
                if (i >= 0)
                    pixel(i) = qRgba(sum[1] / window, sum[2] / window, sum[3] / window, sum[0] / window);
            }
        }
    };
    for (int k = 0; k < 3; ++k) {
        pass(true);
        pass(false);
    }
    return image;
}

QImage SoftShadow(const QSize& canvas, const QPainterPath& shape, const QColor& colour, double radius) {
    QImage image(canvas, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(shape, colour);
    p.end();
    return Blur(image, static_cast<int>(std::lround(radius / 2)));
}

}  // namespace paint
