// Every dialog in each of the four languages, built from the language libraries as the program builds
// them: no text may be cut off. With MORAVEL_SCREENSHOTS set to a folder, each dialog is also saved there
// as a picture, named by language and layout number.
#include "base/languagelibrary.h"
#include "base/menudata.h"
#include "base/resourceids.h"
#include "dialogs/aboutdlg.h"
#include "dialogs/dataexchange.h"
#include "dialogs/debugdlg.h"
#include "dialogs/donatedlg.h"
#include "dialogs/enginedetail.h"
#include "dialogs/enginemanagedlg.h"
#include "dialogs/gameinfodlg.h"
#include "dialogs/gameleagueinfodlg.h"
#include "dialogs/layoutsource.h"
#include "dialogs/leagueresultdlg.h"
#include "dialogs/leveldialog.h"
#include "dialogs/newgametypedlg.h"
#include "dialogs/pagetypeleague.h"
#include "dialogs/timemanager.h"
#include "dialogs/waitingdlg.h"

#include "languagelayouts.h"
#include "layoutfile.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QMenu>

#include <functional>

namespace {

struct DialogCase {
    int nTemplateId;
    std::function<std::unique_ptr<QDialog>()> make;
};

template <class Dialog>
DialogCase Case() {
    return {Dialog().GetTemplateId(), [] {
                auto dialog = std::make_unique<Dialog>();
                dialog->CreateOn(LoadLayoutFrom(theLanguageLibrary.TemplatePath(dialog->GetTemplateId())));
                return std::unique_ptr<QDialog>(std::move(dialog));
            }};
}

class LanguagesTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        ASSERT_TRUE(LoadLanguageLibraries(GetParam()));
        SetLayoutSource([](int nId, LayoutOrigin origin) {
            return LoadLayoutFrom(origin == LayoutOrigin::Program ? theLanguageLibrary.OwnTemplatePath(nId)
                                                                  : theLanguageLibrary.TemplatePath(nId));
        });
    }
    void TearDown() override {
        SetLayoutSource({});
        theLanguageLibrary.Unload();
    }

    void Check(QDialog& dialog, int nTemplateId) {
        dialog.adjustSize();
        dialog.show();
        QApplication::processEvents();
        EXPECT_EQ(ClippedTexts(&dialog), QStringList{}) << "layout " << nTemplateId;
        const QByteArray folder = qgetenv("MORAVEL_SCREENSHOTS");
        if (!folder.isEmpty()) {
            QDir().mkpath(QString::fromLocal8Bit(folder));
            dialog.grab().save(QStringLiteral("%1/%2-%3.png")
                                   .arg(QString::fromLocal8Bit(folder), CLanguageLibrary::LocaleName(GetParam()))
                                   .arg(nTemplateId));
        }
    }
};

TEST_P(LanguagesTest, EveryDialogFitsItsTexts) {
    const std::vector<DialogCase> cases = {
        Case<CTimeManager>(),       Case<CLevelDialog>(),     Case<CAboutDlg>(),        Case<CDonateDlg>(),
        Case<CWaitingDlg>(),        Case<CDebugDlg>(),        Case<CEngineDetail>(),    Case<CGameInfoDlg>(),
        Case<CGameLeagueInfoDlg>(), Case<CLeagueResultDlg>(), Case<CEngineManageDlg>(),
    };
    for (const DialogCase& c : cases) {
        auto dialog = c.make();
        Check(*dialog, c.nTemplateId);
    }
}

TEST_P(LanguagesTest, NewGameDialogFitsOnEachPage) {
    for (int nType : {GAME_TYPE_SINGLE, GAME_TYPE_LAN, GAME_TYPE_LEAGUE}) {
        CNewGameTypeDlg dialog(nType, nullptr);
        ASSERT_TRUE(dialog.CreateOn(LoadLayoutFrom(theLanguageLibrary.TemplatePath(IDD_NEW_GAME))));
        Check(dialog, IDD_NEW_GAME * 10 + nType);
    }
}

TEST_P(LanguagesTest, RangeCheckSpeaksTheLanguage) {
    const char* const EXPECTED[] = {
        "请输入一个介于 1 和 10 之间的整数。",
        "請輸入一個介於 1 和 10 之間的整數。",
        "1 から 10 までの整数を入力してください。",
        "Please enter an integer between 1 and 10.",
    };
    EXPECT_EQ(CDataExchange::RangeMessage(1, 10), QString::fromUtf8(EXPECTED[GetParam()]));
}

// The two list menus come from the language's menus, with the commands they name.
TEST_P(LanguagesTest, ListMenusSpeakTheLanguage) {
    const auto expectTexts = [](QMenu* pMenu, int nSubMenu) {
        ASSERT_NE(pMenu, nullptr);
        const CMenuItem& popup = theLanguageLibrary.Menus().Menu(IDR_ENGINE_POPUPS)->at(nSubMenu);
        QStringList expected;
        QList<int> commands;
        for (const CMenuItem& item : popup.children) {
            if (item.kind == CMenuItem::Kind::Command) {
                expected << theLanguageLibrary.LoadString(item.textId);
                commands << item.commandId;
            }
        }
        QStringList shown;
        QList<int> shownCommands;
        for (QAction* pAction : pMenu->actions()) {
            if (!pAction->isSeparator()) {
                shown << pAction->text();
                shownCommands << pAction->data().toInt();
            }
        }
        EXPECT_EQ(shown, expected);
        EXPECT_EQ(shownCommands, commands);
    };
    CEngineManageDlg manage;
    ASSERT_TRUE(manage.CreateOn(LoadLayoutFrom(theLanguageLibrary.TemplatePath(IDD_ENGINE_MANAGE))));
    expectTexts(manage.MakePopupMenu(-1).get(), 0);
    CNewGameTypeDlg newGame(GAME_TYPE_LEAGUE, nullptr);
    ASSERT_TRUE(newGame.CreateOn(LoadLayoutFrom(theLanguageLibrary.TemplatePath(IDD_NEW_GAME))));
    expectTexts(newGame.GetLeaguePage()->MakePopupMenu(-1).get(), 1);
    if (GetParam() == CLanguageLibrary::LANGUAGE_ENGLISH) {
        EXPECT_EQ(manage.MakePopupMenu(-1)->actions().first()->text(), QStringLiteral("Add New..."));
    }
}

INSTANTIATE_TEST_SUITE_P(AllLanguages, LanguagesTest, ::testing::Values(0, 1, 2, 3));

}  // namespace
