// Quick customisation of the toolbars: with Alt held, a button is dragged to another place on its
// toolbar or onto another toolbar, or dropped off every toolbar to take it away. The frame's
// customisation dialog is the long way to the same.
#pragma once

#include <QObject>
#include <QPointer>

class QAction;
class QToolBar;

class CQuickCustomize : public QObject {
    Q_OBJECT

public:
    explicit CQuickCustomize(QObject* parent = nullptr);

    // The toolbar's buttons, those it has and those it will get, can be dragged with Alt.
    void Watch(QToolBar* pToolBar);

signals:
    // A button was moved or taken away.
    void toolBarsChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void WatchButtons(QToolBar* pToolBar);
    void Drop(const QPoint& ptGlobal);

    QPointer<QToolBar> m_pSource;  // the toolbar the dragged button came from
    QPointer<QAction> m_pDragged;  // its command
};
