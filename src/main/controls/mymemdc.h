// An off-screen buffer over a rectangle of a painter's device: drawing goes to the buffer and
// reaches the device in one copy when the buffer is destroyed, so nothing flickers half-drawn.
// On a printer the drawing goes straight to the page.
#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>
#include <memory>

class CMyMemDC {
public:
    // The area is the given rectangle, or the painter's whole device. The buffer starts with the
    // painter's background colour, or, with bCopyFirst, with nothing of its own, so that what the
    // device already shows there stays visible under the drawing.
    explicit CMyMemDC(QPainter& target, const QRect& rect = QRect(), bool bCopyFirst = false);
    ~CMyMemDC();
    CMyMemDC(const CMyMemDC&) = delete;
    CMyMemDC& operator=(const CMyMemDC&) = delete;

    QPainter& Painter() { return m_pBuffer ? *m_pBuffer : m_target; }
    QPainter* operator->() { return &Painter(); }
    bool IsMemDC() const { return m_bMemDC; }
    QRect Rect() const { return m_rect; }

private:
    QPainter& m_target;  // not owned
    QRect m_rect;
    bool m_bMemDC;
    QImage m_image;
    std::unique_ptr<QPainter> m_pBuffer;
};
