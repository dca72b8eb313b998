// The program folder as `cmake --install` lays it out, moved to a path with a blank and Chinese
// characters and started from another folder: it runs on what lies beside it alone, not on the build
// tree and not on the folder it was started from.
#include "desktopsession.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMap>
#include <QResource>
#include <QTemporaryDir>

namespace {

constexpr int kInstallMs = 120000;
constexpr int kQuitMs = 60000;

// Everything the program folder holds that the program looks for at run time.
const char* const kFolderContents[] = {
    "Moravel",     "Sluva.so",    "Engines/Orlo", "Engines/Orlo.bin", "Velmo.rcc",       "VelmoCn.rcc",
    "VelmoTw.rcc", "VelmoJa.rcc", "VelmoEn.rcc",  "res/sound",        "res/head_photos",
};

// The files a process has mapped: its image, its libraries and the resource files it reads by mapping.
QString MappedFiles(qint64 pid) {
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    return maps.open(QIODevice::ReadOnly) ? QString::fromUtf8(maps.readAll()) : QString();
}

// The keys of a desktop entry's group, as the entry writes them.
QMap<QString, QString> DesktopEntryKeys(const QString& strPath) {
    QMap<QString, QString> keys;
    QFile entry(strPath);
    if (entry.open(QIODevice::ReadOnly)) {
        for (const QString& line : QString::fromUtf8(entry.readAll()).split(QLatin1Char('\n'))) {
            const qsizetype at = line.indexOf(QLatin1Char('='));
            if (at > 0) {
                keys.insert(line.left(at), line.mid(at + 1));
            }
        }
    }
    return keys;
}

// The picture a resource library holds under `path`.
QByteArray ResourceFile(const QString& strLibrary, const QString& strPath) {
    if (!QResource::registerResource(strLibrary, QStringLiteral("/installed"))) {
        return {};
    }
    QFile file(QStringLiteral(":/installed/") + strPath);
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    QResource::unregisterResource(strLibrary, QStringLiteral("/installed"));
    return bytes;
}

class InstalledProgram : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_session.IsReady()) << m_session.Failure().toStdString();
        ASSERT_TRUE(m_place.isValid());
    }

    void TearDown() override {
        if (HasFailure() && m_session.IsReady()) {
            m_session.SaveScreen(QStringLiteral("failed-installed.png"));
        }
    }

    // Installs the build into a folder of its own; the folder, or empty with the installer's words.
    QString Install(std::string& strOutput) {
        const QString staged = m_place.path() + QStringLiteral("/staged");
        QProcess installer;
        installer.setProcessChannelMode(QProcess::MergedChannels);
        installer.start(
            QStringLiteral(MORAVEL_CMAKE_COMMAND),
            {QStringLiteral("--install"), QStringLiteral(MORAVEL_BUILD_DIR), QStringLiteral("--prefix"), staged});
        const bool finished = installer.waitForFinished(kInstallMs);
        strOutput = installer.readAll().toStdString();
        return finished && installer.exitStatus() == QProcess::NormalExit && installer.exitCode() == 0 ? staged
                                                                                                       : QString();
    }

    DesktopSession m_session;
    QTemporaryDir m_place;
};

TEST_F(InstalledProgram, RunsFromAMovedFolderOnTheFilesBesideItAlone) {
    std::string installerOutput;
    const QString staged = Install(installerOutput);
    ASSERT_FALSE(staged.isEmpty()) << installerOutput;

    // The desktop's menu finds an entry under the prefix that starts the installed program, with the
    // picture the program's window shows as its icon.
    const QMap<QString, QString> entry =
        DesktopEntryKeys(staged + QStringLiteral("/share/applications/moravel.desktop"));
    EXPECT_EQ(entry.value(QStringLiteral("Type")), QStringLiteral("Application"));
    EXPECT_EQ(entry.value(QStringLiteral("Exec")), QLatin1Char('"') + staged + QStringLiteral("/Moravel\""));
    EXPECT_EQ(entry.value(QStringLiteral("StartupWMClass")), QStringLiteral("Moravel"));
    QFile icon(entry.value(QStringLiteral("Icon")));
    ASSERT_TRUE(icon.open(QIODevice::ReadOnly)) << "no icon at " << icon.fileName().toStdString();
    const QByteArray windowIcon = ResourceFile(staged + QStringLiteral("/Velmo.rcc"), QStringLiteral("icons/128.svg"));
    EXPECT_FALSE(windowIcon.isEmpty());
    EXPECT_EQ(icon.readAll(), windowIcon);

    const QString moved = m_place.path() + QStringLiteral("/象棋 程序/Moravel 装好");
    ASSERT_TRUE(QDir().mkpath(m_place.path() + QStringLiteral("/象棋 程序")));
    ASSERT_TRUE(QDir().rename(staged, moved));
    for (const char* name : kFolderContents) {
        EXPECT_TRUE(QFile::exists(moved + QLatin1Char('/') + QLatin1String(name))) << name << " was not installed";
    }

    const QString elsewhere = m_place.path() + QStringLiteral("/somewhere else");
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    m_session.SetProgram(moved + QStringLiteral("/Moravel"));
    m_session.SetWorkingFolder(elsewhere);
    QProcess* program = m_session.StartProgram();
    const QString strMain = m_session.WaitForMainWindow(program);
    ASSERT_FALSE(strMain.isEmpty()) << "the installed program showed no main window";
    m_session.Activate(strMain);
    // The window names the entry's class and carries the icon, so the desktop shows the two as one.
    const QString strClass = QString::fromUtf8(
        m_session.Tool(QStringLiteral("xprop"), {QStringLiteral("-id"), strMain, QStringLiteral("WM_CLASS")}));
    EXPECT_TRUE(strClass.contains(QStringLiteral("\"Moravel\""))) << strClass.toStdString();
    const QByteArray iconProperty =
        m_session.Tool(QStringLiteral("xprop"), {QStringLiteral("-id"), strMain, QStringLiteral("_NET_WM_ICON")});
    EXPECT_TRUE(iconProperty.contains("_NET_WM_ICON(CARDINAL) =")) << iconProperty.left(200).toStdString();

    // A move sets the engine thinking: the one beside the program, through the pipe library beside it.
    std::optional<BoardOnScreen> board;
    ASSERT_TRUE(WaitFor([&] { return (board = m_session.FindBoard()).has_value(); }, 30s)) << "no board";
    m_session.Click(board->X(7), board->Y(7));
    m_session.Click(board->X(4), board->Y(7));
    std::vector<int> engines;
    ASSERT_TRUE(WaitFor([&] { return !(engines = m_session.EnginesOfThisHome()).empty(); }, 30s))
        << "no engine was started";
    for (const int pid : engines) {
        EXPECT_EQ(QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid)),
                  moved + QStringLiteral("/Engines/Orlo"));
    }
    const QString mapped = MappedFiles(program->processId());
    // The first start speaks Chinese, with the pictures of the folder's own resource files.
    for (const char* name : {"Sluva.so", "Velmo.rcc", "VelmoCn.rcc"}) {
        EXPECT_TRUE(mapped.contains(moved + QLatin1Char('/') + QLatin1String(name)))
            << name << " is not in use: " << mapped.toStdString();
    }
    EXPECT_FALSE(mapped.contains(QStringLiteral(MORAVEL_BIN_DIR))) << "the build tree is in use";

    m_session.Activate(strMain);
    m_session.Keys({QStringLiteral("alt+g"), QStringLiteral("x")});
    const QString strQuestion = m_session.WaitForOtherWindow(program, strMain);
    ASSERT_FALSE(strQuestion.isEmpty()) << "no quit question";
    m_session.Activate(strQuestion);
    m_session.Keys({QStringLiteral("alt+y")});
    ASSERT_TRUE(program->waitForFinished(kQuitMs)) << "the installed program did not end";
    EXPECT_EQ(program->exitCode(), 0);
    EXPECT_TRUE(QDir(elsewhere).isEmpty()) << "the program wrote into the folder it was started from";
}

}  // namespace
