#include "controls/previewrect.h"

#include <QPainter>
#include <cmath>

#include "base/picturelibrary.h"
#include "base/userfile.h"

CPreviewRect::CPreviewRect(QWidget* pParent) : QWidget(pParent) {
    setAutoFillBackground(true);
}

CPreviewRect::~CPreviewRect() = default;

void CPreviewRect::Clear(bool bRedraw) {
    m_source = QImage();
    m_display = QImage();
    m_bBorrowed = false;
    if (bRedraw) {
        Redraw();
    }
}

bool CPreviewRect::LoadFromFile(const QString& strPath) {
    Clear(false);
    m_source = ReadUserPicture(strPath);
    BuildDisplay();
    Redraw();
    return HasBitmap();
}

bool CPreviewRect::LoadFromResource(int nBitmapId) {
    Clear(false);
    m_source = thePictureLibrary.Bitmap(nBitmapId);
    BuildDisplay();
    Redraw();
    return HasBitmap();
}

void CPreviewRect::SetCopy(const QImage& image) {
    Clear(false);
    m_source = image.copy();
    BuildDisplay();
    Redraw();
}

void CPreviewRect::SetBorrowed(const QImage& image) {
    Clear(false);
    m_source = image;
    m_bBorrowed = true;
    m_display = image;
    m_display.setDevicePixelRatio(1.0);
    Redraw();
}

bool CPreviewRect::SetFromBits(int nWidth, int nHeight, const std::uint32_t* pBits) {
    Clear(false);
    if (nWidth <= 0 || nHeight <= 0 || !pBits) {
        return false;
    }
    QImage image(nWidth, nHeight, QImage::Format_RGB32);
    if (image.isNull()) {
        return false;  // no room for a picture of that size
    }
    for (int y = 0; y < nHeight; ++y) {
        std::copy_n(pBits + std::size_t(y) * nWidth, nWidth, reinterpret_cast<std::uint32_t*>(image.scanLine(y)));
    }
    m_source = image;
    BuildDisplay();
    Redraw();
    return true;
}

void CPreviewRect::ShrinkSource(int nWidth, int nHeight) {
    if (m_bBorrowed || m_source.isNull() || nWidth <= 0 || nHeight <= 0) {
        return;
    }
    if (m_source.width() >= nWidth || m_source.height() >= nHeight) {
        const QRect fit = FitRect(m_source.size(), QRect(0, 0, nWidth, nHeight));
        if (!fit.isEmpty()) {
            m_source = m_source.scaled(fit.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
    }
}

QSize CPreviewRect::GetDisplaySize() const {
    return m_display.isNull() ? QSize() : (QSizeF(m_display.size()) / m_display.devicePixelRatio()).toSize();
}

void CPreviewRect::Redraw() {
    update();
}

QRect CPreviewRect::FitRect(QSize bitmap, const QRect& target) {
    if (target.isEmpty() || bitmap.width() <= 0 || bitmap.height() <= 0) {
        return QRect();
    }
    const double s = std::min(double(target.width()) / bitmap.width(), double(target.height()) / bitmap.height());
    return QRect(0, 0, int(std::lround(bitmap.width() * s)), int(std::lround(bitmap.height() * s)));
}

QImage CPreviewRect::ScaleBitmap(const QImage& source, const QRect& target) const {
    const QRect fit = FitRect(source.size(), target);
    if (fit.isEmpty()) {
        return QImage();
    }
    // Scaled in the screen's own pixels, so that the preview stays sharp on a dense screen.
    const qreal dpr = devicePixelRatioF();
    QImage scaled = source.scaled((QSizeF(fit.size()) * dpr).toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(dpr);
    return scaled;
}

bool CPreviewRect::NeedsRescale() const {
    if (m_display.isNull()) {
        return false;
    }
    const QSize shown = GetDisplaySize();
    return width() < shown.width() || height() < shown.height() ||
           (width() > shown.width() && height() > shown.height());
}

void CPreviewRect::BuildDisplay() {
    m_display = HasBitmap() ? ScaleBitmap(m_source, rect()) : QImage();
}

void CPreviewRect::FillMargins(QPainter& painter) const {
    const QSize shown = GetDisplaySize();
    const QColor face = palette().color(QPalette::Button);
    painter.fillRect(QRect(shown.width(), 0, width() - shown.width(), height()), face);
    painter.fillRect(QRect(0, shown.height(), shown.width(), height() - shown.height()), face);
}

void CPreviewRect::resizeEvent(QResizeEvent* pEvent) {
    QWidget::resizeEvent(pEvent);
    if (HasBitmap() && (m_display.isNull() || NeedsRescale())) {
        BuildDisplay();
    }
}

void CPreviewRect::paintEvent(QPaintEvent*) {
    if (m_display.isNull()) {
        return;
    }
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), m_display);
}
