// The four kinds of picker: a colour of the program's 256-colour table, a dash style, a pen width
// in half-pixel steps, and a fill (none, solid or one of the 53 patterns). Each turns its value
// into a cell of the grid and back.
#pragma once

#include "controls/genericpicker.h"

class CPickerDefaultColour : public CGenericPicker {
    Q_OBJECT
public:
    // The 256 colours stand in a square of this many cells a side.
    static constexpr int kGridSide = 16;
    using CGenericPicker::CGenericPicker;
    // row × 16 + column: an unset picker reads -17.
    int GetColorIndex() const;
    void SetColorIndex(int nIndex);

    void GetCellSize(QSize& size) const override;
    void DrawCell(const PICKERDRAWCELL& cell) const override;
    int GetColumnCount() const override { return kGridSide; }
    int GetRowCount() const override { return kGridSide; }
};

class CPickerLineStyle : public CGenericPicker {
    Q_OBJECT
public:
    // Solid, dash, dot, dash-dot, dash-dot-dot.
    static constexpr int kStyleCount = 5;
    using CGenericPicker::CGenericPicker;
    int GetLineStyle() const;
    void SetLineStyle(int nStyle);
    // The painter's dash style of a stored style.
    static Qt::PenStyle PenStyleOf(int nStyle);

    void GetCellSize(QSize& size) const override;
    void DrawCell(const PICKERDRAWCELL& cell) const override;
    int GetColumnCount() const override { return 1; }
    int GetRowCount() const override { return kStyleCount; }
};

class CPickerLineWidth : public CGenericPicker {
    Q_OBJECT
public:
    // Two columns of ten widths each, a half-pixel apart.
    static constexpr int kColumnCount = 2;
    static constexpr int kRowCount = 10;
    static constexpr float kStepsPerPixel = 2.0f;
    using CGenericPicker::CGenericPicker;
    // 0.0 to 9.5 in steps of a half; an unset picker reads -5.5.
    float GetLineWidth() const;
    void SetLineWidth(float fWidth);

    void GetCellSize(QSize& size) const override;
    void DrawCell(const PICKERDRAWCELL& cell) const override;
    int GetColumnCount() const override { return kColumnCount; }
    int GetRowCount() const override { return kRowCount; }
};

class CPickerFillStyle : public CGenericPicker {
    Q_OBJECT
public:
    static constexpr int kNoFill = -1;
    static constexpr int kSolidFill = -2;
    // The top row holds the no-fill and solid cells; the patterns follow it, row by row.
    static constexpr int kGridSide = 8;
    using CGenericPicker::CGenericPicker;
    // kNoFill, kSolidFill, or a pattern 0 to 52.
    int GetFillStyle() const;
    void SetFillStyle(int nStyle);

    void GetCellSize(QSize& size) const override;
    void DrawCell(const PICKERDRAWCELL& cell) const override;
    int GetColumnCount() const override { return kGridSide; }
    int GetRowCount() const override { return kGridSide; }
    bool IsCellValid(int nColumn, int nRow) const override;

private:
    static int StyleOfCell(int nColumn, int nRow) { return (nRow - 1) * kGridSide + nColumn; }
};
