#pragma once

// CLeague runs an engine league: it takes the engines that take part, schedules their games (each
// pairing twice, colours swapped, repeated for a number of loops) and walks the schedule one game at
// a time. In a challenge league one engine meets every other; in a loop league every pair meets.

#include "engines/aiplayer.h"
#include "records/game.h"

#include <list>

class CEngine;
class CEngineManager;

enum LeagueMode {
    LEAGUE_MODE_CHALLENGE = 0,  // the challenger meets every other participant
    LEAGUE_MODE_LOOP = 1,       // every pair of participants meets
};

class CLeague {
public:
    static constexpr int DEFAULT_LOOPS = 10;
    static constexpr int MIN_PLAYERS = 2;  // fewer have nobody to be paired with

    CLeague() = default;
    // Closes the engines of the participants.
    ~CLeague();
    CLeague(const CLeague&) = delete;
    CLeague& operator=(const CLeague&) = delete;

    // Participants from the engine list, loops and mode from the settings, the challenger from the
    // engine list's mark; the league stands before its first game.
    bool Setup(CEngineManager& manager);
    // The engines whose record takes part, in list order; false when fewer than two take part.
    bool BuildPlayers(CEngineManager& manager);
    void Schedule();
    void CloseEngines();
    // The engine leaves the list: the games it was still to play are taken out of the schedule; those
    // it has played, and the one in play, stay.
    void ForgetEngine(const CEngine* pEngine);

    int GetGameCount() const { return static_cast<int>(m_games.size()); }
    int GetCurrentIndex() const { return m_nCurrent; }
    int GetLoopCount() const { return m_nLoops; }
    int GetMode() const { return m_nMode; }
    int GetChallenger() const { return m_nChallenger; }
    CGame* GetGame(int nIndex);
    CGame* GetCurrentGame() { return GetGame(m_nCurrent); }
    bool HasNextGame() { return GetGame(m_nCurrent + 1) != nullptr; }
    // The next game, or null (and the league stays over) after the last.
    CGame* NextGame();
    bool IsOver() const { return m_nCurrent >= GetGameCount(); }
    void Finish() { m_nCurrent = GetGameCount(); }

    const std::list<CAIPlayer>& GetPlayers() const { return m_players; }

private:
    CAIPlayer* Player(int nIndex);
    void AddPairing(int nFirst, int nSecond);

    std::list<CGame> m_games;
    std::list<CAIPlayer> m_players;
    int m_nLoops = DEFAULT_LOOPS;
    int m_nChallenger = -1;
    int m_nMode = LEAGUE_MODE_CHALLENGE;
    int m_nCurrent = -1;
};
