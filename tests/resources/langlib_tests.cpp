#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

namespace {

// A complete little set of sources: two texts in every language, one menu, one layout.
struct Sources {
    std::map<QString, QByteArray> files{
        {"ids.h", "inline constexpr int IDS_HELLO = 1;\ninline constexpr int ID_GO = 32778;\n"},
        {"menus.txt", "menu 128\n  popup 4000\n    item ID_GO IDS_HELLO\n"},
        {"layouts/7.ui",
         "<ui version=\"4.0\"><widget class=\"QWidget\" name=\"w\"><property name=\"windowTitle\">"
         "<string>你好</string></property></widget></ui>"},
        {"texts/zh_CN/strings.txt", "IDS_HELLO  你好\n4000  游戏\n"},
        {"texts/zh_TW/strings.txt", "1  你好\n4000  遊戲\n"},
        {"texts/ja/strings.txt", "1  こんにちは\n4000  対局\n"},
        {"texts/en/strings.txt", "1  Hello\n4000  Game\n"},
        {"texts/zh_TW/layouts.txt", "你好\t你好\n"},
        {"texts/ja/layouts.txt", "你好\tこんにちは\n"},
        {"texts/en/layouts.txt", "你好\tHello\n"},
    };
};

struct BuildResult {
    int exitCode = -1;
    QString errors;
};

BuildResult Build(const Sources& sources, const QString& language, const QDir& out) {
    QTemporaryDir root;
    const QDir dir(root.path());
    for (const auto& [name, data] : sources.files) {
        QDir().mkpath(QFileInfo(dir.filePath(name)).path());
        QFile file(dir.filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write(data);
    }
    QProcess tool;
    tool.start(QStringLiteral(LANGLIB_PATH),
               {"--ids", dir.filePath("ids.h"), "--menus", dir.filePath("menus.txt"), "--texts", dir.filePath("texts"),
                "--layouts", dir.filePath("layouts"), "--language", language, "--out", out.path()});
    if (!tool.waitForFinished(30000))
        tool.kill();
    return {tool.exitCode(), QString::fromUtf8(tool.readAllStandardError())};
}

}  // namespace

TEST(LanguageBuilder, WritesALanguagesTextsMenusAndTranslatedLayouts) {
    QTemporaryDir out;
    const BuildResult run = Build(Sources(), "en", QDir(out.path()));
    ASSERT_EQ(run.exitCode, 0) << qPrintable(run.errors);
    QFile strings(QDir(out.path()).filePath("strings.tsv"));
    ASSERT_TRUE(strings.open(QIODevice::ReadOnly));
    EXPECT_EQ(strings.readAll(), QByteArray("1\tHello\n4000\tGame\n"));
    QFile menus(QDir(out.path()).filePath("menus.txt"));
    ASSERT_TRUE(menus.open(QIODevice::ReadOnly));
    EXPECT_TRUE(menus.readAll().contains("item 32778 1"));
    QFile layout(QDir(out.path()).filePath("layouts/7.ui"));
    ASSERT_TRUE(layout.open(QIODevice::ReadOnly));
    const QByteArray ui = layout.readAll();
    EXPECT_TRUE(ui.contains("<string>Hello</string>"));
    EXPECT_FALSE(ui.contains("你好"));
}

TEST(LanguageBuilder, RefusesSourcesThatLeaveALanguageShort) {
    const struct {
        const char* file;
        const char* contents;
        const char* named;  // what the refusal must name
    } cases[] = {
        {"texts/en/strings.txt", "4000  Game\n", "en lacks text 1"},
        {"texts/ja/strings.txt", "1  こんにちは\n4000  対局\n5  余分\n", "ja has text 5"},
        {"texts/zh_TW/strings.txt", "1  你好\n1  又一個\n4000  遊戲\n", "text 1 is given again"},
        {"texts/zh_TW/layouts.txt", "", "zh_TW does not translate \"你好\""},
        {"menus.txt", "menu 128\n  popup 4001\n", "text 4001, which does not exist"},
        {"menus.txt", "menu 128\n  popup 4000\n    item ID_STOP 1\n", "unknown name ID_STOP"},
        {"texts/en/strings.txt", "1  Hello\nIDS_NOTHING  Game\n", "IDS_NOTHING is neither a number"},
    };
    for (const auto& c : cases) {
        Sources sources;
        sources.files[c.file] = c.contents;
        QTemporaryDir out;
        // Building any one language checks them all.
        const BuildResult run = Build(sources, "zh_CN", QDir(out.path()));
        EXPECT_NE(run.exitCode, 0) << c.named;
        EXPECT_TRUE(run.errors.contains(QString::fromUtf8(c.named))) << c.named << " -> " << qPrintable(run.errors);
        EXPECT_FALSE(QFile::exists(QDir(out.path()).filePath("library.qrc"))) << c.named;
    }
}
