#pragma once

// CChessManualList holds every game record opened or started during the run, in the order added.
// Records stay where they are once added, so a pointer to one stays good for the whole run.

#include <deque>

#include "records/chessmanualdata.h"

constexpr int MAX_MANUALS = 1024;

class CChessManualList {
public:
    int GetCount() const { return static_cast<int>(m_records.size()); }
    bool IsFull() const { return GetCount() >= MAX_MANUALS; }
    // Appends a copy; a full list ignores it.
    void Add(const CChessManualData& record);
    // Null outside 0 ... count - 1.
    CChessManualData* GetAt(int nIndex);
    const CChessManualData* GetAt(int nIndex) const;
    CChessManualData* GetLast() { return GetAt(GetCount() - 1); }

private:
    std::deque<CChessManualData> m_records;
};

extern CChessManualList theManualList;
// Index of the record that the move-list pane shows and that Save writes; -1 for none.
extern int g_nCurrentManual;
