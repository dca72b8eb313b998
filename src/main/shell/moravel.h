// The windowed program's start and end: one copy a data folder, the resource and language libraries,
// the splash picture, the settings, the main window and then the game controller's own start; at the
// end the controller's shut-down and the libraries freed. A start that fails says why and leaves the
// settings and the engine list as they were. The signals by which the system asks a program to end
// close it as a quit from its window does, the settings and the engine list saved.
#pragma once

#include <QString>

#include <memory>

class CMainFrame;
class CQuitSignals;
class CSingleInstance;
class CSplashThread;

class CMoravelProgram {
public:
    // Why a start ended early.
    enum class StartFailure {
        None,
        AlreadyRunning,   // another copy holds the lock
        ResourceLibrary,  // the pictures could not be loaded
        LanguageLibrary,  // the language library of the setting could not be loaded
        Controller        // the game controller could not start (it has said why)
    };

    // `strFolder` holds the resource and language libraries; the program's own folder by default.
    explicit CMoravelProgram(const QString& strFolder = QString());
    ~CMoravelProgram();

    // Every step of the start, in its order; true when the program may run.
    bool InitInstance();
    // Everything the start set up, released in its order; safe after a failed start.
    void ExitInstance();
    // InitInstance, the event loop, ExitInstance: the program's exit code.
    int Run();

    StartFailure GetFailure() const { return m_failure; }
    CMainFrame* GetMainFrame() const { return m_pFrame.get(); }

private:
    bool Fail(StartFailure failure, const QString& strText, bool bWarning);
    void ShowMainWindow();
    void OnQuitSignal(int nSignal);

    std::unique_ptr<CQuitSignals> m_pQuitSignals;
    std::unique_ptr<CSingleInstance> m_pInstance;
    std::unique_ptr<CSplashThread> m_pSplash;
    std::unique_ptr<CMainFrame> m_pFrame;
    QString m_strFolder;
    StartFailure m_failure = StartFailure::None;
    bool m_bControllerStarted = false;
    bool m_bRunning = false;  // in the event loop
};
