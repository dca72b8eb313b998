#include "records/chessmanuallist.h"

CChessManualList theManualList;
int g_nCurrentManual = -1;

void CChessManualList::Add(const CChessManualData& record) {
    if (!IsFull()) {
        m_records.push_back(record);
    }
}

CChessManualData* CChessManualList::GetAt(int nIndex) {
    return nIndex >= 0 && nIndex < GetCount() ? &m_records[static_cast<std::size_t>(nIndex)] : nullptr;
}

const CChessManualData* CChessManualList::GetAt(int nIndex) const {
    return nIndex >= 0 && nIndex < GetCount() ? &m_records[static_cast<std::size_t>(nIndex)] : nullptr;
}
