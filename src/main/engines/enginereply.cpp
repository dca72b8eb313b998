#include "engines/enginereply.h"

#include "base/logwriter.h"

#include <QByteArray>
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

// A whole number, with its sign when it has one: all that may stand in the time, node, depth and
// score fields. A word in a number's place (a bound, a unit without its number) is read as a word of
// its own instead, and passed over.
bool IsNumber(const QString& strWord) {
    const qsizetype nFirstDigit = strWord.startsWith(QLatin1Char('-')) || strWord.startsWith(QLatin1Char('+')) ? 1 : 0;
    if (strWord.size() <= nFirstDigit) {
        return false;
    }
    for (qsizetype i = nFirstDigit; i < strWord.size(); ++i) {
        if (strWord[i] < QLatin1Char('0') || strWord[i] > QLatin1Char('9')) {
            return false;
        }
    }
    return true;
}

// The fields that hold nothing but a number, by the keyword before it.
struct NumberField {
    const char* pszKeyword;
    void (CEngineInfo::*set)(const QString&);
};
constexpr NumberField kNumberFields[] = {
    {"time", &CEngineInfo::SetTime},
    {"nodes", &CEngineInfo::SetNodes},
    {"depth", &CEngineInfo::SetDepth},
};

const NumberField* NumberFieldOf(const QString& strWord) {
    for (const NumberField& field : kNumberFields) {
        if (IsWord(strWord, field.pszKeyword)) {
            return &field;
        }
    }
    return nullptr;
}

QStringList WordsOf(const char* pszLine) {
    const QString strLine =
        QString::fromLocal8Bit(pszLine, static_cast<qsizetype>(strnlen(pszLine, CEngineReply::MAX_LINE_CHARS)));
    return strLine.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// The words of a line that a record reader is handed, after the trace lines every reader writes; an
// empty list when the line is missing, has no word after the keyword or is not the reader's kind.
QStringList RecordWords(const char* pszLine, const char* pszReader, const char* pszKeyword, const char* pszNotKind) {
    if (pszLine == nullptr || pszLine[0] == '\0') {
        theLogWriter.Write(LOG_DEBUG, "%s null\n", pszReader);
        return {};
    }
    const int nLength = static_cast<int>(strnlen(pszLine, CEngineReply::MAX_LINE_CHARS));
    theLogWriter.Write(LOG_DEBUG, "%s pMsg = %.*s, len = %d\n", pszReader, nLength, pszLine, nLength);
    const QStringList words = WordsOf(pszLine);
    if (words.size() <= kFirstArgument) {
        theLogWriter.Write(LOG_DEBUG, "%s pMsg too short.\n", pszReader);
        return {};
    }
    if (!IsWord(words.front(), pszKeyword)) {
        theLogWriter.Write(LOG_DEBUG, "%s *NOT* %s string\n", pszReader, pszNotKind);
        return {};
    }
    return words;
}

}  // namespace

bool CEngineReply::BeginsWithWord(const char* pszLine, const char* pszKeyword) {
    if (pszLine == nullptr) {
        return false;
    }
    while (*pszLine == ' ') {
        ++pszLine;
    }
    const std::size_t nLength = std::strlen(pszKeyword);
    return qstrnicmp(pszLine, pszKeyword, nLength) == 0 && (pszLine[nLength] == '\0' || pszLine[nLength] == ' ');
}

int CEngineReply::KindOf(const char* pszLine) {
    if (BeginsWithWord(pszLine, "ucciok")) {
        return REPLY_UCCIOK;
    }
    if (BeginsWithWord(pszLine, "bestmove")) {
        return REPLY_BESTMOVE;
    }
    if (BeginsWithWord(pszLine, "nobestmove")) {
        return REPLY_NOBESTMOVE;
    }
    return BeginsWithWord(pszLine, "info") ? REPLY_INFO : REPLY_OTHER;
}

int CEngineReply::Parse(const char* pszLine) {
    if (pszLine == nullptr) {
        return REPLY_OTHER;
    }
    const QStringList words = WordsOf(pszLine);
    if (words.isEmpty()) {
        return REPLY_OTHER;
    }
    const QString& strFirst = words.front();
    if (IsWord(strFirst, "ucciok")) {
        return REPLY_UCCIOK;
    }
    if (IsWord(strFirst, "bestmove")) {
        return ParseBestmove(pszLine) ? REPLY_BESTMOVE : REPLY_NOBESTMOVE;
    }
    if (IsWord(strFirst, "nobestmove")) {
        return REPLY_NOBESTMOVE;
    }
    if (IsWord(strFirst, "info")) {
        ParseInfo(pszLine);
        return REPLY_INFO;
    }
    return REPLY_OTHER;
}

bool CEngineReply::ParseBestmove(const char* pszLine) {
    const QStringList words = RecordWords(pszLine, "parseBestmove", "bestmove", "bestmove");
    if (words.isEmpty()) {
        return false;
    }
    // "bestmove (none)" and "bestmove 0000" are how engines say that they have no move.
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

bool CEngineReply::ParseInfo(const char* pszLine) {
    m_info.Reset();
    const QStringList words = RecordWords(pszLine, "ParseInfo", "info", "ParseInfo");
    if (words.isEmpty()) {
        return false;
    }
    for (qsizetype i = kFirstArgument; i < words.size(); ++i) {
        const QString& strWord = words[i];
        if (IsWord(strWord, "pv")) {
            m_info.SetPV(JoinFrom(words, i + 1));
            break;
        }
        if (IsWord(strWord, "message") || IsWord(strWord, "string")) {
            m_info.SetMessage(JoinFrom(words, i + 1));
            break;
        }
        if (i + 1 >= words.size()) {
            break;
        }
        const QString& strValue = words[i + 1];
        if (IsWord(strWord, "currmove")) {
            m_info.SetCurrMove(words[++i]);
        } else if (IsWord(strWord, "score")) {
            // UCCI gives the score itself; UCI says "cp" or "mate" first.
            const bool bMate = IsWord(strValue, "mate");
            const qsizetype nNumber = bMate || IsWord(strValue, "cp") ? i + 2 : i + 1;
            if (nNumber < words.size() && IsNumber(words[nNumber])) {
                m_info.SetScore(bMate ? ScoreOfMate(words[nNumber]) : words[nNumber]);
                i = nNumber;
            }
        } else if (const NumberField* field = NumberFieldOf(strWord); field && IsNumber(strValue)) {
            (m_info.*field->set)(words[++i]);
        }
        // Every other word (seldepth, multipv, nps, upperbound, ...) and its value are passed over.
    }
    return true;
}
