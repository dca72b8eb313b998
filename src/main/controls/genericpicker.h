// A drop-down button that shows one chosen cell of a grid (a colour, a dash style, a pen width,
// a fill pattern); a click opens the whole grid below it. What the grid holds and how a cell looks
// is left to each kind of picker. A dialog hears a picker as it hears a drop-down list: selChange
// while the user moves over the grid, then closeUp followed by selEndOk or selEndCancel.
#pragma once

#include <QAbstractButton>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <cstdint>

class QPainter;
class CGenericPickerPopup;

// A cell of the grid, column then row; (-1, -1) is no cell. It travels as one 32-bit value with
// the column in the low half.
struct PICKERCELL {
    std::int16_t column = -1;
    std::int16_t row = -1;

    std::uint32_t Pack() const { return std::uint16_t(column) | std::uint32_t(std::uint16_t(row)) << 16; }
    static PICKERCELL Unpack(std::uint32_t value) { return {std::int16_t(value & 0xFFFF), std::int16_t(value >> 16)}; }
    bool operator==(const PICKERCELL&) const = default;
};

// What a kind needs to draw one cell.
struct PICKERDRAWCELL {
    QRect rect;  // the area to draw into, margins already taken off
    QPainter* pDC = nullptr;
    int row = 0;
    int column = 0;
    bool selected = false;  // the current cell in the grid; always set on the button face
};

class CGenericPicker : public QAbstractButton {
    Q_OBJECT
public:
    // Room around each cell, and the least size of the drop-down arrow.
    static constexpr int kEdge = 2;
    static constexpr int kArrowSide = 16;

    explicit CGenericPicker(QWidget* pParent = nullptr);
    ~CGenericPicker() override;

    PICKERCELL GetCell() const { return m_cell; }
    // Shows the cell at once; tells nobody.
    void SetCell(PICKERCELL cell);
    bool IsPopupOpen() const { return m_bPopupOpen; }
    QRect GetArrowRect() const { return m_arrowRect; }
    // The grid that is open, or null.
    CGenericPickerPopup* GetPopup() const { return m_pPopup; }

    // What a kind of picker supplies. On entry the size holds the button's own size.
    virtual void GetCellSize(QSize& size) const = 0;
    virtual void DrawCell(const PICKERDRAWCELL& cell) const = 0;
    // A full-width row above row 0 that stands for no cell.
    virtual bool HasNoneRow() const { return false; }
    virtual int GetColumnCount() const = 0;
    virtual int GetRowCount() const = 0;
    virtual bool IsCellValid(int nColumn, int nRow) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // The grid has been opened.
    void dropDown(PICKERCELL cell);
    void selChange();
    void closeUp();
    void selEndOk();
    void selEndCancel();

protected:
    void paintEvent(QPaintEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
    // The colour of lines in a cell: dark for the current cell while the picker is enabled.
    QColor LineColour(bool bSelected) const;

private:
    friend class CGenericPickerPopup;
    void OnClicked();
    // Room for two arrows across and one down, inside the edges.
    static QSize LeastSize();
    void AdjustSize();
    void OnHover(PICKERCELL cell);
    void OnSelEndOk(PICKERCELL cell);
    void OnSelEndCancel(PICKERCELL cell);

    QRect m_arrowRect;
    bool m_bPopupOpen = false;
    PICKERCELL m_cell;
    QPointer<CGenericPickerPopup> m_pPopup;
};

// The open grid of a picker: a popup below the button that follows the mouse and the arrow keys.
class CGenericPickerPopup : public QWidget {
    Q_OBJECT
public:
    CGenericPickerPopup(QPoint topLeft, PICKERCELL cell, CGenericPicker* pPicker);
    ~CGenericPickerPopup() override;

    PICKERCELL GetCell() const { return m_cell; }
    QSize GetCellSize() const { return m_cellSize; }
    // The top-left corner of a cell's box, in the popup's own coordinates.
    QPoint CellOrigin(int nColumn, int nRow) const;
    // The cell under a point of the popup, or (-1, -1) outside the grid.
    PICKERCELL HitTest(QPoint point, bool* pInside = nullptr) const;
    // Where the popup goes for a button at the given place on a screen of the given area.
    static QRect PlaceOnScreen(QRect popup, const QRect& button, const QRect& screen);

    enum class Ending { Ok, Cancel };
    void EndSelection(Ending ending);
    // The picker goes away: the grid closes without a word to it.
    void Abandon();

protected:
    void paintEvent(QPaintEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
    void closeEvent(QCloseEvent* pEvent) override;

private:
    void SizeToGrid(QPoint topLeft);
    void Highlight(PICKERCELL cell);
    QSize BoxSize() const { return m_cellSize + QSize(2 * CGenericPicker::kEdge, 2 * CGenericPicker::kEdge); }

    QPointer<CGenericPicker> m_pPicker;
    PICKERCELL m_cell;
    QSize m_cellSize;
    bool m_bEnded = false;
};
