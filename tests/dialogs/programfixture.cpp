#include "programfixture.h"

#include "enginelistfile.h"
#include "programrun.h"

#include <QApplication>
#include <QFileInfo>

#include "base/resourceids.h"
#include "dialogs/layoutsource.h"

bool CDialogTestUi::HasMessage(const QString& strText) const {
    for (const Message& message : messages) {
        if (message.strText.contains(strText)) {
            return true;
        }
    }
    return false;
}

Answer CDialogTestUi::ShowMessageBox(const QString& strCaption, const QString& strText, Icon icon, Buttons buttons) {
    messages.push_back({strCaption, strText, icon});
    return buttons == Buttons::YesNo ? Answer::Yes : Answer::Ok;
}

bool CDialogTestUi::RunNewGameDialog(int nPreselectedType, int& nChosenType, int& nHumanSide) {
    CNewGameTypeDlg dialog(nPreselectedType, nullptr);
    if (!dialog.CreateOn(LoadLayoutFile(IDD_NEW_GAME))) {
        return false;
    }
    dialog.show();
    if (onNewGame) {
        onNewGame(dialog);
    }
    if (dialog.isVisible()) {
        dialog.reject();
    }
    nChosenType = dialog.GetPageType();
    nHumanSide = dialog.GetHumanSide();
    return dialog.result() == QDialog::Accepted;
}

void CDialogTestUi::SetResultLeague(CLeague* pLeague) {
    if (!results) {
        results = std::make_unique<CLeagueResultDlg>();
        results->CreateOn(LoadLayoutFile(results->GetTemplateId()));
    }
    results->SetLeague(pLeague);
}

int CDialogTestUi::DoModalLocalized(QObject* pDialog, int nTemplateId) {
    auto* pLayoutDialog = qobject_cast<CLayoutDialog*>(pDialog);
    if (!pLayoutDialog || !pLayoutDialog->CreateOn(LoadLayoutFile(nTemplateId))) {
        return 0;
    }
    pLayoutDialog->show();
    if (onDialog) {
        onDialog(*pLayoutDialog);
    }
    if (pLayoutDialog->isVisible()) {
        pLayoutDialog->reject();
    }
    return pLayoutDialog->result();
}

void CDialogTestUi::ShowWaiting(const QString& strText, bool bShow) {
    if (!waiting) {
        waiting = std::make_unique<CWaitingDlg>();
        waiting->CreateOn(LoadLayoutFile(waiting->GetTemplateId()));
    }
    if (bShow) {
        waiting->SetMessage(strText);
        waiting->show();
        ++nWaitsShown;
    } else {
        strLastWaitingText = waiting->GetMessage();
        waiting->hide();
    }
}

void ProgramFixture::SetUp() {
    qputenv("XDG_DATA_HOME", m_data.path().toLocal8Bit());
    theSettings.SetDefaults();
    m_ui = CDialogTestUi();
}

void ProgramFixture::TearDown() {
    if (m_bStarted) {
        testsupport::EndProgram();
        m_bStarted = false;
    }
}

bool ProgramFixture::HasOrlo() {
    return testsupport::HasOrloProgram();
}

QString ProgramFixture::CopyOrlo(const QString& strName) {
    const QString strFolder = m_engines.path() + QLatin1Char('/') + strName;
    QDir().mkpath(strFolder);
    QString strProgram = strFolder + QLatin1Char('/') + strName;
#ifdef ORLO_ENGINE
    QFile::copy(QStringLiteral(ORLO_ENGINE), strProgram);
    QFile::copy(QFileInfo(QStringLiteral(ORLO_ENGINE)).absolutePath() + QStringLiteral("/Orlo.bin"),
                strFolder + QStringLiteral("/Orlo.bin"));
#endif
    QFile(strProgram).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return strProgram;
}

QString ProgramFixture::MakeScript(const QString& strName, const QByteArray& body) {
    QString strProgram = m_engines.path() + QLatin1Char('/') + strName;
    QFile file(strProgram);
    file.open(QIODevice::WriteOnly);
    file.write(body);
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return strProgram;
}

QString ProgramFixture::MakeMuteProgram(const QString& strName) {
    return MakeScript(strName, "#!/bin/sh\nexec sleep 60\n");
}

QString ProgramFixture::MakeQuitter(const QString& strName) {
    return MakeScript(strName, "#!/bin/sh\nexit 0\n");
}

bool ProgramFixture::Start(const std::vector<QString>& names) {
    std::vector<testsupport::EngineListRow> rows;
    rows.reserve(names.size());
    for (const QString& strName : names) {
        // The default engine is started with the program; it ends at once, so that its record keeps the name
        // the list gives it. The others are our engine under the list's names.
        rows.push_back({strName, strName == names.front() ? MakeQuitter(strName) : CopyOrlo(strName)});
    }
    return StartWith(rows);
}

bool ProgramFixture::StartPlaying(const std::vector<QString>& names) {
    std::vector<testsupport::EngineListRow> rows;
    rows.reserve(names.size());
    for (const QString& strName : names) {
        rows.push_back({strName, CopyOrlo(strName)});
    }
    return StartWith(rows);
}

bool ProgramFixture::StartWith(const std::vector<testsupport::EngineListRow>& rows) {
    if (!testsupport::WriteEngineListFile(m_data.path(), rows)) {
        return false;
    }
    m_bStarted = theApp.InitInstance(m_ui);
    return m_bStarted;
}

void SourceLayoutFixture::SetUp() {
    ProgramFixture::SetUp();
    SetLayoutSource([](int nId, LayoutOrigin) { return LoadLayoutFile(nId); });
}

void SourceLayoutFixture::TearDown() {
    SetLayoutSource({});
    ProgramFixture::TearDown();
}
