#include "datafolder.h"

#include "soakfixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <vector>

namespace {

// Set in the environment of the second copy.
constexpr char kSecondCopyMark[] = "MORAVEL_SOAK_SECOND_COPY";
// The mark that every process a test program starts carries, with the program's process number.
constexpr char kOwnerMarkName[] = "MORAVEL_TEST_OWNER";
// Room enough for a walk's records and logs, and quick to fill.
constexpr char kDiskOptions[] = "size=64m,mode=0700";
constexpr char kFillerName[] = "walk filler";
constexpr char kLogFolder[] = "Log/";
// The lock that a running copy of the program holds.
constexpr char kLockSuffix[] = ".lock";
// A second copy that is refused ends at once; one that is not runs a whole start and quit.
constexpr int kSecondCopyLimitMs = 120000;
// The lines of a second copy's output that a fault shows.
constexpr int kOutputLinesShown = 30;

QString s_strMountRefusal = QStringLiteral("the mount table was never made the test program's own");

QString Reason(const char* pszWhat) {
    return QStringLiteral("%1: %2").arg(QLatin1String(pszWhat), QString::fromLocal8Bit(std::strerror(errno)));
}

// Ends every process that carries the mark of the program with this process number, as a crash would.
void KillMarkedBy(qint64 nOwner) {
    const QByteArray mark = QByteArray(kOwnerMarkName) + '=' + QByteArray::number(nOwner);
    for (const QString& strPid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool bNumber = false;
        const int nPid = strPid.toInt(&bNumber);
        QFile environ(QStringLiteral("/proc/%1/environ").arg(strPid));
        if (bNumber && environ.open(QIODevice::ReadOnly) && environ.readAll().split('\0').contains(mark)) {
            kill(nPid, SIGKILL);
        }
    }
}

}  // namespace

void TakeOwnMountTable() {
    if (unshare(CLONE_NEWNS) != 0) {
        s_strMountRefusal = Reason("the test program may not have a table of mounts of its own");
        return;
    }
    // What is mounted from now on stays in this program's table.
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        s_strMountRefusal = Reason("the mounts may not be made private");
        return;
    }
    s_strMountRefusal.clear();
}

// ---------------------------------------------------------------------------------------------
// The small disk
// ---------------------------------------------------------------------------------------------

// The file system stays mounted to the end of the test program, whose mount table goes with it: the
// program may still be running on it.
CSmallDisk::~CSmallDisk() {
    Free();
}

QString CSmallDisk::Mount(const QString& strFolder) {
    if (!s_strMountRefusal.isEmpty()) {
        return s_strMountRefusal;
    }
    QDir().mkpath(strFolder);
    if (mount("walk", QFile::encodeName(strFolder).constData(), "tmpfs", MS_NOSUID | MS_NODEV, kDiskOptions) != 0) {
        return Reason("a small file system may not be mounted over the data folder");
    }
    m_strFolder = strFolder;
    return QString();
}

void CSmallDisk::Fill() {
    if (!IsMounted() || IsFull()) {
        return;
    }
    m_nFiller = open(QFile::encodeName(QDir(m_strFolder).filePath(QLatin1String(kFillerName))).constData(),
                     O_CREAT | O_WRONLY | O_TRUNC | O_CLOEXEC, 0600);
    if (m_nFiller < 0) {
        return;
    }
    // Big blocks while they fit, then ever smaller ones, to the last byte.
    const std::vector<char> block(1 << 20, 'x');
    for (size_t nSize = block.size(); nSize > 0; nSize /= 2) {
        while (write(m_nFiller, block.data(), nSize) == static_cast<ssize_t>(nSize)) {
        }
    }
}

void CSmallDisk::Free() {
    if (!IsFull()) {
        return;
    }
    close(m_nFiller);
    m_nFiller = -1;
    QFile::remove(QDir(m_strFolder).filePath(QLatin1String(kFillerName)));
}

// ---------------------------------------------------------------------------------------------
// Snapshots
// ---------------------------------------------------------------------------------------------

FolderSnapshot TakeSnapshot(const QString& strFolder) {
    FolderSnapshot snapshot;
    const QDir folder(strFolder);
    QDirIterator files(strFolder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString strPath = files.next();
        const QString strName = folder.relativeFilePath(strPath);
        if (strName.startsWith(QLatin1String(kLogFolder)) || strName == QLatin1String(kFillerName) ||
            strName.endsWith(QLatin1String(kLockSuffix))) {
            continue;
        }
        QFile file(strPath);
        snapshot[strName] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
    }
    return snapshot;
}

QStringList ChangedFiles(const FolderSnapshot& before, const FolderSnapshot& after) {
    QStringList changed;
    for (const auto& [strName, bytes] : before) {
        const auto it = after.find(strName);
        if (it == after.end()) {
            changed << strName + QStringLiteral(" (gone)");
        } else if (it->second != bytes) {
            changed << strName + QStringLiteral(" (changed)");
        }
    }
    for (const auto& [strName, bytes] : after) {
        if (!before.contains(strName)) {
            changed << strName + QStringLiteral(" (new)");
        }
    }
    return changed;
}

// ---------------------------------------------------------------------------------------------
// The second copy
// ---------------------------------------------------------------------------------------------

bool IsSecondCopy() {
    return qEnvironmentVariableIsSet(kSecondCopyMark);
}

QString RunSecondCopy(const QString& strRuntimeFolder) {
    QDir().mkpath(strRuntimeFolder);
    QFile::setPermissions(strRuntimeFolder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), strRuntimeFolder);
    environment.insert(QLatin1String(kSecondCopyMark), QStringLiteral("1"));
    QProcess copy;
    copy.setProcessEnvironment(environment);
    copy.setProcessChannelMode(QProcess::MergedChannels);
    copy.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=SecondCopy.*")});
    if (!copy.waitForStarted()) {
        return QStringLiteral("the second copy could not be started: ") + copy.errorString();
    }
    const qint64 nPid = copy.processId();
    const bool bEnded = WaitFor([&copy] { return copy.state() == QProcess::NotRunning; }, kSecondCopyLimitMs);
    if (!bEnded) {
        copy.kill();
        copy.waitForFinished();
    }
    // A copy that ran left its engines behind it: they are no business of the first copy's.
    KillMarkedBy(nPid);
    const QStringList output = QString::fromLocal8Bit(copy.readAll()).split(QLatin1Char('\n'));
    const QString strOutput = output.mid(std::max<qsizetype>(0, output.size() - kOutputLinesShown)).join('\n');
    if (!bEnded) {
        return QStringLiteral("a second copy on the same data folder did not end within %1 s:\n%2")
            .arg(kSecondCopyLimitMs / 1000)
            .arg(strOutput);
    }
    if (copy.exitStatus() != QProcess::NormalExit || copy.exitCode() != 0) {
        return QStringLiteral(
                   "a second copy on the same data folder, with a run-time folder of its own, was not "
                   "refused as it should be:\n%1")
            .arg(strOutput);
    }
    return QString();
}
