// The move-list pane: the game records opened or started in this run, and the moves of the record
// chosen, with the engine's expected reply, time and score and the comment of the chosen move.
// Choosing a row shows that move on the board; choosing a record shows its final position.
#pragma once

#include "controls/columnfit.h"

#include <QDockWidget>

class CBestMove;
class CChessManualToolBar;
class CChessManualData;
class CEngineInfo;
class QComboBox;
class CCommentEdit;
class QTreeWidget;
class QTreeWidgetItem;

class CChessManualWnd : public QDockWidget {
    Q_OBJECT

public:
    // The columns of the move list.
    enum Column { ColRound = 0, ColMove, ColPonder, ColTime, ColScore, ColCount };

    explicit CChessManualWnd(const QString& strTitle, QWidget* parent = nullptr);

    // A record was appended to the record list: its title goes into the box and it is shown.
    void AddNewManual(const CChessManualData& record);
    // Every row, the start row included, is deleted.
    void ClearMoveList();
    // Ply `nPly` of the running game was made by the user, or by an engine with that answer after that
    // search; its row is added when the game's record is shown.
    void AddUserMove(int nPly);
    void AddEngineMove(int nPly, const CBestMove& move, const CEngineInfo& search);
    // The last move pair was taken back.
    void RemoveLastTwoRows();
    // Chooses the row of a ply (-1 the start position) and brings it to the middle of the list.
    void SelectRow(int nPly);
    // The list's headings and the start row in the active language.
    void RetranslateTexts();

    // The box's choice, as the user makes it.
    void OnSelchangeGame();
    void OnGotoLatestManual();

    QComboBox* GetGameCombo() const { return m_wndGameCombo; }
    QTreeWidget* GetMoveList() const { return m_wndMoveList; }
    // The pane's width in which the list shows all its columns.
    int GetWidthShowingColumns() const { return m_nWidthShowingColumns + 2 * kBodyMargin; }
    CCommentEdit* GetComment() const { return m_wndComment; }
    CChessManualToolBar* GetToolBar() const { return m_wndToolBar; }
    int GetSelectedRow() const { return m_nSelectedRow; }

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // The list's sides stand this far inside the pane.
    static constexpr int kBodyMargin = 1;
    void FitColumns(ColumnFit fit);
    void AddManualTitle(const QString& strTitle);
    // The record of the index becomes the current one: its moves listed, its final position shown.
    void ShowRecord(int nIndex);
    void FillMoveList(int nRecord);
    // The record's final position goes on the board; a missing record leaves the board as it is.
    void LoadRecordPosition(int nRecord);
    // The running game's record while the pane shows it, else null.
    const CChessManualData* ShownGameRecord() const;
    // The row of ply `nPly`, in place of any rows after it.
    void AddMoveRow(int nPly, const QString& strMove, const QString& strPonder, const QString& strTime,
                    const QString& strScore);
    void AddStartRow();
    void AppendRow(const QString& strMove, const QString& strPonder, const QString& strTime, const QString& strScore);
    void OnRowChanged();
    void OnChangeComment();
    void ShowComment(int nRow);
    QString MoveTextOf(const CChessManualData& record, int nIndex) const;

    CChessManualToolBar* m_wndToolBar = nullptr;
    QComboBox* m_wndGameCombo = nullptr;
    QTreeWidget* m_wndMoveList = nullptr;
    int m_nWidthShowingColumns = 0;
    CCommentEdit* m_wndComment = nullptr;
    int m_nSelectedRow = -1;
    int m_nTitleSerial = 1;
    // Set while the pane itself fills the list or the comment, so that nothing is written back.
    bool m_bFilling = false;
};
