// The board view's input: presses, releases and moves of the mouse become selections and moves for
// the game controller; Esc gives a selection up; the move of an engine slides into place.
#include "board/moravelview.h"

#include "base/languagelibrary.h"
#include "base/resourceids.h"
#include "base/settings.h"
#include "base/soundevent.h"
#include "base/utils.h"
#include "game/moravelapp.h"
#include "rules/myposition.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QThread>

namespace {

// A slide takes this many frames, this far apart, so that the eye can follow it.
constexpr int kAnimationFrames = 5;
constexpr int kAnimationFrameMs = 28;

void PlayViewSound(int nEvent) {
    if (CMoravelUi* pUi = theApp.GetUi()) {
        pUi->PlaySound(nEvent);
    }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Squares and pixels
// ---------------------------------------------------------------------------------------------

int CMoravelView::PointToSquare(const QPoint& pt) const {
    // The same geometry that draws the board, so that a press lands where the piece is seen.
    return m_viewDrawer.Geometry(rect(), m_viewState).SquareAt(QPointF(pt) + QPointF(0.5, 0.5));
}

int CMoravelView::LogicalSquareAt(const QPoint& pt) const {
    const int nDisplayed = PointToSquare(pt);
    if (nDisplayed == 0) {
        return 0;
    }
    return theUtils.InverseTransformSquare(nDisplayed, m_viewState.GetMirrorFlags(), m_viewState.GetRotation());
}

QPoint CMoravelView::SquareToPoint(int nSquare) const {
    const int nDisplayed = theUtils.TransformSquare(nSquare, m_viewState.GetMirrorFlags(), m_viewState.GetRotation());
    return m_viewDrawer.Geometry(rect(), m_viewState).CellRect(nDisplayed).topLeft().toPoint();
}

std::vector<int> CMoravelView::TargetSquares(int nSquare) const {
    std::vector<CMoveRecord> moves;
    std::vector<int> targets;
    g_position.GenKillMoves(moves);
    for (const CMoveRecord& move : moves) {
        if (move.from == nSquare) {
            targets.push_back(move.to);
        }
    }
    g_position.GenNonKillMoves(moves);
    for (const CMoveRecord& move : moves) {
        if (move.from == nSquare) {
            targets.push_back(move.to);
        }
    }
    return targets;
}

// ---------------------------------------------------------------------------------------------
// Mouse and keys
// ---------------------------------------------------------------------------------------------

void CMoravelView::mousePressEvent(QMouseEvent* event) {
    setFocus(Qt::MouseFocusReason);
    if (event->button() == Qt::LeftButton) {
        OnLButtonDown(event->position().toPoint());
    }
}

void CMoravelView::mouseMoveEvent(QMouseEvent* event) {
    OnMouseMove(event->position().toPoint());
}

void CMoravelView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        OnLButtonUp(event->position().toPoint());
    }
}

void CMoravelView::OnLButtonDown(const QPoint& pt) {
    if (!theApp.CanHumanMove()) {
        return;
    }
    const int sq = LogicalSquareAt(pt);
    if (HasNoSelection() && (!g_position.HasPiece(sq) || g_position.IsNotSideToMove(sq))) {
        return;
    }
    m_viewState.SetLegalTargets(TargetSquares(sq));
    const int nStyle = theSettings.piece.pieceMoveStyle;
    if (nStyle == Drag || nStyle == ClickFollow) {
        m_viewState.SetDraggedPiece(g_position.PieceAt(sq));
        m_viewState.SetDragOrigin(sq);
        m_viewState.SetDragPoint(pt);
    }
    if (m_nClickCount == 0) {
        m_nPosFrom = sq;
        m_nPosTo = 0;
        update();
        PlayViewSound(SOUND_CLICK);
    }
    m_nClickCount += 1;
    update();
}

void CMoravelView::OnMouseMove(const QPoint& pt) {
    const int nStyle = theSettings.piece.pieceMoveStyle;
    if ((nStyle == Drag || nStyle == ClickFollow) && m_viewState.GetDraggedPiece() != 0) {
        m_viewState.SetDragPoint(pt);
        DrawNow();
    }
}

void CMoravelView::OnLButtonUp(const QPoint& pt) {
    if (!theApp.CanHumanMove()) {
        return;
    }
    const int nStyle = theSettings.piece.pieceMoveStyle;
    const int sq = LogicalSquareAt(pt);
    if ((nStyle == ClickClick || nStyle == ClickFollow) && m_nClickCount == 2) {
        m_nPosTo = sq;
        if (nStyle == ClickClick && theSettings.piece.picecMoveAnimate != 0 && m_nPosFrom != m_nPosTo && sq != 0) {
            AnimateMove(m_nPosFrom, m_nPosTo);
        }
        m_nClickCount = 0;
        ClearTargetMarks();
        DrawNow();
    } else if (nStyle == Drag && m_nClickCount == 1) {
        m_nPosTo = sq;
        m_nClickCount = 0;
        ClearTargetMarks();
        DrawNow();
    }
    if (m_nPosFrom == 0 || m_nPosTo == 0) {
        // A drag released off the board puts the piece back.
        if (nStyle == Drag) {
            CancelDrag();
            update();
        }
        return;
    }
    CompleteMove();
}

bool CMoravelView::CutRecordBack() {
    if (g_position.IsAtLastMove() || g_position.GetMoveCount() == 0) {
        return true;
    }
    // The question waits for the user while engines go on: an answer that arrives meanwhile changes the
    // record, and the cut that was asked for no longer fits it, so the move is then given up as on No.
    const int nShown = g_position.GetCurrentIndex();
    const int nRecorded = g_position.GetMoveCount();
    const bool bYes = theApp.AskYesNo(QStringLiteral("剩下的着法必须清除，继续吗？")) == Answer::Yes;
    const bool bRecordAsAsked = g_position.GetCurrentIndex() == nShown && g_position.GetMoveCount() == nRecorded;
    if (!bYes || !bRecordAsAsked || !theApp.CanHumanMove()) {
        m_nPosFrom = 0;
        m_nPosTo = 0;
        theApp.OnLastMove();
        CancelDrag();
        ClearTargetMarks();
        update();
        return false;
    }
    // Whole take-backs of two plies bring the record back to the position shown; the gate let the user
    // move only with an even number of plies after it.
    const int nPlies = g_position.GetPliesAfterCurrent();
    Q_ASSERT(nPlies % 2 == 0);
    theApp.OnLastMove();
    for (int i = 0; i < nPlies / 2; ++i) {
        theApp.OnUndo();
    }
    return true;
}

void CMoravelView::CompleteMove() {
    // Taking moves back drops the selection, so the move is kept aside first.
    const int nFrom = m_nPosFrom;
    const int nTo = m_nPosTo;
    if (!CutRecordBack()) {
        return;
    }
    m_nClickCount = 0;
    m_nPosFrom = 0;
    m_nPosTo = 0;
    CancelDrag();
    ClearTargetMarks();
    theApp.OnUserMove(nFrom, nTo);
    update();
}

void CMoravelView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && (HasSourceOnly() || m_viewState.GetDraggedPiece() != 0)) {
        // Esc gives up the selection and puts a dragged piece back.
        ClearSelection();
        CancelDrag();
        update();
        PlayViewSound(SOUND_CLICK);
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void CMoravelView::AnimateMove(int nFrom, int nTo) {
    const double cell = m_viewDrawer.Geometry(rect(), m_viewState).Cell();
    m_viewState.SetDraggedPiece(g_position.PieceAt(nFrom));
    m_viewState.SetDragOrigin(nFrom);
    const QPointF p0 = QPointF(SquareToPoint(nFrom)) + QPointF(cell / 2, cell / 2);
    const QPointF p1 = QPointF(SquareToPoint(nTo)) + QPointF(cell / 2, cell / 2);
    for (int i = 1; i <= kAnimationFrames; ++i) {
        const QPointF pt = p0 + (p1 - p0) * (static_cast<double>(i) / kAnimationFrames);
        m_viewState.SetDragPoint(pt.toPoint());
        DrawNow();
        if (i < kAnimationFrames) {
            QThread::msleep(kAnimationFrameMs);
        }
    }
}

void CMoravelView::CancelDrag() {
    m_viewState.SetDraggedPiece(0);
    m_viewState.SetDragOrigin(0);
    m_viewState.SetDragPoint(QPoint(0, 0));
}

void CMoravelView::ClearTargetMarks() {
    m_viewState.ClearLegalTargets();
}

void CMoravelView::ResetClickState() {
    m_nPosFrom = 0;
    m_nPosTo = 0;
    m_nClickCount = 0;
}

void CMoravelView::ClearSelection() {
    ResetClickState();
    ClearTargetMarks();
}

void CMoravelView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (m_viewState.GetBackgroundId() == BACKGROUND_RANDOM && PointToSquare(event->position().toPoint()) == 0) {
        OnRandomBackground();
        return;
    }
    // A double click on the board is two clicks.
    mousePressEvent(event);
}

void CMoravelView::contextMenuEvent(QContextMenuEvent* event) {
    // The editing popup of the program's own menus, in their own words, whatever language is active;
    // the board carries out none of its commands.
    QMenu menu(this);
    const std::vector<CMenuItem>* pPopups = theLanguageLibrary.OwnMenus().Menu(IDR_POPUP_EDIT);
    if (pPopups != nullptr && !pPopups->empty()) {
        for (const CMenuItem& item : pPopups->front().children) {
            if (item.kind == CMenuItem::Kind::Separator) {
                menu.addSeparator();
            } else if (item.kind == CMenuItem::Kind::Command) {
                menu.addAction(theLanguageLibrary.LoadOwnString(item.textId))->setEnabled(false);
            }
        }
    }
    menu.exec(event->globalPos());
}
