#include "shellfixture.h"

#include "base/utils.h"
#include "shell/moravel.h"

#include <QDir>
#include <QFile>
#include <QProcess>

namespace {

QByteArray ReadAll(const QString& strPath) {
    QFile file(strPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool HasPipeLibrary() {
    return QFile::exists(theUtils.GetAppDir() + QStringLiteral("/Sluva.so"));
}

// Runs only in the program folder without the pipe library, as the test below starts it there.
TEST_F(ShellTest, BareStartStopsAtTheMissingPipeLibrary) {
    if (HasPipeLibrary()) {
        GTEST_SKIP() << "the program folder has its pipe library";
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
    ASSERT_FALSE(answerer.Texts().isEmpty());
    EXPECT_TRUE(answerer.Texts().front().startsWith(QStringLiteral("sluva.dll not found. App will quit")));
    m_program->ExitInstance();
    EXPECT_EQ(ReadAll(SettingsFile()), QByteArray("kept"));
    EXPECT_EQ(ReadAll(EnginesFile()), QByteArray("kept"));
}

TEST_F(ShellTest, WithoutThePipeLibraryTheStartSaysSoAndChangesNoFile) {
    if (!HasPipeLibrary()) {
        GTEST_SKIP() << "this is the folder without the pipe library";
    }
    const QString strBare = QDir(theUtils.GetAppDir()).filePath(QStringLiteral("../shell-bare/shell_tests"));
    ASSERT_TRUE(QFile::exists(strBare));
    QProcess bare;
    bare.setProcessChannelMode(QProcess::MergedChannels);
    bare.start(strBare, {QStringLiteral("--gtest_filter=ShellTest.BareStartStopsAtTheMissingPipeLibrary")});
    ASSERT_TRUE(bare.waitForFinished(120000));
    const QString strOutput = QString::fromLocal8Bit(bare.readAll());
    EXPECT_EQ(bare.exitCode(), 0) << strOutput.toStdString();
    EXPECT_TRUE(strOutput.contains(QStringLiteral("[  PASSED  ] 1 test"))) << strOutput.toStdString();
}

}  // namespace
