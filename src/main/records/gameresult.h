#pragma once

// CGameResult is how a game ended: who won, and why.

#include <QString>

enum GameResultValue : int {
    RESULT_UNKNOWN = 0,
    RESULT_RED_WINS = 1,
    RESULT_DRAW = 2,
    RESULT_BLACK_WINS = 3,
};

enum GameEndReason : int {
    REASON_UNKNOWN = 0,
    REASON_CHECKMATE = 1,
    REASON_AGREED_DRAW = 2,
    REASON_RESIGNATION = 3,
    REASON_TIMEOUT = 4,
    REASON_PERPETUAL_CHECK = 5,
    REASON_PERPETUAL_THREAT = 6,
    REASON_ILLEGAL_MOVE = 7,
    REASON_ENGINE_FAILURE = 8,
    REASON_NO_CAPTURE_60 = 9,  // no capture within 60 moves
};

class CGameResult {
public:
    CGameResult() = default;

    void SetResult(int nResult) { m_result = nResult; }
    void SetReason(int nReason) { m_reason = nReason; }
    int GetResult() const { return m_result; }
    int GetReason() const { return m_reason; }

    // Texts in the active language; a value outside the tables reads as unknown.
    QString GetResultText() const;
    QString GetReasonText() const;
    // The result alone while it is unknown, else "result: reason".
    QString GetText() const;
    // The PGN marker: "1-0", "0-1", "1/2-1/2" or "*".
    QString GetPgnText() const;
    // The result a PGN marker stands for; any other text reads as unknown.
    static int ResultOfPgnText(QStringView marker);
    // The PGN marker that `text` starts with, or an empty text when it starts with none.
    static QString PgnTextAt(QStringView text);

    friend bool operator==(const CGameResult&, const CGameResult&) = default;

private:
    int m_result = RESULT_UNKNOWN;
    int m_reason = REASON_UNKNOWN;
};
