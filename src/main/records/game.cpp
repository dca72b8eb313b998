#include "records/game.h"

#include "base/logwriter.h"
#include "base/timecontrol.h"
#include "base/userfile.h"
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

// The new file replaces the old one only once it is whole on disk.
bool CGame::SavePgn(const QString& strPath, const CChessManualData& record) const {
    theLogWriter.WriteLine(LOG_DEBUG, QStringLiteral("save filename = ") + strPath);
    if (!WriteUserFile(strPath, WritePgn(*this, record))) {
        theLogWriter.Write(LOG_DEBUG, "save write failed.\n");
        return false;
    }
    return true;
}
