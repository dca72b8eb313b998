#include "controls/pickerkinds.h"

#include <QPainter>
#include <QPen>
#include <cmath>

#include "base/indexedcolors.h"
#include "controls/hatchpatterns.h"

namespace {

constexpr int kLineOffset = 6;  // the lines run this far below a cell's top
constexpr int kSwatchSize = 12;
constexpr int kLineCellHeight = 13;
constexpr int kWidthCellHeight = 12;
constexpr int kPatternCellSize = 20;
constexpr qreal kSampleLinePen = 2.0;
// The top row of the fill picker: no fill, then solid.
constexpr int kNoFillColumn = 0;
constexpr int kSolidFillColumn = 1;

PICKERCELL Cell(int nColumn, int nRow) {
    return PICKERCELL{std::int16_t(nColumn), std::int16_t(nRow)};
}

void DrawSampleLine(QPainter& painter, const QRect& rect, const QPen& pen) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(pen);
    const qreal y = rect.top() + kLineOffset;
    painter.drawLine(QPointF(rect.left(), y), QPointF(rect.right() + 1, y));
    painter.restore();
}

}  // namespace

// --- Colour ----------------------------------------------------------------------------------------------

int CPickerDefaultColour::GetColorIndex() const {
    return GetCell().row * kGridSide + GetCell().column;
}

void CPickerDefaultColour::SetColorIndex(int nIndex) {
    SetCell(Cell(nIndex % kGridSide, nIndex / kGridSide));
}

void CPickerDefaultColour::GetCellSize(QSize& size) const {
    size = QSize(kSwatchSize, kSwatchSize);
}

void CPickerDefaultColour::DrawCell(const PICKERDRAWCELL& cell) const {
    // Every swatch has the same thin border, chosen or not.
    QPainter& painter = *cell.pDC;
    painter.save();
    painter.setPen(QPen(palette().color(QPalette::Dark), 1));
    painter.setBrush(ToQColor(GetIndexedColor(cell.row * kGridSide + cell.column)));
    painter.drawRect(cell.rect.adjusted(0, 0, -1, -1));
    painter.restore();
}

// --- Line style ------------------------------------------------------------------------------------------

int CPickerLineStyle::GetLineStyle() const {
    return GetCell().row;
}

void CPickerLineStyle::SetLineStyle(int nStyle) {
    SetCell(Cell(0, nStyle));
}

Qt::PenStyle CPickerLineStyle::PenStyleOf(int nStyle) {
    static constexpr Qt::PenStyle kStyles[kStyleCount] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine,
                                                          Qt::DashDotDotLine};
    return nStyle >= 0 && nStyle < kStyleCount ? kStyles[nStyle] : Qt::SolidLine;
}

void CPickerLineStyle::GetCellSize(QSize& size) const {
    size.setHeight(kLineCellHeight);
}

void CPickerLineStyle::DrawCell(const PICKERDRAWCELL& cell) const {
    if (cell.row < 0 || cell.row >= kStyleCount) {
        return;
    }
    QPen pen(LineColour(cell.selected), kSampleLinePen);
    pen.setStyle(PenStyleOf(cell.row));
    DrawSampleLine(*cell.pDC, cell.rect, pen);
}

// --- Line width ------------------------------------------------------------------------------------------

float CPickerLineWidth::GetLineWidth() const {
    return float(GetCell().column * kRowCount + GetCell().row) / kStepsPerPixel;
}

void CPickerLineWidth::SetLineWidth(float fWidth) {
    const int nSteps = int(kStepsPerPixel * fWidth);
    SetCell(Cell(nSteps / kRowCount, nSteps % kRowCount));
}

void CPickerLineWidth::GetCellSize(QSize& size) const {
    size = QSize(size.width() / kColumnCount, kWidthCellHeight);
}

void CPickerLineWidth::DrawCell(const PICKERDRAWCELL& cell) const {
    if (cell.row < 0 || cell.column < 0) {
        return;
    }
    // A width of 0 is the one-pixel line at any scale, as the pens of that width draw it.
    const qreal dWidth = (cell.row + cell.column * kRowCount) / qreal(kStepsPerPixel);
    DrawSampleLine(*cell.pDC, cell.rect, QPen(LineColour(cell.selected), dWidth, Qt::SolidLine, Qt::FlatCap));
}

// --- Fill ------------------------------------------------------------------------------------------------

int CPickerFillStyle::GetFillStyle() const {
    const PICKERCELL cell = GetCell();
    if (cell.row >= 1) {
        return std::min(StyleOfCell(cell.column, cell.row), HATCH_STYLE_COUNT - 1);
    }
    return cell.column == kSolidFillColumn ? kSolidFill : kNoFill;
}

void CPickerFillStyle::SetFillStyle(int nStyle) {
    if (nStyle == kSolidFill) {
        SetCell(Cell(kSolidFillColumn, 0));
    } else if (nStyle < 0) {
        SetCell(Cell(kNoFillColumn, 0));
    } else {
        SetCell(Cell(nStyle % kGridSide, nStyle / kGridSide + 1));
    }
}

void CPickerFillStyle::GetCellSize(QSize& size) const {
    size = QSize(kPatternCellSize, kPatternCellSize);
}

bool CPickerFillStyle::IsCellValid(int nColumn, int nRow) const {
    if (nRow == 0) {
        return nColumn == kNoFillColumn || nColumn == kSolidFillColumn;
    }
    const int nStyle = StyleOfCell(nColumn, nRow);
    return nStyle >= 0 && nStyle < HATCH_STYLE_COUNT;
}

void CPickerFillStyle::DrawCell(const PICKERDRAWCELL& cell) const {
    if (!IsCellValid(cell.column, cell.row)) {
        return;
    }
    QPainter& painter = *cell.pDC;
    const QColor colour = LineColour(cell.selected);
    if (cell.row > 0) {
        FillHatch(painter, cell.rect, StyleOfCell(cell.column, cell.row), colour);
    } else if (cell.column == kSolidFillColumn) {
        painter.fillRect(cell.rect, colour);
    }
    painter.save();
    painter.setPen(QPen(colour, 0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(cell.rect.adjusted(0, 0, -1, -1));
    painter.restore();
}
