// The toolbar customisation: which buttons each toolbar shows, and toolbars of the user's own.
#pragma once

#include <QDialog>

class CMainFrame;
class QComboBox;
class QListWidget;
class QPushButton;
class QToolBar;
class QTreeWidget;

class CCustomizeDlg : public QDialog {
    Q_OBJECT

public:
    explicit CCustomizeDlg(CMainFrame& frame);

    // The steps the buttons take, also for a caller without a mouse.
    QToolBar* NewToolBar(const QString& strName);
    void AddCommand(int nCommandId);
    void RemoveButton(int nRow);
    void DeleteToolBar();
    void ChooseToolBar(int nIndex);
    // The button of the row takes user picture n (see CMainFrame::UserImages), or its own for -1.
    void SetButtonImage(int nRow, int nImage);
    QToolBar* ChosenToolBar() const;
    QTreeWidget* GetCommands() const { return m_pCommands; }
    QListWidget* GetButtons() const { return m_pButtons; }
    QComboBox* GetToolBars() const { return m_pToolBars; }
    QListWidget* GetImages() const { return m_pImages; }

private:
    void FillCommands();
    void FillToolBars();
    void FillButtons();

    CMainFrame& m_frame;
    QComboBox* m_pToolBars = nullptr;
    QTreeWidget* m_pCommands = nullptr;
    QListWidget* m_pButtons = nullptr;
    QListWidget* m_pImages = nullptr;
    QPushButton* m_pDelete = nullptr;
};
