// The engine management dialog: the list of engine programs the program knows, edited on a copy. An engine
// is added after a real handshake with its program; rows can be deleted, moved, made the default and
// opened in detail. Only OK hands the list to the engine list, which rebuilds itself from it.
#pragma once

#include "dialogs/layoutdialog.h"
#include "engines/engineparam.h"

#include <QIcon>

#include <memory>
#include <vector>

class CCommandActions;
class CIconButton;
class CSortListCtrl;
class QFileDialog;
class QMenu;

class CEngineManageDlg : public CLayoutDialog {
    Q_OBJECT
public:
    static constexpr int MAX_ENGINES = 16;

    explicit CEngineManageDlg(QWidget* pParent = nullptr);
    ~CEngineManageDlg() override;

    // The working copy, in list order, and the default row (-1 for none).
    std::vector<CEngineParam> GetRecords() const;
    int GetDefaultRow() const { return m_nDefaultRow; }
    CSortListCtrl* GetList() const { return m_pList; }

    // The commands of the buttons and of the list's menu.
    void OnAdd();
    // The file chooser of Add: under its first filter only the programs that may be run, under its
    // second every file.
    std::unique_ptr<QFileDialog> MakeEngineChooser();
    // Adds the engine program of the path, as OnAdd does after its file chooser; true when added.
    bool AddEngine(const QString& strPath);
    void OnDelete();
    void OnMoveUp();
    void OnMoveDown();
    void OnSetDefault();
    void OnShowDetail();
    void OnClearAll();
    void OnDebugTest();

    // The list's popup menu for a click on the row (-1: below the last row), with its items enabled as
    // they apply there.
    std::unique_ptr<QMenu> MakePopupMenu(int nRowUnderCursor);

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void done(int nResult) override;

private:
    struct Row {
        CEngineParam param;
        QIcon icon;
        quintptr key;  // stays with the row through sorting, moves and deletes
    };

    void ReloadEngineList();
    void AddEngineRow(const CEngineParam& param);
    void RefreshRow(int nRow);
    void RenumberRows();
    void MarkDefault();
    void MoveSelected(int nStep);
    void OnSelectionChanged();
    void OnRowsSorted();
    void OnListRightClick(const QPoint& position);
    void WarnListEmpty();
    int SelectedRow() const;

    CSortListCtrl* m_pList = nullptr;
    // The commands of the list's menu, whose texts follow the language.
    CCommandActions* m_pCommands = nullptr;
    std::vector<Row> m_rows;  // row i of the list shows m_rows[i]
    int m_nDefaultRow = -1;
    quintptr m_nNextKey = 1;
};
