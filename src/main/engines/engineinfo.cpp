#include "engines/engineinfo.h"

void CEngineInfo::Reset() {
    m_strTime.clear();
    m_strNodes.clear();
    m_strDepth.clear();
    m_strScore.clear();
    m_strPV.clear();
    m_strCurrMove.clear();
    m_strMessage.clear();
}

bool CEngineInfo::IsSearchEmpty() const {
    return m_strTime.isEmpty() && m_strDepth.isEmpty() && m_strScore.isEmpty() && m_strPV.isEmpty();
}

void CEngineInfo::MergeFrom(const CEngineInfo& later) {
    const auto take = [](QString& strMine, const QString& strTheirs) {
        if (!strTheirs.isEmpty()) {
            strMine = strTheirs;
        }
    };
    take(m_strKind, later.m_strKind);
    take(m_strTime, later.m_strTime);
    take(m_strNodes, later.m_strNodes);
    take(m_strDepth, later.m_strDepth);
    take(m_strScore, later.m_strScore);
    take(m_strPV, later.m_strPV);
    take(m_strCurrMove, later.m_strCurrMove);
    take(m_strMessage, later.m_strMessage);
}
