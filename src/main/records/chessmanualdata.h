#pragma once

// CChessManualData is one game record: its information texts, up to 512 moves with their texts and
// comments, the notation its moves were read in, the start position and the result.

#include <QString>
#include <array>

#include "records/gameresult.h"
#include "records/manualinfo.h"
#include "records/manualmove.h"
#include "rules/myposition.h"

enum ManualNotation : int {
    NOTATION_CHINESE = 0,
    NOTATION_WXF = 1,
    NOTATION_ICCS = 2,
};

constexpr int MAX_MANUAL_MOVES = MAX_PLIES;

class CChessManualData {
public:
    CChessManualData();

    // Empties the moves, sets the standard start, notation 0 and result 0; keeps the information
    // texts and the comments.
    void Reset();

    // Ignored once 512 moves are stored.
    void AddMove(const CManualMove& entry);
    int GetMoveCount() const { return m_moveCount; }
    // A copy of the entry; an index outside the stored moves gives an empty entry.
    CManualMove GetMoveEntry(int nIndex) const;
    // Replaces a stored entry (its comment edited, its engine texts filled); false outside the moves.
    bool SetMoveEntry(int nIndex, const CManualMove& entry);
    bool RemoveLastTwoMoves();
    // Forgets every move from the index on (a take-back, or a new line from a browsed position).
    void TruncateMoves(int nCount);

    CManualInfo& GetManualInfo() { return m_info; }
    const CManualInfo& GetManualInfo() const { return m_info; }

    int GetNotation() const { return m_notation; }
    void SetNotation(int nNotation) { m_notation = nNotation; }
    const QString& GetStartFen() const { return m_startFen; }
    void SetStartFen(const QString& strFen) { m_startFen = strFen; }
    int GetResult() const { return m_result; }
    void SetResult(int nResult) { m_result = nResult; }
    // The file the record was read from or last saved to; empty for a record that has none yet.
    const QString& GetFilePath() const { return m_strFilePath; }
    void SetFilePath(const QString& strPath) { m_strFilePath = strPath; }

    // Gives each move read as text its squares, replaying the moves from the start position in the
    // record's notation; a move that has its squares already is replayed by them. Replay stops at the
    // first move that cannot be read or is illegal; that move and the later ones keep their texts only.
    // Every replayed move also gets its ICCS text when it has none. Returns the number replayed.
    int RebuildMoves();

    // The position after the first nPlies moves (all of them when negative), for browsing.
    CMyPosition PositionAfter(int nPlies = -1) const;

    friend bool operator==(const CChessManualData&, const CChessManualData&) = default;

private:
    CManualInfo m_info;
    std::array<CManualMove, MAX_MANUAL_MOVES> m_moves;
    int m_notation = NOTATION_CHINESE;
    int m_moveCount = 0;
    QString m_startFen;
    int m_result = RESULT_UNKNOWN;
    QString m_strFilePath;
};
