// A league of quick games between two copies of our engine, started from the window's menu and left to
// play itself to its end. Game after game, the program may hold no more descriptors and run no more
// engines than it did once the league had got going.
//   MORAVEL_SOAK_GAMES  the number of games (even: each pairing is played twice, colours swapped)

#include "soakfixture.h"

#include "base/resourceids.h"
#include "base/settings.h"
#include "base/soundevent.h"
#include "base/utils.h"
#include "controls/dialogtemplate.h"
#include "engines/enginemanager.h"
#include "engines/league.h"
#include "game/moravelapp.h"
#include "shell/mainfrm.h"

#include <QAction>
#include <QDialog>
#include <QElapsedTimer>
#include <QSpinBox>

#include <algorithm>
#include <iostream>

namespace {

constexpr int kDefaultGames = 4;
// A quick game ends in well under this; a game that does not has stuck.
constexpr int kGameLimitMs = 180000;
// The games before the figures are taken: the first game loads what is loaded once (fonts, pictures).
constexpr int kWarmUpGames = 1;
// The box of the new-game dialog's league page that holds the number of loops.
constexpr int kLoopsControl = 1095;

struct Sample {
    int nGame;
    int nDescriptors;
    int nEngines;
};

class League : public SoakTest {};

TEST_F(League, PlaysToItsEndWithoutGrowingDescriptorsOrEngines) {
    const int nGames = std::max(2, static_cast<int>(SoakSetting("MORAVEL_SOAK_GAMES", kDefaultGames)) / 2 * 2);
    WriteEngineList({QStringLiteral("Orlo Red"), QStringLiteral("Orlo Black")});
    ASSERT_TRUE(Start());
    UseQuickMoves(GAME_TYPE_LEAGUE);
    theSettings.general.naturalLimit = 10;
    theSettings.leagueMode = LEAGUE_MODE_CHALLENGE;
    theEngineManager.SetChallengerIndex(0);
    // What is loaded once is loaded before the first figures: the sounds and the audio system behind them,
    // which otherwise come with the first capture or check, in whichever game that falls.
    for (int nEvent = 0; nEvent < SOUND_EVENT_COUNT; ++nEvent) {
        theUtils.PlaySoundEvent(nEvent);
    }

    // The new-league dialog takes the number of loops as the user types it.
    std::mt19937 dice;
    CDialogAnswerer answerer(dice, true);
    answerer.SetFiller([nGames](QDialog& dialog) {
        if (auto* pLoops = qobject_cast<QSpinBox*>(CDialogTemplate::FindControl(&dialog, kLoopsControl))) {
            pLoops->setValue(nGames / 2);
        }
    });
    Frame().FindAction(ID_LEAGUE_NEW)->trigger();
    ASSERT_NE(theApp.m_pLeague, nullptr);
    ASSERT_EQ(theApp.m_pLeague->GetGameCount(), nGames);

    QElapsedTimer clock;
    clock.start();
    std::vector<Sample> samples;
    int nGame = -1;
    while (!theApp.m_pLeague->IsOver()) {
        const int nPlaying = theApp.m_pLeague->GetCurrentIndex();
        if (nPlaying != nGame) {
            nGame = nPlaying;
            samples.push_back({nGame, OpenDescriptors(), static_cast<int>(EngineProcesses().size())});
            std::cout << "game " << nGame + 1 << " of " << nGames << ": " << samples.back().nDescriptors
                      << " descriptors, " << samples.back().nEngines << " engines" << std::endl;
        }
        ASSERT_TRUE(WaitFor([&] { return theApp.m_pLeague->IsOver() || theApp.m_pLeague->GetCurrentIndex() != nGame; },
                            kGameLimitMs))
            << "game " << nGame + 1 << " has not ended";
    }
    EXPECT_EQ(theApp.m_gameState, GAME_STATE_OVER);
    EXPECT_EQ(static_cast<int>(samples.size()), nGames);

    // Once going, the league holds no more descriptors and runs no more engines than it did at its start.
    // A sample is taken as a game begins, when an engine may be between one program and the next, so
    // the start's figures are the most that the first games showed.
    const auto settled = samples.begin() + std::min<size_t>(kWarmUpGames, samples.size() - 1);
    Sample start = *settled;
    for (auto it = samples.begin(); it != settled + 1; ++it) {
        start.nDescriptors = std::max(start.nDescriptors, it->nDescriptors);
        start.nEngines = std::max(start.nEngines, it->nEngines);
    }
    for (auto it = settled; it != samples.end(); ++it) {
        EXPECT_LE(it->nDescriptors, start.nDescriptors) << "game " << it->nGame + 1;
        EXPECT_LE(it->nEngines, start.nEngines) << "game " << it->nGame + 1;
    }
    const auto [fewest, most] =
        std::minmax_element(samples.begin(), samples.end(),
                            [](const Sample& a, const Sample& b) { return a.nDescriptors < b.nDescriptors; });
    std::cout << "league: " << nGames << " games in " << clock.elapsed() / 1000.0 << " s, descriptors "
              << fewest->nDescriptors << " to " << most->nDescriptors << ", engines " << samples.front().nEngines
              << " at the first game and " << samples.back().nEngines << " at the last" << std::endl;
}

}  // namespace
