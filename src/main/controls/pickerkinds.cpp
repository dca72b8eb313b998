#include "controls/pickerkinds.h"

#include <QPainter>
#include <QPen>
#include <cmath>

#include "base/indexedcolors.h"
#include "controls/hatchpatterns.h"

namespace {

constexpr int kLineOffset = 6;  // the lines run this far below a cell's top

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
    return GetCell().row * 16 + GetCell().column;
}

void CPickerDefaultColour::SetColorIndex(int nIndex) {
    SetCell(Cell(nIndex % 16, nIndex / 16));
}

void CPickerDefaultColour::GetCellSize(QSize& size) const {
    size = QSize(12, 12);
}

void CPickerDefaultColour::DrawCell(const PICKERDRAWCELL& cell) const {
    // Every swatch has the same thin border, chosen or not.
    QPainter& painter = *cell.pDC;
    painter.save();
    painter.setPen(QPen(palette().color(QPalette::Dark), 1));
    painter.setBrush(ToQColor(GetIndexedColor(cell.row * 16 + cell.column)));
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
    size.setHeight(13);
}

void CPickerLineStyle::DrawCell(const PICKERDRAWCELL& cell) const {
    if (cell.row < 0 || cell.row >= kStyleCount) {
        return;
    }
    QPen pen(LineColour(cell.selected), 2.0);
    pen.setStyle(PenStyleOf(cell.row));
    DrawSampleLine(*cell.pDC, cell.rect, pen);
}

// --- Line width ------------------------------------------------------------------------------------------

float CPickerLineWidth::GetLineWidth() const {
    return float(GetCell().column * 10 + GetCell().row) / 2.0f;
}

void CPickerLineWidth::SetLineWidth(float fWidth) {
    const int k = int(2.0f * fWidth);
    SetCell(Cell(k / 10, k % 10));
}

void CPickerLineWidth::GetCellSize(QSize& size) const {
    size = QSize(size.width() / 2, 12);
}

void CPickerLineWidth::DrawCell(const PICKERDRAWCELL& cell) const {
    if (cell.row < 0 || cell.column < 0) {
        return;
    }
    const qreal dWidth = (cell.row + cell.column * 10) / 2.0;
    if (dWidth <= 0.0) {
        return;  // a width of nothing draws nothing
    }
    DrawSampleLine(*cell.pDC, cell.rect, QPen(LineColour(cell.selected), dWidth, Qt::SolidLine, Qt::FlatCap));
}

// --- Fill ------------------------------------------------------------------------------------------------

int CPickerFillStyle::GetFillStyle() const {
    const PICKERCELL cell = GetCell();
    if (cell.row >= 1) {
        return std::min(StyleOfCell(cell.column, cell.row), HATCH_STYLE_COUNT - 1);
    }
    return cell.column == 1 ? kSolidFill : kNoFill;
}

void CPickerFillStyle::SetFillStyle(int nStyle) {
    if (nStyle == kSolidFill) {
        SetCell(Cell(1, 0));
    } else if (nStyle < 0) {
        SetCell(Cell(0, 0));
    } else {
        SetCell(Cell(nStyle % 8, nStyle / 8 + 1));
    }
}

void CPickerFillStyle::GetCellSize(QSize& size) const {
    size = QSize(20, 20);
}

bool CPickerFillStyle::IsCellValid(int nColumn, int nRow) const {
    const int k = StyleOfCell(nColumn, nRow);
    return k < HATCH_STYLE_COUNT && (k >= 0 || k == -7 || k == -8);
}

void CPickerFillStyle::DrawCell(const PICKERDRAWCELL& cell) const {
    if (!IsCellValid(cell.column, cell.row)) {
        return;
    }
    QPainter& painter = *cell.pDC;
    const QColor colour = LineColour(cell.selected);
    const int k = StyleOfCell(cell.column, cell.row);
    if (k == -7) {
        painter.fillRect(cell.rect, colour);
    } else if (k >= 0) {
        FillHatch(painter, cell.rect, k, colour);
    }
    painter.save();
    painter.setPen(QPen(colour, 0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(cell.rect.adjusted(0, 0, -1, -1));
    painter.restore();
}
