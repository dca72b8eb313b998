#include "controls/genericpicker.h"

#include <qdrawutil.h>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>

#include "controls/mymemdc.h"

namespace {

// The face a highlighted cell sits on: the highlight colour, faintly, over the grid's ground.
QColor HighlightGround(const QPalette& palette) {
    const QColor ground = palette.color(QPalette::Light);
    const QColor mark = palette.color(QPalette::Highlight);
    auto mix = [](int a, int b) { return (a * 2 + b) / 3; };
    return QColor(mix(ground.red(), mark.red()), mix(ground.green(), mark.green()), mix(ground.blue(), mark.blue()));
}

}  // namespace

// --- The button ------------------------------------------------------------------------------------------

CGenericPicker::CGenericPicker(QWidget* pParent) : QAbstractButton(pParent) {
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    connect(this, &QAbstractButton::clicked, this, &CGenericPicker::OnClicked);
    AdjustSize();
}

CGenericPicker::~CGenericPicker() {
    // Half destroyed, the picker can no longer draw a cell nor tell its dialog anything.
    if (m_pPopup) {
        m_pPopup->Abandon();
    }
}

bool CGenericPicker::IsCellValid(int, int) const {
    return true;
}

void CGenericPicker::SetCell(PICKERCELL cell) {
    m_cell = cell;
    repaint();
}

QSize CGenericPicker::LeastSize() {
    return QSize(2 * kEdge + 2 * kArrowSide, kArrowSide + 2 * kEdge);
}

QSize CGenericPicker::minimumSizeHint() const {
    return LeastSize();
}

QSize CGenericPicker::sizeHint() const {
    return QSize(4 * kArrowSide + 2 * kEdge, kArrowSide + 2 * kEdge + 4);
}

void CGenericPicker::AdjustSize() {
    // A button too small for its arrow grows to hold it.
    const QSize least = LeastSize();
    setMinimumSize(least);
    resize(size().expandedTo(least));
    m_arrowRect = QRect(QPoint(width() - kArrowSide - kEdge, kEdge), QPoint(width() - kEdge - 1, height() - kEdge - 1));
}

void CGenericPicker::resizeEvent(QResizeEvent* pEvent) {
    QAbstractButton::resizeEvent(pEvent);
    m_arrowRect = QRect(QPoint(width() - kArrowSide - kEdge, kEdge), QPoint(width() - kEdge - 1, height() - kEdge - 1));
}

QColor CGenericPicker::LineColour(bool bSelected) const {
    return bSelected && isEnabled() ? palette().color(QPalette::ButtonText) : palette().color(QPalette::Dark);
}

void CGenericPicker::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const bool bPressed = m_bPopupOpen || isDown();
    const QRect item = rect();

    // The sunken well that holds the cell, and the arrow button at its right.
    qDrawShadePanel(&painter, item, palette(), true, kEdge, &palette().brush(QPalette::Base));
    QStyleOptionButton arrow;
    arrow.initFrom(this);
    arrow.rect = m_arrowRect;
    arrow.state = (isEnabled() ? QStyle::State_Enabled : QStyle::State_None) |
                  (bPressed ? QStyle::State_Sunken : QStyle::State_Raised);
    style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &arrow, &painter, this);
    arrow.rect = m_arrowRect.adjusted(3, 3, -3, -3).translated(bPressed ? QPoint(1, 1) : QPoint());
    style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrow, &painter, this);

    QRect cellRect = item.adjusted(kEdge, kEdge, -kEdge, -kEdge);
    cellRect.setRight(cellRect.right() - m_arrowRect.width());
    painter.save();
    painter.setClipRect(cellRect);
    PICKERDRAWCELL cell;
    cell.rect = cellRect.adjusted(2, 2, -2, -2);
    cell.pDC = &painter;
    cell.row = m_cell.row;
    cell.column = m_cell.column;
    cell.selected = true;
    DrawCell(cell);
    painter.restore();

    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = cellRect.adjusted(1, 1, -1, -1);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

void CGenericPicker::keyPressEvent(QKeyEvent* pEvent) {
    // The keys that open a drop-down list open the grid as well.
    const bool bOpen = pEvent->key() == Qt::Key_F4 || ((pEvent->key() == Qt::Key_Down || pEvent->key() == Qt::Key_Up) &&
                                                       (pEvent->modifiers() & Qt::AltModifier));
    if (bOpen) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(pEvent);
}

void CGenericPicker::OnClicked() {
    if (m_pPopup) {
        return;
    }
    m_bPopupOpen = true;
    update();
    m_pPopup = new CGenericPickerPopup(mapToGlobal(QPoint(0, height())), m_cell, this);
    emit dropDown(m_cell);
}

void CGenericPicker::OnHover(PICKERCELL cell) {
    SetCell(cell);
    emit selChange();
}

void CGenericPicker::OnSelEndOk(PICKERCELL cell) {
    m_bPopupOpen = false;
    m_pPopup = nullptr;  // it closes and goes away by itself
    const PICKERCELL old = m_cell;
    SetCell(cell);
    emit closeUp();
    emit selEndOk();
    if (!(cell == old)) {
        emit selChange();
    }
}

void CGenericPicker::OnSelEndCancel(PICKERCELL cell) {
    // The cell the hover already chose stays chosen.
    m_bPopupOpen = false;
    m_pPopup = nullptr;
    SetCell(cell);
    emit closeUp();
    emit selEndCancel();
}

// --- The popup -------------------------------------------------------------------------------------------

CGenericPickerPopup::CGenericPickerPopup(QPoint topLeft, PICKERCELL cell, CGenericPicker* pPicker)
    : QWidget(pPicker, Qt::Popup), m_pPicker(pPicker), m_cell(cell) {
    setAttribute(Qt::WA_DeleteOnClose);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state != Qt::ApplicationActive) {
            EndSelection(Ending::Cancel);  // switching to another application cancels
        }
    });
    SizeToGrid(topLeft);
    show();
    setFocus(Qt::PopupFocusReason);
}

CGenericPickerPopup::~CGenericPickerPopup() = default;

void CGenericPickerPopup::SizeToGrid(QPoint topLeft) {
    m_cellSize = m_pPicker->size();
    m_pPicker->GetCellSize(m_cellSize);
    const QSize box = BoxSize();
    const int nRows = m_pPicker->GetRowCount() + (m_pPicker->HasNoneRow() ? 1 : 0);
    const QRect popup(topLeft, QSize(m_pPicker->GetColumnCount() * box.width() + 2 * CGenericPicker::kEdge,
                                     nRows * box.height() + 2 * CGenericPicker::kEdge));
    const QRect button(m_pPicker->mapToGlobal(QPoint(0, 0)), m_pPicker->size());
    const QScreen* pScreen = m_pPicker->screen();
    const QRect screen = pScreen ? pScreen->geometry() : QRect(QPoint(0, 0), popup.size());
    setGeometry(PlaceOnScreen(popup, button, screen));
}

QRect CGenericPickerPopup::PlaceOnScreen(QRect popup, const QRect& button, const QRect& screen) {
    if (popup.right() > screen.right()) {
        popup.moveRight(screen.right());
    }
    if (popup.left() < screen.left()) {
        popup.moveLeft(screen.left());
    }
    if (popup.bottom() > screen.bottom()) {
        popup.moveBottom(button.top() - 1);  // directly above the button
    }
    return popup;
}

QPoint CGenericPickerPopup::CellOrigin(int nColumn, int nRow) const {
    const QSize box = BoxSize();
    const int nGridTop = m_pPicker && m_pPicker->HasNoneRow() ? box.height() : 0;
    return QPoint(CGenericPicker::kEdge + nColumn * box.width(),
                  nGridTop + CGenericPicker::kEdge + nRow * box.height());
}

PICKERCELL CGenericPickerPopup::HitTest(QPoint point, bool* pInside) const {
    const QSize box = BoxSize();
    const int x = point.x() - CGenericPicker::kEdge;
    const int y = point.y() - CGenericPicker::kEdge;
    const int nTotalRows = m_pPicker->GetRowCount() + (m_pPicker->HasNoneRow() ? 1 : 0);
    const bool bInside =
        x >= 0 && y >= 0 && x / box.width() < m_pPicker->GetColumnCount() && y / box.height() < nTotalRows;
    if (pInside) {
        *pInside = bInside;
    }
    if (!bInside) {
        return PICKERCELL{};
    }
    int nColumn = x / box.width();
    int nRow = y / box.height();
    if (m_pPicker->HasNoneRow()) {
        --nRow;
        if (nRow == -1) {
            nColumn = -1;  // the none row is no cell
        }
    }
    return PICKERCELL{std::int16_t(nColumn), std::int16_t(nRow)};
}

void CGenericPickerPopup::Highlight(PICKERCELL cell) {
    if (cell == m_cell || !m_pPicker) {
        return;
    }
    m_cell = cell;
    m_pPicker->OnHover(cell);
    update();
}

void CGenericPickerPopup::mouseMoveEvent(QMouseEvent* pEvent) {
    if (!m_pPicker) {
        return;
    }
    bool bInside = false;
    const PICKERCELL cell = HitTest(pEvent->position().toPoint(), &bInside);
    if (bInside && m_pPicker->IsCellValid(cell.column, cell.row)) {
        Highlight(cell);
    }
}

void CGenericPickerPopup::mousePressEvent(QMouseEvent* pEvent) {
    // A press outside ends the choice as a cancel; inside, the release decides.
    if (!rect().contains(pEvent->position().toPoint())) {
        EndSelection(Ending::Cancel);
    }
}

void CGenericPickerPopup::mouseReleaseEvent(QMouseEvent* pEvent) {
    EndSelection(rect().contains(pEvent->position().toPoint()) ? Ending::Ok : Ending::Cancel);
}

void CGenericPickerPopup::keyPressEvent(QKeyEvent* pEvent) {
    int dx = 0, dy = 0;
    switch (pEvent->key()) {
        case Qt::Key_Escape:
            EndSelection(Ending::Cancel);
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            EndSelection(Ending::Ok);
            return;
        case Qt::Key_Left:
            dx = -1;
            break;
        case Qt::Key_Right:
            dx = 1;
            break;
        case Qt::Key_Up:
            dy = -1;
            break;
        case Qt::Key_Down:
            dy = 1;
            break;
        default:
            QWidget::keyPressEvent(pEvent);
            return;
    }
    // The arrows walk to the next valid cell that way, stopping at the grid's edge; with nothing
    // chosen yet they start at the first valid cell.
    if (!m_pPicker) {
        return;
    }
    const int nColumns = m_pPicker->GetColumnCount(), nRows = m_pPicker->GetRowCount();
    auto isValid = [&](int c, int r) {
        return c >= 0 && r >= 0 && c < nColumns && r < nRows && m_pPicker->IsCellValid(c, r);
    };
    if (m_cell.column < 0 || m_cell.row < 0) {
        for (int r = 0; r < nRows; ++r) {
            for (int c = 0; c < nColumns; ++c) {
                if (isValid(c, r)) {
                    Highlight(PICKERCELL{std::int16_t(c), std::int16_t(r)});
                    return;
                }
            }
        }
        return;
    }
    for (int c = m_cell.column + dx, r = m_cell.row + dy; c >= 0 && r >= 0 && c < nColumns && r < nRows;
         c += dx, r += dy) {
        if (isValid(c, r)) {
            Highlight(PICKERCELL{std::int16_t(c), std::int16_t(r)});
            return;
        }
    }
}

void CGenericPickerPopup::closeEvent(QCloseEvent* pEvent) {
    // Closed from outside (another window took the mouse): a cancel.
    if (!m_bEnded) {
        m_bEnded = true;
        if (m_pPicker) {
            m_pPicker->OnSelEndCancel(m_cell);
        }
    }
    QWidget::closeEvent(pEvent);
}

void CGenericPickerPopup::EndSelection(Ending ending) {
    if (m_bEnded) {
        return;
    }
    m_bEnded = true;
    if (m_pPicker) {
        if (ending == Ending::Ok) {
            m_pPicker->OnSelEndOk(m_cell);
        } else {
            m_pPicker->OnSelEndCancel(m_cell);
        }
    }
    close();
}

void CGenericPickerPopup::Abandon() {
    m_bEnded = true;
    m_pPicker = nullptr;
    close();
}

void CGenericPickerPopup::paintEvent(QPaintEvent*) {
    if (!m_pPicker) {
        return;
    }
    QPainter target(this);
    const QRect client = rect();
    target.setBackground(palette().color(QPalette::Light));
    CMyMemDC memDC(target, client);
    QPainter& painter = memDC.Painter();
    const QSize box = BoxSize();
    const int e = CGenericPicker::kEdge;

    PICKERDRAWCELL cell;
    cell.pDC = &painter;
    if (m_pPicker->HasNoneRow()) {
        cell.rect = QRect(client.left(), client.top(), client.width(), box.height());
        cell.row = cell.column = -1;
        cell.selected = false;
        m_pPicker->DrawCell(cell);
    }
    for (int r = 0; r < m_pPicker->GetRowCount(); ++r) {
        for (int c = 0; c < m_pPicker->GetColumnCount(); ++c) {
            if (!m_pPicker->IsCellValid(c, r)) {
                continue;  // left as ground
            }
            const QRect boxRect(CellOrigin(c, r), box);
            cell.selected = m_cell.column == c && m_cell.row == r;
            if (cell.selected) {
                painter.fillRect(boxRect, HighlightGround(palette()));
                qDrawShadePanel(&painter, boxRect, palette(), false, 1);
            }
            cell.rect = boxRect.adjusted(e, e, -e, -e);
            cell.row = r;
            cell.column = c;
            m_pPicker->DrawCell(cell);
        }
    }
    qDrawShadePanel(&painter, client, palette(), false, e);
}
