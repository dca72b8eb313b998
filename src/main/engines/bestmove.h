#pragma once

// CBestMove is an engine's answer to a search: the move it plays, the reply it expects (which it may
// ponder on), whether it offers or accepts a draw or resigns, and both moves as display texts.

#include <QString>

class CBestMove {
public:
    static constexpr int MOVE_CHARS = 4;  // an ICCS move: file, rank, file, rank

    CBestMove() { Reset(); }

    void Reset();

    // Takes a four-character ICCS move ("h2e2", either letter case). Anything else leaves the move
    // empty and returns false, so that no answer can name a square off the board.
    bool SetMove(const char* pszMove);
    bool SetPonder(const char* pszMove);
    void SetResign(bool bResign) { m_bResign = bResign; }
    void SetDraw(bool bDraw) { m_bDraw = bDraw; }
    void SetMoveText(const QString& strText) { m_strMoveText = strText; }
    void SetPonderText(const QString& strText) { m_strPonderText = strText; }

    const char* GetMove() const { return m_szMove; }
    const char* GetPonderMove() const { return m_szPonder; }
    bool HasMove() const { return m_szMove[0] != '\0'; }
    bool HasPonder() const { return m_szPonder[0] != '\0'; }
    QString GetMoveText() const { return m_strMoveText; }
    QString GetPonderText() const { return m_strPonderText; }
    // Squares on the 16 x 16 board, 0 when there is no move.
    int GetFrom() const;
    int GetTo() const;
    int GetPonderFrom() const;
    int GetPonderTo() const;
    bool IsResign() const { return m_bResign; }
    bool IsDraw() const { return m_bDraw; }

    // Row 0-9 counted from black's side and column 0-8 from red's left, of one ICCS square text;
    // false for a text off the board.
    static bool SquareOfText(const char* pszSquare, int& nRow, int& nCol);
    // The square of a board row and column, 0 for a cell off the board.
    static int SquareOf(int nRow, int nCol);

    char m_szMove[MOVE_CHARS + 1];
    char m_szPonder[MOVE_CHARS + 1];
    QString m_strMoveText;
    QString m_strPonderText;
    int m_nFromRow, m_nFromCol, m_nToRow, m_nToCol;
    int m_nPonderFromRow, m_nPonderFromCol, m_nPonderToRow, m_nPonderToCol;
    bool m_bResign;
    bool m_bDraw;

private:
    static bool TakeMove(const char* pszMove, char* pszInto, int& nFromRow, int& nFromCol, int& nToRow, int& nToCol);
};
