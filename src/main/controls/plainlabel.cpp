#include "controls/plainlabel.h"

#include <QGuiApplication>
#include <QHelpEvent>
#include <QPainter>
#include <QScreen>
#include <QStringList>
#include <QStyle>
#include <QTextDocument>
#include <QToolTip>

#include <algorithm>

namespace {

// A tooltip takes at most this share of the screen each way.
constexpr double kToolTipScreenShare = 2.0 / 3.0;
// A label squeezed to its least still shows this many characters, or its ellipsis.
constexpr int kLeastCharacters = 4;
constexpr QChar kEllipsis(0x2026);

QRect ScreenArea(const QWidget* pWidget) {
    const QScreen* pScreen = pWidget != nullptr ? pWidget->screen() : QGuiApplication::primaryScreen();
    return pScreen != nullptr ? pScreen->availableGeometry() : QRect(0, 0, 1024, 768);
}

// One line of the text cut into lines no wider than the width: after the last blank that fits when
// there is one in the second half of the line, else after the last character that fits.
void BreakLine(const QString& strLine, const QFontMetrics& metrics, int nWidth, int nMaxLines, QStringList& lines) {
    qsizetype nStart = 0;
    do {
        qsizetype nEnd = nStart;
        int nAdvance = 0;
        while (nEnd < strLine.size() &&
               (nEnd == nStart || nAdvance + metrics.horizontalAdvance(strLine[nEnd]) <= nWidth)) {
            nAdvance += metrics.horizontalAdvance(strLine[nEnd]);
            ++nEnd;
        }
        if (nEnd < strLine.size()) {
            const qsizetype nBlank = strLine.lastIndexOf(QLatin1Char(' '), nEnd - 1);
            if (nBlank > nStart + (nEnd - nStart) / 2) {
                nEnd = nBlank + 1;
            }
        }
        lines << strLine.mid(nStart, nEnd - nStart);
        nStart = nEnd;
    } while (nStart < strLine.size() && lines.size() <= nMaxLines);
}

}  // namespace

CPlainLabel::CPlainLabel(QWidget* pParent) : QLabel(pParent) {
    setTextFormat(Qt::PlainText);
}

void CPlainLabel::SetElideMode(Qt::TextElideMode mode) {
    m_elide = mode;
    update();
}

QString CPlainLabel::OneLine() const {
    QString strLine = text();
    strLine.replace(QLatin1String("\r\n"), QLatin1String(" "));
    strLine.replace(QLatin1Char('\n'), QLatin1Char(' '));
    strLine.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return strLine;
}

QRect CPlainLabel::TextRect() const {
    return contentsRect().adjusted(margin(), margin(), -margin(), -margin());
}

QString CPlainLabel::ShownText() const {
    return fontMetrics().elidedText(OneLine(), m_elide, TextRect().width());
}

QString CPlainLabel::ToolTipText() const {
    return ShownText() == OneLine() ? QString() : text();
}

QSize CPlainLabel::sizeHint() const {
    const QFontMetrics metrics = fontMetrics();
    const QMargins frame = contentsMargins();
    const int nWidth = metrics.size(Qt::TextSingleLine, OneLine()).width();
    return {nWidth + frame.left() + frame.right() + 2 * margin(),
            metrics.height() + frame.top() + frame.bottom() + 2 * margin()};
}

QSize CPlainLabel::minimumSizeHint() const {
    const QSize hint = sizeHint();
    const QMargins frame = contentsMargins();
    const int nLeast =
        kLeastCharacters * fontMetrics().averageCharWidth() + frame.left() + frame.right() + 2 * margin();
    return {std::min(hint.width(), nLeast), hint.height()};
}

bool CPlainLabel::hasHeightForWidth() const {
    return false;
}

bool CPlainLabel::event(QEvent* pEvent) {
    if (pEvent->type() == QEvent::ToolTip && toolTip().isEmpty()) {
        const QString strTip = ToolTipText();
        if (strTip.isEmpty()) {
            QToolTip::hideText();
            pEvent->ignore();
        } else {
            QToolTip::showText(static_cast<QHelpEvent*>(pEvent)->globalPos(), PlainToolTip(strTip, this), this);
        }
        return true;
    }
    return QLabel::event(pEvent);
}

void CPlainLabel::paintEvent(QPaintEvent* pEvent) {
    if (!pixmap().isNull()) {
        QLabel::paintEvent(pEvent);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    const int nFlags = int(QStyle::visualAlignment(layoutDirection(), alignment())) | Qt::TextSingleLine;
    style()->drawItemText(&painter, TextRect(), nFlags, palette(), isEnabled(), ShownText(), foregroundRole());
}

QString PlainToolTip(const QString& strText, const QWidget* pWidget) {
    const QRect area = ScreenArea(pWidget);
    const QFontMetrics metrics(QToolTip::font());
    const int nWidth = static_cast<int>(area.width() * kToolTipScreenShare);
    const int nMaxLines = std::max(1, static_cast<int>(area.height() * kToolTipScreenShare) / metrics.lineSpacing());
    QStringList lines;
    for (QString strLine : strText.split(QLatin1Char('\n'))) {
        if (strLine.endsWith(QLatin1Char('\r'))) {
            strLine.chop(1);
        }
        BreakLine(strLine, metrics, nWidth, nMaxLines, lines);
        if (lines.size() > nMaxLines) {
            break;
        }
    }
    if (lines.size() > nMaxLines) {
        lines.resize(nMaxLines);
        QString& strLast = lines.back();
        strLast = strLast.left(std::max<qsizetype>(0, strLast.size() - 1)) + kEllipsis;
    }
    // Escaped, so that the tooltip never reads the text as markup, whatever it holds.
    return Qt::convertFromPlainText(lines.join(QLatin1Char('\n')), Qt::WhiteSpacePre);
}
