// The main frame's dialogs: the modal ones that the game controller asks for, each built on its layout
// in the active language, and the windows that stay open beside the board.
#include "shell/mainfrm.h"

#include "base/languagelibrary.h"
#include "base/resourceids.h"
#include "base/settings.h"
#include "board/moravelview.h"
#include "controls/dialogtemplate.h"
#include "dialogs/aboutdlg.h"
#include "dialogs/donatedlg.h"
#include "dialogs/enginemanagedlg.h"
#include "dialogs/gameinfodlg.h"
#include "dialogs/gameleagueinfodlg.h"
#include "dialogs/layoutdialog.h"
#include "dialogs/leagueresultdlg.h"
#include "dialogs/newgametypedlg.h"
#include "dialogs/timemanager.h"
#include "dialogs/waitingdlg.h"
#include "game/moravelapp.h"
#include "preferences/preferencesdlg.h"

#include <QDialog>

namespace {

// A layout dialog on its layout of the active language: 0 when there is none and nothing was shown.
template <class TDialog>
int RunOnLayout(TDialog& dialog, int nTemplateId) {
    if (!dialog.CreateOn(CDialogTemplate::LoadLayout(nTemplateId))) {
        return CDialogTemplate::kNotRun;
    }
    return dialog.exec() == QDialog::Accepted ? CDialogTemplate::kAccepted : CDialogTemplate::kRejected;
}

}  // namespace

int CMainFrame::DoModalLocalized(QObject* pDialog, int nTemplateId) {
    if (auto* pLayoutDialog = qobject_cast<CLayoutDialog*>(pDialog)) {
        return RunOnLayout(*pLayoutDialog, nTemplateId);
    }
    if (auto* pNewGame = qobject_cast<CNewGameTypeDlg*>(pDialog)) {
        return RunOnLayout(*pNewGame, nTemplateId);
    }
    if (auto* pPlain = qobject_cast<QDialog*>(pDialog)) {
        return CDialogTemplate::RunModal(pPlain, nTemplateId);
    }
    return CDialogTemplate::kNotRun;
}

bool CMainFrame::RunNewGameDialog(int nPreselectedType, int& nChosenType, int& nHumanSide) {
    CNewGameTypeDlg dialog(nPreselectedType, this);
    if (DoModalLocalized(&dialog, IDD_NEW_GAME) != CDialogTemplate::kAccepted) {
        return false;
    }
    nChosenType = dialog.GetPageType();
    nHumanSide = dialog.GetHumanSide();
    return true;
}

bool CMainFrame::RunPreferencesDialog(int nStartPage) {
    CPreferencesDlg dialog(this);
    dialog.SetStartPage(nStartPage);
    // The page tells the bars it keeps for full screen; full screen keeps them off the board's screen.
    connect(&dialog, &CPreferencesDlg::fullScreenBarsChosen, this, [this](bool bToolbar, bool bStatusBar) {
        ShowToolBarInFullScreen(bToolbar);
        ShowStatusBarInFullScreen(bStatusBar);
    });
    const bool bApplied = dialog.exec() == QDialog::Accepted;
    m_pView->GetViewState().ChooseRiverBitmap();
    m_pView->update();
    RefreshPlayerPane();
    RedrawTrendCurve();
    return bApplied;
}

bool CMainFrame::RunEngineManageDialog() {
    CEngineManageDlg dialog(this);
    return DoModalLocalized(&dialog, IDD_ENGINE_MANAGE) == CDialogTemplate::kAccepted;
}

void CMainFrame::RunTimeAllotmentDialog() {
    // The time dialog of the menu is built on the program's own layout.
    CTimeManager dialog(this);
    if (dialog.CreateOn(CDialogTemplate::LoadLayout(IDD_TIME_MANAGER, CDialogTemplate::Library::Own))) {
        dialog.exec();
    }
}

void CMainFrame::RunAboutDialog() {
    CAboutDlg dialog(this);
    DoModalLocalized(&dialog, IDD_ABOUTBOX);
}

void CMainFrame::RunDonateDialog() {
    CDonateDlg dialog(this);
    DoModalLocalized(&dialog, IDD_DONATE);
}

// ---------------------------------------------------------------------------------------------
// Windows that stay open
// ---------------------------------------------------------------------------------------------

namespace {

// The window of the dialog class, made from its layout on first use; null when the layout cannot be had.
template <typename Dialog>
Dialog* MadeOnFirstUse(QPointer<Dialog>& pDialog, int nLayoutId, QWidget* pParent) {
    if (!pDialog) {
        auto* pMade = new Dialog(pParent);
        if (!pMade->CreateOn(CDialogTemplate::LoadLayout(nLayoutId))) {
            delete pMade;
            return nullptr;
        }
        pDialog = pMade;
    }
    return pDialog.data();
}

}  // namespace

CWaitingDlg* CMainFrame::GetWaitingDlg() {
    return MadeOnFirstUse(m_pWaitingDlg, IDD_WAITING, this);
}

CGameInfoDlg* CMainFrame::GetGameInfoDlg() {
    return MadeOnFirstUse(m_pGameInfoDlg, IDD_GAME_INFO, this);
}

CGameLeagueInfoDlg* CMainFrame::GetLeagueInfoDlg() {
    return MadeOnFirstUse(m_pLeagueInfoDlg, IDD_LEAGUE_INFO, this);
}

CLeagueResultDlg* CMainFrame::GetLeagueResultDlg() {
    return MadeOnFirstUse(m_pLeagueResultDlg, IDD_LEAGUE_RESULT, this);
}

void CMainFrame::ShowWaiting(const QString& strText, bool bShow) {
    if (!bShow) {
        if (m_pWaitingDlg) {
            m_pWaitingDlg->hide();
        }
        return;
    }
    if (GetWaitingDlg() == nullptr) {
        return;
    }
    m_pWaitingDlg->SetMessage(strText);
    m_pWaitingDlg->move(geometry().center() - m_pWaitingDlg->rect().center());
    m_pWaitingDlg->ShowNow();
}

void CMainFrame::ShowGameInfo(CGame* pGame) {
    if (GetGameInfoDlg() == nullptr) {
        return;
    }
    m_pGameInfoDlg->SetGame(pGame);
    m_pGameInfoDlg->ShowGameInfo();
    m_pGameInfoDlg->show();
    m_pGameInfoDlg->raise();
}

void CMainFrame::RefreshGameInfo() {
    if (m_pGameInfoDlg) {
        m_pGameInfoDlg->ShowGameInfo();
    }
}

void CMainFrame::RetranslateDialogs() {
    if (m_pGameInfoDlg) {
        m_pGameInfoDlg->UpdateLanguageTexts();
    }
    if (m_pLeagueInfoDlg) {
        m_pLeagueInfoDlg->UpdateLanguageTexts();
    }
    if (m_pLeagueResultDlg) {
        m_pLeagueResultDlg->UpdateLanguageTexts();
    }
    if (m_pWaitingDlg) {
        m_pWaitingDlg->UpdateLanguageTexts();
    }
    // The game's result is told in the new language too.
    RefreshGameInfo();
}

void CMainFrame::ShowLeagueInfo() {
    if (GetLeagueInfoDlg() == nullptr) {
        return;
    }
    m_pLeagueInfoDlg->SetLeague(theApp.m_pLeague);
    m_pLeagueInfoDlg->FillLeagueInfo();
    m_pLeagueInfoDlg->show();
    m_pLeagueInfoDlg->raise();
}

void CMainFrame::SetResultLeague(CLeague* pLeague) {
    if (GetLeagueResultDlg() == nullptr) {
        return;
    }
    m_pLeagueResultDlg->SetLeague(pLeague);
}

void CMainFrame::ReloadLeagueGames() {
    if (m_pLeagueResultDlg) {
        m_pLeagueResultDlg->ReloadGames();
    }
}

void CMainFrame::UpdateLeagueGameResult() {
    if (m_pLeagueResultDlg) {
        m_pLeagueResultDlg->UpdateCurrentGameResult();
    }
}

void CMainFrame::UpdateLeagueProgress() {
    if (m_pLeagueResultDlg) {
        m_pLeagueResultDlg->UpdateProgress();
    }
}

void CMainFrame::ShowLeagueResult() {
    if (m_pLeagueResultDlg) {
        m_pLeagueResultDlg->show();
        m_pLeagueResultDlg->raise();
    }
}
