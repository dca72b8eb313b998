#include "shell/quickcustomize.h"

#include <QAction>
#include <QApplication>
#include <QChildEvent>
#include <QMouseEvent>
#include <QToolBar>
#include <QToolButton>

CQuickCustomize::CQuickCustomize(QObject* parent) : QObject(parent) {}

void CQuickCustomize::Watch(QToolBar* pToolBar) {
    if (pToolBar == nullptr || pToolBar->property("quickCustomize").toBool()) {
        return;
    }
    pToolBar->setProperty("quickCustomize", true);
    pToolBar->installEventFilter(this);
    WatchButtons(pToolBar);
}

void CQuickCustomize::WatchButtons(QToolBar* pToolBar) {
    for (QToolButton* pButton : pToolBar->findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly)) {
        pButton->removeEventFilter(this);
        pButton->installEventFilter(this);
    }
}

bool CQuickCustomize::eventFilter(QObject* watched, QEvent* event) {
    // A toolbar makes a button for each action it is given; the new ones are watched too.
    if (qobject_cast<QToolBar*>(watched) != nullptr) {
        // A child is not yet a button while it is being made, so each is watched as it comes.
        if (event->type() == QEvent::ChildAdded) {
            QObject* pChild = static_cast<QChildEvent*>(event)->child();
            pChild->removeEventFilter(this);
            pChild->installEventFilter(this);
        }
        return false;
    }
    auto* pButton = qobject_cast<QToolButton*>(watched);
    if (pButton == nullptr) {
        return false;
    }
    const bool bPress = event->type() == QEvent::MouseButtonPress;
    const bool bRelease = event->type() == QEvent::MouseButtonRelease;
    if (!bPress && !bRelease && event->type() != QEvent::MouseMove) {
        return false;
    }
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (bPress) {
        if (mouse->button() != Qt::LeftButton || !(mouse->modifiers() & Qt::AltModifier)) {
            return false;
        }
        m_pSource = qobject_cast<QToolBar*>(pButton->parentWidget());
        m_pDragged = pButton->defaultAction();
        if (m_pSource == nullptr || m_pDragged == nullptr) {
            return false;
        }
        QApplication::setOverrideCursor(Qt::DragMoveCursor);
        return true;
    }
    if (m_pDragged == nullptr) {
        return false;
    }
    if (bRelease) {
        QApplication::restoreOverrideCursor();
        Drop(mouse->globalPosition().toPoint());
    }
    // While a button is dragged it does not act.
    return true;
}

void CQuickCustomize::Drop(const QPoint& ptGlobal) {
    QAction* pAction = m_pDragged;
    QToolBar* pSource = m_pSource;
    m_pDragged = nullptr;
    m_pSource = nullptr;
    if (pAction == nullptr || pSource == nullptr) {
        return;
    }
    // The toolbar under the drop, and the button there, before which the dragged one goes.
    QToolBar* pTarget = nullptr;
    for (QWidget* pWidget = QApplication::widgetAt(ptGlobal); pWidget != nullptr; pWidget = pWidget->parentWidget()) {
        if (auto* pBar = qobject_cast<QToolBar*>(pWidget);
            pBar != nullptr && pBar->property("quickCustomize").toBool()) {
            pTarget = pBar;
            break;
        }
    }
    if (pTarget == nullptr) {
        // A window system that cannot say which window is under a point: the toolbars are asked.
        for (QToolBar* pBar : pSource->window()->findChildren<QToolBar*>()) {
            if (pBar->property("quickCustomize").toBool() && pBar->isVisible() &&
                pBar->rect().contains(pBar->mapFromGlobal(ptGlobal))) {
                pTarget = pBar;
            }
        }
    }
    QAction* pBefore = pTarget != nullptr ? pTarget->actionAt(pTarget->mapFromGlobal(ptGlobal)) : nullptr;
    if (pBefore == pAction) {
        return;  // dropped where it was
    }
    pSource->removeAction(pAction);
    if (pTarget != nullptr) {
        pTarget->insertAction(pBefore, pAction);
    }
    emit toolBarsChanged();
}
