#include "controls/mymemdc.h"

#include <QPaintDevice>

CMyMemDC::CMyMemDC(QPainter& target, const QRect& rect, bool bCopyFirst)
    : m_target(target),
      m_rect(rect.isValid() ? rect : QRect(0, 0, target.device()->width(), target.device()->height())),
      m_bMemDC(target.device()->devType() != QInternal::Printer) {
    if (!m_bMemDC) {
        return;
    }
    // The buffer has the device's own pixel density, so that it stays sharp on a dense screen.
    const qreal dpr = target.device()->devicePixelRatioF();
    m_image = QImage((QSizeF(m_rect.size()) * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
    m_image.setDevicePixelRatio(dpr);
    m_image.fill(bCopyFirst ? QColor(Qt::transparent) : target.background().color());
    m_pBuffer = std::make_unique<QPainter>(&m_image);
    m_pBuffer->translate(-m_rect.topLeft());
    m_pBuffer->setFont(target.font());
    m_pBuffer->setPen(target.pen());
    m_pBuffer->setBackground(target.background());
    m_pBuffer->setBackgroundMode(Qt::TransparentMode);
}

CMyMemDC::~CMyMemDC() {
    if (!m_bMemDC) {
        return;
    }
    m_pBuffer.reset();
    m_target.drawImage(m_rect.topLeft(), m_image);
}
