// The game information, league information and league result windows over a real league of the program.
#include "engines/league.h"
#include "base/resourceids.h"
#include "controls/sortlistctrl.h"
#include "dialogs/gameinfodlg.h"
#include "dialogs/gameleagueinfodlg.h"
#include "dialogs/leagueresultdlg.h"
#include "programfixture.h"

#include <QDate>
#include <QDateEdit>
#include <QHeaderView>
#include <QListWidget>
#include <QTest>

namespace {

constexpr int COL_NUMBER = 0;
constexpr int COL_RESULT = 3;
constexpr int RESULT_RED_WINS = 1;

class LeagueWindowsTest : public ProgramFixture {
protected:
    // A league of the three engines that follow the default, in the mode, scheduled.
    CLeague& SetUpLeague(int nMode, int nLoops = 1) {
        EXPECT_TRUE(Start({"Default", "Alpha", "Beta", "Gamma"}));
        for (CEngine& engine : theEngineManager.GetEngineList()) {
            engine.GetParam().m_bInMatch = engine.GetParam().m_strName != "Default";
        }
        theSettings.leagueMode = nMode;
        theSettings.leagueLoops = nLoops;
        theEngineManager.SetChallengerIndex(1);  // Alpha, as the league page names it: an index of the whole list
        CLeague& league = *theApp.m_pLeague;
        EXPECT_TRUE(league.Setup(theEngineManager));
        league.Schedule();
        return league;
    }
    template <class Dialog>
    std::unique_ptr<Dialog> Open() {
        auto dialog = std::make_unique<Dialog>();
        EXPECT_TRUE(dialog->CreateOn(LoadLayoutFile(dialog->GetTemplateId())));
        dialog->show();
        return dialog;
    }
};

TEST_F(LeagueWindowsTest, MoveListNumbersBothPliesOfAMoveBetweenItsMarkers) {
    EXPECT_EQ(CGameInfoDlg::MoveLines({}, false), (QStringList{"--- Move Start ---", "--- In Process... ---"}));
    EXPECT_EQ(CGameInfoDlg::MoveLines({"h2e2", "h9g7", "h0g2"}, true),
              (QStringList{"--- Move Start ---", "  1 h2e2", "  1 h9g7", "  2 h0g2", "--- Move End ---"}));
}

TEST_F(LeagueWindowsTest, GameInformationShowsTheGameAndSelectsTheLastLine) {
    CGame game;
    game.SetEvent("Spring Cup");
    game.AddMoveText("h2e2");
    auto dialog = Open<CGameInfoDlg>();
    dialog->SetGame(&game);
    dialog->ShowGameInfo();
    EXPECT_EQ(GetControlText(dialog.get(), 1085), "Spring Cup");
    auto* pMoves = dialog->Control<QListWidget>(1232);
    ASSERT_EQ(pMoves->count(), 3);
    EXPECT_EQ(pMoves->currentRow(), 2);
    EXPECT_EQ(pMoves->item(2)->text(), "--- In Process... ---");
}

TEST_F(LeagueWindowsTest, LeagueInformationListsTheEnginesInLeagueOrder) {
    SetUpLeague(LEAGUE_MODE_LOOP, 3);
    auto dialog = Open<CGameLeagueInfoDlg>();
    CSortListCtrl* pList = dialog->GetList();
    ASSERT_EQ(pList->GetItemCount(), 3);
    EXPECT_EQ(pList->GetRowTexts(0), (QStringList{"1", "Alpha"}));
    EXPECT_EQ(pList->GetRowTexts(2), (QStringList{"3", "Gamma"}));
    EXPECT_EQ(GetControlText(dialog.get(), 1229), "Loop");
    EXPECT_EQ(GetControlText(dialog.get(), 1284), "3");
    // No league names a date: the picker shows the day, not its own first date.
    EXPECT_EQ(dialog->findChild<QDateEdit*>()->date(), QDate::currentDate());
}

TEST_F(LeagueWindowsTest, LeagueInformationShowsTheLeagueOfTheMomentEachTimeItIsShown) {
    SetUpLeague(LEAGUE_MODE_LOOP);
    auto dialog = Open<CGameLeagueInfoDlg>();
    dialog->hide();
    theSettings.leagueMode = LEAGUE_MODE_CHALLENGE;
    theApp.m_pLeague->Setup(theEngineManager);
    theApp.m_pLeague->Schedule();
    dialog->show();
    EXPECT_EQ(GetControlText(dialog.get(), 1229), "Challenge");
}

TEST_F(LeagueWindowsTest, ResultWindowMarksTheCurrentGameAndCountsProgress) {
    CLeague& league = SetUpLeague(LEAGUE_MODE_CHALLENGE);
    auto dialog = Open<CLeagueResultDlg>();
    dialog->SetLeague(&league);
    dialog->ReloadGames();
    const int nGames = league.GetGameCount();
    ASSERT_EQ(nGames, 4) << "the challenger meets two engines, twice each";
    EXPECT_EQ(dialog->MarkedRow(), -1);
    EXPECT_EQ(dialog->GetProgressText(), QStringLiteral("Processing 0/%1 ...").arg(nGames));

    league.NextGame();
    dialog->UpdateProgress();
    EXPECT_EQ(dialog->GetList()->GetItemText(dialog->MarkedRow(), COL_NUMBER), "1");
    CGameResult result;
    result.SetResult(RESULT_RED_WINS);
    league.GetCurrentGame()->SetGameResult(result);
    dialog->UpdateCurrentGameResult();
    EXPECT_EQ(dialog->GetList()->GetItemText(0, COL_RESULT), result.GetText());

    league.NextGame();
    dialog->UpdateProgress();
    EXPECT_EQ(dialog->GetList()->GetItemText(dialog->MarkedRow(), COL_NUMBER), "2");
    league.Finish();
    dialog->UpdateProgress();
    EXPECT_EQ(dialog->GetProgressText(), QStringLiteral("Game Over. %1 processed.").arg(nGames));
}

// Sorted by a heading, every row keeps its game, its mark and the result that arrives for it.
TEST_F(LeagueWindowsTest, SortedResultRowsKeepTheirGamesMarkAndResult) {
    CLeague& league = SetUpLeague(LEAGUE_MODE_CHALLENGE);
    auto dialog = Open<CLeagueResultDlg>();
    dialog->SetLeague(&league);
    dialog->ReloadGames();
    league.NextGame();
    dialog->UpdateProgress();
    CSortListCtrl* pList = dialog->GetList();
    // Twice on the number's heading: the games in falling order.
    for (int nClick = 0; nClick < 2; ++nClick) {
        QTest::mouseClick(pList->header()->viewport(), Qt::LeftButton, {},
                          QPoint(pList->header()->sectionViewportPosition(COL_NUMBER) + 5, 5));
    }
    ASSERT_EQ(pList->GetItemText(0, COL_NUMBER), QString::number(league.GetGameCount()));
    for (int nRow = 0; nRow < pList->GetItemCount(); ++nRow) {
        const int nGame = pList->GetItemText(nRow, COL_NUMBER).toInt() - 1;
        EXPECT_EQ(dialog->RowGame(nRow), league.GetGame(nGame)) << "row " << nRow;
    }
    EXPECT_EQ(pList->GetItemText(dialog->MarkedRow(), COL_NUMBER), "1");
    CGameResult result;
    result.SetResult(RESULT_RED_WINS);
    league.GetCurrentGame()->SetGameResult(result);
    dialog->UpdateCurrentGameResult();
    for (int nRow = 0; nRow < pList->GetItemCount(); ++nRow) {
        const bool bFirstGame = pList->GetItemText(nRow, COL_NUMBER) == "1";
        EXPECT_EQ(pList->GetItemText(nRow, COL_RESULT) == result.GetText(), bFirstGame) << "row " << nRow;
    }
}

TEST_F(LeagueWindowsTest, ReplacedLeagueLeavesNoWindowOnItsGames) {
    CLeague& league = SetUpLeague(LEAGUE_MODE_LOOP);
    auto results = Open<CLeagueResultDlg>();
    auto info = Open<CGameInfoDlg>();
    results->SetLeague(&league);
    results->ReloadGames();
    info->SetGame(results->RowGame(1));
    ASSERT_NE(info->GetGame(), nullptr);
    league.Schedule();  // a new league: the old games are gone
    results->SetLeague(&league);
    EXPECT_EQ(info->GetGame(), nullptr);
    EXPECT_EQ(results->GetList()->GetItemCount(), 0);
    results->ReloadGames();
    EXPECT_EQ(results->GetList()->GetItemCount(), league.GetGameCount());
}

}  // namespace
