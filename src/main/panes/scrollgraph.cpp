#include "panes/scrollgraph.h"

#include <QMetaType>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <array>

namespace {

// Space between the label column and its edge line, and around the labels.
constexpr int kLabelPadding = 6;
constexpr int kLabelTop = 2;
// A dot is a square this many pixels wide, centred on its point.
constexpr int kDotSize = 3;
// The bars' 3-D frame lightens its top and left edges and darkens the others by this much.
constexpr int kBarShade = 40;
constexpr int kSmallestGridSpacing = 3;

// The system's pen styles by number.
constexpr std::array kPenStyles = {Qt::SolidLine,   Qt::DashLine,       Qt::DotLine,
                                   Qt::DashDotLine, Qt::DashDotDotLine, Qt::NoPen};

Qt::PenStyle PenStyleOf(int nStyle) {
    return nStyle >= 0 && nStyle < static_cast<int>(kPenStyles.size()) ? kPenStyles[nStyle] : Qt::SolidLine;
}

// Each non-zero channel moved by `nDelta`, kept within 0-255; a zero channel stays zero.
QColor Shade(const QColor& cr, int nDelta) {
    auto channel = [nDelta](int v) { return v == 0 ? 0 : std::clamp(v + nDelta, 0, 255); };
    return QColor(channel(cr.red()), channel(cr.green()), channel(cr.blue()));
}

}  // namespace

CScrollGraph::CScrollGraph(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

CScrollGraph::~CScrollGraph() = default;

bool CScrollGraph::RegisterWindowClass() {
    static const bool bRegistered = qRegisterMetaType<CScrollGraph*>("CScrollGraph*") != 0;
    return bRegistered;
}

namespace {
// The class is known by its name from the start of the program.
const bool s_bScrollGraphRegistered = CScrollGraph::RegisterWindowClass();
}  // namespace

bool CScrollGraph::CreateOverStatic(QWidget* control, QWidget* parent) {
    if (parent == nullptr || control == nullptr || control->parentWidget() != parent) {
        return false;
    }
    setParent(parent);
    setObjectName(control->objectName());
    setProperty("controlId", control->property("controlId"));
    setGeometry(control->geometry());
    delete control;
    show();
    return true;
}

void CScrollGraph::SetRange(int nMinimum, int nMaximum) {
    m_nMinimum = nMinimum;
    m_nMaximum = nMaximum;
}

void CScrollGraph::SetGridSpacing(unsigned short nSpacing) {
    m_nGridSpacing = std::max<int>(nSpacing, kSmallestGridSpacing);
}

void CScrollGraph::SetPointSpacing(unsigned short nSpacing) {
    m_nPointSpacing = nSpacing;
    m_nVisiblePoints = -1;
}

bool CScrollGraph::AddGraphLine(unsigned nId, const QColor& cr) {
    auto line = std::make_unique<ScrollGraphLine>();
    line->m_nId = nId;
    line->m_crColor = cr;
    m_lines.push_back(std::move(line));
    return true;
}

void CScrollGraph::DeleteGraphLine(unsigned nId) {
    std::erase_if(m_lines, [nId](const auto& line) { return line->m_nId == nId; });
}

ScrollGraphLine* CScrollGraph::FindLineById(unsigned nId) {
    auto it = std::find_if(m_lines.rbegin(), m_lines.rend(), [nId](const auto& line) { return line->m_nId == nId; });
    return it == m_lines.rend() ? nullptr : it->get();
}

const ScrollGraphLine* CScrollGraph::FindLine(unsigned nId) const {
    return const_cast<CScrollGraph*>(this)->FindLineById(nId);
}

bool CScrollGraph::SetLineColor(const QColor& cr, unsigned nId) {
    ScrollGraphLine* pLine = FindLineById(nId);
    if (pLine == nullptr) {
        return false;
    }
    pLine->m_crColor = cr;
    return true;
}

QColor CScrollGraph::GetLineColor(unsigned nId) const {
    const ScrollGraphLine* pLine = FindLine(nId);
    return pLine == nullptr ? QColor(0, 0, 0) : pLine->m_crColor;
}

ScrollGraphLine* CScrollGraph::SetLineBarMode(unsigned nId, bool bBars) {
    ScrollGraphLine* pLine = FindLineById(nId);
    if (pLine != nullptr) {
        pLine->m_bBars = bBars;
    }
    return pLine;
}

bool CScrollGraph::PushPoint(int nValue, unsigned nId) {
    ScrollGraphLine* pLine = FindLineById(nId);
    if (pLine == nullptr) {
        return false;
    }
    pLine->m_values.push_back(std::clamp(nValue, std::min(m_nMinimum, m_nMaximum), std::max(m_nMinimum, m_nMaximum)));
    return true;
}

int CScrollGraph::LongestLine() const {
    int nLongest = 0;
    for (const auto& line : m_lines) {
        nLongest = std::max(nLongest, static_cast<int>(line->m_values.size()));
    }
    return nLongest;
}

void CScrollGraph::RefreshGraph() {
    const int nLongest = LongestLine();
    if (m_nVisiblePoints >= 0 && nLongest >= m_nVisiblePoints) {
        // The grid moves with the points that are about to fall off the left edge.
        m_nGridOffset = (m_nGridOffset - (nLongest - m_nVisiblePoints + 1) * m_nPointSpacing) % m_nGridSpacing;
    }
    repaint();
}

int CScrollGraph::ValueToY(int nValue, int nHeight) const {
    const int nSpan = m_nMaximum - m_nMinimum;
    if (nSpan == 0) {
        return nHeight;
    }
    return nHeight - nHeight * (nValue - m_nMinimum) / nSpan;
}

void CScrollGraph::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    m_nVisiblePoints = -1;
    update();
}

void CScrollGraph::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QRect rcPlot = rect();
    painter.fillRect(rcPlot, m_crBack);
    if (m_bShowLabels) {
        DrawLabels(painter, rcPlot);
    }
    if (m_bShowGrid) {
        DrawGrid(painter, rcPlot);
    }
    DrawLines(painter, rcPlot);
    if (m_bShowGrid) {
        DrawGridEdge(painter, rcPlot);
    }
}

void CScrollGraph::DrawLabels(QPainter& painter, QRect& rcPlot) {
    const QFontMetrics metrics = painter.fontMetrics();
    const QSize top(metrics.horizontalAdvance(m_strTopLabel), metrics.height());
    const QSize bottom(metrics.horizontalAdvance(m_strBottomLabel), metrics.height());
    const int nColumn = std::max(top.width(), bottom.width()) + kLabelPadding;
    const int nHeight = rcPlot.height();
    const int nMiddle = nHeight - bottom.height() - 2;

    // Texts are placed by their top-left corner, as the label column is laid out.
    auto drawAt = [&](int x, int y, const QString& text) {
        painter.drawText(QRect(x, y, metrics.horizontalAdvance(text) + 1, metrics.height()),
                         Qt::AlignLeft | Qt::AlignTop, text);
    };
    painter.setPen(m_crLabel);
    drawAt(nColumn / 2 - top.width() / 2, kLabelTop, m_strTopLabel);
    drawAt(nColumn / 2 - bottom.width() / 2, nMiddle, m_strBottomLabel);
    drawAt(nColumn / 2, nMiddle / 2, QStringLiteral("0"));
    drawAt(nColumn / 2 - top.width() / 2, nMiddle / 4, QStringLiteral("150"));
    drawAt(nColumn / 2 - bottom.width() / 2, 3 * nMiddle / 4, QStringLiteral("-150"));

    const int nEdge = nColumn + kLabelPadding;
    painter.setPen(QPen(m_crGrid, 1, Qt::SolidLine));
    painter.drawLine(nEdge, 0, nEdge, nHeight);
    painter.setPen(QPen(m_crCentreLine, 1, Qt::SolidLine));
    const int nCentre = nMiddle / 2 + bottom.height() / 2;
    painter.drawLine(nEdge, nCentre, rcPlot.right() + 1, nCentre);
    rcPlot.setLeft(nEdge);
}

void CScrollGraph::DrawGrid(QPainter& painter, const QRect& rcPlot) {
    painter.setPen(QPen(m_crGrid, 1, PenStyleOf(m_nGridLineStyle)));
    const int nHeight = rcPlot.height();
    const int nRight = rcPlot.right() + 1;
    for (int y = nHeight - 1; y >= 0; y -= m_nGridSpacing) {
        painter.drawLine(rcPlot.left(), y, nRight, y);
    }
    for (int x = rcPlot.left() + m_nGridOffset; x < nRight; x += m_nGridSpacing) {
        if (x >= rcPlot.left()) {
            painter.drawLine(x, 0, x, nHeight);
        }
    }
}

void CScrollGraph::DrawGridEdge(QPainter& painter, const QRect& rcPlot) {
    painter.setPen(QPen(m_crGrid, 1, Qt::SolidLine));
    const int x = rcPlot.left() + m_nGridOffset;
    painter.drawLine(x, 0, x, rcPlot.height());
}

void CScrollGraph::ComputeVisiblePoints(int nPlotWidth) {
    const int nSpacing = std::max(m_nPointSpacing, 1);
    int nPoints = nPlotWidth / nSpacing;
    if (nPlotWidth % nSpacing != 0) {
        nPoints += 1;
    }
    m_nVisiblePoints = std::max(nPoints + 2, 1);
}

void CScrollGraph::DrawLines(QPainter& painter, const QRect& rcPlot) {
    if (m_nVisiblePoints == -1) {
        ComputeVisiblePoints(rcPlot.width());
    }
    const int nLongest = LongestLine();
    if (nLongest == 0) {
        return;
    }
    const int nHeight = rcPlot.height();
    for (const auto& line : m_lines) {
        // Every line spans the same points: a short one repeats its last value.
        std::vector<int>& values = line->m_values;
        if (values.empty()) {
            values.push_back(m_nMinimum);
        }
        values.resize(nLongest, values.back());
        if (static_cast<int>(values.size()) >= m_nVisiblePoints) {
            values.erase(values.begin(), values.end() - (m_nVisiblePoints - 1));
        }

        painter.setPen(QPen(line->m_crColor, 1, Qt::SolidLine));
        QPoint current(rcPlot.left(), line->m_bBars || nLongest == 1 ? nHeight : ValueToY(values.front(), nHeight));
        for (size_t i = 0; i < values.size(); ++i) {
            const int x = rcPlot.left() + static_cast<int>(i) * m_nPointSpacing;
            const int y = ValueToY(values[i], nHeight);
            if (line->m_bBars) {
                DrawBar(painter, QRect(QPoint(x + 1, y), QPoint(x + m_nPointSpacing - 1, nHeight - 1)), *line);
                continue;
            }
            if (m_nCurveStyle == CurveDots || m_nCurveStyle == CurveDotsAndLines) {
                painter.fillRect(x - kDotSize / 2, y - kDotSize / 2, kDotSize, kDotSize, line->m_crColor);
            }
            if (m_nCurveStyle != CurveDots) {
                painter.drawLine(current, QPoint(x, y));
            }
            current = QPoint(x, y);
        }
    }
}

void CScrollGraph::DrawBar(QPainter& painter, const QRect& rcBar, const ScrollGraphLine& line) {
    painter.fillRect(rcBar, line.m_crColor);
    painter.setPen(Shade(line.m_crColor, kBarShade));
    painter.drawLine(rcBar.topLeft(), rcBar.topRight());
    painter.drawLine(rcBar.topLeft(), rcBar.bottomLeft());
    painter.setPen(Shade(line.m_crColor, -kBarShade));
    painter.drawLine(rcBar.bottomLeft(), rcBar.bottomRight());
    painter.drawLine(rcBar.topRight(), rcBar.bottomRight());
    painter.setPen(QPen(line.m_crColor, 1, Qt::SolidLine));
}
