// The league result window: one row per scheduled league game with its number, both engines and the
// result, a mark on the game being played, the progress, a button back to the current game and the win,
// draw and loss statistics. A double click opens the game information of a row.
#pragma once

#include "dialogs/layoutdialog.h"

#include <vector>

class CGame;
class CLeague;
class CSortListCtrl;

class CLeagueResultDlg : public CLayoutDialog {
    Q_OBJECT
public:
    explicit CLeagueResultDlg(QWidget* pParent = nullptr);
    CLeagueResultDlg(CLeague* pLeague, QWidget* pParent);

    // The league to list. The rows of an earlier league are dropped at once, and no window is left
    // showing one of its games.
    void SetLeague(CLeague* pLeague);
    CLeague* GetLeague() const { return m_pLeague; }
    void ReloadGames();
    void UpdateCurrentGameResult();
    void UpdateProgress();
    void UpdateLanguageTexts();

    void OnGotoCurrentGame();
    void OnStatistics();
    // The game of a row, in whatever order the rows are sorted; null for no row.
    CGame* RowGame(int nRow) const;
    QString GetProgressText() const;
    CSortListCtrl* GetList() const { return m_pList; }
    // The row that carries the current-game mark, or -1.
    int MarkedRow() const;

protected:
    bool OnInitDialog() override;

private:
    void FillGames();
    void ForgetShownGames();
    int RowOfGame(const CGame* pGame) const;
    void CenterRow(int nRow);
    void OnGameDoubleClick();
    // The statistics report in a box of its own, in columns as it is laid out.
    void ShowReport(const QString& strReport);

    CLeague* m_pLeague = nullptr;
    CSortListCtrl* m_pList = nullptr;
    std::vector<const CGame*> m_shownGames;  // the games the rows stand for, compared but never read
};
