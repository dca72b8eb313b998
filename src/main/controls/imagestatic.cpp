#include "controls/imagestatic.h"

#include <QImageReader>
#include <QPaintEvent>
#include <QPainter>

namespace {

const QColor kEmptyGround(100, 100, 100);
constexpr QRgb kKeyColour = 0xFFFF00FF;  // magenta: "no picture here"

// Pictures drawn for an older screen mark their see-through parts with magenta; here that becomes
// real transparency, so that smooth stretching never smears magenta into the edges.
QImage KeyOutMagenta(const QImage& source) {
    QImage image = source.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* pLine = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if ((pLine[x] | 0xFF000000) == kKeyColour && qAlpha(pLine[x]) == 255) {
                pLine[x] = 0;
            }
        }
    }
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

}  // namespace

CImageStatic::CImageStatic(QWidget* pParent) : QWidget(pParent) {
    setAttribute(Qt::WA_OpaquePaintEvent);  // the paint covers every pixel
}

CImageStatic::~CImageStatic() = default;

bool CImageStatic::SetImageFile(const QString& strPath) {
    ClearPictures();
    QImageReader reader(strPath);
    reader.setAutoTransform(true);
    const QImage picture = reader.read();
    if (!picture.isNull()) {
        SetPicture(picture);
    }
    update();
    return !picture.isNull();
}

QSize CImageStatic::sizeHint() const {
    return m_image.isNull() ? QSize(64, 64) : m_image.size();
}

void CImageStatic::SetPicture(const QImage& picture) {
    m_image = KeyOutMagenta(picture);
    m_scaled = QPixmap();
}

void CImageStatic::ClearPictures() {
    m_image = QImage();
    m_bmpBkgnd = QImage();
    m_bBkgndBitmap = false;
    m_scaled = QPixmap();
}

void CImageStatic::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect client = rect();
    if (m_bBkgndBitmap && !m_bmpBkgnd.isNull()) {
        painter.drawTiledPixmap(client, QPixmap::fromImage(m_bmpBkgnd));
    } else {
        painter.fillRect(client, kEmptyGround);
    }
    if (m_image.isNull() || client.isEmpty()) {
        return;
    }
    // The picture always fills the whole area, whatever its proportions; it is scaled once for
    // each size, in device pixels, so that it stays sharp on a high-density screen.
    const qreal dpr = devicePixelRatioF();
    const QSize deviceSize = (QSizeF(client.size()) * dpr).toSize();
    if (m_scaled.size() != deviceSize) {
        m_scaled = QPixmap::fromImage(m_image.scaled(deviceSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        m_scaled.setDevicePixelRatio(dpr);
    }
    painter.drawPixmap(client.topLeft(), m_scaled);
}
