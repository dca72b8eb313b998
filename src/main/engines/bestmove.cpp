#include "engines/bestmove.h"

#include "rules/squares.h"

#include <cctype>
#include <cstring>

void CBestMove::Reset() {
    std::memset(m_szMove, 0, sizeof m_szMove);
    std::memset(m_szPonder, 0, sizeof m_szPonder);
    m_strMoveText.clear();
    m_strPonderText.clear();
    m_nFromRow = m_nFromCol = m_nToRow = m_nToCol = 0;
    m_nPonderFromRow = m_nPonderFromCol = m_nPonderToRow = m_nPonderToCol = 0;
    m_bResign = false;
    m_bDraw = false;
}

bool CBestMove::SquareOfText(const char* pszSquare, int& nRow, int& nCol) {
    const int nFile = std::tolower(static_cast<unsigned char>(pszSquare[0])) - 'a';
    const int nRank = pszSquare[1] - '0';
    if (nFile < 0 || nFile >= BOARD_COLS || nRank < 0 || nRank >= BOARD_ROWS) {
        return false;
    }
    nRow = BOARD_ROWS - 1 - nRank;
    nCol = nFile;
    return true;
}

int CBestMove::SquareOf(int nRow, int nCol) {
    if (nRow < 0 || nRow >= BOARD_ROWS || nCol < 0 || nCol >= BOARD_COLS) {
        return 0;
    }
    return SquareAt(ROW_TOP + nRow, COL_LEFT + nCol);
}

bool CBestMove::TakeMove(const char* pszMove, char* pszInto, int& nFromRow, int& nFromCol, int& nToRow, int& nToCol) {
    std::memset(pszInto, 0, MOVE_CHARS + 1);
    nFromRow = nFromCol = nToRow = nToCol = 0;
    if (pszMove == nullptr || std::strlen(pszMove) != MOVE_CHARS) {
        return false;
    }
    int nRow1 = 0, nCol1 = 0, nRow2 = 0, nCol2 = 0;
    if (!SquareOfText(pszMove, nRow1, nCol1) || !SquareOfText(pszMove + 2, nRow2, nCol2)) {
        return false;
    }
    for (int i = 0; i < MOVE_CHARS; ++i) {
        pszInto[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(pszMove[i])));
    }
    nFromRow = nRow1;
    nFromCol = nCol1;
    nToRow = nRow2;
    nToCol = nCol2;
    return true;
}

bool CBestMove::SetMove(const char* pszMove) {
    return TakeMove(pszMove, m_szMove, m_nFromRow, m_nFromCol, m_nToRow, m_nToCol);
}

bool CBestMove::SetPonder(const char* pszMove) {
    return TakeMove(pszMove, m_szPonder, m_nPonderFromRow, m_nPonderFromCol, m_nPonderToRow, m_nPonderToCol);
}

int CBestMove::GetFrom() const {
    return HasMove() ? SquareOf(m_nFromRow, m_nFromCol) : 0;
}
int CBestMove::GetTo() const {
    return HasMove() ? SquareOf(m_nToRow, m_nToCol) : 0;
}
int CBestMove::GetPonderFrom() const {
    return HasPonder() ? SquareOf(m_nPonderFromRow, m_nPonderFromCol) : 0;
}
int CBestMove::GetPonderTo() const {
    return HasPonder() ? SquareOf(m_nPonderToRow, m_nPonderToCol) : 0;
}
