#pragma once

// The processes that run a program file, found in /proc, and their end as a crash would end them. Only
// the processes started from this test program count: test programs run side by side, and their
// engines may be one program file, so a kill here must never end another test's engine.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <csignal>
#include <cstdlib>
#include <string>
#include <vector>

#include <sys/types.h>
#include <unistd.h>

namespace testsupport {

// Every process that this test program starts, and every engine those start, carries this mark in its
// environment: the mark is set before any test runs.
inline const char kOwnerMarkName[] = "MORAVEL_TEST_OWNER";
inline const std::string kOwnerMark = [] {
    const std::string strPid = std::to_string(getpid());
    setenv(kOwnerMarkName, strPid.c_str(), 1);
    return std::string(kOwnerMarkName) + '=' + strPid;
}();

// Whether the process was started from this test program.
inline bool IsOwnProcess(const QString& strPid) {
    QFile environ(QStringLiteral("/proc/%1/environ").arg(strPid));
    return environ.open(QIODevice::ReadOnly) && environ.readAll().split('\0').contains(QByteArray(kOwnerMark.c_str()));
}

// This test program's processes whose program file passes the test; ended ones that wait to be reaped
// count as gone.
template <typename ProgramTest>
std::vector<pid_t> OwnProcesses(ProgramTest isProgram) {
    std::vector<pid_t> processes;
    for (const QString& strPid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool bNumber = false;
        strPid.toInt(&bNumber);
        if (!bNumber || !isProgram(QFileInfo(QStringLiteral("/proc/%1/exe").arg(strPid)).symLinkTarget()) ||
            !IsOwnProcess(strPid)) {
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

// This test program's processes running the program file.
inline std::vector<pid_t> ProgramProcesses(const QString& strProgram) {
    const QString strTarget = QFileInfo(strProgram).canonicalFilePath();
    return OwnProcesses([&strTarget](const QString& strFile) { return strFile == strTarget; });
}

// Kills this test program's processes of the program at once, as a crash ends them; true when there was one.
inline bool KillProgram(const QString& strProgram) {
    const std::vector<pid_t> processes = ProgramProcesses(strProgram);
    for (const pid_t nPid : processes) {
        kill(nPid, SIGKILL);
    }
    return !processes.empty();
}

}  // namespace testsupport
