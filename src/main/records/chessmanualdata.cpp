#include "records/chessmanualdata.h"

CChessManualData::CChessManualData() : m_startFen(QString::fromLatin1(START_FEN)) {}

// Stored entries are emptied whole, so that nothing of an earlier game can surface in this one.
void CChessManualData::Reset() {
    for (CManualMove& entry : m_moves) {
        entry = CManualMove{};
    }
    m_moveCount = 0;
    m_startFen = QString::fromLatin1(START_FEN);
    m_result = RESULT_UNKNOWN;
    m_notation = NOTATION_CHINESE;
}

void CChessManualData::AddMove(const CManualMove& entry) {
    if (m_moveCount < MAX_MANUAL_MOVES) {
        m_moves[m_moveCount++] = entry;
    }
}

CManualMove CChessManualData::GetMoveEntry(int nIndex) const {
    return nIndex >= 0 && nIndex < m_moveCount ? m_moves[nIndex] : CManualMove{};
}

bool CChessManualData::SetMoveEntry(int nIndex, const CManualMove& entry) {
    if (nIndex < 0 || nIndex >= m_moveCount) {
        return false;
    }
    m_moves[nIndex] = entry;
    return true;
}

bool CChessManualData::RemoveLastTwoMoves() {
    if (m_moveCount < 2) {
        return false;
    }
    m_moveCount -= 2;
    return true;
}

void CChessManualData::TruncateMoves(int nCount) {
    if (nCount >= 0 && nCount < m_moveCount) {
        m_moveCount = nCount;
    }
}

int CChessManualData::RebuildMoves() {
    CMyPosition position;
    position.FromFen(m_startFen);
    int replayed = 0;
    for (; replayed < m_moveCount; ++replayed) {
        CManualMove& entry = m_moves[replayed];
        // A move made on the board already knows its squares; one read from a file has only its text.
        CMoveRecord move = entry.move;
        if (!entry.HasSquares()) {
            switch (m_notation) {
                case NOTATION_WXF:
                    move = position.WxfToMove(entry.texts[MANUAL_TEXT_WXF]);
                    break;
                case NOTATION_ICCS:
                    move = position.IccsToMove(entry.texts[MANUAL_TEXT_CHINESE]);
                    break;
                default:
                    move = position.ChineseToMove(entry.texts[MANUAL_TEXT_CHINESE], position.GetSide(), 0);
                    break;
            }
        }
        int reason = 0;
        if (!position.TryMove(move.from, move.to, reason)) {
            break;
        }
        const int piece = move.piece;
        entry.move = *position.GetFinalMove();
        entry.move.piece = piece;
        if (entry.texts[MANUAL_TEXT_ICCS].isEmpty()) {
            entry.texts[MANUAL_TEXT_ICCS] = CMyPosition::GetIccsMoveText(move.from, move.to);
        }
    }
    // What could not be replayed stays listed by its text alone.
    for (int i = replayed; i < m_moveCount; ++i) {
        m_moves[i].move = CMoveRecord{};
        if (m_notation == NOTATION_ICCS && m_moves[i].texts[MANUAL_TEXT_ICCS].isEmpty()) {
            m_moves[i].texts[MANUAL_TEXT_ICCS] = m_moves[i].texts[MANUAL_TEXT_CHINESE];
        }
    }
    return replayed;
}

CMyPosition CChessManualData::PositionAfter(int nPlies) const {
    CMyPosition position;
    position.FromFen(m_startFen);
    const int plies = nPlies < 0 || nPlies > m_moveCount ? m_moveCount : nPlies;
    for (int i = 0; i < plies && m_moves[i].HasSquares(); ++i) {
        if (!position.MakeMove(m_moves[i].move.from, m_moves[i].move.to)) {
            break;
        }
    }
    return position;
}
