#include "base/soundevent.h"
#include "base/utils.h"
#include "eventwait.h"
#include "guiapp.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMediaDevices>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace {

// Starting the sound server and hearing a sound end each take far less than this.
constexpr int kLimitMs = 20000;

// A sound server of the test's own, with one output that plays into nothing: a program told its address
// finds that output as the machine's default one. Should the test be killed, the server ends by itself a
// minute after its last client.
class SoundServer {
public:
    SoundServer() {
        const QString program = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
        if (program.isEmpty() || !m_folder.isValid()) {
            m_problem = "no sound server is installed (scripts/setup installs one)";
            return;
        }
        const QString socket = m_folder.filePath(QStringLiteral("native"));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), m_folder.path());
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_folder.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_folder.path());
        environment.remove(QStringLiteral("PULSE_SERVER"));
        m_server.setProcessEnvironment(environment);
        m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_server.start(program, {QStringLiteral("-n"), QStringLiteral("--daemonize=no"),
                                 QStringLiteral("--exit-idle-time=60"), QStringLiteral("--use-pid-file=no"),
                                 QStringLiteral("--disable-shm=yes"), QStringLiteral("--log-level=error"),
                                 QStringLiteral("-L"), QStringLiteral("module-null-sink"), QStringLiteral("-L"),
                                 QStringLiteral("module-native-protocol-unix auth-anonymous=1 socket=") + socket});
        const bool ready =
            m_server.waitForStarted(kLimitMs) &&
            testsupport::WaitFor([&] { return QFile::exists(socket) || m_server.state() == QProcess::NotRunning; },
                                 kLimitMs) &&
            m_server.state() == QProcess::Running;
        if (!ready) {
            m_problem = "the sound server did not start";
            return;
        }
        m_address = QStringLiteral("unix:") + socket;
    }
    ~SoundServer() {
        if (m_server.state() != QProcess::NotRunning) {
            m_server.terminate();
            if (!m_server.waitForFinished(kLimitMs)) {
                m_server.kill();
                m_server.waitForFinished(kLimitMs);
            }
        }
    }
    SoundServer(const SoundServer&) = delete;
    SoundServer& operator=(const SoundServer&) = delete;

    // Why there is no server, or nullptr when it runs.
    const char* Problem() const { return m_problem; }
    const QString& Address() const { return m_address; }

private:
    QTemporaryDir m_folder;
    QProcess m_server;
    QString m_address;
    const char* m_problem = nullptr;
};

// The files whose sounds play now, in one line.
std::string Playing() {
    return theUtils.GetPlayingSoundFiles().join(u' ').toStdString();
}

TEST(Sounds, EachEventHasItsFile) {
    const std::pair<int, const char*> files[] = {
        {SOUND_MOVED_OTHER, "illegal.wav"},
        {SOUND_CAPTURE, "capture.wav"},
        {SOUND_CHECK, "check.wav"},
        {SOUND_CHECK_KILL, "check_kill.wav"},
        {SOUND_CHECK_MOVE, "check_move.wav"},
        {SOUND_CLICK, "click.wav"},
        {SOUND_ILLEGAL, "illegal.wav"},
        {SOUND_LOSS, "loss.wav"},
        {SOUND_MOVE, "move.wav"},
    };
    for (const auto& [event, name] : files) {
        EXPECT_EQ(theUtils.GetSoundFileName(event), name) << event;
    }
    for (int event : {int{SOUND_UNUSED_6}, int{SOUND_UNUSED_10}, int{SOUND_UNUSED_11}, -1, int{SOUND_EVENT_COUNT}}) {
        EXPECT_EQ(theUtils.GetSoundFileName(event), QString()) << event;
    }
}

// Every event that has a sound names a wave file that the build puts beside the program.
TEST(Sounds, EveryEventFileIsAWaveFileOfTheBuild) {
    const QString folder = QStringLiteral(MORAVEL_BIN_DIR "/res/sound/");
    for (int event = 0; event < SOUND_EVENT_COUNT; ++event) {
        const QString name = theUtils.GetSoundFileName(event);
        if (name.isEmpty()) {
            continue;
        }
        QFile wave(folder + name);
        ASSERT_TRUE(wave.open(QIODevice::ReadOnly)) << wave.fileName().toStdString();
        const QByteArray header = wave.read(12);
        EXPECT_TRUE(header.startsWith("RIFF") && header.endsWith("WAVE")) << wave.fileName().toStdString();
    }
}

// The program plays the sounds of the resource folder beside it, and a test program has none. A test that
// plays therefore runs again in a copy of its program, in a folder of its own whose sound folder lacks the
// file of SOUND_CAPTURE, with the sound server at the given address; the copy, told so by its environment,
// plays, and its result is the test's.
constexpr char kInTheCopy[] = "MORAVEL_TEST_PLAYS_SOUNDS";

bool InTheCopy() {
    return qEnvironmentVariableIsSet(kInTheCopy);
}

void RunInACopy(const QString& soundServer) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString sounds = folder.filePath(QStringLiteral("res/sound"));
    ASSERT_TRUE(QDir().mkpath(sounds));
    const QString built = QStringLiteral(MORAVEL_BIN_DIR "/res/sound");
    for (const QString& name : QDir(built).entryList(QDir::Files)) {
        if (name != theUtils.GetSoundFileName(SOUND_CAPTURE)) {
            ASSERT_TRUE(QFile::copy(built + u'/' + name, sounds + u'/' + name)) << name.toStdString();
        }
    }
    const QString program = folder.filePath(QStringLiteral("player"));
    ASSERT_TRUE(QFile::copy(theUtils.GetModulePath(), program));
    ASSERT_TRUE(QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner));

    QProcess copy;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kInTheCopy), QStringLiteral("1"));
    environment.insert(QStringLiteral("PULSE_SERVER"), soundServer);
    copy.setProcessEnvironment(environment);
    copy.setProcessChannelMode(QProcess::MergedChannels);
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    copy.start(program, {QStringLiteral("--gtest_filter=%1.%2").arg(test->test_suite_name(), test->name())});
    ASSERT_TRUE(copy.waitForFinished(kLimitMs * 2));
    const QString output = QString::fromLocal8Bit(copy.readAll());
    if (output.contains(QStringLiteral("[  SKIPPED ]"))) {
        GTEST_SKIP() << output.toStdString();
    }
    EXPECT_EQ(copy.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(copy.exitCode(), 0);
    EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test."))) << output.toStdString();
}

// With no application object nothing plays. Then a sound is still playing when the call that started it
// returns, so the call did not wait for its end; the next event's sound cuts it off, while an event without
// a sound or with a missing file leaves the one playing alone; and each sound plays out on the output and
// ends.
TEST(Sounds, PlayingReturnsAtOnceAndTheNextSoundCutsOffTheLast) {
    if (!InTheCopy()) {
        const SoundServer server;
        if (server.Problem() != nullptr) {
            GTEST_SKIP() << server.Problem();
        }
        RunInACopy(server.Address());
        return;
    }
    for (int event = 0; event < SOUND_EVENT_COUNT; ++event) {
        theUtils.PlaySoundEvent(event);
        EXPECT_EQ(Playing(), "") << event;
    }
    GuiApp();
    if (QMediaDevices::defaultAudioOutput().isNull()) {
        GTEST_SKIP() << "the program's audio finds no output on the test's sound server";
    }
    ASSERT_EQ(theUtils.GetSoundDir(), QCoreApplication::applicationDirPath() + "/res/sound");
    // Each step's event, and the files playing once the call has returned.
    const std::pair<int, const char*> steps[] = {
        {SOUND_LOSS, "loss.wav"},    {SOUND_LOSS, "loss.wav"},     {SOUND_MOVE, "move.wav"},
        {SOUND_CAPTURE, "move.wav"}, {SOUND_UNUSED_6, "move.wav"},
    };
    ASSERT_EQ(Playing(), "");
    for (const auto& [event, playing] : steps) {
        theUtils.PlaySoundEvent(event);
        EXPECT_EQ(Playing(), playing) << event;
    }
    EXPECT_TRUE(testsupport::WaitFor([] { return Playing().empty(); }, kLimitMs)) << Playing();
}

// On a machine without audio output playing is silent and never fails.
TEST(Sounds, WithoutAudioOutputNothingPlays) {
    if (!InTheCopy()) {
        const QTemporaryDir nowhere;
        RunInACopy(QStringLiteral("unix:") + nowhere.filePath(QStringLiteral("no-server")));
        return;
    }
    GuiApp();
    ASSERT_TRUE(QMediaDevices::defaultAudioOutput().isNull());
    ASSERT_EQ(theUtils.GetSoundDir(), QCoreApplication::applicationDirPath() + "/res/sound");
    for (int event = 0; event < SOUND_EVENT_COUNT; ++event) {
        theUtils.PlaySoundEvent(event);
        EXPECT_EQ(Playing(), "") << event;
    }
}

}  // namespace
