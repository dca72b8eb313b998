#include "engines/league.h"

#include "base/settings.h"
#include "base/timecontrol.h"
#include "engines/enginemanager.h"

CLeague::~CLeague() {
    CloseEngines();
}

bool CLeague::Setup(CEngineManager& manager) {
    BuildPlayers(manager);
    m_nLoops = theSettings.leagueLoops;
    m_nMode = theSettings.leagueMode;
    m_nChallenger = -1;
    m_nCurrent = -1;
    m_games.clear();
    // The challenger is the engine the user marked, taking part or not; it joins when it does not.
    if (CEngine* pMarked = manager.GetEngine(manager.GetChallengerIndex()); pMarked != nullptr) {
        int nIndex = 0;
        for (const CAIPlayer& player : m_players) {
            if (player.GetEngine() == pMarked) {
                m_nChallenger = nIndex;
                break;
            }
            ++nIndex;
        }
        if (m_nChallenger < 0 && m_nMode == LEAGUE_MODE_CHALLENGE) {
            m_players.emplace_back(pMarked);
            m_nChallenger = static_cast<int>(m_players.size()) - 1;
        }
    }
    return true;
}

bool CLeague::BuildPlayers(CEngineManager& manager) {
    m_players.clear();
    if (manager.GetCount() < MIN_PLAYERS) {
        return false;
    }
    for (CEngine& engine : manager.GetEngineList()) {
        if (engine.GetParam().m_bInMatch) {
            m_players.emplace_back(&engine);
        }
    }
    return static_cast<int>(m_players.size()) >= MIN_PLAYERS;
}

CAIPlayer* CLeague::Player(int nIndex) {
    if (nIndex < 0 || nIndex >= static_cast<int>(m_players.size())) {
        return nullptr;
    }
    return &*std::next(m_players.begin(), nIndex);
}

void CLeague::AddPairing(int nFirst, int nSecond) {
    m_games.emplace_back(GAME_TYPE_LEAGUE, Player(nFirst), Player(nSecond));
    m_games.emplace_back(GAME_TYPE_LEAGUE, Player(nSecond), Player(nFirst));
}

void CLeague::Schedule() {
    m_games.clear();
    const int nPlayers = static_cast<int>(m_players.size());
    if (nPlayers < MIN_PLAYERS) {
        return;
    }
    for (int nLoop = 0; nLoop < m_nLoops; ++nLoop) {
        if (m_nMode == LEAGUE_MODE_CHALLENGE) {
            // Without a challenger there is nobody to challenge: no game.
            if (m_nChallenger < 0 || m_nChallenger >= nPlayers) {
                return;
            }
            for (int j = 0; j < nPlayers; ++j) {
                if (j != m_nChallenger) {
                    AddPairing(m_nChallenger, j);
                }
            }
        } else if (m_nMode == LEAGUE_MODE_LOOP) {
            for (int i = 0; i < nPlayers; ++i) {
                for (int j = i + 1; j < nPlayers; ++j) {
                    AddPairing(i, j);
                }
            }
        }
    }
}

void CLeague::CloseEngines() {
    for (CAIPlayer& player : m_players) {
        if (CEngine* pEngine = player.GetEngine(); pEngine != nullptr) {
            pEngine->Close();
        }
    }
}

void CLeague::ForgetEngine(const CEngine* pEngine) {
    CAIPlayer* pLeaving = nullptr;
    for (CAIPlayer& player : m_players) {
        if (player.GetEngine() == pEngine) {
            pLeaving = &player;
        }
    }
    if (pLeaving == nullptr) {
        return;
    }
    // It no longer takes part: the games it has played keep their results and its name, and the
    // games it was still to play are not played. The game in play is the controller's to end.
    int nIndex = 0;
    for (auto it = m_games.begin(); it != m_games.end(); ++nIndex) {
        const bool bPlays = it->GetPlayer(true) == pLeaving || it->GetPlayer(false) == pLeaving;
        if (bPlays && nIndex > m_nCurrent) {
            it = m_games.erase(it);
        } else {
            ++it;
        }
    }
    pLeaving->ForgetEngine();
}

CGame* CLeague::GetGame(int nIndex) {
    if (nIndex < 0 || nIndex >= GetGameCount()) {
        return nullptr;
    }
    return &*std::next(m_games.begin(), nIndex);
}

CGame* CLeague::NextGame() {
    if (m_nCurrent >= GetGameCount()) {
        return nullptr;
    }
    ++m_nCurrent;
    return GetGame(m_nCurrent);
}
