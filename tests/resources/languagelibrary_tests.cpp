#include "base/languagelibrary.h"
#include "base/resourceids.h"
#include "testapp.h"

#include <QCoreApplication>
#include <QDir>
#include <QResource>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class LanguageLibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestApp();
        theLanguageLibrary.SetFolder(QStringLiteral(MORAVEL_BIN_DIR));
    }
    void TearDown() override {
        theLanguageLibrary.Unload();
        theLanguageLibrary.SetFolder(QStringLiteral(MORAVEL_BIN_DIR));
    }
};

}  // namespace

TEST_F(LanguageLibraryTest, EachLanguageSpeaksItsOwnWords) {
    const struct {
        int index;
        const char* quitQuestion;
        const char* redPieces;
        const char* riverEnd;  // the river's name as the river pictures write it, which show 漢界
    } languages[] = {
        {0, "您真的想要退出吗？", "車马炮兵相士帅", "漢界"},
        {1, "您確定要結束嗎？", "俥傌炮兵相仕帥", "漢界"},
        {2, "本当に終了しますか？", "俥傌炮兵相仕帥", "漢界"},
        {3, "Do you really want to quit?", "RHCPEAK", "Han"},
    };
    for (const auto& language : languages) {
        int index = language.index;
        ASSERT_TRUE(theLanguageLibrary.Load(index)) << qPrintable(theLanguageLibrary.LastError());
        EXPECT_EQ(theLanguageLibrary.LoadString(IDS_QUIT_QUESTION), QString::fromUtf8(language.quitQuestion));
        EXPECT_EQ(theLanguageLibrary.LoadString(IDS_MOVE_RED_PIECES), QString::fromUtf8(language.redPieces));
        for (const int nId : {IDS_RIVER_TEXT, IDS_RIVER_TEXT_SIDEWAYS}) {
            EXPECT_TRUE(theLanguageLibrary.LoadString(nId).endsWith(QString::fromUtf8(language.riverEnd))) << index;
        }
        // The program's own texts stay simplified Chinese whatever the language.
        EXPECT_EQ(theLanguageLibrary.LoadOwnString(IDS_QUIT_QUESTION), QString::fromUtf8("您真的想要退出吗？"));
    }
}

TEST_F(LanguageLibraryTest, EveryLanguageHoldsEveryTextOfTheProgramsOwnTable) {
    // The build refuses a language that lacks a text; this checks that what was packed agrees.
    for (int index = 0; index < CLanguageLibrary::LANGUAGE_COUNT; ++index) {
        int asked = index;
        ASSERT_TRUE(theLanguageLibrary.Load(asked));
        for (int id : {IDS_WIN_MESSAGE, IDS_LEVEL_CUSTOM, IDS_RIVER_TEXT, IDS_MOVE_DIRECTIONS, IDS_PGN_FILTER,
                       IDS_REASON_NO_CAPTURE, IDS_LEAGUE_RESULT_CAPTION, IDS_CHOOSE_RANDOM_FOLDER, IDS_APP_TITLE}) {
            EXPECT_FALSE(theLanguageLibrary.LoadString(id).isEmpty()) << "language " << index << " text " << id;
        }
    }
}

TEST_F(LanguageLibraryTest, MoveTextCharactersHaveTheLengthsTheWriterIndexes) {
    for (int index = 0; index < CLanguageLibrary::LANGUAGE_COUNT; ++index) {
        int asked = index;
        ASSERT_TRUE(theLanguageLibrary.Load(asked));
        EXPECT_EQ(theLanguageLibrary.LoadString(IDS_MOVE_RED_PIECES).size(), 7) << index;
        EXPECT_EQ(theLanguageLibrary.LoadString(IDS_MOVE_BLACK_PIECES).size(), 7) << index;
        EXPECT_EQ(theLanguageLibrary.LoadString(IDS_MOVE_RED_NUMBERS).size(), 9) << index;
        EXPECT_EQ(theLanguageLibrary.LoadString(IDS_MOVE_BLACK_NUMBERS).size(), 9) << index;
        EXPECT_EQ(theLanguageLibrary.LoadString(IDS_MOVE_DIRECTIONS).size(), 3) << index;
    }
}

TEST_F(LanguageLibraryTest, AnIndexOutsideTheLanguagesLoadsSimplifiedChinese) {
    int index = 7;
    ASSERT_TRUE(theLanguageLibrary.Load(index));
    EXPECT_EQ(index, 0);
    EXPECT_EQ(theLanguageLibrary.LoadedIndex(), 0);
    EXPECT_EQ(CLanguageLibrary::FileName(-3), QString("VelmoCn.rcc"));
}

TEST_F(LanguageLibraryTest, AskingForTheActiveLanguageAgainReloadsNothing) {
    int index = 3;
    ASSERT_TRUE(theLanguageLibrary.Load(index));
    // With the folder gone a real reload would fail; the active library must simply stay.
    theLanguageLibrary.SetFolder(QStringLiteral("/nonexistent"));
    EXPECT_TRUE(theLanguageLibrary.Load(index));
    EXPECT_EQ(theLanguageLibrary.LoadString(IDS_GAME_OVER), QString("Game over"));
}

TEST_F(LanguageLibraryTest, AMissingLibraryLeavesTheProgramsOwnTextsAndNoLayouts) {
    int english = 3;
    ASSERT_TRUE(theLanguageLibrary.Load(english));
    QTemporaryDir empty;
    theLanguageLibrary.SetFolder(empty.path());
    int japanese = 2;
    EXPECT_FALSE(theLanguageLibrary.Load(japanese));
    EXPECT_FALSE(theLanguageLibrary.IsLoaded());
    EXPECT_EQ(theLanguageLibrary.LoadedIndex(), 2);
    EXPECT_TRUE(theLanguageLibrary.LastError().contains(QDir(empty.path()).filePath("VelmoJa.rcc")));
    EXPECT_EQ(theLanguageLibrary.LoadString(IDS_GAME_OVER), QString::fromUtf8("游戏结束"));
    EXPECT_TRUE(theLanguageLibrary.TemplatePath(IDD_NEW_GAME).isEmpty());
    EXPECT_FALSE(theLanguageLibrary.OwnTemplatePath(IDD_NEW_GAME).isEmpty());
    EXPECT_NE(theLanguageLibrary.Menus().Menu(IDR_MAINFRAME), nullptr);  // the program's own menu
}

TEST_F(LanguageLibraryTest, AFileThatIsNoLibraryIsRefusedWithItsReason) {
    QTemporaryDir folder;
    QFile fake(QDir(folder.path()).filePath("VelmoEn.rcc"));
    ASSERT_TRUE(fake.open(QIODevice::WriteOnly));
    fake.write("not a resource file");
    fake.close();
    theLanguageLibrary.SetFolder(folder.path());
    int english = 3;
    EXPECT_FALSE(theLanguageLibrary.Load(english));
    EXPECT_TRUE(theLanguageLibrary.LastError().contains("not a resource library"));
}

TEST_F(LanguageLibraryTest, QtsOwnButtonsFollowTheLanguage) {
    const QString english = QCoreApplication::translate("QPlatformTheme", "Cancel");
    int chinese = 0;
    ASSERT_TRUE(theLanguageLibrary.Load(chinese));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString::fromUtf8("取消"));
    int japanese = 2;
    ASSERT_TRUE(theLanguageLibrary.Load(japanese));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString::fromUtf8("キャンセル"));
    // File dialogs are Qt's own, which speak the language, not the desktop's.
    EXPECT_NE(QCoreApplication::translate("QFileDialog", "File &name:"), QString("File &name:"));
    EXPECT_TRUE(QCoreApplication::testAttribute(Qt::AA_DontUseNativeDialogs));
    theLanguageLibrary.Unload();
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), english);
}

TEST_F(LanguageLibraryTest, MenuOneTwentyEightHoldsEveryCommandOfTheMenus) {
    const int commands[] = {ID_GAME_NEW,
                            ID_GAME_OPEN,
                            ID_GAME_SAVE,
                            ID_GAME_SAVE_AS,
                            ID_GAME_EDIT_INFO,
                            ID_APP_EXIT,
                            ID_ENGINE_MANAGE,
                            ID_ENGINE_TIME_ALLOTMENT,
                            ID_LEAGUE_NEW,
                            ID_LEAGUE_PAUSE,
                            ID_LEAGUE_CONTINUE,
                            ID_LEAGUE_RESULT,
                            ID_ENGINE_COMPUTER_RED,
                            ID_ENGINE_COMPUTER_BLACK,
                            ID_ENGINE_MOVE_NOW,
                            ID_ENGINE_ANALYSIS,
                            ID_ENGINE_PONDER,
                            ID_TOOLS_OPTIONS,
                            ID_HELP_DONATE,
                            ID_APP_ABOUT,
                            ID_MOVE_UNDO,
                            ID_MOVE_DRAW_OFFER,
                            ID_MOVE_RESIGN,
                            ID_MOVE_FIRST,
                            ID_MOVE_PREV,
                            ID_MOVE_NEXT,
                            ID_MOVE_LAST,
                            ID_BACKGROUND_NONE,
                            ID_BACKGROUND_SPLENDOUR,
                            ID_BACKGROUND_GREAT_WALL,
                            ID_BACKGROUND_SCHOLAR,
                            ID_BACKGROUND_RIVERSIDE,
                            ID_BACKGROUND_RANDOM,
                            ID_BACKGROUND_CUSTOM,
                            ID_BOARD_WOOD,
                            ID_BOARD_STONE,
                            ID_BOARD_CRYSTAL,
                            ID_BOARD_CUSTOM,
                            ID_NOTATION_ICCS,
                            ID_NOTATION_CHINESE,
                            ID_PIECES_WOOD,
                            ID_PIECES_STONE,
                            ID_PIECES_CRYSTAL,
                            ID_PIECES_CUSTOM,
                            ID_PIECES_2D_GRAPHICS,
                            ID_PIECES_2D_ANIMATION,
                            ID_FLIP_LEFT_RIGHT,
                            ID_FLIP_TOP_BOTTOM,
                            ID_ROTATE_90,
                            ID_ROTATE_180,
                            ID_ROTATE_270,
                            ID_MOVE_AUTO_PLAY,
                            ID_POSITION_COPY,
                            ID_POSITION_PASTE,
                            ID_POSITION_COPY_PICTURE,
                            ID_POSITION_EDIT,
                            ID_HELP_WEB_SITE,
                            ID_FILE_PRINT,
                            ID_FILE_PRINT_PREVIEW,
                            ID_LANGUAGE_SIMPLIFIED_CHINESE,
                            ID_LANGUAGE_TRADITIONAL_CHINESE,
                            ID_LANGUAGE_JAPANESE,
                            ID_LANGUAGE_ENGLISH,
                            ID_VIEW_FULL_SCREEN,
                            ID_VIEW_ALWAYS_ON_TOP,
                            ID_VIEW_CUSTOMIZE,
                            205,
                            206,
                            207,
                            208,
                            209,
                            210,
                            215,
                            216,
                            217,
                            218};
    for (int index = 0; index < CLanguageLibrary::LANGUAGE_COUNT; ++index) {
        int asked = index;
        ASSERT_TRUE(theLanguageLibrary.Load(asked));
        const std::vector<int> menu = theLanguageLibrary.Menus().Commands(IDR_MAINFRAME);
        for (const int command : commands)
            EXPECT_NE(std::find(menu.begin(), menu.end(), command), menu.end()) << index << ": " << command;
        // The last look is only in menu 200.
        EXPECT_EQ(std::find(menu.begin(), menu.end(), ID_VIEW_APPLOOK_GLAZE), menu.end());
        const std::vector<int> looks = theLanguageLibrary.Menus().Commands(IDR_THEME_MENU);
        EXPECT_NE(std::find(looks.begin(), looks.end(), ID_VIEW_APPLOOK_GLAZE), looks.end());
    }
}
