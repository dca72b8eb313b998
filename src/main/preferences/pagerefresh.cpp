#include "preferences/pagerefresh.h"

#include "engines/aiplayer.h"
#include "engines/engine.h"
#include "game/moravelapp.h"

void RefreshView(ViewRefresh what) {
    // Before the program has its windows (and in a sheet run on its own) there is nothing to bring up to date.
    CMoravelUi* pUi = theApp.GetUi();
    switch (what) {
        case ViewRefresh::BoardView:
            if (pUi) {
                pUi->RedrawBoard();
            }
            break;
        case ViewRefresh::TrendCurve:
            if (pUi) {
                pUi->RedrawTrendCurve();
            }
            break;
        case ViewRefresh::PlayerPane:
            if (pUi) {
                pUi->RefreshPlayerPane();
            }
            break;
        case ViewRefresh::HumanPlayer:
            if (pUi) {
                theApp.ApplyGeneralSettings();
            }
            break;
        case ViewRefresh::EngineOptions:
            // A closed engine is not started for this: it gets its options when it next starts.
            if (theApp.m_pAIPlayer && theApp.m_pAIPlayer->GetEngine() && theApp.m_pAIPlayer->GetEngine()->IsOpen()) {
                theApp.m_pAIPlayer->GetEngine()->SetOptions();
            }
            break;
    }
}
