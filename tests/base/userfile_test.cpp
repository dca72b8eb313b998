#include "base/userfile.h"
#include "scratchhome.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>

namespace {

// What stands at a path before it is read: a file of some bytes, or something that is no regular file.
struct ReadCase {
    const char* pszName;
    std::function<bool(const QString&)> make;  // false when the case cannot be set up
    bool bRead;
    qsizetype nBytes;  // of a file that is read
};

constexpr qint64 kLimit = 100;

bool FileOf(const QString& strPath, qsizetype nBytes) {
    ScratchHome::WriteFile(strPath, QByteArray(nBytes, 'b'));
    return QFileInfo(strPath).size() == nBytes;
}

// Only a regular file is read, and only up to its limit: the file's own claims count for nothing, so a
// device that never ends and a pipe that nobody writes are refused at once.
TEST(UserFile, AReadTakesARegularFileUpToItsLimitAndNothingElse) {
    const std::vector<ReadCase> cases = {
        {"exactly the limit", [](const QString& p) { return FileOf(p, kLimit); }, true, kLimit},
        {"one byte more", [](const QString& p) { return FileOf(p, kLimit + 1); }, false, 0},
        {"empty", [](const QString& p) { return FileOf(p, 0); }, true, 0},
        {"missing", [](const QString&) { return true; }, false, 0},
        {"a folder", [](const QString& p) { return QDir().mkpath(p); }, false, 0},
        {"a link to an endless device", [](const QString& p) { return QFile::link(QStringLiteral("/dev/zero"), p); },
         false, 0},
        {"a link to a device that is empty",
         [](const QString& p) { return QFile::link(QStringLiteral("/dev/null"), p); }, false, 0},
        {"a pipe", [](const QString& p) { return ::mkfifo(QFile::encodeName(p).constData(), 0600) == 0; }, false, 0},
    };
    ScratchHome home;
    int nCase = 0;
    for (const ReadCase& c : cases) {
        const QString strPath = home.File(QStringLiteral("case%1.pgn").arg(++nCase));
        ASSERT_TRUE(c.make(strPath)) << c.pszName;
        QByteArray bytes("untouched");
        QString strWhy;
        EXPECT_EQ(ReadUserFile(strPath, kLimit, bytes, &strWhy), c.bRead) << c.pszName;
        if (c.bRead) {
            EXPECT_EQ(bytes, QByteArray(c.nBytes, 'b')) << c.pszName;
        } else {
            EXPECT_EQ(bytes, QByteArray("untouched")) << c.pszName;
            EXPECT_FALSE(strWhy.isEmpty()) << c.pszName;
        }
    }
}

// A write replaces a regular file, through a link to it as well, and nothing else: what stands at the
// path and is no regular file stays, and a write that fails leaves no copy behind.
TEST(UserFile, AWriteReplacesOnlyARegularFileAndLeavesNoCopyWhenItFails) {
    ScratchHome home;
    const QString strFile = home.File(QStringLiteral("record.pgn"));
    ASSERT_TRUE(WriteUserFile(strFile, "first"));
    ASSERT_TRUE(WriteUserFile(strFile, "second"));
    EXPECT_EQ(ScratchHome::ReadFile(strFile), "second");

    const QString strLink = home.File(QStringLiteral("link.pgn"));
    ASSERT_TRUE(QFile::link(strFile, strLink));
    ASSERT_TRUE(WriteUserFile(strLink, "through the link"));
    EXPECT_TRUE(QFileInfo(strLink).isSymLink());
    EXPECT_EQ(ScratchHome::ReadFile(strFile), "through the link");

    // Only things of the test's own stand in the way: a write that wrongly replaced a device would replace
    // the machine's own.
    const QString strPipe = home.File(QStringLiteral("pipe.xml"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(strPipe).constData(), 0600), 0);
    const QString strPipeLink = home.File(QStringLiteral("pipe link.xml"));
    ASSERT_TRUE(QFile::link(strPipe, strPipeLink));
    const QString strFolder = home.File(QStringLiteral("folder.xml"));
    ASSERT_TRUE(QDir().mkpath(strFolder));
    for (const QString& strPath : {strPipe, strPipeLink, strFolder, home.File(QStringLiteral("missing/x.xml"))}) {
        QString strWhy;
        EXPECT_FALSE(WriteUserFile(strPath, "lost", &strWhy)) << strPath.toStdString();
        EXPECT_FALSE(strWhy.isEmpty()) << strPath.toStdString();
    }
    EXPECT_FALSE(QFileInfo(strPipe).isFile());
    EXPECT_TRUE(QFileInfo(strPipeLink).isSymLink());
    EXPECT_EQ(QDir(home.Path()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 4);
}

// A picture is known by its bytes, whatever its name says; a name that leads to no regular file gives none.
TEST(UserFile, APictureIsReadByItsContentAndOnlyFromARegularFile) {
    ScratchHome home;
    const QString strNamedJpeg = home.File(QStringLiteral("really a png.jpg"));
    QImage green(4, 3, QImage::Format_RGB32);
    green.fill(Qt::green);
    ASSERT_TRUE(green.save(strNamedJpeg, "PNG"));
    const QImage read = ReadUserPicture(strNamedJpeg);
    EXPECT_EQ(read.size(), QSize(4, 3));
    EXPECT_EQ(read.pixelColor(0, 0), QColor(Qt::green));
    EXPECT_TRUE(ReadUserPicture(strNamedJpeg, 10).isNull());  // past a limit of ten bytes
    const QString strPipe = home.File(QStringLiteral("pipe.jpg"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(strPipe).constData(), 0600), 0);
    EXPECT_TRUE(ReadUserPicture(strPipe).isNull());
}

}  // namespace
