#pragma once

// CEngineReply reads the lines an engine prints: it tells what kind of reply a line is and, for the
// two kinds that carry data, keeps the last one read: the search information of an "info" line and
// the answer of a "bestmove" line. Words are matched whole and in any letter case, so the replies
// of other UCCI and UCI engines read as well as ours.

#include "engines/bestmove.h"
#include "engines/engineinfo.h"

class CEngineReply {
public:
    enum ReplyKind {
        REPLY_UCCIOK = 0,      // the handshake is done
        REPLY_BESTMOVE = 1,    // a search ended with a move
        REPLY_INFO = 2,        // news of a running search
        REPLY_NOBESTMOVE = 3,  // a search ended without a move ("nobestmove", "bestmove (none)")
        REPLY_OTHER = 4,       // anything else: banners, option answers, "readyok", noise
    };

    static constexpr int MAX_LINE_CHARS = 4095;  // what one read of the channel can hand over

    // Whether the line's first word is the keyword, in any letter case: how every reply is known, by
    // the parser and by the conversation with the engine alike.
    static bool BeginsWithWord(const char* pszLine, const char* pszKeyword);
    // The kind of the line, without reading its records.
    static int KindOf(const char* pszLine);

    // The kind of the line; an "info" line replaces the information record, a "bestmove" line with
    // a move replaces the best-move record. Other lines leave both as they are.
    int Parse(const char* pszLine);

    CEngineInfo GetInfo() const { return m_info; }
    void SetInfo(const CEngineInfo& info) { m_info = info; }
    CBestMove GetBestMove() const { return m_bestMove; }
    void SetBestMove(const CBestMove& bestMove) { m_bestMove = bestMove; }

    // The two record readers Parse hands its lines to. Each writes the line and its length to the
    // debug log, and why it read nothing when it did not (no line, no word after the keyword, a line
    // of another kind). ParseBestmove leaves the record as it was when it reads no move; ParseInfo
    // always starts the record afresh.
    bool ParseBestmove(const char* pszLine);
    bool ParseInfo(const char* pszLine);

private:
    CEngineInfo m_info;
    CBestMove m_bestMove;
};
