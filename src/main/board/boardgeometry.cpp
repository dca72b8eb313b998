#include "board/boardgeometry.h"

#include <cmath>

CBoardGeometry::CBoardGeometry(const QRect& rcBoard, bool bSideways)
    : m_rcBoard(rcBoard), m_bSideways(bSideways), m_cell(CellSize(rcBoard, bSideways)) {
    // The cells fill one direction; in the other the board stands in the middle of what is left.
    m_origin = QPointF(rcBoard.left() + (rcBoard.width() - Columns() * m_cell) / 2,
                       rcBoard.top() + (rcBoard.height() - Rows() * m_cell) / 2);
}

double CBoardGeometry::CellSize(const QRect& rc, bool bSideways) {
    const double columns = (bSideways ? kRanks : kFiles) + 2 * kLabelBand;
    const double rows = (bSideways ? kFiles : kRanks) + 2 * kLabelBand;
    const double byWidth = rc.width() / columns;
    const double byHeight = rc.height() / rows;
    return byWidth < byHeight ? byWidth : byHeight;
}

QPointF CBoardGeometry::At(double u, double v) const {
    return QPointF(m_origin.x() + u * m_cell, m_origin.y() + v * m_cell);
}

QRectF CBoardGeometry::CellRect(int nDisplayed) const {
    const int row = nDisplayed / 16 - kFirstLine;
    const int column = nDisplayed % 16 - kFirstLine;
    return QRectF(At(column, row), QSizeF(m_cell, m_cell));
}

QPointF CBoardGeometry::Centre(int nDisplayed) const {
    return CellRect(nDisplayed).center();
}

int CBoardGeometry::SquareAt(const QPointF& pt) const {
    if (m_cell <= 0) {
        return 0;
    }
    const int column = static_cast<int>(std::floor((pt.x() - m_origin.x()) / m_cell));
    const int row = static_cast<int>(std::floor((pt.y() - m_origin.y()) / m_cell));
    if (row < 0 || row >= Rows() || column < 0 || column >= Columns()) {
        return 0;
    }
    return (row + kFirstLine) * 16 + column + kFirstLine;
}

QRectF CBoardGeometry::GridArea() const {
    return QRectF(At(0, 0), QSizeF(Columns() * m_cell, Rows() * m_cell));
}

QRectF CBoardGeometry::BoardArea() const {
    const double band = kLabelBand * m_cell;
    return GridArea().adjusted(-band, -band, band, band);
}
