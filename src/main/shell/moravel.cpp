#include "shell/moravel.h"

#include "base/languagelibrary.h"
#include "base/layoutsettings.h"
#include "base/logwriter.h"
#include "base/picturelibrary.h"
#include "base/resourceids.h"
#include "base/settings.h"
#include "base/userfile.h"
#include "base/utils.h"
#include "board/moravelview.h"
#include "controls/dialogtemplate.h"
#include "dialogs/layoutsource.h"
#include "engines/engine.h"
#include "game/moravelapp.h"
#include "platform/quitsignals.h"
#include "platform/singleinstance.h"
#include "shell/mainfrm.h"
#include "shell/splashthread.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QSettings>

namespace {

// A first start fills this much of the screen, so that the board is large and every pane usable.
constexpr double kFirstStartPart = 0.9;

void ShowStartMessage(const QString& strText, bool bWarning) {
    QMessageBox box(bWarning ? QMessageBox::Warning : QMessageBox::Critical, theUtils.GetAppTitle(), strText);
    // The text names the program's folder and files, which may hold anything.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

}  // namespace

CMoravelProgram::CMoravelProgram(const QString& strFolder)
    : m_strFolder(strFolder.isEmpty() ? theUtils.GetAppDir() : strFolder) {}

CMoravelProgram::~CMoravelProgram() {
    ExitInstance();
}

bool CMoravelProgram::Fail(StartFailure failure, const QString& strText, bool bWarning) {
    m_failure = failure;
    CEngine::SetWaitHook(nullptr);
    if (m_pSplash) {
        m_pSplash->HideSplash();
    }
    if (!strText.isEmpty()) {
        ShowStartMessage(strText, bWarning);
    }
    // The controller lets go of what it bound, and of the window, before the window goes.
    if (failure == StartFailure::Controller) {
        theApp.ExitInstance();
    }
    m_pFrame.reset();
    theLanguageLibrary.Unload();
    thePictureLibrary.Unload();
    return false;
}

bool CMoravelProgram::InitInstance() {
    // A logout, a shut-down or Ctrl+C in the terminal ends the program as a quit from its window does.
    m_pQuitSignals = std::make_unique<CQuitSignals>([this](int nSignal) { OnQuitSignal(nSignal); });

    // 1. One copy a data folder, whatever else the copies were started with.
    m_pInstance = std::make_unique<CSingleInstance>(theUtils.GetDataDir(), QStringLiteral("Moravel"));
    if (!m_pInstance->Acquire()) {
        return Fail(StartFailure::AlreadyRunning, theLanguageLibrary.LoadOwnString(IDS_ALREADY_RUNNING), true);
    }
    // Only the copy that holds the lock may tidy what a run that was killed while it saved left behind.
    CLayoutSettings::PutBackAnInterruptedWrite();
    for (const QString& strFile :
         {theUtils.GetSettingsXmlPath(), theUtils.GetEnginesXmlPath(), QSettings().fileName()}) {
        RemoveUnfinishedWrites(strFile);
    }

    // 2. The pictures.
    thePictureLibrary.SetFolder(m_strFolder);
    if (!thePictureLibrary.Load()) {
        return Fail(StartFailure::ResourceLibrary,
                    QStringLiteral("Velmo.dll load failed!\n") + thePictureLibrary.LastError(), true);
    }

    // 3. The splash picture, painted before anything slow begins.
    m_pSplash = std::make_unique<CSplashThread>();
    m_pSplash->SetBitmapResource(IDB_SPLASH);
    m_pSplash->InitInstance();
    // A slow engine handshake gives the window system its moments too.
    CEngine::SetWaitHook(&CSplashThread::KeepPainted);

    // 4. The settings, and the log folder.
    theSettings.Load();
    // The first paint needs these; they decode meanwhile the window is built.
    thePictureLibrary.Prefetch({theSettings.resChessboardId, theSettings.resPiecesId, theSettings.resBackgroundId});
    theLogWriter.SetFolder(theUtils.GetLogDir());
    CSplashThread::KeepPainted();

    // 5. The main window with the board view, in the language of the settings.
    m_pFrame = std::make_unique<CMainFrame>();
    theLanguageLibrary.SetFolder(m_strFolder);
    int nLanguage = theSettings.language;
    if (!theLanguageLibrary.Load(nLanguage)) {
        return Fail(StartFailure::LanguageLibrary,
                    QStringLiteral("VelmoCn.dll load failed!\n") + theLanguageLibrary.LastError(), true);
    }
    theSettings.language = nLanguage;
    // The dialogs that build their own pages take them from the same libraries.
    SetLayoutSource([](int nTemplateId, LayoutOrigin origin) {
        return CDialogTemplate::LoadLayout(nTemplateId, origin == LayoutOrigin::Program
                                                            ? CDialogTemplate::Library::Own
                                                            : CDialogTemplate::Library::Active);
    });
    m_pFrame->OnLanguage(nLanguage);
    m_pFrame->GetView()->OnInitialUpdate();
    ShowMainWindow();
    CSplashThread::KeepPainted();

    // 6. The pipe library, the engines, the players and the first game.
    if (!theApp.InitInstance(*m_pFrame)) {
        return Fail(StartFailure::Controller, QString(), false);
    }
    m_bControllerStarted = true;
    m_pFrame->UpdateCommandStates();

    // 7. The splash goes; the board is ready.
    CEngine::SetWaitHook(nullptr);
    m_pSplash->HideSplash();
    m_pSplash.reset();
    m_pFrame->activateWindow();
    m_pFrame->GetView()->setFocus();
    return true;
}

void CMoravelProgram::ShowMainWindow() {
    const bool bFirstStart = !QSettings().contains(QStringLiteral("MainFrame/Geometry"));
    m_pFrame->RestoreLayout();
    if (bFirstStart) {
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect area = screen->availableGeometry();
            const QSize size(static_cast<int>(area.width() * kFirstStartPart),
                             static_cast<int>(area.height() * kFirstStartPart));
            m_pFrame->resize(size);
            m_pFrame->move(area.center() - QPoint(size.width() / 2, size.height() / 2));
        }
    }
    m_pFrame->show();
    if (bFirstStart) {
        m_pFrame->SetFirstStartPaneSizes();
    }
    if (m_pSplash) {
        m_pSplash->GetSplashWnd().raise();
    }
}

void CMoravelProgram::OnQuitSignal(int nSignal) {
    theLogWriter.Write(LOG_DEBUG, "signal %d: the program ends as a quit does\n", nSignal);
    if (m_pFrame != nullptr && m_bRunning) {
        m_pFrame->CloseWithoutQuestion();
    }
    // Also a dialog or message box that is up gives way, and its own event loop ends.
    QCoreApplication::exit(0);
}

void CMoravelProgram::ExitInstance() {
    if (m_bControllerStarted) {
        theApp.ExitInstance();
    }
    m_bControllerStarted = false;
    m_pSplash.reset();
    m_pFrame.reset();
    theLanguageLibrary.Unload();
    thePictureLibrary.Unload();
    m_pInstance.reset();
    m_pQuitSignals.reset();
}

int CMoravelProgram::Run() {
    if (!InitInstance()) {
        ExitInstance();
        return 1;
    }
    int nCode = 0;
    // A signal that came while the program started is answered now that there is a window to close.
    if (m_pQuitSignals->Received() != 0) {
        m_pFrame->CloseWithoutQuestion();
    } else {
        m_bRunning = true;
        nCode = QApplication::exec();
        m_bRunning = false;
    }
    ExitInstance();
    return nCode;
}
