#pragma once

// CLeagueStatistics counts the wins, draws and losses of every engine over the games of a league
// played so far, and renders them as a report with scores and percentages.

#include "engines/engineparam.h"

#include <QString>

#include <vector>

class CGameResult;
class CLeague;

class CLeagueStatistics {
public:
    struct Row {
        CEngineParam engine;
        int nWinsAsRed = 0, nDrawsAsRed = 0, nLossesAsRed = 0;
        int nWinsAsBlack = 0, nDrawsAsBlack = 0, nLossesAsBlack = 0;
    };

    void Reset() { m_rows.clear(); }
    // The table of the league's games up to and with the current one; a game still in play gives
    // its engines their rows without counting.
    void AddGames(CLeague* pLeague);
    void AddGame(const CEngineParam& red, const CEngineParam& black, const CGameResult& result);

    int GetCount() const { return static_cast<int>(m_rows.size()); }
    const Row& GetRow(int nRow) const { return m_rows[nRow]; }
    int GetWins(int nRow) const;
    int GetDraws(int nRow) const;
    int GetLosses(int nRow) const;
    int GetTotal(int nRow) const;
    int GetScore(int nRow) const;  // two for a win, one for a draw

    QString GetReport() const;

private:
    Row& RowOf(const CEngineParam& engine);

    std::vector<Row> m_rows;
};
