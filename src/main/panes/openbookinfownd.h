// The opening-book pane: a result filter, a small toolbar and a list of book moves with their
// statistics. Nothing fills it from a book; it shows the one row that its creation puts in.
#pragma once

#include <QDockWidget>

class COpenbookInfoToolBar;
class QComboBox;
class QTreeWidget;

class COpenbookInfoWnd : public QDockWidget {
    Q_OBJECT

public:
    explicit COpenbookInfoWnd(const QString& strTitle, QWidget* parent = nullptr);

    QComboBox* GetFilter() const { return m_wndFilterCombo; }
    COpenbookInfoToolBar* GetToolBar() const { return m_wndToolBar; }
    QTreeWidget* GetList() const { return m_wndList; }

private:
    void InitList();

    QComboBox* m_wndFilterCombo = nullptr;
    COpenbookInfoToolBar* m_wndToolBar = nullptr;
    QTreeWidget* m_wndList = nullptr;
};
