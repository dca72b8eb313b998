#include "shellfixture.h"

#include "base/languagelibrary.h"
#include "base/resourceids.h"
#include "base/settings.h"
#include "base/utils.h"
#include "board/moravelview.h"
#include "dialogs/gameinfodlg.h"
#include "dialogs/gameleagueinfodlg.h"
#include "dialogs/leagueresultdlg.h"
#include "dialogs/waitingdlg.h"
#include "game/moravelapp.h"
#include "panes/chessmanualwnd.h"
#include "panes/openbookinfownd.h"
#include "panes/playertimewnd.h"
#include "panes/thinkdetailwnd.h"
#include "panes/trendcurvewnd.h"
#include "platform/singleinstance.h"
#include "rules/myposition.h"
#include "shell/mainfrm.h"
#include "shell/moravel.h"

#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QTreeWidget>

#include <functional>

namespace {

QByteArray ReadAll(const QString& strPath) {
    QFile file(strPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteAll(const QString& strPath, const QByteArray& data) {
    QDir().mkpath(QFileInfo(strPath).absolutePath());
    QFile file(strPath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(data);
}

TEST_F(ShellTest, StartsToABoardReadyForTheFirstMove) {
    ASSERT_TRUE(Start());
    EXPECT_TRUE(Frame().windowTitle().contains(QStringLiteral("Moravel")));
    EXPECT_TRUE(Frame().isVisible());
    for (QDockWidget* pane : std::initializer_list<QDockWidget*>{
             Frame().GetPlayerTimeWnd(), Frame().GetOpenbookInfoWnd(), Frame().GetChessManualWnd(),
             Frame().GetThinkDetailWnd(), Frame().GetTrendCurveWnd()}) {
        EXPECT_FALSE(pane->isHidden()) << pane->objectName().toStdString();
    }
    EXPECT_FALSE(Frame().menuBar()->actions().isEmpty());
    EXPECT_EQ(theApp.m_gameState, GAME_STATE_NONE);
    EXPECT_EQ(g_position.ToFen(), QString::fromLatin1(START_FEN));
    EXPECT_TRUE(theApp.CanHumanMove());
    // The move list shows the new game's start row.
    EXPECT_EQ(Frame().GetChessManualWnd()->GetMoveList()->topLevelItemCount(), 1);

    m_program->ExitInstance();
    EXPECT_TRUE(QFile::exists(SettingsFile()));
}

// The copy that runs holds the data folder's lock; a second one started with the same run-time folder, another
// one or none is refused all the same.
TEST_F(ShellTest, ASecondCopyIsRefusedAndLeavesTheFilesAlone) {
    WriteAll(SettingsFile(), "<settings>kept</settings>");
    WriteAll(EnginesFile(), "<engines>kept</engines>");
    // The copy the running program is writing at this moment, which only that program may tidy away.
    const QString strWriting = SettingsFile() + QStringLiteral(".Qw3rTy");
    WriteAll(strWriting, "<settings>");
    CSingleInstance first(theUtils.GetDataDir(), QStringLiteral("Moravel"));
    ASSERT_TRUE(first.Acquire());
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    const QString strOther = ScratchHome() + QStringLiteral("/other runtime");
    QDir().mkpath(strOther);

    struct Case {
        const char* pszName;
        std::function<void()> setRuntime;
    };
    for (const Case& c : {Case{"same run-time folder", [] {}},
                          Case{"another run-time folder", [&] { qputenv("XDG_RUNTIME_DIR", strOther.toUtf8()); }},
                          Case{"no run-time folder", [] { qunsetenv("XDG_RUNTIME_DIR"); }}}) {
        c.setRuntime();
        CMoravelProgram second;
        CBoxAnswerer answerer(Qt::Key_Return, Qt::NoModifier);
        EXPECT_FALSE(second.InitInstance()) << c.pszName;
        EXPECT_EQ(second.GetFailure(), CMoravelProgram::StartFailure::AlreadyRunning) << c.pszName;
        EXPECT_EQ(answerer.Texts(), QStringList{theLanguageLibrary.LoadOwnString(IDS_ALREADY_RUNNING)}) << c.pszName;
        second.ExitInstance();
        qputenv("XDG_RUNTIME_DIR", runtime);
    }
    EXPECT_EQ(ReadAll(SettingsFile()), QByteArray("<settings>kept</settings>"));
    EXPECT_EQ(ReadAll(EnginesFile()), QByteArray("<engines>kept</engines>"));
    QStringList files = QDir(theUtils.GetDataDir()).entryList(QDir::Files | QDir::Hidden);
    files.sort();
    EXPECT_EQ(files, (QStringList{QStringLiteral("Moravel.lock"), QStringLiteral("engines.xml"),
                                  QStringLiteral("settings.xml"), QStringLiteral("settings.xml.Qw3rTy")}));
    QFile::remove(strWriting);
}

// A folder that lacks a library: the start says which, and changes no file.
struct MissingLibrary {
    QStringList present;  // the libraries the folder holds
    CMoravelProgram::StartFailure failure;
    const char* pszMessage;
};

class ShellMissingLibrary : public ShellTest, public testing::WithParamInterface<MissingLibrary> {};

TEST_P(ShellMissingLibrary, IsReportedAndLeavesTheFilesAlone) {
    const MissingLibrary c = GetParam();
    WriteAll(SettingsFile(), "<settings>kept</settings>");
    WriteAll(EnginesFile(), "<engines>kept</engines>");
    QTemporaryDir folder;
    for (const QString& name : c.present) {
        ASSERT_TRUE(QFile::link(theUtils.GetAppDir() + QLatin1Char('/') + name, folder.filePath(name)));
    }
    m_program = std::make_unique<CMoravelProgram>(folder.path());
    CBoxAnswerer answerer(Qt::Key_Return, Qt::NoModifier);
    EXPECT_FALSE(m_program->InitInstance());
    EXPECT_EQ(m_program->GetFailure(), c.failure);
    ASSERT_EQ(answerer.Texts().size(), 1);
    EXPECT_TRUE(answerer.Texts().front().startsWith(QString::fromLatin1(c.pszMessage)))
        << answerer.Texts().front().toStdString();
    // Beneath the message stand the library's path and the reason.
    EXPECT_TRUE(answerer.Texts().front().contains(folder.path()));
    m_program->ExitInstance();
    EXPECT_EQ(ReadAll(SettingsFile()), QByteArray("<settings>kept</settings>"));
    EXPECT_EQ(ReadAll(EnginesFile()), QByteArray("<engines>kept</engines>"));
}

INSTANTIATE_TEST_SUITE_P(
    Libraries, ShellMissingLibrary,
    testing::Values(MissingLibrary{{}, CMoravelProgram::StartFailure::ResourceLibrary, "Velmo.dll load failed!"},
                    MissingLibrary{{QStringLiteral("Velmo.rcc")},
                                   CMoravelProgram::StartFailure::LanguageLibrary,
                                   "VelmoCn.dll load failed!"}),
    [](const testing::TestParamInfo<MissingLibrary>& param) {
        return param.param.failure == CMoravelProgram::StartFailure::ResourceLibrary ? std::string("Pictures")
                                                                                     : std::string("Language");
    });

TEST_F(ShellTest, TheQuitQuestionTakesAltYInEveryLanguage) {
    ASSERT_TRUE(Start());
    for (int nLanguage = 0; nLanguage < 4; ++nLanguage) {
        Frame().OnLanguage(nLanguage);
        CBoxAnswerer answerer(Qt::Key_Y, Qt::AltModifier);
        EXPECT_EQ(
            Frame().ShowMessageBox(QStringLiteral("Moravel"), QStringLiteral("?"), Icon::Question, Buttons::YesNo),
            Answer::Yes)
            << nLanguage;
    }
    {
        CBoxAnswerer answerer(Qt::Key_N, Qt::AltModifier);
        Frame().close();
        ASSERT_EQ(answerer.Texts().size(), 1);
        EXPECT_EQ(answerer.Texts().front(), theLanguageLibrary.LoadOwnString(IDS_QUIT_QUESTION));
        EXPECT_TRUE(Frame().isVisible());
        EXPECT_FALSE(theApp.IsClosing());
    }
    CBoxAnswerer answerer(Qt::Key_Y, Qt::AltModifier);
    Frame().close();
    EXPECT_FALSE(Frame().isVisible());
    EXPECT_TRUE(theApp.IsClosing());
}

// The menu's Exit closes the window as its close box does, after the same question.
TEST_F(ShellTest, TheExitCommandClosesTheWindowAfterTheQuitQuestion) {
    ASSERT_TRUE(Start());
    CBoxAnswerer answerer(Qt::Key_Y, Qt::AltModifier);
    EXPECT_TRUE(Frame().RunCommand(ID_APP_EXIT));
    ASSERT_EQ(answerer.Texts().size(), 1);
    EXPECT_EQ(answerer.Texts().front(), theLanguageLibrary.LoadOwnString(IDS_QUIT_QUESTION));
    EXPECT_FALSE(Frame().isVisible());
    EXPECT_TRUE(theApp.IsClosing());
}

// The four windows that stay open are made on first use, once, and the application knows which exist.
TEST_F(ShellTest, TheWindowsThatStayOpenAreMadeOnceOnFirstUse) {
    ASSERT_TRUE(Start());
    const struct {
        const char* pszWhat;
        std::function<QWidget*()> get;
        std::function<bool()> has;
    } windows[] = {
        {"waiting", [] { return theApp.GetWaitingDlg(); }, [] { return theApp.HasWaitingDlg(); }},
        {"game information", [] { return theApp.GetGameInfoDlg(); }, [] { return theApp.HasGameInfoDlg(); }},
        {"league information", [] { return theApp.GetLeagueInfoDlg(); }, [] { return theApp.HasLeagueInfoDlg(); }},
        {"league result", [] { return theApp.GetLeagueResultDlg(); }, [] { return theApp.HasLeagueResultDlg(); }},
    };
    for (const auto& window : windows) {
        EXPECT_FALSE(window.has()) << window.pszWhat;
        QWidget* pMade = window.get();
        ASSERT_NE(pMade, nullptr) << window.pszWhat;
        EXPECT_TRUE(window.has()) << window.pszWhat;
        EXPECT_EQ(window.get(), pMade) << window.pszWhat;
    }
    theApp.OnEditGameInfo();
    EXPECT_TRUE(theApp.GetGameInfoDlg()->isVisible());
}

}  // namespace
