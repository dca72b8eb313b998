// The thinking pane: the engine's search as it reports it, one row per "info" record, newest first,
// with the record's kind, depth, time, score and principal variation.
#pragma once

#include "engines/engineinfo.h"

#include <QDockWidget>

class QTreeWidget;

class CThinkDetailWnd : public QDockWidget {
    Q_OBJECT

public:
    // The list is emptied when this many records have been offered since the last clear.
    static constexpr int kMaxAdds = 200;

    explicit CThinkDetailWnd(const QString& strTitle, QWidget* parent = nullptr);

    // One record; a record equal to the last one listed is counted but not listed again.
    void AddThinkInfo(const CEngineInfo& info);
    // Empties the list; the last record listed is still remembered.
    void ClearThinkInfo();

    QTreeWidget* GetList() const { return m_wndList; }
    // The pane's width in which the list shows its numbers and the first moves of the principal variation.
    int GetWidthShowingColumns() const { return m_nWidthShowingColumns; }
    int GetAddCount() const { return m_nAddCount; }

private:
    void InitList();

    QTreeWidget* m_wndList = nullptr;
    int m_nAddCount = 0;
    int m_nWidthShowingColumns = 0;
    CEngineInfo m_lastInfo;
};
