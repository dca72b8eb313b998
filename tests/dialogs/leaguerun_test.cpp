// A league of three engines set up in the new-game dialog and played to its end by the real engine, in
// each mode, with the result window and the statistics following it.
#include "base/resourceids.h"
#include "controls/dialogtemplate.h"
#include "controls/sortlistctrl.h"
#include "dialogs/dialogtext.h"
#include "dialogs/layoutsource.h"
#include "dialogs/pagetypeleague.h"
#include "engines/aiplayer.h"
#include "engines/engine.h"
#include "engines/league.h"
#include "engines/leaguestatistics.h"
#include "eventwait.h"
#include "programfixture.h"
#include "records/gameresult.h"

#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <array>
#include <map>

namespace {

constexpr int COL_RESULT = 3;

using testsupport::WaitFor;

class LeagueRunTest : public SourceLayoutFixture {};

TEST_F(LeagueRunTest, ThreeEnginesPlayTheirLeagueToTheEndInEachMode) {
    if (!HasOrlo()) {
        GTEST_SKIP() << "the engine is not built";
    }
    ASSERT_TRUE(Start({"Default", "Alpha", "Beta", "Gamma"}));
    // Short games: a second a move, and a draw once a move pair has passed without a capture.
    theSettings.timeControl[GAME_TYPE_LEAGUE] = DEFAULT_TIME_CONTROL;
    theSettings.general.naturalLimit = 1;
    const struct {
        int nModeText;
        int nGames;
    } cases[] = {{IDS_LEAGUE_MODE_CHALLENGE, 4}, {IDS_LEAGUE_MODE_LOOP, 6}};
    for (const auto& c : cases) {
        m_ui.onNewGame = [&c](CNewGameTypeDlg& dialog) {
            CPageTypeLeague& page = *dialog.GetLeaguePage();
            page.OnJoinAll();
            page.GetList()->SetSelectedRow(0);
            page.OnQuitMatch();  // the default engine watches
            page.GetList()->SetSelectedRow(1);
            page.OnSetChallenger();
            auto* pModes = page.Control<QComboBox>(1078);
            pModes->setCurrentIndex(pModes->findText(DialogText(c.nModeText)));
            QTest::mouseClick(CDialogTemplate::Control<QPushButton>(&dialog, 1), Qt::LeftButton);
        };
        theApp.NewGameFlow(GAME_TYPE_LEAGUE);
        CLeague& league = *theApp.m_pLeague;
        ASSERT_EQ(league.GetGameCount(), c.nGames) << c.nModeText;
        ASSERT_TRUE(WaitFor([&] { return league.IsOver(); }, 120000)) << "game " << league.GetCurrentIndex();

        CLeagueResultDlg& results = *m_ui.results;
        EXPECT_EQ(results.GetList()->GetItemCount(), c.nGames);
        EXPECT_EQ(results.GetProgressText(), QStringLiteral("Game Over. %1 processed.").arg(c.nGames));
        for (int nRow = 0; nRow < c.nGames; ++nRow) {
            EXPECT_EQ(results.GetList()->GetItemText(nRow, COL_RESULT),
                      results.RowGame(nRow)->GetGameResult().GetText());
            EXPECT_NE(results.RowGame(nRow)->GetGameResult().GetResult(), 0) << "row " << nRow;
        }
        // A double click on a row shows that row's game in the game information window.
        CSortListCtrl* pList = results.GetList();
        results.show();
        const QRect row = pList->visualItemRect(pList->topLevelItem(2));
        QTest::mouseClick(pList->viewport(), Qt::LeftButton, {}, row.center());
        QTest::mouseDClick(pList->viewport(), Qt::LeftButton, {}, row.center());
        EXPECT_EQ(m_ui.pShownGame, results.RowGame(2));

        // The statistics count, for each engine, what the result window shows of its games.
        CLeagueStatistics statistics;
        statistics.AddGames(&league);
        // The engines are copies of one program under other names: each is known by its program file.
        const auto programOf = [](const CGame* pGame, bool bRed) {
            const auto* pPlayer = dynamic_cast<const CAIPlayer*>(pGame->GetPlayer(bRed));
            return pPlayer && pPlayer->GetEngine() ? pPlayer->GetEngine()->GetParam().m_strPath : QString();
        };
        std::map<QString, std::array<int, 3>> counted;  // wins, draws, losses
        for (int nRow = 0; nRow < c.nGames; ++nRow) {
            const QString strRed = programOf(results.RowGame(nRow), true);
            const QString strBlack = programOf(results.RowGame(nRow), false);
            switch (results.RowGame(nRow)->GetGameResult().GetResult()) {
                case RESULT_RED_WINS:
                    ++counted[strRed][0];
                    ++counted[strBlack][2];
                    break;
                case RESULT_BLACK_WINS:
                    ++counted[strBlack][0];
                    ++counted[strRed][2];
                    break;
                default:
                    ++counted[strRed][1];
                    ++counted[strBlack][1];
                    break;
            }
        }
        ASSERT_EQ(statistics.GetCount(), static_cast<int>(counted.size()));
        for (int nRow = 0; nRow < statistics.GetCount(); ++nRow) {
            const QString strName = statistics.GetRow(nRow).engine.m_strPath;
            const std::array<int, 3> shown{statistics.GetWins(nRow), statistics.GetDraws(nRow),
                                           statistics.GetLosses(nRow)};
            EXPECT_EQ(shown, counted[strName]) << strName.toStdString();
            EXPECT_EQ(statistics.GetScore(nRow), 2 * shown[0] + shown[1]);
        }
        EXPECT_TRUE(statistics.GetReport().startsWith("Statistics:\n"));
        EXPECT_GE(m_ui.nLeagueResultShown, 1);
    }
}

}  // namespace
