#include "records/game.h"

#include "base/timecontrol.h"
#include "records/chessmanuallist.h"
#include "records/pgnwriter.h"

CGame::CGame() : CGame(GAME_TYPE_SINGLE, nullptr, nullptr) {}

CGame::CGame(CPlayer* pRed, CPlayer* pBlack) : CGame(GAME_TYPE_SINGLE, pRed, pBlack) {}

CGame::CGame(int nType, CPlayer* pRed, CPlayer* pBlack)
    : m_type(nType),
      m_pRedPlayer(pRed),
      m_pBlackPlayer(pBlack),
      m_event(QStringLiteral("inner trainning test")),
      m_date(QDateTime::currentDateTime()),
      m_site(QStringLiteral("Chang'an")) {}

void CGame::SetPlayer(CPlayer* pPlayer, bool bRed) {
    (bRed ? m_pRedPlayer : m_pBlackPlayer) = pPlayer;
}

QString CGame::GetDefaultFileName() const {
    return m_date.toLocalTime().toString(QStringLiteral("yyyyMMddHHmmss"));
}

bool CGame::SavePgn(const QString& strPath) const {
    const CChessManualData* record = theManualList.GetAt(g_nCurrentManual);
    return SavePgn(strPath, record != nullptr ? *record : CChessManualData{});
}

bool CGame::SavePgn(const QString& strPath, const CChessManualData& record) const {
    return SavePgnFile(strPath, WritePgn(*this, record));
}
