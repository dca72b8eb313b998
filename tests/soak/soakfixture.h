// What the long runs share: the program started in a scratch home, a hand that answers whatever modal
// dialog opens as the walk's dice decide, the engines this program has started found among the
// system's processes, and the run's figures (its seed, steps and games) taken from the environment.
#pragma once

#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>
#include <set>
#include <vector>

class CMoravelProgram;
class CMainFrame;
class CMoravelView;
class QAbstractButton;
class QDialog;
class QFileDialog;
class QTimer;

// A number from the environment, or the fallback when it is unset or not a number.
long long SoakSetting(const char* pszName, long long nFallback);

// Waits, handling events, until the condition holds or the time is up; the condition's last value.
bool WaitFor(const std::function<bool()>& condition, int nTimeoutMs);
// Called at every turn of WaitFor's loop while it is set, as the walk's own pulse; none by default.
void SetWaitPulse(std::function<void()> pulse);

// The programs that this test program has started from the engine file, still running: the engines are
// handed to the system as they start, so they are known by the mark every child inherits, and by the
// name of our engine or of a scripted engine installed below.
std::vector<int> EngineProcesses();
// The same, as a set.
std::set<int> RunningEngines();
// The processes by their numbers and program names, for a report.
QString DescribeProcesses(const std::vector<int>& pids);
// The scripted engine of the tests, copied under the name into a folder of the scratch home with its
// script ("key=value" lines); its path.
QString InstallScriptedEngine(const QString& strName, const QByteArray& script);
// Kills one of them outright, as a crash would; false when none runs.
bool KillEngine(std::mt19937& dice);
// Kills every one of them outright; how many.
int KillEngines();
// The OK or the Cancel button of a dialog of our layouts; null for any other dialog.
QAbstractButton* AnswerButton(QDialog& dialog, bool bAccept);
// The descriptors this process holds open.
int OpenDescriptors();
// The file's path typed into a chooser's name box, as a person types it.
void TypeFileName(QFileDialog& dialog, const QString& strPath);
// The scratch home that the program runs in.
QString HomeFolder();

// Answers every modal dialog that opens while it lives: message boxes with one of their buttons, file
// choosers with a file of the manuals folder or not at all, print dialogs always with Cancel (nothing is
// printed), every other dialog with OK or Cancel.
class CDialogAnswerer {
public:
    // The dice decide each answer; bAcceptAll answers every question with its first button, every
    // dialog with OK.
    explicit CDialogAnswerer(std::mt19937& dice, bool bAcceptAll = false);
    ~CDialogAnswerer();
    int Answered() const { return m_nAnswered; }
    // Fills in a dialog before it is answered, as a person would type into it.
    void SetFiller(std::function<void(QDialog&)> fill) { m_fill = std::move(fill); }
    void SetSaveFolder(const QString& strFolder) { m_strSaveFolder = strFolder; }

private:
    void AnswerOpenDialog();
    void Answer(QDialog& dialog, int nAnswers);

    std::mt19937& m_dice;
    bool m_bAcceptAll;
    std::unique_ptr<QTimer> m_timer;
    int m_nAnswered = 0;
    int m_nSaved = 0;
    QString m_strSaveFolder;
    std::function<void(QDialog&)> m_fill;
};

// A test of the whole program: started in the scratch home, ended with the quit question answered Yes.
class SoakTest : public testing::Test {
protected:
    SoakTest();
    ~SoakTest() override;
    void TearDown() override;

    // Starts the program, a new run of it after a Quit; false when the start failed. The window's layout
    // has settled when it returns.
    bool Start();
    // Ends the program as a person ends it: the quit question, answered Yes. Whatever else opens
    // meanwhile is answered with its first button.
    void Quit();
    CMainFrame& Frame();
    CMoravelView& View();
    // The folder of the data files, where records are saved and the engine list is kept.
    static QString DataFolder();
    // Writes the engine list: the built engine under each name, every one of them in the league.
    static void WriteEngineList(const QStringList& names);
    // Every time control of the game type: a tenth of a second a move.
    static void UseQuickMoves(int nGameType);

    std::unique_ptr<CMoravelProgram> m_program;
};
