#include "engines/enginereply.h"

#include "base/logwriter.h"

#include <QStringList>

#include <cstring>

namespace {

// The first word after a reply's keyword: the move of "bestmove", the first field of "info".
constexpr qsizetype kFirstArgument = 1;

bool IsWord(const QString& strWord, const char* pszKeyword) {
    return strWord.compare(QLatin1String(pszKeyword), Qt::CaseInsensitive) == 0;
}

// What UCI engines print for a mate in n, as a score on our scale: the mate bound less the distance.
constexpr int kMateScore = 1000;

QString ScoreOfMate(const QString& strMoves) {
    bool bNumber = false;
    const int nMoves = strMoves.toInt(&bNumber);
    if (!bNumber) {
        return {};
    }
    return QString::number(nMoves >= 0 ? kMateScore - nMoves : -kMateScore - nMoves);
}

QString JoinFrom(const QStringList& words, qsizetype nFirst) {
    return nFirst < words.size() ? words.mid(nFirst).join(QLatin1Char(' ')) : QString();
}

}  // namespace

int CEngineReply::Parse(const char* pszLine) {
    if (pszLine == nullptr) {
        return REPLY_OTHER;
    }
    const QString strLine = QString::fromLocal8Bit(pszLine, static_cast<qsizetype>(strnlen(pszLine, MAX_LINE_CHARS)));
    const QStringList words = strLine.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty()) {
        return REPLY_OTHER;
    }
    const QString& strFirst = words.front();
    if (IsWord(strFirst, "ucciok")) {
        return REPLY_UCCIOK;
    }
    if (IsWord(strFirst, "bestmove")) {
        return ParseBestmove(words) ? REPLY_BESTMOVE : REPLY_NOBESTMOVE;
    }
    if (IsWord(strFirst, "nobestmove")) {
        return REPLY_NOBESTMOVE;
    }
    if (IsWord(strFirst, "info")) {
        ParseInfo(words);
        return REPLY_INFO;
    }
    return REPLY_OTHER;
}

bool CEngineReply::ParseBestmove(const QStringList& words) {
    // "bestmove (none)" and "bestmove 0000" are how engines say that they have no move.
    if (words.size() <= kFirstArgument) {
        theLogWriter.WriteLine(LOG_DEBUG, "parseBestmove pMsg too short.");
        return false;
    }
    const QString& strMove = words[kFirstArgument];
    if (IsWord(strMove, "(none)") || strMove == QLatin1String("0000")) {
        return false;
    }
    m_bestMove.Reset();
    // A move that is no ICCS move stays empty; the controller then refuses it as an illegal move.
    if (!m_bestMove.SetMove(strMove.toLatin1().constData())) {
        theLogWriter.Write(LOG_DEBUG, "parseBestmove *NOT* a move: %s\n", strMove.toUtf8().constData());
    }
    for (qsizetype i = kFirstArgument + 1; i < words.size(); ++i) {
        if (IsWord(words[i], "ponder")) {
            if (i + 1 >= words.size() || !m_bestMove.SetPonder(words[++i].toLatin1().constData())) {
                theLogWriter.WriteLine(LOG_DEBUG, "parseBestmove *NOT* ponder string");
            }
        } else if (IsWord(words[i], "draw")) {
            m_bestMove.SetDraw(true);
        } else if (IsWord(words[i], "resign")) {
            m_bestMove.SetResign(true);
        }
    }
    return true;
}

bool CEngineReply::ParseInfo(const QStringList& words) {
    m_info.Reset();
    if (words.size() <= kFirstArgument) {
        theLogWriter.WriteLine(LOG_DEBUG, "ParseInfo pMsg too short.");
        return false;
    }
    for (qsizetype i = kFirstArgument; i < words.size(); ++i) {
        const QString& strWord = words[i];
        const bool bHasValue = i + 1 < words.size();
        if (IsWord(strWord, "pv")) {
            m_info.SetPV(JoinFrom(words, i + 1));
            break;
        }
        if (IsWord(strWord, "message") || IsWord(strWord, "string")) {
            m_info.SetMessage(JoinFrom(words, i + 1));
            break;
        }
        if (!bHasValue) {
            break;
        }
        if (IsWord(strWord, "time")) {
            m_info.SetTime(words[++i]);
        } else if (IsWord(strWord, "nodes")) {
            m_info.SetNodes(words[++i]);
        } else if (IsWord(strWord, "depth")) {
            m_info.SetDepth(words[++i]);
        } else if (IsWord(strWord, "currmove")) {
            m_info.SetCurrMove(words[++i]);
        } else if (IsWord(strWord, "score")) {
            // UCCI gives the score itself; UCI says "cp" or "mate" first.
            const QString& strNext = words[++i];
            if (IsWord(strNext, "cp") && i + 1 < words.size()) {
                m_info.SetScore(words[++i]);
            } else if (IsWord(strNext, "mate") && i + 1 < words.size()) {
                m_info.SetScore(ScoreOfMate(words[++i]));
            } else {
                m_info.SetScore(strNext);
            }
        }
        // Every other word (seldepth, multipv, nps, upperbound, ...) and its value are passed over.
    }
    return true;
}
