// The league information window: the league's mode, its number of loops and the engines taking part, with
// a button to the league result window. It shows the league being played each time it is shown.
#pragma once

#include "dialogs/layoutdialog.h"

class CLeague;
class CSortListCtrl;

class CGameLeagueInfoDlg : public CLayoutDialog {
    Q_OBJECT
public:
    explicit CGameLeagueInfoDlg(QWidget* pParent = nullptr);
    CGameLeagueInfoDlg(CLeague* pLeague, QWidget* pParent);

    void SetLeague(CLeague* pLeague) { m_pLeague = pLeague; }
    void UpdateLanguageTexts();
    // Refills the controls from the application's present league.
    void FillLeagueInfo();

    static QString ModeName(int nMode);
    CSortListCtrl* GetList() const { return m_pList; }

protected:
    bool OnInitDialog() override;
    void showEvent(QShowEvent* pEvent) override;

private:
    CLeague* m_pLeague = nullptr;
    CSortListCtrl* m_pList = nullptr;
};
