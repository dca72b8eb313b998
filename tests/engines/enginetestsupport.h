#pragma once

// What the engine tests share: the pipe library of the built program, bound once, and a scripted
// engine copied into a folder of its own under the name the test gives it.

#include "engines/dllmanager.h"
#include "engines/engine.h"
#include "engines/enginereply.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <thread>

namespace enginetest {

// Binds the pipe library for the whole test program.
class PipeLibraryEnvironment : public ::testing::Environment {
public:
    void SetUp() override { ASSERT_TRUE(Library().Load(QStringLiteral(MORAVEL_BIN_DIR))) << "no pipe library"; }
    void TearDown() override { Library().Unload(); }
    static CPipeLibrary& Library() {
        static CPipeLibrary library;
        return library;
    }
};

// Polls until the condition holds or the limit passes; true when it held.
inline bool WaitFor(const std::function<bool()>& condition, int nLimitMs = 5000) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(nLimitMs);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

class ScriptedEngine {
public:
    ScriptedEngine(const QString& strName, const QByteArray& script) : m_strName(strName) {
        m_strPath = m_dir.path() + QLatin1Char('/') + strName;
        EXPECT_TRUE(QFile::copy(QStringLiteral(SCRIPTED_ENGINE), m_strPath));
        QFile(m_strPath).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile scriptFile(m_strPath + QStringLiteral(".script"));
        EXPECT_TRUE(scriptFile.open(QIODevice::WriteOnly));
        scriptFile.write(script);
    }

    const QString& Path() const { return m_strPath; }
    QString Folder() const { return m_dir.path(); }

    // Every line the program has received so far.
    QStringList Received() const {
        QFile log(m_strPath + QStringLiteral(".log"));
        if (!log.open(QIODevice::ReadOnly)) {
            return {};
        }
        return QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    bool HasReceived(const QString& strLine) const { return Received().contains(strLine); }

    // The program's process is alive (a process that has ended but is not reaped yet counts as gone).
    bool IsRunning() const {
        QFile pidFile(m_strPath + QStringLiteral(".pid"));
        if (!pidFile.open(QIODevice::ReadOnly)) {
            return false;
        }
        const int nPid = pidFile.readAll().trimmed().toInt();
        QFile stat(QStringLiteral("/proc/%1/stat").arg(nPid));
        if (nPid <= 0 || !stat.open(QIODevice::ReadOnly)) {
            return false;
        }
        const QByteArray fields = stat.readAll();
        const qsizetype nAfterName = fields.lastIndexOf(')');
        return nAfterName > 0 && fields.mid(nAfterName + 2, 1) != "Z";
    }

private:
    QTemporaryDir m_dir;
    QString m_strName;
    QString m_strPath;
};

// Reads the engine until a line that ends a search, or null after the limit.
inline QByteArray ReadAnswer(CEngine& engine, CSearchRequest* pAnswered, int nLimitMs = 5000) {
    QByteArray answer;
    WaitFor(
        [&] {
            const char* pszLine = engine.ReadLine(pAnswered);
            const int nKind = CEngineReply::KindOf(pszLine);
            if (pszLine != nullptr &&
                (nKind == CEngineReply::REPLY_BESTMOVE || nKind == CEngineReply::REPLY_NOBESTMOVE)) {
                answer = pszLine;
                return true;
            }
            return false;
        },
        nLimitMs);
    return answer;
}

}  // namespace enginetest
