#pragma once

// The processes that run a program file, found in /proc, and their end as a crash would end them.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <csignal>
#include <vector>

#include <sys/types.h>

namespace testsupport {

// The processes running the program; ended ones that wait to be reaped count as gone.
inline std::vector<pid_t> ProgramProcesses(const QString& strProgram) {
    std::vector<pid_t> processes;
    const QString strTarget = QFileInfo(strProgram).canonicalFilePath();
    for (const QString& strPid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (QFileInfo(QStringLiteral("/proc/%1/exe").arg(strPid)).symLinkTarget() != strTarget) {
            continue;
        }
        QFile stat(QStringLiteral("/proc/%1/stat").arg(strPid));
        if (stat.open(QIODevice::ReadOnly)) {
            const QByteArray fields = stat.readAll();
            if (fields.mid(fields.lastIndexOf(')') + 2, 1) != "Z") {
                processes.push_back(strPid.toInt());
            }
        }
    }
    return processes;
}

// Kills the program's processes at once, as a crash ends them; true when there was one.
inline bool KillProgram(const QString& strProgram) {
    const std::vector<pid_t> processes = ProgramProcesses(strProgram);
    for (const pid_t nPid : processes) {
        kill(nPid, SIGKILL);
    }
    return !processes.empty();
}

}  // namespace testsupport
