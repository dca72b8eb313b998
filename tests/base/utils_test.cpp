#include "base/utils.h"
#include "base/settings.h"
#include "scratchhome.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(Utils, DataFilesLiveInTheUsersDataFolder) {
    ScratchHome home;
    const QString data = home.Path() + QStringLiteral("/Moravel");
    EXPECT_EQ(theUtils.GetDataDir(), data);
    EXPECT_EQ(theUtils.GetSettingsXmlPath(), data + "/settings.xml");
    EXPECT_EQ(theUtils.GetEnginesXmlPath(), data + "/engines.xml");
    EXPECT_EQ(theUtils.GetLogDir(), data + "/Log");
    EXPECT_EQ(theUtils.GetManualsDir(), data + "/Manuals");
    EXPECT_EQ(theUtils.GetCacheDir(), data + "/cached");

    // A relative setting is ignored, so that nothing lands in the current folder.
    const QByteArray oldHome = qgetenv("HOME");
    setenv("XDG_DATA_HOME", "relative/place", 1);
    setenv("HOME", home.Path().toLocal8Bit().constData(), 1);
    EXPECT_EQ(theUtils.GetDataDir(), home.Path() + "/.local/share/Moravel");
    setenv("HOME", oldHome.constData(), 1);
}

TEST(Utils, ProgramFolderHoldsTheRunningProgram) {
    const QString module = theUtils.GetModulePath();
    EXPECT_TRUE(QFileInfo(module).isExecutable()) << module.toStdString();
    EXPECT_EQ(theUtils.GetAppDir(), QFileInfo(module).absolutePath());
    EXPECT_FALSE(theUtils.GetAppDir().endsWith('/'));
}

TEST(Utils, RelativePathTest) {
    const std::pair<const char*, bool> cases[] = {
        {"x.ini", true}, {"./x", true}, {"../x", true},  {"Engines/Orlo", true}, {"x", false},
        {"", false},     {"/x", false}, {"/a/b", false}, {"..", true},
    };
    for (const auto& [path, relative] : cases) {
        EXPECT_EQ(theUtils.IsRelativePath(QString::fromUtf8(path)), relative) << path;
    }
}

TEST(Utils, RelativePathsResolveAgainstTheBase) {
    struct Case {
        const char* relative;
        const char* base;
        const char* result;
    };
    const Case cases[] = {
        {"../res", "/A/B/bin", "/A/B/res"},
        {"./Engines/x", "/P", "/P/Engines/x"},
        {"./Engines/x", "/P/", "/P/Engines/x"},
        {"../../../Engines/Orlo", "/a/b/c/d/bin", "/a/b/Engines/Orlo"},
        {"Engines\\x", "/P", "/P/Engines/x"},
        {"sub/../y", "/P", "/P/y"},
        {"/x", "/P", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(theUtils.MakeAbsolutePath(QString::fromUtf8(c.relative), QString::fromUtf8(c.base)),
                  QString::fromUtf8(c.result))
            << c.relative << " against " << c.base;
    }
}

TEST(Utils, NarrowedTextIsWholeUtf8) {
    const QString chinese = QStringLiteral("中文 路径");
    EXPECT_EQ(theUtils.CStringToChars(chinese), chinese.toUtf8().toStdString());
    const QString longText(5000, QLatin1Char('p'));
    EXPECT_EQ(theUtils.CStringToChars(longText).size(), 5000u);

    char buffer[261];
    std::fill(std::begin(buffer), std::end(buffer), 'z');
    EXPECT_TRUE(theUtils.CStringToChars(QString(260, QLatin1Char('a')), buffer, 261));
    EXPECT_EQ(std::string(buffer), std::string(260, 'a'));
    std::fill(std::begin(buffer), std::end(buffer), 'z');
    EXPECT_FALSE(theUtils.CStringToChars(QString(261, QLatin1Char('a')), buffer, 261));
    EXPECT_EQ(buffer[0], 'z') << "a failed copy leaves the buffer untouched";
    EXPECT_FALSE(theUtils.CStringToChars(QStringLiteral("x"), nullptr, 10));
    EXPECT_FALSE(theUtils.CStringToChars(QStringLiteral("x"), buffer, 0));
    // U+4E2D takes three bytes.
    EXPECT_FALSE(theUtils.CStringToChars(QStringLiteral("中"), buffer, 3));
    EXPECT_TRUE(theUtils.CStringToChars(QStringLiteral("中"), buffer, 4));
    EXPECT_STREQ(buffer, "\xE4\xB8\xAD");
}

TEST(Utils, FileAndFolderTests) {
    ScratchHome home;
    const QString file = home.File(QStringLiteral("a file"));
    ScratchHome::WriteFile(file, "x");
    EXPECT_TRUE(theUtils.FileExists(home.Path()));
    EXPECT_TRUE(theUtils.FileExists(file));
    EXPECT_FALSE(theUtils.DirExists(file));
    EXPECT_TRUE(theUtils.DirExists(home.Path()));
    EXPECT_FALSE(theUtils.FileExists(home.File(QStringLiteral("missing"))));
    EXPECT_FALSE(theUtils.FileExists(QString()));
    EXPECT_FALSE(theUtils.DirExists(QString()));
}

TEST(Utils, CreateDirPathMakesEveryLevelAndTrimsTheSeparator) {
    ScratchHome home;
    QString path = home.File(QStringLiteral("Moravel/Log/"));
    EXPECT_TRUE(theUtils.CreateDirPath(path));
    EXPECT_EQ(path, home.File(QStringLiteral("Moravel/Log")));
    EXPECT_TRUE(QFileInfo(path).isDir());
    EXPECT_TRUE(theUtils.CreateDirPath(path));

    const QString file = home.File(QStringLiteral("plain"));
    ScratchHome::WriteFile(file, "x");
    EXPECT_FALSE(theUtils.CreateDirPath(file));
    EXPECT_FALSE(theUtils.CreateDirPath(file + QStringLiteral("/below")));
    EXPECT_FALSE(theUtils.CreateDirPath(QStringLiteral("/")));
}

TEST(Utils, ResourceFolderAndEnginesAreFoundBesideOrAboveTheProgram) {
    // The test program lives in build/<preset>/tests; what lies around it is what the build made.
    const QString res = theUtils.GetResDir();
    if (res.isEmpty()) {
        // Without a resource folder nothing below it is named.
        EXPECT_EQ(theUtils.GetSoundDir(), QString());
        EXPECT_EQ(theUtils.GetMusicDir(), QString());
        EXPECT_EQ(theUtils.GetComputerPhotoPath(), QString());
    } else {
        EXPECT_TRUE(QFileInfo(res).isDir());
        EXPECT_EQ(theUtils.GetSoundDir(), res + "/sound");
        EXPECT_EQ(theUtils.GetMusicDir(), res + "/Music");
    }
    EXPECT_EQ(theUtils.GetEnginesDir(QStringLiteral("no-such-engine")), QString());
}

TEST(Utils, ScreenShotNameCarriesTheLocalTime) {
    const QString name = theUtils.GetScreenShotFileName();
    ASSERT_EQ(name.size(), 10 + 14);
    EXPECT_TRUE(name.startsWith(QStringLiteral("ScreenShot")));
    bool number = false;
    name.mid(10).toLongLong(&number);
    EXPECT_TRUE(number);
    EXPECT_TRUE(theUtils.GetTimeStampLogPath().endsWith(QStringLiteral(".log")));
}

TEST(Utils, MachineFigures) {
    EXPECT_GE(theUtils.GetProcessorCount(), 1);
    EXPECT_GT(theUtils.GetAvailPhysMemory(), 0u);
    errno = ENOENT;
    EXPECT_TRUE(theUtils.GetLastErrorText().startsWith(QStringLiteral("Error: ")));
    EXPECT_TRUE(theUtils.GetLastErrorText().endsWith(QStringLiteral("\r\n")));

    // The description holds every report, each on lines of its own.
    const QString description = theUtils.GetMachineDescription();
    for (const char* report : {"Installed RAM: ", "Computer Name: ", "Number of CPU(s): ", "Clock Frequency: ",
                               "Screen resolution: ", "IP Address: "}) {
        EXPECT_TRUE(description.contains(QStringLiteral("\r\n") + QLatin1String(report)) ||
                    description.startsWith(QLatin1String(report)))
            << report;
    }
    EXPECT_TRUE(description.endsWith(QStringLiteral("\r\n")));
}

TEST(Utils, TimeControlTextOfAGameType) {
    CSettings saved = theSettings;
    theSettings.timeControl[GAME_TYPE_LAN][TC_SECONDS_PER_STEP] = 9;
    EXPECT_EQ(theUtils.GetTimeControlText(GAME_TYPE_LAN), "9 Seconds per step");
    EXPECT_EQ(theUtils.GetTimeControlText(3), "");
    EXPECT_EQ(theUtils.GetTimeControlText(-1), "");
    theSettings = saved;
}

// The picks of one run follow each other through the folder, so all cases share one test.
TEST(Utils, RandomPictureWalksThroughTheFolderAndStaysInsideIt) {
    ScratchHome home;
    EXPECT_EQ(theUtils.PickRandomJpg(QString()), QString());
    EXPECT_EQ(theUtils.PickRandomJpg(home.File(QStringLiteral("missing"))), QString());
    EXPECT_EQ(theUtils.PickRandomJpg(home.Path()), QString()) << "no pictures";

    const QString folder = home.File(QStringLiteral("pictures"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QStringList names = {QStringLiteral("a.jpg"), QStringLiteral("b.JPG"), QStringLiteral("c.jpg")};
    for (const QString& name : names) {
        ScratchHome::WriteFile(folder + '/' + name, "jpeg");
    }
    ScratchHome::WriteFile(folder + QStringLiteral("/d.png"), "png");

    // After the first pick, each call takes the next name of the listing, wrapping round.
    const QString first = theUtils.PickRandomJpg(folder);
    ASSERT_TRUE(first.startsWith(folder + '/'));
    qsizetype index = names.indexOf(QFileInfo(first).fileName());
    ASSERT_GE(index, 0) << first.toStdString();
    for (int call = 0; call < 4; ++call) {
        index = (index + 1) % names.size();
        EXPECT_EQ(theUtils.PickRandomJpg(folder + '/'), folder + '/' + names[index]);
    }

    // The folder shrinks to one picture: that one, every time.
    QFile::remove(folder + QStringLiteral("/b.JPG"));
    QFile::remove(folder + QStringLiteral("/c.jpg"));
    for (int call = 0; call < 3; ++call) {
        EXPECT_EQ(theUtils.PickRandomJpg(folder), folder + QStringLiteral("/a.jpg"));
    }
}

}  // namespace
