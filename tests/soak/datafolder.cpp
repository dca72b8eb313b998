#include "datafolder.h"

#include "soakfixture.h"

#include "programprocesses.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>

#include <csignal>

namespace {

// Set in the environment of the second copy.
constexpr char kSecondCopyMark[] = "MORAVEL_SOAK_SECOND_COPY";
// The file with which the small file system fills itself.
constexpr char kFillerName[] = ".filler";
constexpr char kLogFolder[] = "Log/";
// The lock that a running copy of the program holds.
constexpr char kLockSuffix[] = ".lock";
// A second copy that is refused ends at once; one that is not runs a whole start and quit.
constexpr int kSecondCopyLimitMs = 120000;
// The lines of a second copy's output that a fault shows.
constexpr int kOutputLinesShown = 30;

// Ends every process that carries the mark of the program with this process number, as a crash would.
void KillMarkedBy(qint64 nOwner) {
    const QByteArray mark = QByteArray(testsupport::kOwnerMarkName) + '=' + QByteArray::number(nOwner);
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
