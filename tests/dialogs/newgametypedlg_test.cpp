// The new-game dialog and its three pages on their real layouts, with the program's real engine list.
#include "dialogs/newgametypedlg.h"
#include "controls/dialogtemplate.h"

#include "base/languagelibrary.h"
#include "base/resourceids.h"
#include "controls/sortlistctrl.h"
#include "dialogs/enginemanagedlg.h"
#include "dialogs/layoutsource.h"
#include "dialogs/pagetypeleague.h"
#include "dialogs/pagetypesingle.h"
#include "dialogs/timemanager.h"
#include "programfixture.h"

#include <QComboBox>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

namespace {

constexpr int COL_NAME = 1;
constexpr int COL_IN_MATCH = 2;

class NewGameTypeDlgTest : public SourceLayoutFixture {
protected:
    std::unique_ptr<CNewGameTypeDlg> Open(int nType) {
        auto dialog = std::make_unique<CNewGameTypeDlg>(nType, nullptr);
        EXPECT_TRUE(dialog->CreateOn(LoadLayoutFile(IDD_NEW_GAME)));
        dialog->show();
        return dialog;
    }
    static void PressOk(CNewGameTypeDlg& dialog) {
        QTest::mouseClick(CDialogTemplate::Control<QPushButton>(&dialog, 1), Qt::LeftButton);
    }
    static void ChooseMode(CPageTypeLeague& page, int nStringId) {
        auto* pModes = page.Control<QComboBox>(1078);
        pModes->setCurrentIndex(pModes->findText(theLanguageLibrary.LoadString(nStringId)));
    }
    static QStringList InMatch(CPageTypeLeague& page) {
        QStringList flags;
        for (int nRow = 0; nRow < page.GetList()->GetItemCount(); ++nRow) {
            flags << page.GetList()->GetItemText(nRow, COL_IN_MATCH);
        }
        return flags;
    }
};

TEST_F(NewGameTypeDlgTest, SingleGameProposesTheOtherSideEachTime) {
    ASSERT_TRUE(Start({"A"}));
    for (int nExpected : {1, 0, 1}) {
        auto dialog = Open(GAME_TYPE_SINGLE);
        PressOk(*dialog);
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
        EXPECT_EQ(dialog->GetPageType(), GAME_TYPE_SINGLE);
        EXPECT_EQ(dialog->GetHumanSide(), nExpected);
        EXPECT_EQ(theSettings.humanSide[GAME_TYPE_SINGLE], nExpected);
    }
}

TEST_F(NewGameTypeDlgTest, TypeRadiosShowTheirPageAndOkReportsIt) {
    ASSERT_TRUE(Start({"A"}));
    auto dialog = Open(GAME_TYPE_LEAGUE);
    EXPECT_TRUE(dialog->GetLeaguePage()->isVisible());
    EXPECT_FALSE(dialog->GetSinglePage()->isVisible());
    QTest::mouseClick(CDialogTemplate::Control<QRadioButton>(dialog.get(), 1124), Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_TRUE(CDialogTemplate::Control<QWidget>(dialog.get(), 1126)->isVisible()) << "the network page shows";
    PressOk(*dialog);
    EXPECT_EQ(dialog->GetPageType(), GAME_TYPE_LAN);
}

TEST_F(NewGameTypeDlgTest, SinglePageTimeButtonEditsSingleGamesWhateverIsPlayed) {
    ASSERT_TRUE(Start({"A"}));
    theSettings.gameType = GAME_TYPE_LEAGUE;
    m_ui.onDialog = [](CLayoutDialog& dialog) {
        ASSERT_EQ(dialog.GetTemplateId(), IDD_TIME_MANAGER);
        auto* pSeconds = dialog.Control<QSpinBox>(1077);
        pSeconds->setValue(30);
        QTest::mouseClick(dialog.Control(1), Qt::LeftButton);
    };
    auto dialog = Open(GAME_TYPE_SINGLE);
    QTest::mouseClick(dialog->GetSinglePage()->Control(1021), Qt::LeftButton);
    EXPECT_EQ(theSettings.timeControl[GAME_TYPE_SINGLE][TC_SECONDS_PER_STEP], 30);
    EXPECT_EQ(theSettings.timeControl[GAME_TYPE_LEAGUE], DEFAULT_TIME_CONTROL);
}

TEST_F(NewGameTypeDlgTest, LeaguePageRefusesTooFewEnginesAndAMissingChallenger) {
    ASSERT_TRUE(Start({"A", "B", "C"}));
    auto dialog = Open(GAME_TYPE_LEAGUE);
    CPageTypeLeague& page = *dialog->GetLeaguePage();
    EXPECT_EQ(page.GetChallenger(), 0) << "a fresh page proposes the first engine";
    PressOk(*dialog);
    EXPECT_TRUE(m_ui.HasMessage(theLanguageLibrary.LoadOwnString(IDS_LEAGUE_TOO_FEW_ENGINES)));
    EXPECT_TRUE(dialog->isVisible());

    page.GetList()->SetSelectedRow(2);
    page.OnSetChallenger();
    EXPECT_EQ(page.GetChallenger(), 2);
    EXPECT_EQ(InMatch(page), (QStringList{"No", "No", "Yes"})) << "the challenger joins the match";
    page.GetList()->SetSelectedRow(1);
    page.OnJoinMatch();
    page.GetList()->SetSelectedRow(2);
    page.OnQuitMatch();
    EXPECT_EQ(page.GetChallenger(), -1);
    page.OnJoinAll();
    ChooseMode(page, IDS_LEAGUE_MODE_CHALLENGE);
    m_ui.messages.clear();
    PressOk(*dialog);
    EXPECT_TRUE(m_ui.HasMessage(theLanguageLibrary.LoadOwnString(IDS_LEAGUE_CHOOSE_CHALLENGER)));
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(NewGameTypeDlgTest, ConfirmedLeagueStoresItsModeLoopsAndEngines) {
    ASSERT_TRUE(Start({"A", "B", "C"}));
    const struct {
        int nMode;
        int nModeText;
        int nLoops;
    } cases[] = {{0, IDS_LEAGUE_MODE_CHALLENGE, 2}, {1, IDS_LEAGUE_MODE_LOOP, 3}};
    for (const auto& c : cases) {
        auto dialog = Open(GAME_TYPE_LEAGUE);
        CPageTypeLeague& page = *dialog->GetLeaguePage();
        page.OnJoinAll();
        page.GetList()->SetSelectedRow(1);
        page.OnSetChallenger();
        ChooseMode(page, c.nModeText);
        page.Control<QSpinBox>(1095)->setValue(c.nLoops);
        PressOk(*dialog);
        ASSERT_EQ(dialog->result(), QDialog::Accepted) << c.nMode;
        EXPECT_EQ(theSettings.leagueMode, c.nMode);
        EXPECT_EQ(theSettings.leagueLoops, c.nLoops);
        EXPECT_EQ(theSettings.leagueEngine, 1);
        EXPECT_EQ(theEngineManager.GetChallengerIndex(), 1);
        for (CEngine& engine : theEngineManager.GetEngineList()) {
            EXPECT_TRUE(engine.GetParam().m_bInMatch) << engine.GetParam().m_strName.toStdString();
        }
    }
}

// Sorted by a heading, the challenger mark stays on its engine, and the engine manager is told that engine.
TEST_F(NewGameTypeDlgTest, SortedLeagueListKeepsTheChallengerOnItsEngine) {
    ASSERT_TRUE(Start({"Cobra", "Adder", "Boa"}));
    auto dialog = Open(GAME_TYPE_LEAGUE);
    CPageTypeLeague& page = *dialog->GetLeaguePage();
    page.OnJoinAll();
    page.GetList()->SetSelectedRow(2);
    page.OnSetChallenger();  // Boa
    CSortListCtrl* pList = page.GetList();
    QTest::mouseClick(pList->header()->viewport(), Qt::LeftButton, {},
                      QPoint(pList->header()->sectionViewportPosition(COL_NAME) + 5, 5));
    ASSERT_EQ(pList->GetItemText(0, COL_NAME), "Adder");
    EXPECT_EQ(page.GetChallenger(), 2) << "the challenger is Boa's place in the engine list";
    for (int nRow = 0; nRow < pList->GetItemCount(); ++nRow) {
        const bool bMarked = pList->topLevelItem(nRow)->font(0).bold();
        EXPECT_EQ(bMarked, pList->GetItemText(nRow, COL_NAME) == "Boa") << "row " << nRow;
    }
    ChooseMode(page, IDS_LEAGUE_MODE_CHALLENGE);
    PressOk(*dialog);
    ASSERT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(theEngineManager.GetChallengerIndex(), 2);
    EXPECT_EQ(theEngineManager.GetEngine(2)->GetParam().m_strName, "Boa");
}

// The engine that engine management adds in place of the challenger is not taken for it.
TEST_F(NewGameTypeDlgTest, AChallengerDeletedInEngineManagementGivesWayToTheFirstRow) {
    if (!HasOrlo()) {
        GTEST_SKIP() << "the engine is not built";
    }
    ASSERT_TRUE(Start({"A", "B", "C"}));
    auto dialog = Open(GAME_TYPE_LEAGUE);
    CPageTypeLeague& page = *dialog->GetLeaguePage();
    page.GetList()->SetSelectedRow(2);
    page.OnSetChallenger();  // C
    m_ui.onDialog = [this](CLayoutDialog& manage) {
        ASSERT_EQ(manage.GetTemplateId(), IDD_ENGINE_MANAGE);
        auto& engines = static_cast<CEngineManageDlg&>(manage);
        engines.GetList()->SetSelectedRow(2);
        engines.OnDelete();
        ASSERT_TRUE(engines.AddEngine(CopyOrlo("D")));
        QTest::mouseClick(manage.Control(1), Qt::LeftButton);
    };
    QTest::mouseClick(page.Control<QPushButton>(1089), Qt::LeftButton);
    ASSERT_EQ(page.GetList()->GetItemCount(), 3);
    EXPECT_EQ(page.GetChallenger(), 0);
    for (int nRow = 0; nRow < page.GetList()->GetItemCount(); ++nRow) {
        EXPECT_EQ(page.GetList()->topLevelItem(nRow)->font(0).bold(), nRow == 0) << "row " << nRow;
    }

    // A challenger that engine management keeps stays, wherever its row goes.
    page.GetList()->SetSelectedRow(1);
    page.OnSetChallenger();  // B
    m_ui.onDialog = [](CLayoutDialog& manage) {
        auto& engines = static_cast<CEngineManageDlg&>(manage);
        engines.GetList()->SetSelectedRow(1);
        engines.OnMoveDown();
        QTest::mouseClick(manage.Control(1), Qt::LeftButton);
    };
    QTest::mouseClick(page.Control<QPushButton>(1089), Qt::LeftButton);
    EXPECT_EQ(page.GetChallenger(), 2);
    EXPECT_EQ(page.GetList()->GetItemText(2, COL_NAME), "B");
}

TEST_F(NewGameTypeDlgTest, LeagueMenuGraysWhatDoesNotApply) {
    ASSERT_TRUE(Start({"A", "B"}));
    auto dialog = Open(GAME_TYPE_LEAGUE);
    CPageTypeLeague& page = *dialog->GetLeaguePage();
    const auto enabled = [](QMenu& menu) {
        QList<bool> states;
        for (QAction* pAction : menu.actions()) {
            if (!pAction->isSeparator()) {
                states << pAction->isEnabled();
            }
        }
        return states;
    };
    auto below = page.MakePopupMenu(-1);
    EXPECT_EQ(enabled(*below), (QList<bool>{false, false, false}));
    ChooseMode(page, IDS_LEAGUE_MODE_CHALLENGE);
    page.GetList()->SetSelectedRow(1);
    auto onRow = page.MakePopupMenu(1);
    EXPECT_EQ(enabled(*onRow), (QList<bool>{true, true, false})) << "B is not in the match yet";
    ChooseMode(page, IDS_LEAGUE_MODE_LOOP);
    auto loop = page.MakePopupMenu(1);
    EXPECT_FALSE(loop->actions().first()->isEnabled()) << "no challenger in loop mode";
}

}  // namespace
