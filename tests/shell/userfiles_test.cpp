// What the user wrote survives what the disk and the file names do to the program: a disk that is full
// when a record, the settings, the engine list or the window layout are saved, names that lead to a device
// or a pipe, and the unfinished copies that a run killed while it saved leaves behind.
#include "shellfixture.h"

#include "base/resourceids.h"
#include "base/settings.h"
#include "base/utils.h"
#include "board/moravelview.h"
#include "enginelistfile.h"
#include "engines/engine.h"
#include "engines/enginemanager.h"
#include "shell/customizedlg.h"
#include "shell/mainfrm.h"
#include "shell/moravel.h"
#include "smallfilesystem.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <thread>

namespace {

QByteArray ReadAll(const QString& strPath) {
    QFile file(strPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteAll(const QString& strPath, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(strPath).absolutePath());
    QFile file(strPath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// The programs of the engine list, in its order.
QStringList EnginePaths() {
    QStringList paths;
    for (const CEngine& engine : theEngineManager.GetEngineList()) {
        paths << engine.GetParam().m_strPath;
    }
    return paths;
}

class UserFilesTest : public ShellTest {
protected:
    // Runs a command of the menu with a file chooser that answers strPath and a hand that answers every
    // box Yes; the texts of the boxes that showed.
    QStringList RunWithFile(int nCommandId, const QString& strPath) {
        CBoxAnswerer answerer;
        CFileChooser chooser(strPath);
        Frame().RunCommand(nCommandId);
        return answerer.Texts();
    }
};

// The disk of the data folder is full from the moment the first record is saved. Every save says it failed,
// and every file is as the last save that succeeded left it, also after the program has ended; a start with
// room again has the settings and the engines of before.
TEST_F(UserFilesTest, OnAFullDiskEverySaveSaysItFailedAndTheOldFilesStayWhole) {
    constexpr qint64 kDiskBytes = qint64{1} << 20;
    testsupport::SmallFileSystem disk(theUtils.GetDataDir(), kDiskBytes);
    if (!disk.IsMounted()) {
        GTEST_SKIP() << disk.Failure().toStdString();
    }
    // The logs have a disk with room, so that they can say why.
    const testsupport::SmallFileSystem logDisk(theUtils.GetLogDir(), kDiskBytes);
    ASSERT_TRUE(logDisk.IsMounted()) << logDisk.Failure().toStdString();

    // What an earlier run left: ICCS notation, a nickname, and a second engine beside ours.
    theSettings.SetDefaults();
    theSettings.ICCS = 1;
    theSettings.general.playerNickname = QStringLiteral("张三");
    ASSERT_TRUE(theSettings.Save());
    const QString strSpare = ScratchHome() + QStringLiteral("/spare/Orlo");
    QDir().mkpath(QFileInfo(strSpare).absolutePath());
    QFile::remove(strSpare);
    ASSERT_TRUE(QFile::link(theUtils.GetDefaultEnginePath(), strSpare));
    ASSERT_TRUE(testsupport::WriteEngineListFile(
        ScratchHome() + QStringLiteral("/data"),
        {{QStringLiteral("Orlo"), theUtils.GetDefaultEnginePath()}, {QStringLiteral("候补"), strSpare}}));
    const QByteArray oldSettings = ReadAll(SettingsFile());
    const QByteArray oldEngines = ReadAll(EnginesFile());

    ASSERT_TRUE(Start());
    const QString strRecord = theUtils.GetManualsDir() + QStringLiteral("/old.pgn");
    ASSERT_EQ(RunWithFile(ID_GAME_SAVE_AS, strRecord), QStringList{QStringLiteral("棋谱文件已保存。")});
    const QByteArray oldRecord = ReadAll(strRecord);
    ASSERT_FALSE(oldRecord.isEmpty());

    ASSERT_TRUE(disk.Fill());
    Frame().RunCommand(ID_NOTATION_CHINESE);
    ASSERT_EQ(theSettings.ICCS, 0);
    {
        CBoxAnswerer answerer;
        Frame().RunCommand(ID_GAME_SAVE);
        EXPECT_EQ(answerer.Texts(), QStringList{QStringLiteral("Failed to save Pgn file!")});
    }
    EXPECT_EQ(ReadAll(strRecord), oldRecord);
    const QString strNew = theUtils.GetManualsDir() + QStringLiteral("/new.pgn");
    EXPECT_EQ(RunWithFile(ID_GAME_SAVE_AS, strNew), QStringList{QStringLiteral("棋谱文件保存失败。")});
    EXPECT_FALSE(QFile::exists(strNew));

    m_program->ExitInstance();
    EXPECT_EQ(ReadAll(SettingsFile()), oldSettings);
    EXPECT_EQ(ReadAll(EnginesFile()), oldEngines);
    EXPECT_EQ(ReadAll(strRecord), oldRecord);
    // No unfinished copy is left beside them.
    for (const QString& strFolder : {theUtils.GetDataDir(), theUtils.GetManualsDir()}) {
        for (const QString& strName : QDir(strFolder).entryList(QDir::Files)) {
            EXPECT_TRUE(strName.endsWith(QLatin1String(".xml")) || strName.endsWith(QLatin1String(".pgn")) ||
                        strName.endsWith(QLatin1String(".lock")))
                << strName.toStdString();
        }
    }
    const QString strLog = QString::fromUtf8(ReadAll(theUtils.GetLogDir() + QStringLiteral("/Debug.log")));
    for (const QString& strFile : {strRecord, strNew, SettingsFile(), EnginesFile()}) {
        // The reason is in the system's words, in the language the program runs in.
        EXPECT_TRUE(strLog.contains(QStringLiteral("cannot write %1: ").arg(strFile))) << strFile.toStdString() << "\n"
                                                                                       << strLog.toStdString();
    }

    // With room again, the next run has what the last whole files held.
    disk.Empty();
    m_program = std::make_unique<CMoravelProgram>();
    ASSERT_TRUE(Start());
    EXPECT_EQ(theSettings.ICCS, 1);
    EXPECT_EQ(theSettings.general.playerNickname, QStringLiteral("张三"));
    EXPECT_EQ(EnginePaths(), (QStringList{theUtils.GetDefaultEnginePath(), strSpare}));
}

// The window layout keeps the toolbars the user made. Quitting on a full disk loses the last changes to
// it, never what it held before. (The next start of the program reads the file; this test program's
// settings store would still hold the change it could not write.)
TEST_F(UserFilesTest, OnAFullDiskTheWindowLayoutKeepsTheToolbarsTheUserMade) {
    const QString strStore = QSettings().fileName();
    const QString strFolder = QFileInfo(strStore).absolutePath();
    testsupport::SmallFileSystem disk(strFolder, qint64{1} << 20);
    if (!disk.IsMounted()) {
        GTEST_SKIP() << disk.Failure().toStdString();
    }
    // An earlier run kept the widths of a list's columns.
    WriteAll(strStore, "[ListCtrls]\n1000=@ByteArray(80,120)\n");
    const auto makeToolBar = [this](const QString& strName) {
        CCustomizeDlg dialog(Frame());
        ASSERT_NE(dialog.NewToolBar(strName), nullptr);
        dialog.AddCommand(ID_GAME_NEW);
    };
    const auto quit = [this] {
        {
            CBoxAnswerer answerer(Qt::Key_Y, Qt::AltModifier);
            Frame().RunCommand(ID_APP_EXIT);
        }
        m_program->ExitInstance();
    };
    ASSERT_TRUE(Start());
    makeToolBar(QStringLiteral("我的工具栏"));
    quit();
    const QByteArray oldStore = ReadAll(strStore);
    ASSERT_TRUE(oldStore.contains("UserToolBars") && oldStore.contains("ListCtrls")) << oldStore.toStdString();

    m_program = std::make_unique<CMoravelProgram>();
    ASSERT_TRUE(Start());
    makeToolBar(QStringLiteral("第二个"));
    // The disk has a page of room, enough for the beginning of the layout's new file.
    ASSERT_TRUE(disk.Fill());
    ASSERT_TRUE(disk.Free(4096));
    quit();
    EXPECT_EQ(ReadAll(strStore), oldStore);
    EXPECT_EQ(QDir(strFolder).entryList(QDir::Files).join(QLatin1Char(' ')).toStdString(),
              QFileInfo(strStore).fileName().toStdString());
    const QString strLog = QString::fromUtf8(ReadAll(theUtils.GetLogDir() + QStringLiteral("/Debug.log")));
    EXPECT_TRUE(strLog.contains(QStringLiteral("cannot write %1: ").arg(strStore))) << strLog.toStdString();
}

// A run that ended while it wrote the window layout, before the new file was seen whole, left the old one
// under a second name; the next start puts it back.
TEST_F(UserFilesTest, TheWindowLayoutThatARunEndedWhileWritingIsPutBack) {
    const QString strStore = QSettings().fileName();
    WriteAll(strStore, "[MainFrame]\nApplicationLook=2\n");
    ASSERT_TRUE(QFile::copy(strStore, strStore + QStringLiteral(".kept")));
    WriteAll(strStore, "[MainFrame]\nApplicationLook=3\n[Sort");
    ASSERT_TRUE(Start());
    EXPECT_FALSE(QFile::exists(strStore + QStringLiteral(".kept")));
    EXPECT_EQ(QSettings().value(QStringLiteral("MainFrame/ApplicationLook")).toInt(), 2);
}

// A pipe that nobody writes to. A read that waits on it would hold the test for ever: a writer that comes
// after a while lets such a read go on, and notes that it had to.
class UnwrittenPipe {
public:
    explicit UnwrittenPipe(const QString& strPath) : m_path(QFile::encodeName(strPath)) {
        QFile::remove(strPath);
        m_made = ::mkfifo(m_path.constData(), 0600) == 0;
        m_release = std::thread([this] {
            constexpr int kPatienceMs = 10000;
            QElapsedTimer clock;
            clock.start();
            while (!m_done && clock.elapsed() < kPatienceMs) {
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
            // Only a reader that waits lets a writer open the pipe without waiting itself.
            while (!m_done) {
                if (const int nFd = ::open(m_path.constData(), O_WRONLY | O_NONBLOCK); nFd >= 0) {
                    m_released = true;
                    ::close(nFd);
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        });
    }
    ~UnwrittenPipe() {
        m_done = true;
        m_release.join();
        ::unlink(m_path.constData());
    }
    UnwrittenPipe(const UnwrittenPipe&) = delete;
    UnwrittenPipe& operator=(const UnwrittenPipe&) = delete;

    bool IsMade() const { return m_made; }
    // Whether a read waited on the pipe until the writer came.
    bool WasWaitedOn() const { return m_released; }

private:
    QByteArray m_path;
    bool m_made = false;
    std::atomic<bool> m_done{false};
    std::atomic<bool> m_released{false};
    std::thread m_release;
};

// A name the user gives Open that leads to something endless or to a pipe nobody writes is refused at
// once, as a record that cannot be read is, and the program goes on.
TEST_F(UserFilesTest, OpenOnALinkToADeviceOrOnAPipeAnswersAtOnce) {
    ASSERT_TRUE(Start());
    const QString strFolder = theUtils.GetManualsDir();
    QDir().mkpath(strFolder);
    const QString strZero = strFolder + QStringLiteral("/zero.pgn");
    QFile::remove(strZero);
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), strZero));
    const UnwrittenPipe pipe(strFolder + QStringLiteral("/pipe.pgn"));
    ASSERT_TRUE(pipe.IsMade());

    for (const QString& strPath : {strZero, strFolder + QStringLiteral("/pipe.pgn")}) {
        EXPECT_EQ(RunWithFile(ID_GAME_OPEN, strPath), QStringList{QStringLiteral("棋谱文件读取失败。")})
            << strPath.toStdString();
    }
    EXPECT_FALSE(pipe.WasWaitedOn()) << "Open waited on the pipe";
    EXPECT_TRUE(Frame().isVisible());
    QFile::remove(strZero);
}

// Pipes in place of the settings, the engine list and a background picture: each is passed over as a
// file that cannot be read, the program starts with its defaults, and the save at the end leaves them be.
TEST_F(UserFilesTest, SettingsEnginesAndPicturesThatArePipesAreNotWaitedOn) {
    QDir().mkpath(theUtils.GetDataDir());
    const UnwrittenPipe settings(SettingsFile());
    const UnwrittenPipe engines(EnginesFile());
    const QString strPicture = ScratchHome() + QStringLiteral("/background.jpg");
    const UnwrittenPipe picture(strPicture);
    ASSERT_TRUE(settings.IsMade() && engines.IsMade() && picture.IsMade());

    ASSERT_TRUE(Start());
    EXPECT_EQ(theSettings.general.playerNickname, QStringLiteral("Orlo User"));
    EXPECT_EQ(EnginePaths(), QStringList{theUtils.GetDefaultEnginePath()});
    Frame().GetView()->SetCustomBackground(strPicture);
    Frame().GetView()->repaint();
    m_program->ExitInstance();

    EXPECT_FALSE(settings.WasWaitedOn());
    EXPECT_FALSE(engines.WasWaitedOn());
    EXPECT_FALSE(picture.WasWaitedOn());
    for (const QString& strPath : {SettingsFile(), EnginesFile()}) {
        const QFileInfo file(strPath);
        EXPECT_TRUE(file.exists() && !file.isFile()) << strPath.toStdString() << " was replaced";
    }
}

// A run killed while it saved leaves the copies it was writing; the next start removes them, and the
// files of the user's own that merely look alike stay.
TEST_F(UserFilesTest, TheCopiesThatAKilledSaveLeftAreRemovedAtTheNextStart) {
    const QString strData = theUtils.GetDataDir();
    const QString strConfig = QFileInfo(QSettings().fileName()).absolutePath();
    const QStringList left = {strData + QStringLiteral("/settings.xml.aB3xYz"),
                              strData + QStringLiteral("/engines.xml.Q1w2E3"),
                              strConfig + QStringLiteral("/Moravel.conf.Zz9Yy8")};
    const QStringList kept = {strData + QStringLiteral("/settings.xml.backup"),
                              strData + QStringLiteral("/settings.xml.damaged-20250101120000"),
                              strData + QStringLiteral("/engines.xml.old")};
    for (const QString& strPath : left + kept) {
        WriteAll(strPath, "<settings>");
    }
    ASSERT_TRUE(Start());
    for (const QString& strPath : left) {
        EXPECT_FALSE(QFile::exists(strPath)) << strPath.toStdString();
    }
    for (const QString& strPath : kept) {
        EXPECT_TRUE(QFile::exists(strPath)) << strPath.toStdString();
        QFile::remove(strPath);
    }
}

}  // namespace
