// The small toolbars that two panes carry above their lists. They belong to their pane alone: their
// buttons act on that pane, and the toolbar customisation never offers them.
#pragma once

#include <QToolBar>

// The move list's toolbar: one button that goes to the latest record.
class CChessManualToolBar : public QToolBar {
    Q_OBJECT

public:
    explicit CChessManualToolBar(QWidget* parent);

    // The button's tooltip in the active language.
    void RetranslateTexts();

signals:
    void gotoLatestManual();

private:
    QAction* m_pLatest = nullptr;
};

// The opening book's toolbar: four buttons of which two can be pressed, and neither does anything,
// since nothing fills the pane from a book.
class COpenbookInfoToolBar : public QToolBar {
    Q_OBJECT

public:
    explicit COpenbookInfoToolBar(QWidget* parent);
};
