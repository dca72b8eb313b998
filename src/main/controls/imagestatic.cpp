#include "controls/imagestatic.h"

#include <QPaintEvent>
#include <QPainter>

#include "base/picturelibrary.h"
#include "base/userfile.h"

namespace {

const QColor kEmptyGround(100, 100, 100);
constexpr QRgb kKeyColour = 0xFFFF00FF;  // magenta: "no picture here"
constexpr int kDefaultSide = 64;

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
    const QImage picture = ReadUserPicture(strPath, MAX_PICTURE_FILE_BYTES, true);
    if (!picture.isNull()) {
        SetPicture(picture);
    }
    update();
    return !picture.isNull();
}

bool CImageStatic::SetBitmapResource(int nPictureId) {
    if (!thePictureLibrary.HasBitmap(nPictureId)) {
        return false;
    }
    ClearPictures();
    m_nPictureId = nPictureId;
    update();
    return true;
}

bool CImageStatic::SetBitmapPair(int nPictureId, int nBackgroundId) {
    // A number the library lacks leaves that layer out: no picture, or the grey ground.
    ClearPictures();
    m_nPictureId = thePictureLibrary.HasBitmap(nPictureId) ? nPictureId : -1;
    m_nBackgroundId = thePictureLibrary.HasBitmap(nBackgroundId) ? nBackgroundId : -1;
    m_bBkgndBitmap = true;
    update();
    return true;
}

QSize CImageStatic::sizeHint() const {
    // The picture is stretched over whatever area the dialog gives; its own size asks for none.
    return QSize(kDefaultSide, kDefaultSide);
}

QImage CImageStatic::PictureAt(QSize deviceSize) const {
    if (m_nPictureId >= 0) {
        return KeyOutMagenta(thePictureLibrary.Bitmap(m_nPictureId, deviceSize));
    }
    return m_image.scaled(deviceSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage CImageStatic::BackgroundTile(qreal dpr) const {
    if (m_nBackgroundId < 0) {
        return QImage();
    }
    const QSize own = thePictureLibrary.BitmapSize(m_nBackgroundId);
    QImage tile = thePictureLibrary.Bitmap(m_nBackgroundId, (QSizeF(own) * dpr).toSize());
    tile.setDevicePixelRatio(dpr);
    return tile;
}

void CImageStatic::SetPicture(const QImage& picture) {
    m_image = KeyOutMagenta(picture);
    m_scaled = QPixmap();
}

void CImageStatic::ClearPictures() {
    m_image = QImage();
    m_nPictureId = -1;
    m_nBackgroundId = -1;
    m_bmpBkgnd = QImage();
    m_bBkgndBitmap = false;
    m_scaled = QPixmap();
}

void CImageStatic::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect client = rect();
    const qreal dpr = devicePixelRatioF();
    if (m_bBkgndBitmap && m_nBackgroundId >= 0) {
        if (m_bmpBkgnd.isNull() || m_bmpBkgnd.devicePixelRatio() != dpr) {
            m_bmpBkgnd = BackgroundTile(dpr);
        }
        painter.drawTiledPixmap(client, QPixmap::fromImage(m_bmpBkgnd));
    } else {
        painter.fillRect(client, kEmptyGround);
    }
    if (!HasImage() || client.isEmpty()) {
        return;
    }
    // The picture always fills the whole area, whatever its proportions; it is scaled once for
    // each size, in device pixels, so that it stays sharp on a high-density screen.
    const QSize deviceSize = (QSizeF(client.size()) * dpr).toSize();
    if (m_scaled.size() != deviceSize) {
        m_scaled = QPixmap::fromImage(PictureAt(deviceSize));
        m_scaled.setDevicePixelRatio(dpr);
    }
    painter.drawPixmap(client.topLeft(), m_scaled);
}
