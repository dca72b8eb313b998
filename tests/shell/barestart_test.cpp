#include "shellfixture.h"

#include "base/utils.h"
#include "shell/moravel.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <algorithm>

namespace {

QByteArray ReadAll(const QString& strPath) {
    QFile file(strPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString ProgramFolderName() {
    return QDir(theUtils.GetAppDir()).dirName();
}

// A program folder that lacks a part, and what the start says about it.
struct LackingFolder {
    const char* pszFolder;
    const char* pszMessage;
};
const LackingFolder kLackingFolders[] = {
    {"shell-bare", "sluva.dll not found. App will quit"},
    {"shell-badpipe", "LoadLibrary() failed!"},
    {"shell-noengine", "No Engines Found, GUI will exit"},
};

// Runs only in a folder that lacks a part, as the test below starts it there.
TEST_F(ShellTest, StartInALackingFolderStopsAndChangesNoFile) {
    const LackingFolder* pLacking = nullptr;
    for (const LackingFolder& folder : kLackingFolders) {
        if (ProgramFolderName() == QString::fromLatin1(folder.pszFolder)) {
            pLacking = &folder;
        }
    }
    if (pLacking == nullptr) {
        GTEST_SKIP() << "the program folder has all its parts";
    }
    QDir().mkpath(QFileInfo(SettingsFile()).absolutePath());
    for (const QString& strPath : {SettingsFile(), EnginesFile()}) {
        QFile file(strPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("kept");
    }
    CBoxAnswerer answerer(Qt::Key_Return, Qt::NoModifier);
    EXPECT_FALSE(m_program->InitInstance());
    EXPECT_EQ(m_program->GetFailure(), CMoravelProgram::StartFailure::Controller);
    // The pipe library that does not load shows the system's reason first, then its own message.
    const QStringList& texts = answerer.Texts();
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [pLacking](const QString& strText) {
        return strText.startsWith(QString::fromLatin1(pLacking->pszMessage));
    })) << texts.join(QStringLiteral(" | ")).toStdString();
    m_program->ExitInstance();
    EXPECT_EQ(ReadAll(SettingsFile()), QByteArray("kept"));
    EXPECT_EQ(ReadAll(EnginesFile()), QByteArray("kept"));
}

TEST_F(ShellTest, WithoutThePipeLibraryOrAnEngineTheStartSaysSoAndChangesNoFile) {
    if (ProgramFolderName() != QStringLiteral("shell-program")) {
        GTEST_SKIP() << "this is a folder that lacks a part";
    }
    for (const LackingFolder& folder : kLackingFolders) {
        const QString strProgram =
            QDir(theUtils.GetAppDir())
                .filePath(QStringLiteral("../%1/shell_tests").arg(QLatin1String(folder.pszFolder)));
        ASSERT_TRUE(QFile::exists(strProgram)) << folder.pszFolder;
        QProcess lacking;
        lacking.setProcessChannelMode(QProcess::MergedChannels);
        lacking.start(strProgram,
                      {QStringLiteral("--gtest_filter=ShellTest.StartInALackingFolderStopsAndChangesNoFile")});
        ASSERT_TRUE(lacking.waitForFinished(120000)) << folder.pszFolder;
        const QString strOutput = QString::fromLocal8Bit(lacking.readAll());
        EXPECT_EQ(lacking.exitCode(), 0) << strOutput.toStdString();
        EXPECT_TRUE(strOutput.contains(QStringLiteral("[  PASSED  ] 1 test"))) << strOutput.toStdString();
    }
}

}  // namespace
