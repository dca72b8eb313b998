#include "controls/styledlabel.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLinearGradient>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QUrl>

#include "base/picturelibrary.h"
#include "base/userfile.h"
#include "controls/mymemdc.h"

namespace {

bool IsLineEnd(QChar ch) {
    return ch == u'\n' || ch == u'\r';
}

constexpr int kMinFontPixels = 4;
constexpr qreal POINTS_PER_INCH = 72.0;

}  // namespace

CStyledLabel::CStyledLabel(QWidget* pParent) : CStyledLabel(QString(), pParent) {}

CStyledLabel::CStyledLabel(const QString& strText, QWidget* pParent) : QLabel(strText, pParent) {
    setAcceptDrops(true);
    setAttribute(Qt::WA_Hover);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

CStyledLabel::~CStyledLabel() = default;

void CStyledLabel::SetTextColor(QColor crText) {
    m_crText = crText;
    update();
}

QColor CStyledLabel::GetTextColor() const {
    return m_crText.value_or(palette().color(QPalette::WindowText));
}

void CStyledLabel::SetBkColor(QColor crBack, QColor crGradientTo, int nGradient) {
    m_crBack = crBack;
    m_crGradientTo = crGradientTo.isValid() ? crGradientTo : crBack;
    m_nGradient = nGradient;
    update();
}

void CStyledLabel::SetTransparent(bool bTransparent) {
    m_bTransparent = bTransparent;
    update();
}

CStyledLabel& CStyledLabel::SetAutoFontShrink(bool bAutoFontShrink) {
    m_bAutoFontShrink = bAutoFontShrink;
    update();
    return *this;
}

CStyledLabel& CStyledLabel::SetMoveMode(int nMode) {
    m_nMoveMode = nMode;
    return *this;
}

void CStyledLabel::Set3DText(bool b3DText, int nDirection) {
    m_b3DText = b3DText;
    m_n3DDirection = nDirection;
    update();
}

void CStyledLabel::SetWordWrap(bool bWordWrap) {
    m_bWordWrap = bWordWrap;
    update();
}

void CStyledLabel::SetElideMode(Qt::TextElideMode mode) {
    m_elide = mode;
    update();
}

void CStyledLabel::SetFont(const QString& strFace, int nPixelHeight, int nWeight, bool bRedraw) {
    QFont font(strFace);
    font.setPixelSize(std::max(1, std::abs(nPixelHeight)));
    font.setWeight(QFont::Weight(std::clamp(nWeight, 1, 1000)));
    SetFont(font, bRedraw);
}

void CStyledLabel::SetFont(const QFont& font, bool bRedraw) {
    setFont(font);
    if (bRedraw) {
        update();
    }
}

bool CStyledLabel::SetBitmap(const QImage& image) {
    if (image.isNull()) {
        return false;
    }
    m_bitmap = image;
    m_bTransparent = false;  // the picture covers the whole label
    update();
    return true;
}

bool CStyledLabel::SetBitmap(const QString& strPath) {
    if (!SetBitmap(ReadUserPicture(strPath))) {
        return false;
    }
    m_strBitmapPath = strPath;
    m_nBitmapId = -1;
    return true;
}

bool CStyledLabel::SetBitmap(int nBitmapId) {
    const QSize own = thePictureLibrary.BitmapSize(nBitmapId);
    if (!own.isValid() || !SetBitmap(thePictureLibrary.Bitmap(nBitmapId, own * 2))) {
        return false;
    }
    m_nBitmapId = nBitmapId;
    m_strBitmapPath.clear();
    return true;
}

void CStyledLabel::SetWindowText(const QString& strText) {
    setText(strText);
    update();
}

qreal CStyledLabel::DotsPerInch() const {
    // A label not yet on a screen measures as on the common desktop one.
    constexpr qreal kDesktopDotsPerInch = 96.0;
    return screen() ? screen()->logicalDotsPerInchY() : kDesktopDotsPerInch;
}

int CStyledLabel::HeightToPoints(int nHeight) const {
    return std::abs(qRound(nHeight * POINTS_PER_INCH / DotsPerInch()));
}

int CStyledLabel::PointsToHeight(int nPoints) const {
    return -qRound(nPoints * DotsPerInch() / POINTS_PER_INCH);
}

// --- Lines -----------------------------------------------------------------------------------------------

QStringList CStyledLabel::SplitLines(const QFontMetrics& metrics, int nWidth, const QString& strText, bool bWordWrap) {
    QStringList lines;
    QString strRest = strText;
    while (!strRest.isEmpty()) {
        // A line end ends the line; a CR LF or LF CR pair counts as one.
        int nEnd = 0;
        while (nEnd < strRest.size() && !IsLineEnd(strRest[nEnd])) {
            ++nEnd;
        }
        QString strLine = strRest.left(nEnd);
        int nNext = nEnd;
        if (nEnd < strRest.size()) {
            nNext = nEnd + 1;
            if (nNext < strRest.size() && IsLineEnd(strRest[nNext]) && strRest[nNext] != strRest[nEnd]) {
                ++nNext;
            }
        }
        if (bWordWrap && metrics.horizontalAdvance(strLine) > nWidth) {
            // The longest prefix that fits.
            int nFit = 0;
            while (nFit < strLine.size() && metrics.horizontalAdvance(strLine.left(nFit + 1)) <= nWidth) {
                ++nFit;
            }
            if (nFit == 0) {
                // Not even one character fits: wrapping ends here.
                lines << strRest;
                return lines;
            }
            const QString strFit = strLine.left(nFit);
            const int nBlank = strFit.lastIndexOf(u' ');
            if (nBlank > 0 && strLine[nFit] != u' ' && !strFit.endsWith(u' ')) {
                strLine = strFit.left(nBlank);
                nNext = nBlank + 1;
            } else {
                strLine = strFit;
                nNext = nFit;
                while (nNext < strRest.size() && strRest[nNext] == u' ') {
                    ++nNext;  // blanks at a break belong to neither line
                }
            }
        }
        lines << strLine;
        strRest = strRest.mid(nNext);
    }
    return lines;
}

int CStyledLabel::FirstLineTop(int nAreaTop, int nAreaHeight, int nLineHeight, int nLines, bool bCentred) {
    const int nExcess = nAreaHeight - nLineHeight * nLines;
    return bCentred ? nAreaTop + nExcess / 2 : nAreaTop;
}

void CStyledLabel::DrawLines(QPainter& painter, const QRect& rect, const QString& strText) {
    const QFontMetrics metrics(painter.font());
    const QStringList lines = SplitLines(metrics, rect.width(), strText, m_bWordWrap);
    const int nLineHeight = metrics.height();
    if (m_bAutoFontShrink && nLineHeight * lines.size() > rect.height() && font().pixelSize() != kMinFontPixels) {
        // This paint goes on as it is; the next one tries a font one pixel smaller.
        QFont smaller = font();
        smaller.setPixelSize(std::max(kMinFontPixels, QFontInfo(font()).pixelSize() - 1));
        setFont(smaller);
        update();
    }
    const Qt::Alignment horizontal = alignment() & Qt::AlignHorizontal_Mask;
    int nTop = FirstLineTop(rect.top(), rect.height(), nLineHeight, int(lines.size()), alignment() & Qt::AlignVCenter);
    for (const QString& strLine : lines) {
        const QRect lineRect(rect.left(), nTop, rect.width(), nLineHeight);
        const QString strShown =
            m_elide == Qt::ElideNone ? strLine : metrics.elidedText(strLine, m_elide, rect.width());
        const int nFlags = int(horizontal | Qt::AlignTop) | Qt::TextExpandTabs | Qt::TextSingleLine;
        painter.drawText(lineRect, nFlags, strShown);
        if (m_b3DText) {
            const int d = m_n3DDirection == 0 ? -1 : 1;
            painter.drawText(lineRect.translated(d, d), nFlags, strShown);
        }
        nTop += nLineHeight;
    }
}

void CStyledLabel::paintEvent(QPaintEvent*) {
    QPainter target(this);
    const QRect client = rect();
    const QColor crBack = m_crBack.value_or(palette().color(QPalette::Button));
    target.setBackground(crBack);
    CMyMemDC memDC(target, client, m_bTransparent);
    QPainter& painter = memDC.Painter();
    if (!m_bitmap.isNull()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(client, m_bitmap);
    } else if (!m_bTransparent) {
        if (m_nGradient != GRADIENT_NONE) {
            const QPointF end = m_nGradient == GRADIENT_HORIZONTAL ? QPointF(client.right() + 1, client.top())
                                                                   : QPointF(client.left(), client.bottom() + 1);
            QLinearGradient gradient(client.topLeft(), end);
            gradient.setColorAt(0, crBack);
            gradient.setColorAt(1, m_crGradientTo);
            painter.fillRect(client, gradient);
        } else {
            painter.fillRect(client, crBack);
        }
    }
    painter.setFont(font());
    painter.setPen(GetTextColor());
    DrawLines(painter, contentsRect(), text());
}

// --- Mouse and drops -------------------------------------------------------------------------------------

void CStyledLabel::enterEvent(QEnterEvent* pEvent) {
    QLabel::enterEvent(pEvent);
    m_bHover = true;
    // Its window comes to the front among the program's own, never over another program's.
    if (QApplication::activeWindow() && window() != QApplication::activeWindow()) {
        window()->activateWindow();
    }
    update();
}

void CStyledLabel::leaveEvent(QEvent* pEvent) {
    QLabel::leaveEvent(pEvent);
    m_bHover = false;
    update();
}

std::optional<QString> CStyledLabel::DroppedBitmapPath(const QMimeData* pMime) {
    if (!pMime || !pMime->hasUrls() || pMime->urls().size() != 1) {
        return std::nullopt;  // several files at once are not taken
    }
    const QUrl url = pMime->urls().first();
    if (!url.isLocalFile() || QFileInfo(url.toLocalFile()).suffix().compare("bmp", Qt::CaseInsensitive) != 0) {
        return std::nullopt;
    }
    return url.toLocalFile();
}

void CStyledLabel::dragEnterEvent(QDragEnterEvent* pEvent) {
    if (DroppedBitmapPath(pEvent->mimeData())) {
        pEvent->acceptProposedAction();
    }
}

void CStyledLabel::dropEvent(QDropEvent* pEvent) {
    if (const std::optional<QString> path = DroppedBitmapPath(pEvent->mimeData())) {
        SetBitmap(*path);
        pEvent->acceptProposedAction();
    }
}

void CStyledLabel::mousePressEvent(QMouseEvent* pEvent) {
    if (m_nMoveMode == 1 && pEvent->button() == Qt::RightButton && parentWidget()) {
        m_ptDown = mapToParent(pEvent->position().toPoint());
        m_rectDown = geometry();
    }
    QLabel::mousePressEvent(pEvent);
}

void CStyledLabel::mouseMoveEvent(QMouseEvent* pEvent) {
    if (m_ptDown && (pEvent->buttons() & Qt::RightButton)) {
        const QPoint at = mapToParent(pEvent->position().toPoint());
        if (pEvent->modifiers() & Qt::ShiftModifier) {
            // A rubber band from the label's top-left corner.
            setGeometry(QRect(m_rectDown.topLeft(), at).normalized());
        } else {
            setGeometry(m_rectDown.translated(at - *m_ptDown));
        }
    }
    QLabel::mouseMoveEvent(pEvent);
}

void CStyledLabel::mouseReleaseEvent(QMouseEvent* pEvent) {
    if (pEvent->button() == Qt::RightButton) {
        m_ptDown.reset();
    }
    QLabel::mouseReleaseEvent(pEvent);
}
