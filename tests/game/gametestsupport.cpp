#include "gametestsupport.h"

#include "base/logwriter.h"

#include "enginelistfile.h"
#include "programrun.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cstdlib>

namespace gametest {

namespace {

// The event loop that engine lines cross, for the whole test program.
class ApplicationEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        static int argc = 1;
        static char name[] = "game_tests";
        static char* argv[] = {name, nullptr};
        m_application = std::make_unique<QCoreApplication>(argc, argv);
    }
    void TearDown() override { m_application.reset(); }

private:
    std::unique_ptr<QCoreApplication> m_application;
};

[[maybe_unused]] ::testing::Environment* const g_application =
    ::testing::AddGlobalTestEnvironment(new ApplicationEnvironment);

}  // namespace

void ProgramFixture::SetUp() {
    // Everything the program keeps goes into this test's own data folder.
    qputenv("XDG_DATA_HOME", m_data.path().toLocal8Bit());
    theSettings.SetDefaults();
    theSettings.humanSide = {0, 0, 0};
    m_ui = RecordingUi();
}

void ProgramFixture::TearDown() {
    Stop();
}

bool ProgramFixture::EngineCaughtUp(CEngine* pEngine) {
    const int nUsingLog = theSettings.engine.usingLog;
    theSettings.engine.usingLog = 1;
    const QString strFolder = m_data.path() + QStringLiteral("/Log");
    theLogWriter.SetFolder(strFolder);
    const auto nReady = [strFolder] {
        QFile log(strFolder + QStringLiteral("/Engines.log"));
        return log.open(QIODevice::ReadOnly) ? log.readAll().count("->readyok") : 0;
    };
    const qsizetype nBefore = nReady();
    pEngine->SendLine("isready");
    const bool bCaughtUp = WaitFor([&] { return nReady() > nBefore; });
    theSettings.engine.usingLog = nUsingLog;
    return bCaughtUp;
}

bool ProgramFixture::HasOrlo() {
    return testsupport::HasOrloProgram();
}

void ProgramFixture::WriteEngineList(const std::vector<EngineEntry>& engines, int nDefault) {
    std::vector<testsupport::EngineListRow> rows;
    rows.reserve(engines.size());
    for (const EngineEntry& entry : engines) {
        const QString strFolder = EngineFolder(entry.strName);
        QDir().mkpath(strFolder);
        QString strProgram = strFolder + QLatin1Char('/') + entry.strName;
        if (entry.script.isEmpty()) {
#ifdef ORLO_ENGINE
            // Our engine with its book, under the entry's name.
            QFile::copy(QStringLiteral(ORLO_ENGINE), strProgram);
            QFile::copy(QFileInfo(QStringLiteral(ORLO_ENGINE)).absolutePath() + QStringLiteral("/Orlo.bin"),
                        strFolder + QStringLiteral("/Orlo.bin"));
#endif
        } else {
            QFile::copy(QStringLiteral(SCRIPTED_ENGINE), strProgram);
            QFile script(strProgram + QStringLiteral(".script"));
            script.open(QIODevice::WriteOnly);
            script.write(entry.script);
        }
        QFile(strProgram).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        rows.push_back({entry.strName, strProgram, entry.bInMatch});
    }
    ASSERT_TRUE(testsupport::WriteEngineListFile(m_data.path(), rows, nDefault));
}

bool ProgramFixture::Start() {
    m_bStarted = theApp.InitInstance(m_ui);
    return m_bStarted;
}

void ProgramFixture::BeginLeague(int nMode, int nChallenger) {
    theSettings.leagueMode = nMode;
    theSettings.leagueLoops = 1;
    theEngineManager.SetChallengerIndex(nChallenger);
    m_ui.nNewGameType = GAME_TYPE_LEAGUE;
    theApp.OnNewLeague();
}

void ProgramFixture::Stop() {
    if (m_bStarted) {
        testsupport::EndProgram();
        m_bStarted = false;
    }
}

QStringList ProgramFixture::Received(const QString& strName) const {
    QFile log(EngineFolder(strName) + QLatin1Char('/') + strName + QStringLiteral(".log"));
    if (!log.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

bool ProgramFixture::IsEngineRunning(const QString& strName) const {
    QFile pidFile(EngineFolder(strName) + QLatin1Char('/') + strName + QStringLiteral(".pid"));
    if (!pidFile.open(QIODevice::ReadOnly)) {
        return false;
    }
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pidFile.readAll().trimmed().toInt()));
    if (!stat.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray fields = stat.readAll();
    return fields.mid(fields.lastIndexOf(')') + 2, 1) != "Z";
}

bool ProgramFixture::WaitForPlies(int nPlies, int nLimitMs) {
    return WaitFor([&] { return g_position.GetMoveCount() >= nPlies || theApp.m_gameState == GAME_STATE_OVER; },
                   nLimitMs) &&
           g_position.GetMoveCount() >= nPlies;
}

bool ProgramFixture::WaitForGameOver(int nLimitMs) {
    return WaitFor([] { return theApp.m_gameState == GAME_STATE_OVER; }, nLimitMs);
}

int ProgramFixture::Result() const {
    CGame* pGame = theApp.GetCurrentGame();
    return pGame != nullptr ? pGame->GetGameResult().GetResult() : -1;
}

int ProgramFixture::Reason() const {
    CGame* pGame = theApp.GetCurrentGame();
    return pGame != nullptr ? pGame->GetGameResult().GetReason() : -1;
}

}  // namespace gametest
