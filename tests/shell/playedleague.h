// A league of the running program to show: the default engine and two more under other names, a
// loop league of them scheduled and its first three games played to a red win, a black win and a draw.
#pragma once

#include "base/settings.h"
#include "engines/engine.h"
#include "engines/enginemanager.h"
#include "engines/league.h"
#include "game/moravelapp.h"
#include "records/game.h"

#include <gtest/gtest.h>

inline CLeague& PlayedLeague() {
    std::list<CEngine>& engines = theEngineManager.GetEngineList();
    while (engines.size() < 3) {
        CEngineParam param = engines.front().GetParam();
        param.m_strName = engines.size() == 1 ? QStringLiteral("Alpha") : QStringLiteral("象棋大师");
        engines.emplace_back(param);
    }
    for (CEngine& engine : engines) {
        engine.GetParam().m_bInMatch = true;
    }
    theSettings.leagueMode = LEAGUE_MODE_LOOP;
    theSettings.leagueLoops = 1;
    CLeague& league = *theApp.m_pLeague;
    EXPECT_TRUE(league.Setup(theEngineManager));
    league.Schedule();
    for (const int nResult : {1, 3, 2}) {
        league.NextGame();
        CGameResult result;
        result.SetResult(nResult);
        league.GetCurrentGame()->SetGameResult(result);
    }
    return league;
}
