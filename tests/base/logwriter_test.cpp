#include "base/logwriter.h"
#include "scratchhome.h"
#include "smallfilesystem.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <thread>

namespace {

TEST(LogWriter, NothingIsWrittenBeforeAFolderIsSet) {
    ScratchHome home;
    CLogWriter writer;
    writer.Write(LOG_DEBUG, "lost %d\n", 1);
    writer.WriteLine(LOG_ENGINE, "lost");
    EXPECT_FALSE(writer.IsEnabled());
    EXPECT_TRUE(QDir(home.Path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

TEST(LogWriter, EachKindAppendsToItsOwnFileLineByLine) {
    ScratchHome home;
    const QString folder = home.File(QStringLiteral("Moravel/Log"));  // two levels that do not exist yet
    CLogWriter writer;
    ASSERT_TRUE(writer.SetFolder(folder));
    ScratchHome::WriteFile(folder + QStringLiteral("/Debug.log"), "earlier\n");

    writer.Write(LOG_DEBUG, "%s=%d\n", "depth", 7);
    writer.WriteLine(LOG_DEBUG, QStringLiteral("红方 moved"));
    writer.WriteLine(LOG_ENGINE, "Orlo->bestmove h2e2");
    writer.Write(2, "no such log\n");
    writer.Write(-1, "no such log\n");

    EXPECT_EQ(ScratchHome::ReadFile(folder + QStringLiteral("/Debug.log")),
              QStringLiteral("earlier\ndepth=7\n红方 moved\n").toUtf8());
    EXPECT_EQ(ScratchHome::ReadFile(folder + QStringLiteral("/Engines.log")), "Orlo->bestmove h2e2\n");
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 2);
}

TEST(LogWriter, EmptyOrNullFolderKeepsThePreviousOne) {
    ScratchHome home;
    CLogWriter writer;
    ASSERT_TRUE(writer.SetFolder(home.Path()));
    EXPECT_FALSE(writer.SetFolder(QString()));
    EXPECT_FALSE(writer.SetFolder(static_cast<const char*>(nullptr)));
    EXPECT_TRUE(writer.IsEnabled());
    EXPECT_EQ(writer.GetFolder(), home.Path());
}

TEST(LogWriter, FolderThatCannotBeMadeSwitchesLoggingOff) {
    ScratchHome home;
    const QString blocker = home.File(QStringLiteral("file"));
    ScratchHome::WriteFile(blocker, "x");
    CLogWriter writer;
    ASSERT_TRUE(writer.SetFolder(home.Path()));
    EXPECT_FALSE(writer.SetFolder(blocker + QStringLiteral("/Log")));
    EXPECT_FALSE(writer.IsEnabled());
    writer.WriteLine(LOG_DEBUG, "lost");
    EXPECT_FALSE(QFileInfo::exists(home.File(QStringLiteral("Debug.log"))));
}

TEST(LogWriter, StampAndTimeStampLines) {
    ScratchHome home;
    CLogWriter writer;
    ASSERT_TRUE(writer.SetFolder(home.Path()));
    writer.WriteTimeStamp("");
    writer.WriteTimeStamp("start");
    writer.SetStampOn();
    writer.WriteLine(LOG_DEBUG, "stamped");
    writer.SetStampOff();
    writer.WriteLine(LOG_DEBUG, "plain");
    const QStringList lines = QString::fromUtf8(ScratchHome::ReadFile(writer.GetLogPath(LOG_DEBUG))).split('\n');
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^start: \\d{1,2}:\\d{1,2}:\\d{1,2}$")).match(lines[0]).hasMatch())
        << lines[0].toStdString();
    EXPECT_TRUE(lines[1].startsWith('[') && lines[1].endsWith(QStringLiteral("] - stamped"))) << lines[1].toStdString();
    EXPECT_EQ(lines[2], "plain");
}

// The engine reader may trace from its own thread: lines never run into each other.
TEST(LogWriter, LinesFromTwoThreadsStayWhole) {
    ScratchHome home;
    CLogWriter writer;
    ASSERT_TRUE(writer.SetFolder(home.Path()));
    constexpr int LINES = 500;
    auto writeLines = [&writer](const char* who) {
        for (int i = 0; i < LINES; ++i) {
            writer.Write(LOG_ENGINE, "%s line %d of a text long enough to be written in more than one piece\n", who, i);
        }
    };
    std::thread red(writeLines, "red");
    std::thread black(writeLines, "black");
    red.join();
    black.join();
    const QStringList lines =
        QString::fromUtf8(ScratchHome::ReadFile(writer.GetLogPath(LOG_ENGINE))).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2 * LINES);
    const QRegularExpression whole(
        QStringLiteral("^(red|black) line \\d+ of a text long enough to be written in more than one piece$"));
    for (const QString& line : lines) {
        ASSERT_TRUE(whole.match(line).hasMatch()) << line.toStdString();
    }
}

// A long session's log stays within its bound: the line that would take it past the bound moves the whole
// log to its one earlier copy first, and the copy before that is given up.
TEST(LogWriter, ALogAtItsBoundBecomesItsOneEarlierCopyAndANewOneBegins) {
    ScratchHome home;
    CLogWriter writer;
    ASSERT_TRUE(writer.SetFolder(home.Path()));
    // Lines of a megabyte each: eight of them fill a log to its bound exactly.
    constexpr qint64 kLineBytes = qint64{1} << 20;
    ASSERT_EQ(MAX_LOG_BYTES % kLineBytes, 0);
    constexpr int kLinesToTheBound = static_cast<int>(MAX_LOG_BYTES / kLineBytes);
    const auto line = [](int n) { return QByteArray::number(n).leftJustified(kLineBytes - 1, '.'); };
    const auto lineCount = [](const QString& strPath) {
        return static_cast<int>(ScratchHome::ReadFile(strPath).count('\n'));
    };
    for (const int kind : {LOG_DEBUG, LOG_ENGINE}) {
        const QString strLog = writer.GetLogPath(kind);
        const QString strEarlier = strLog + QStringLiteral(".1");
        for (int n = 1; n <= kLinesToTheBound; ++n) {
            writer.WriteLine(kind, line(n).constData());
        }
        EXPECT_EQ(QFileInfo(strLog).size(), MAX_LOG_BYTES) << kind;
        EXPECT_FALSE(QFileInfo::exists(strEarlier)) << kind;

        // Twice past the bound: the log holds the last line alone, its copy the eight before it.
        for (int n = kLinesToTheBound + 1; n <= 2 * kLinesToTheBound + 1; ++n) {
            writer.WriteLine(kind, line(n).constData());
        }
        EXPECT_EQ(ScratchHome::ReadFile(strLog), line(2 * kLinesToTheBound + 1) + '\n') << kind;
        EXPECT_EQ(lineCount(strEarlier), kLinesToTheBound) << kind;
        EXPECT_TRUE(ScratchHome::ReadFile(strEarlier).startsWith(line(kLinesToTheBound + 1))) << kind;
        EXPECT_FALSE(QFileInfo::exists(strLog + QStringLiteral(".2"))) << kind;
    }
}

// A disk too full for a line loses the line whole: the log ends as it was, with no cut line for the next
// one to run into, and the next line that fits is written.
TEST(LogWriter, ALineTheDiskCannotTakeIsLostWholeAndTheLogStaysAsItWas) {
    ScratchHome home;
    const QString strFolder = home.File(QStringLiteral("Log"));
    testsupport::SmallFileSystem disk(strFolder, qint64{64} * 1024);
    if (!disk.IsMounted()) {
        GTEST_SKIP() << disk.Failure().toStdString();
    }
    CLogWriter writer;
    ASSERT_TRUE(writer.SetFolder(strFolder));
    writer.WriteLine(LOG_DEBUG, "first");
    ASSERT_TRUE(disk.Fill());
    // Longer than the room left in the log's last block.
    writer.WriteLine(LOG_DEBUG, QByteArray(8192, 'x').constData());
    EXPECT_EQ(ScratchHome::ReadFile(writer.GetLogPath(LOG_DEBUG)), "first\n");
    writer.WriteLine(LOG_DEBUG, "second");
    EXPECT_EQ(ScratchHome::ReadFile(writer.GetLogPath(LOG_DEBUG)), "first\nsecond\n");
}

}  // namespace
