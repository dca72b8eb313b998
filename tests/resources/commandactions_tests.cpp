#include "base/languagelibrary.h"
#include "base/picturelibrary.h"
#include "base/resourceids.h"
#include "controls/commandactions.h"
#include "testapp.h"

#include <QAction>
#include <QActionGroup>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QToolBar>

#include <gtest/gtest.h>

namespace {

class CommandActionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestApp();
        int english = 3;
        ASSERT_TRUE(theLanguageLibrary.Load(english));
        thePictureLibrary.Load();
        windowOwner = std::make_unique<QMainWindow>();
        commands = std::make_unique<CCommandActions>(&window());
        commands->BuildMenuBar(window().menuBar());
        commands->ApplyAccelerators();
    }
    void TearDown() override {
        commands.reset();
        windowOwner.reset();
        theLanguageLibrary.Unload();
    }

    QMainWindow& window() { return *windowOwner; }
    std::unique_ptr<QMainWindow> windowOwner;
    std::unique_ptr<CCommandActions> commands;
};

}  // namespace

TEST_F(CommandActionsTest, EveryMenuCommandIsOneActionFoundByItsNumber) {
    ASSERT_EQ(window().menuBar()->actions().size(), 7);
    EXPECT_EQ(window().menuBar()->actions()[0]->text(), QString("&Game"));
    QAction* newGame = commands->Find(ID_GAME_NEW);
    ASSERT_NE(newGame, nullptr);
    EXPECT_EQ(newGame->text(), QString("&New...\tCtrl+N"));  // the key hint of its accelerator
    QSignalSpy chosen(commands.get(), &CCommandActions::CommandTriggered);
    newGame->trigger();
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen[0][0].toInt(), ID_GAME_NEW);
    // A toolbar shows the very same action.
    QToolBar bar;
    commands->BuildToolBar(&bar, IDR_MAINFRAME_256);
    ASSERT_EQ(bar.actions().size(), 3);
    EXPECT_EQ(bar.actions()[0], newGame);
    EXPECT_EQ(newGame->toolTip(), QString("New"));
}

TEST_F(CommandActionsTest, ChoicesOfOneKindExcludeEachOtherAndUnbuiltItemsStayGrey) {
    QAction* wood = commands->Find(ID_BOARD_WOOD);
    QAction* stone = commands->Find(ID_BOARD_STONE);
    ASSERT_TRUE(wood && stone);
    ASSERT_NE(wood->actionGroup(), nullptr);
    EXPECT_EQ(wood->actionGroup(), stone->actionGroup());
    // The notation is a choice of its own, apart from the board pictures.
    EXPECT_NE(commands->Find(ID_NOTATION_ICCS)->actionGroup(), wood->actionGroup());
    wood->setChecked(true);
    stone->setChecked(true);
    EXPECT_FALSE(wood->isChecked());
    for (const int grey : {ID_PIECES_CUSTOM, ID_PIECES_2D_GRAPHICS, ID_PIECES_2D_ANIMATION})
        EXPECT_FALSE(commands->Find(grey)->isEnabled()) << grey;
    EXPECT_TRUE(commands->Find(ID_VIEW_FULL_SCREEN)->isCheckable());
}

TEST_F(CommandActionsTest, AcceleratorsWorkWithTheMenuBarHidden) {
    QAction* fullScreen = commands->Find(ID_VIEW_FULL_SCREEN);
    EXPECT_EQ(fullScreen->shortcut(), QKeySequence(Qt::Key_F11));
    EXPECT_TRUE(window().actions().contains(fullScreen));
    EXPECT_EQ(commands->Find(ID_FILE_NEW)->shortcut(), QKeySequence(QKeySequence::New));
}

TEST_F(CommandActionsTest, ALanguageSwitchRenamesTheSameActions) {
    QAction* undo = commands->Find(ID_MOVE_UNDO);
    undo->setEnabled(false);
    int chinese = 0;
    ASSERT_TRUE(theLanguageLibrary.Load(chinese));
    commands->BuildMenuBar(window().menuBar());
    EXPECT_EQ(commands->Find(ID_MOVE_UNDO), undo);
    EXPECT_EQ(undo->text(), QString::fromUtf8("悔棋(&U)"));
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_EQ(window().menuBar()->actions().size(), 7);
}

TEST_F(CommandActionsTest, UpdateHandlersRunWhenAMenuOpens) {
    bool inLeague = false;
    commands->OnUpdate(ID_LEAGUE_PAUSE, [&](QAction* action) { action->setEnabled(inLeague); });
    commands->UpdateAll();
    EXPECT_FALSE(commands->Find(ID_LEAGUE_PAUSE)->isEnabled());
    inLeague = true;
    QMenu* engine = window().menuBar()->actions()[3]->menu();
    ASSERT_NE(engine, nullptr);
    emit engine->aboutToShow();
    EXPECT_TRUE(commands->Find(ID_LEAGUE_PAUSE)->isEnabled());
}

TEST_F(CommandActionsTest, PopupMenusComeBySubMenu) {
    auto engineList = commands->BuildPopup(IDR_ENGINE_POPUPS, 0);
    auto league = commands->BuildPopup(IDR_ENGINE_POPUPS, 1);
    ASSERT_TRUE(engineList && league);
    EXPECT_EQ(engineList->actions().front(), commands->Find(ID_ENGINELIST_ADD));
    EXPECT_EQ(league->actions().front(), commands->Find(ID_LEAGUE_SET_CHALLENGER));
    EXPECT_EQ(commands->BuildPopup(IDR_ENGINE_POPUPS, 2), nullptr);
    EXPECT_EQ(commands->BuildPopup(9999, 0), nullptr);
}
