#include "controls/proppageframe.h"

#include <QPainter>

CPropPageFrame::~CPropPageFrame() = default;

void CPropPageFrame::SetCaption(const QString& strCaption, const QIcon& icon) {
    m_strCaption = strCaption;
    m_captionIcon = icon;
}

QString CPropPageFrame::GetCaption(QIcon* pIcon) const {
    if (pIcon) {
        *pIcon = m_captionIcon;
    }
    return m_strCaption;
}

void CPropPageFrame::SetMessageText(const QString& strText) {
    m_strMsg = strText;
    InvalidateArea(CalcMessageArea());
}

void CPropPageFrame::SetMessageFormat(int nFormat) {
    m_nMsgFormat = nFormat;
    InvalidateArea(CalcMessageArea());
}

void CPropPageFrame::Draw(QPainter& painter) {
    DrawMessage(painter, CalcMessageArea(), m_strMsg, m_nMsgFormat);
}

QRect CPropPageFrame::CalcMessageArea() const {
    const QWidget* pWnd = GetWnd();
    Q_ASSERT(pWnd);
    QRect rect = pWnd ? pWnd->rect() : QRect();
    if (m_bShowCaption) {
        rect.setTop(rect.top() + m_nCaptionHeight);
    }
    return rect;
}

void CPropPageFrame::DrawMessage(QPainter& painter, const QRect& rect, const QString& strText, int nFormat) const {
    const QWidget* pWnd = GetWnd();
    painter.save();
    if (pWnd) {
        painter.setFont(pWnd->font());
        painter.setPen(pWnd->palette().color(QPalette::WindowText));
    }
    painter.drawText(rect, nFormat, strText);
    painter.restore();
}

void CPropPageFrame::InvalidateArea(const QRect& rect) {
    if (QWidget* pWnd = GetWnd()) {
        pWnd->update(rect);
    }
}

CPropPageFrameDefault::CPropPageFrameDefault(QWidget* pParent) : QWidget(pParent) {
    setObjectName("Page Frame");
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
}

CPropPageFrameDefault::~CPropPageFrameDefault() = default;

void CPropPageFrameDefault::SetCaption(const QString& strCaption, const QIcon& icon) {
    CPropPageFrame::SetCaption(strCaption, icon);
    m_captionImage = icon.isNull() ? QIcon() : QIcon(icon);
}

void CPropPageFrameDefault::FillGradient(QPainter& painter, const QRect& rect, QColor crFrom, QColor crTo) {
    const int nWidth = std::max(1, rect.width());
    const double dr = double(crTo.red() - crFrom.red()) / nWidth;
    const double dg = double(crTo.green() - crFrom.green()) / nWidth;
    const double db = double(crTo.blue() - crFrom.blue()) / nWidth;
    for (int i = 0; i <= rect.width(); ++i) {
        painter.setPen(QColor(std::clamp(int(crFrom.red() + dr * i), 0, 255),
                              std::clamp(int(crFrom.green() + dg * i), 0, 255),
                              std::clamp(int(crFrom.blue() + db * i), 0, 255)));
        painter.drawLine(rect.left() + i, rect.top(), rect.left() + i, rect.bottom());
    }
}

void CPropPageFrameDefault::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Draw(painter);
}
