// Texts by number from the active language, message boxes and the dialogs built from the language.

#include "base/languagelibrary.h"
#include "base/settings.h"
#include "base/utils.h"
#include "game/moravelapp.h"

bool CMoravelApp::LoadLanguageLibrary(int& nLanguage) {
    const bool bLoaded = theLanguageLibrary.Load(nLanguage);
    theSettings.language = nLanguage;  // corrected into 0..3 by the load
    return bLoaded;
}

QString CMoravelApp::LoadString(int nStringId) const {
    return theLanguageLibrary.LoadString(nStringId);
}

Answer CMoravelApp::ShowMessageBox(const QString& strCaption, const QString& strText, Icon icon, Buttons buttons) {
    if (m_pUi == nullptr) {
        return buttons == Buttons::YesNo ? Answer::No : Answer::Ok;
    }
    return m_pUi->ShowMessageBox(strCaption, strText, icon, buttons);
}

Answer CMoravelApp::ShowMessage(const QString& strText, Icon icon, Buttons buttons) {
    return ShowMessageBox(theUtils.GetAppTitle(), strText, icon, buttons);
}

Answer CMoravelApp::ShowMessageById(int nStringId, Icon icon, Buttons buttons) {
    return ShowMessage(LoadString(nStringId), icon, buttons);
}

Answer CMoravelApp::AskYesNo(const QString& strText) {
    return ShowMessage(strText, Icon::Question, Buttons::YesNo);
}

int CMoravelApp::DoModalLocalized(QObject* pDialog, int nTemplateId) {
    if (pDialog == nullptr || m_pUi == nullptr) {
        return 0;
    }
    return m_pUi->DoModalLocalized(pDialog, nTemplateId);
}

void CMoravelApp::ShowWaitingDlg(int nStringId, bool bShow) {
    if (m_pUi != nullptr) {
        m_pUi->ShowWaiting(bShow ? LoadString(nStringId) : QString(), bShow);
    }
}

// The windows that stay open belong to the main window, on the floor that can make them.
CWaitingDlg* CMoravelApp::GetWaitingDlg() {
    return m_pUi != nullptr ? m_pUi->GetWaitingDlg() : nullptr;
}

CGameInfoDlg* CMoravelApp::GetGameInfoDlg() {
    return m_pUi != nullptr ? m_pUi->GetGameInfoDlg() : nullptr;
}

CGameLeagueInfoDlg* CMoravelApp::GetLeagueInfoDlg() {
    return m_pUi != nullptr ? m_pUi->GetLeagueInfoDlg() : nullptr;
}

CLeagueResultDlg* CMoravelApp::GetLeagueResultDlg() {
    return m_pUi != nullptr ? m_pUi->GetLeagueResultDlg() : nullptr;
}

bool CMoravelApp::HasWaitingDlg() const {
    return m_pUi != nullptr && m_pUi->HasWaitingDlg();
}

bool CMoravelApp::HasGameInfoDlg() const {
    return m_pUi != nullptr && m_pUi->HasGameInfoDlg();
}

bool CMoravelApp::HasLeagueInfoDlg() const {
    return m_pUi != nullptr && m_pUi->HasLeagueInfoDlg();
}

bool CMoravelApp::HasLeagueResultDlg() const {
    return m_pUi != nullptr && m_pUi->HasLeagueResultDlg();
}

QString CMoravelApp::MakeIconPath(const QString& strFolder, const QString& strName) {
    QString strPath = strFolder;
    if (!strPath.endsWith(QLatin1Char('/'))) {
        strPath += QLatin1Char('/');
    }
    return strPath + strName + QStringLiteral(".ico");
}
