#include "soakfixture.h"

#include "datafolder.h"

#include "base/settings.h"
#include "base/utils.h"
#include "board/moravelview.h"
#include "controls/dialogtemplate.h"
#include "programprocesses.h"
#include "records/chessmanuallist.h"
#include "scratchhome.h"
#include "shell/mainfrm.h"
#include "shell/moravel.h"
#include "smallfilesystem.h"

#include <QAbstractButton>
#include <QAbstractPrintDialog>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <unistd.h>
#include <csignal>
#include <mutex>

namespace {

// The buttons of the dialogs' layouts.
constexpr int kOkControl = 1;
constexpr int kCancelControl = 2;

// How often the hand looks for a dialog to answer.
constexpr int kAnswerPollMs = 10;

QTemporaryDir& Home() {
    // A home whose path holds a blank and Chinese characters, as a user's may.
    static QTemporaryDir home(QDir::tempPath() + QStringLiteral("/soak 棋谱-XXXXXX"));
    return home;
}

// The application object, on a home of its own so that no real settings are read or touched.
class SoakEnvironment : public testing::Environment {
public:
    void SetUp() override {
        // A second copy runs on the first copy's folders, save the run-time one that it is given.
        if (!IsSecondCopy()) {
            // The walk's small file system is seen by every thread of the program, so the mounts are
            // made the test program's own before any thread starts.
            testsupport::UsePrivateMounts();
            testsupport::UseScratchHome(Home().path());
        }
        static int argc = 1;
        static char name[] = "soak_tests";
        static char* argv[] = {name, nullptr};
        m_app = std::make_unique<QApplication>(argc, argv);
        QCoreApplication::setOrganizationName(QStringLiteral("Moravel"));
        QCoreApplication::setApplicationName(QStringLiteral("Moravel"));
    }
    void TearDown() override { m_app.reset(); }

private:
    std::unique_ptr<QApplication> m_app;
};

const auto* const s_environment = testing::AddGlobalTestEnvironment(new SoakEnvironment);

// The names of the engine programs: ours, and the scripted ones installed so far.
std::mutex s_programsMutex;
QStringList s_programNames = {QStringLiteral("Orlo")};

bool IsEngineProgram(const QString& strName) {
    std::lock_guard lock(s_programsMutex);
    return s_programNames.contains(strName);
}

}  // namespace

void TypeFileName(QFileDialog& dialog, const QString& strPath) {
    if (auto* pName = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
        pName->setText(strPath);
    } else {
        dialog.selectFile(strPath);
    }
}

QString HomeFolder() {
    return Home().path();
}

long long SoakSetting(const char* pszName, long long nFallback) {
    bool bOk = false;
    const long long nValue = qEnvironmentVariable(pszName).toLongLong(&bOk);
    return bOk ? nValue : nFallback;
}

namespace {

std::function<void()> s_waitPulse;

}  // namespace

void SetWaitPulse(std::function<void()> pulse) {
    s_waitPulse = std::move(pulse);
}

bool WaitFor(const std::function<bool()>& condition, int nTimeoutMs) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (s_waitPulse) {
            s_waitPulse();
        }
        if (clock.elapsed() > nTimeoutMs) {
            return condition();
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QTest::qWait(1);
    }
    return true;
}

std::vector<int> EngineProcesses() {
    std::vector<int> pids = testsupport::OwnProcesses(
        [](const QString& strFile) { return IsEngineProgram(QFileInfo(strFile).fileName()); });
    std::sort(pids.begin(), pids.end());
    return pids;
}

std::set<int> RunningEngines() {
    const std::vector<int> pids = EngineProcesses();
    return {pids.begin(), pids.end()};
}

QString DescribeProcesses(const std::vector<int>& pids) {
    QStringList described;
    for (const int nPid : pids) {
        described << QStringLiteral("%1 (%2)").arg(nPid).arg(
            QFileInfo(QFileInfo(QStringLiteral("/proc/%1/exe").arg(nPid)).symLinkTarget()).fileName());
    }
    return described.join(QStringLiteral(", "));
}

bool KillEngine(std::mt19937& dice) {
    const std::vector<int> pids = EngineProcesses();
    if (pids.empty()) {
        return false;
    }
    const int nPid = pids[std::uniform_int_distribution<size_t>(0, pids.size() - 1)(dice)];
    return kill(nPid, SIGKILL) == 0;
}

QString InstallScriptedEngine(const QString& strName, const QByteArray& script) {
    const QString strFolder = Home().path() + QStringLiteral("/scripted engines");
    const QString strPath = strFolder + QLatin1Char('/') + strName;
    QDir().mkpath(strFolder);
    QFile::remove(strPath);
    QFile::copy(QStringLiteral(SCRIPTED_ENGINE), strPath);
    QFile::setPermissions(strPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QFile scriptFile(strPath + QStringLiteral(".script"));
    if (scriptFile.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        scriptFile.write(script);
    }
    std::lock_guard lock(s_programsMutex);
    if (!s_programNames.contains(strName)) {
        s_programNames.append(strName);
    }
    return strPath;
}

QAbstractButton* AnswerButton(QDialog& dialog, bool bAccept) {
    return CDialogTemplate::Control<QPushButton>(&dialog, bAccept ? kOkControl : kCancelControl);
}

int KillEngines() {
    const std::vector<int> pids = EngineProcesses();
    return static_cast<int>(std::count_if(pids.begin(), pids.end(), [](int nPid) { return kill(nPid, SIGKILL) == 0; }));
}

int OpenDescriptors() {
    return static_cast<int>(
        QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).size());
}

// ---------------------------------------------------------------------------------------------
// Answering dialogs
// ---------------------------------------------------------------------------------------------

CDialogAnswerer::CDialogAnswerer(std::mt19937& dice, bool bAcceptAll)
    : m_dice(dice), m_bAcceptAll(bAcceptAll), m_timer(std::make_unique<QTimer>()) {
    m_timer->setInterval(kAnswerPollMs);
    QObject::connect(m_timer.get(), &QTimer::timeout, [this] { AnswerOpenDialog(); });
    m_timer->start();
}

CDialogAnswerer::~CDialogAnswerer() = default;

void CDialogAnswerer::AnswerOpenDialog() {
    auto* pDialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (pDialog == nullptr || !pDialog->isVisible()) {
        return;
    }
    // The answer is given from the event loop, not from this timer: an answer that opens a dialog of its
    // own (a refused OK says why) waits inside it, and this timer must be free to answer that one too.
    const int nAnswers = pDialog->property("answers").toInt();
    pDialog->setProperty("answers", nAnswers + 1);
    QTimer::singleShot(0, pDialog, [this, pDialog, nAnswers] { Answer(*pDialog, nAnswers); });
}

void CDialogAnswerer::Answer(QDialog& dialog, int nAnswers) {
    QDialog* pDialog = &dialog;
    if (!pDialog->isVisible()) {
        return;
    }
    // A dialog still up after its answer refused an OK (a value out of range, say): Cancel closes it.
    if (nAnswers > 0) {
        if (QAbstractButton* pCancel = AnswerButton(*pDialog, false)) {
            pCancel->click();
        } else {
            pDialog->reject();
        }
        return;
    }
    ++m_nAnswered;
    if (m_fill) {
        m_fill(*pDialog);
        // A filler may answer the dialog itself, as the person filling it in would.
        if (!pDialog->isVisible()) {
            return;
        }
    }
    const bool bAccept = m_bAcceptAll || std::bernoulli_distribution(0.5)(m_dice);

    if (auto* pBox = qobject_cast<QMessageBox*>(pDialog)) {
        const QList<QAbstractButton*> buttons = pBox->buttons();
        if (buttons.isEmpty()) {
            pBox->reject();
            return;
        }
        const qsizetype nChoice =
            m_bAcceptAll ? 0 : std::uniform_int_distribution<qsizetype>(0, buttons.size() - 1)(m_dice);
        buttons[nChoice]->click();
        return;
    }
    if (qobject_cast<QAbstractPrintDialog*>(pDialog) != nullptr ||
        qobject_cast<QPrintPreviewDialog*>(pDialog) != nullptr) {
        pDialog->reject();
        return;
    }
    if (auto* pFiles = qobject_cast<QFileDialog*>(pDialog)) {
        if (!bAccept) {
            pFiles->reject();
            return;
        }
        if (pFiles->acceptMode() == QFileDialog::AcceptSave) {
            const QString strFolder = m_strSaveFolder.isEmpty() ? pFiles->directory().path() : m_strSaveFolder;
            TypeFileName(*pFiles, strFolder + QStringLiteral("/walk %1.pgn").arg(++m_nSaved));
            static_cast<QDialog*>(pFiles)->accept();  // as its Save button does
            return;
        }
        // An open chooser takes one of the records saved so far.
        const QDir folder = m_strSaveFolder.isEmpty() ? pFiles->directory() : QDir(m_strSaveFolder);
        const QStringList records = folder.entryList({QStringLiteral("*.pgn")}, QDir::Files, QDir::Name);
        if (records.isEmpty()) {
            pFiles->reject();
            return;
        }
        TypeFileName(*pFiles,
                     folder.filePath(records[std::uniform_int_distribution<qsizetype>(0, records.size() - 1)(m_dice)]));
        static_cast<QDialog*>(pFiles)->accept();  // as its Open button does
        return;
    }
    // A dialog of our layouts answers through its own buttons, as a click on them would.
    if (QAbstractButton* pButton = AnswerButton(*pDialog, bAccept)) {
        pButton->click();
        return;
    }
    if (bAccept) {
        pDialog->accept();
    } else {
        pDialog->reject();
    }
}

// ---------------------------------------------------------------------------------------------
// The program
// ---------------------------------------------------------------------------------------------

SoakTest::SoakTest() = default;
SoakTest::~SoakTest() = default;

void SoakTest::TearDown() {
    Quit();
}

void SoakTest::Quit() {
    if (m_program && m_program->GetMainFrame() != nullptr) {
        std::mt19937 dice;
        CDialogAnswerer answerer(dice, true);
        m_program->GetMainFrame()->close();
    }
    m_program.reset();
}

namespace {

// The panes take their sizes, and the board its place, in posted layout events: settled is when a
// pass over them leaves the board where it was.
bool LayoutSettled(const QWidget& widget) {
    const QRect before = widget.geometry();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::processEvents();
    return widget.geometry() == before;
}

constexpr int kStartLimitMs = 60000;

}  // namespace

bool SoakTest::Start() {
    // Each run is a start of its own: the records of an earlier run in this process are not this one's.
    theManualList = CChessManualList();
    g_nCurrentManual = -1;
    m_program = std::make_unique<CMoravelProgram>();
    const bool bStarted = m_program->InitInstance();
    return bStarted && QTest::qWaitForWindowExposed(&Frame()) &&
           WaitFor([this] { return LayoutSettled(View()); }, kStartLimitMs);
}

CMainFrame& SoakTest::Frame() {
    return *m_program->GetMainFrame();
}

CMoravelView& SoakTest::View() {
    return *Frame().GetView();
}

QString SoakTest::DataFolder() {
    return QFileInfo(theUtils.GetEnginesXmlPath()).absolutePath();
}

void SoakTest::WriteEngineList(const QStringList& names) {
    const QString strProgram = theUtils.GetAppDir() + QStringLiteral("/Engines/Orlo");
    QByteArray body = "<engines><default>0</default>";
    for (const QString& strName : names) {
        body += "<engine><name>" + strName.toUtf8() +
                "</name><author>Moravel</author><protocal>Ucci</protocal><version>1</version><path>" +
                strProgram.toUtf8() +
                "</path><inmatch>yes</inmatch><copyright>Moravel</copyright><avatarType>0</avatarType>"
                "<avatarId>406</avatarId><avatar></avatar></engine>";
    }
    body += "</engines>";
    QDir().mkpath(DataFolder());
    QFile file(theUtils.GetEnginesXmlPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(body);
}

void SoakTest::UseQuickMoves(int nGameType) {
    TimeControlBlock& block = theSettings.timeControl[nGameType];
    block[TC_TIME_MODE] = 1;
    block[TC_MATCH_TIME_MODE] = 1;
    block[TC_GAME_MINUTES] = 0;
    block[TC_READ_SECONDS] = 0;
}
