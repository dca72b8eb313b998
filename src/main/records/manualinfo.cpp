#include "records/manualinfo.h"

CManualInfo::CManualInfo() {
    m_texts[INFO_TITLE] = QStringLiteral("New Game");
}

const QString& CManualInfo::GetText(int nIndex) const {
    static const QString empty;
    return nIndex >= 0 && nIndex < INFO_COUNT ? m_texts[nIndex] : empty;
}

void CManualInfo::SetText(int nIndex, const QString& strText) {
    if (nIndex >= 0 && nIndex < INFO_COUNT) {
        m_texts[nIndex] = strText;
    }
}
