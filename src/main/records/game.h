#pragma once

// CGame describes one game being played: its type, its two players, event, date, site, the move texts
// of the game-information dialog, and how it ended. It saves itself with its record as a PGN file.

#include <QDateTime>
#include <QString>
#include <QStringList>

#include "records/gameresult.h"

class CPlayer;
class CChessManualData;

class CGame {
public:
    CGame();
    CGame(CPlayer* pRed, CPlayer* pBlack);
    CGame(int nType, CPlayer* pRed, CPlayer* pBlack);

    int GetType() const { return m_type; }
    void SetType(int nType) { m_type = nType; }
    CPlayer* GetPlayer(bool bRed) const { return bRed ? m_pRedPlayer : m_pBlackPlayer; }
    void SetPlayer(CPlayer* pPlayer, bool bRed);

    const QDateTime& GetDate() const { return m_date; }
    void SetDate(const QDateTime& date) { m_date = date; }
    const QString& GetEvent() const { return m_event; }
    void SetEvent(const QString& strEvent) { m_event = strEvent; }
    const QString& GetSite() const { return m_site; }
    void SetSite(const QString& strSite) { m_site = strSite; }

    CGameResult GetGameResult() const { return m_result; }
    void SetGameResult(const CGameResult& result) { m_result = result; }

    void AddMoveText(const QString& strText) { m_moveTexts.append(strText); }
    const QStringList& GetMoveTexts() const { return m_moveTexts; }
    void ClearMoveTexts() { m_moveTexts.clear(); }

    // The date as fourteen digits, "yyyyMMddhhmmss" in local time.
    QString GetDefaultFileName() const;

    // Writes the game with the current record of the record list, or with the record given. False when
    // the file cannot be written; an old file is then left as it was.
    bool SavePgn(const QString& strPath) const;
    bool SavePgn(const QString& strPath, const CChessManualData& record) const;

private:
    int m_type = 0;
    QStringList m_moveTexts;
    CPlayer* m_pRedPlayer = nullptr;  // not owned
    CPlayer* m_pBlackPlayer = nullptr;
    QString m_event;
    QDateTime m_date;
    QString m_site;
    CGameResult m_result;
};
