// Where everything on the board lies in pixels: one cell size and one origin, shared by the grid,
// the pieces, the marks and the mouse, so that nothing drifts off its point at any size.
#pragma once

#include <QPointF>
#include <QRect>
#include <QRectF>

class CBoardGeometry {
public:
    // Rows and columns of intersections upright; sideways they are exchanged.
    static constexpr int kFiles = 9;
    static constexpr int kRanks = 10;
    // Displayed squares use the 16 x 16 numbering; the first playable row and column are 3.
    static constexpr int kFirstLine = 3;
    // Round the cells a band of this part of a cell holds the coordinates, clear of the pieces.
    static constexpr double kLabelBand = 0.5;

    // `rcBoard` is the client rectangle already shrunk by the border.
    CBoardGeometry(const QRect& rcBoard, bool bSideways);

    int Rows() const { return m_bSideways ? kFiles : kRanks; }
    int Columns() const { return m_bSideways ? kRanks : kFiles; }
    bool IsSideways() const { return m_bSideways; }
    double Cell() const { return m_cell; }
    const QRect& BoardRect() const { return m_rcBoard; }

    // The smaller of width / columns and height / rows, the coordinate bands counted in; on a tie the
    // height's.
    static double CellSize(const QRect& rc, bool bSideways);

    // A point given in cell units from the grid area's corner; (0.5, 0.5) is the first
    // intersection. Upright, u runs along the files and v along the ranks; sideways, `Upright`
    // exchanges them, so that one figure drawn in upright units serves both.
    QPointF At(double u, double v) const;
    QPointF Upright(double u, double v) const { return m_bSideways ? At(v, u) : At(u, v); }

    // The cell of a displayed square and its centre (the intersection).
    QRectF CellRect(int nDisplayed) const;
    QPointF Centre(int nDisplayed) const;

    // The displayed square under a client point, or 0 off the board.
    int SquareAt(const QPointF& pt) const;

    // The rectangle covered by the columns x rows cells, centred in the board rectangle, and the same
    // with the coordinate bands round it: the board that the picture covers.
    QRectF GridArea() const;
    QRectF BoardArea() const;

private:
    QRect m_rcBoard;
    bool m_bSideways;
    double m_cell;
    QPointF m_origin;  // top-left corner of the first cell
};
