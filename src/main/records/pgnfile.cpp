// Reading a PGN game record. The file is decoded first and then scanned as text: the tag section, then
// the move section with its comments, up to a result marker, the next game's tags or the end.

#include "records/pgnfile.h"

#include <algorithm>
#include <array>

#include "base/userfile.h"
#include "records/gameresult.h"
#include "records/textencoding.h"

namespace {

// Tags that fill the record's information texts, by index.
constexpr std::array<const char*, 10> INFO_TAGS = {"EVENT", "ROUND",  "DATE",      "SITE",  "REDTEAM",
                                                   "RED",   "REDELO", "BLACKTEAM", "BLACK", "BLACKELO"};

// In a comment a backslash keeps the next bracket or backslash from counting.
bool IsCommentEscapable(QChar ch) {
    return ch == u'(' || ch == u')' || ch == u'{' || ch == u'}' || ch == u'\\';
}

bool IsOpening(QChar ch) {
    return ch == u'(' || ch == u'{';
}
bool IsClosing(QChar ch) {
    return ch == u')' || ch == u'}';
}
bool IsLineEnd(QChar ch) {
    return ch == u'\r' || ch == u'\n';
}

// One pass over the decoded text.
class CPgnScanner {
public:
    CPgnScanner(const QString& text, CChessManualData& data, const CPgnConvertor& convertor)
        : m_text(text), m_data(data), m_convertor(convertor) {}

    void Run() {
        ReadTags();
        ReadMoves();
        FlushComment();
    }

private:
    QChar At(qsizetype i) const { return i < m_text.size() ? m_text[i] : QChar(); }

    // --- Tag section ------------------------------------------------------------------------------

    // Tag lines and blank lines, until the first line that is neither.
    void ReadTags() {
        while (m_pos < m_text.size()) {
            const qsizetype lineEnd = LineEnd(m_pos);
            const QString line = m_text.mid(m_pos, lineEnd - m_pos).trimmed();
            if (!line.isEmpty() && !line.startsWith(u'[')) {
                return;  // the move section starts on this line
            }
            if (!line.isEmpty()) {
                ReadTag(line);
            }
            m_pos = NextLine(lineEnd);
        }
    }

    qsizetype LineEnd(qsizetype from) const {
        qsizetype end = from;
        while (end < m_text.size() && !IsLineEnd(m_text[end])) {
            ++end;
        }
        return end;
    }

    qsizetype NextLine(qsizetype lineEnd) const {
        if (lineEnd < m_text.size() && m_text[lineEnd] == u'\r') {
            ++lineEnd;
        }
        if (lineEnd < m_text.size() && m_text[lineEnd] == u'\n') {
            ++lineEnd;
        }
        return lineEnd;
    }

    void ReadTag(const QString& line) {
        qsizetype i = 1;
        while (i < line.size() && !line[i].isSpace() && line[i] != u'"' && line[i] != u']') {
            ++i;
        }
        const QString name = line.mid(1, i - 1).toUpper();
        while (i < line.size() && line[i].isSpace()) {
            ++i;
        }
        if (i >= line.size() || line[i] != u'"') {
            return;
        }
        // The value runs to the closing quote; \" and \\ stand for a quote and a backslash.
        QString value;
        bool closed = false;
        for (++i; i < line.size(); ++i) {
            if (line[i] == u'\\' && i + 1 < line.size() && (line[i + 1] == u'"' || line[i + 1] == u'\\')) {
                value += line[++i];
            } else if (line[i] == u'"') {
                closed = true;
                break;
            } else {
                value += line[i];
            }
        }
        if (!closed && value.endsWith(u']')) {
            value.chop(1);
        }
        StoreTag(name, value);
    }

    void StoreTag(const QString& name, const QString& value) {
        for (std::size_t index = 0; index < INFO_TAGS.size(); ++index) {
            if (name == QLatin1String(INFO_TAGS[index])) {
                m_data.GetManualInfo().SetText(static_cast<int>(index), value);
                return;
            }
        }
        if (name == u"RESULT") {
            m_data.SetResult(CGameResult::ResultOfPgnText(value));
        } else if (name == u"FORMAT") {
            const QString format = value.trimmed().toUpper();
            m_data.SetNotation(format.startsWith(u"WXF")    ? NOTATION_WXF
                               : format.startsWith(u"ICCS") ? NOTATION_ICCS
                                                            : NOTATION_CHINESE);
        } else if (name == u"FEN") {
            const qsizetype dash = value.indexOf(u'-');
            m_data.SetStartFen((dash < 0 ? value : value.left(dash)).trimmed());
        }
    }

    // --- Move section -----------------------------------------------------------------------------

    void ReadMoves() {
        bool lineStart = true;
        while (m_pos < m_text.size()) {
            const QChar ch = m_text[m_pos];
            if (lineStart && ch == u'[') {
                return;  // the tags of the next game
            }
            lineStart = IsLineEnd(ch) || (lineStart && ch.isSpace());
            if (IsOpening(ch)) {
                ReadComment();
            } else if (ch == u';') {
                ReadLineComment();
            } else if (const QString marker = MarkerAt(m_pos); !marker.isEmpty()) {
                m_data.SetResult(CGameResult::ResultOfPgnText(marker));
                return;
            } else if (StartsMove(ch)) {
                ReadMoveRun();
            } else {
                ++m_pos;  // move numbers, dots, blanks, stray closing brackets
            }
        }
    }

    QString MarkerAt(qsizetype i) const { return CGameResult::PgnTextAt(QStringView(m_text).mid(i)); }

    // Chinese moves are words; full-width dots and other punctuation between them are passed over.
    static bool IsChineseWordChar(QChar ch) { return !ch.isSpace() && !ch.isPunct() && !ch.isSymbol(); }

    bool StartsMove(QChar ch) const {
        if (m_data.GetNotation() == NOTATION_CHINESE) {
            return ch.unicode() >= 0x80 && IsChineseWordChar(ch);
        }
        return (ch >= u'A' && ch <= u'Z') || (ch >= u'a' && ch <= u'z') || ch == u'+' || ch == u'-' || ch == u'=';
    }

    // A run of characters up to a blank or a bracket holds one move, or several Chinese moves written
    // without blanks between them.
    void ReadMoveRun() {
        const bool chinese = m_data.GetNotation() == NOTATION_CHINESE;
        const qsizetype start = m_pos;
        while (m_pos < m_text.size() && !m_text[m_pos].isSpace() && !IsOpening(m_text[m_pos]) &&
               !IsClosing(m_text[m_pos]) && m_text[m_pos] != u';' && (!chinese || IsChineseWordChar(m_text[m_pos]))) {
            ++m_pos;
        }
        const QString run = m_text.mid(start, m_pos - start);
        if (!chinese) {
            AddMove(run);
            return;
        }
        for (qsizetype at = 0; at < run.size();) {
            // Digits that do not lead a piece word are a move number, written without a dot.
            if (run[at].isDigit() && (at + 1 >= run.size() || m_convertor.GetPieceType(run[at + 1].unicode()) < 0)) {
                ++at;
                continue;
            }
            const qsizetype length = ChineseMoveLength(QStringView(run).mid(at));
            AddMove(run.mid(at, length));
            at += length;
        }
    }

    // Four characters, or five when a front or rear word is followed by the file as well.
    qsizetype ChineseMoveLength(QStringView text) const {
        constexpr qsizetype PLAIN = 4;
        constexpr qsizetype WITH_FILE = 5;
        if (text.size() >= WITH_FILE && m_convertor.GetPieceType(text[0].unicode()) < 0 &&
            m_convertor.GetPieceType(text[1].unicode()) >= 0 && m_convertor.GetNumber(text[2].unicode()) > 0 &&
            m_convertor.GetDirection(text[3].unicode()) != DIRECTION_NONE) {
            return WITH_FILE;
        }
        return std::min(PLAIN, text.size());
    }

    void AddMove(const QString& text) {
        FlushComment();
        CManualMove entry;
        entry.texts[m_data.GetNotation() == NOTATION_WXF ? MANUAL_TEXT_WXF : MANUAL_TEXT_CHINESE] = text;
        m_data.AddMove(entry);
    }

    // A comment in braces or parentheses, nested to any depth and over any number of lines, which it
    // joins with CR LF whatever the file's line ends.
    void ReadComment() {
        int depth = 1;
        for (++m_pos; m_pos < m_text.size(); ++m_pos) {
            const QChar ch = m_text[m_pos];
            if (ch == u'\\' && m_pos + 1 < m_text.size() && IsCommentEscapable(m_text[m_pos + 1])) {
                m_comment += m_text[++m_pos];
                continue;
            }
            if (IsLineEnd(ch)) {
                m_comment += u"\r\n";
                m_pos = NextLine(m_pos) - 1;
                continue;
            }
            if (IsOpening(ch)) {
                ++depth;
            } else if (IsClosing(ch) && --depth == 0) {
                ++m_pos;
                break;
            }
            m_comment += ch;
        }
    }

    // A comment from a semicolon to the end of its line.
    void ReadLineComment() {
        const qsizetype lineEnd = LineEnd(m_pos);
        m_comment += QStringView(m_text).mid(m_pos + 1, lineEnd - m_pos - 1);
        m_pos = lineEnd;
    }

    // The comments read since the last move belong to it; those before the first move are the game's
    // comment. They gather here and go to the record once, when the next move comes or the text ends:
    // adding each to the record as it comes would copy all that came before it.
    void FlushComment() {
        if (m_comment.isEmpty()) {
            return;
        }
        const int moves = m_data.GetMoveCount();
        if (moves == 0) {
            CManualInfo& info = m_data.GetManualInfo();
            info.SetComment(info.GetComment() + m_comment);
        } else {
            CManualMove entry = m_data.GetMoveEntry(moves - 1);
            entry.SetComment(entry.GetComment() + m_comment);
            m_data.SetMoveEntry(moves - 1, entry);
        }
        m_comment.clear();
    }

    const QString& m_text;
    CChessManualData& m_data;
    const CPgnConvertor& m_convertor;
    qsizetype m_pos = 0;
    QString m_comment;
};

}  // namespace

CPgnFile::CPgnFile() {
    m_data.Reset();
}

bool CPgnFile::Load(const QString& strPath) {
    m_data = CChessManualData{};
    m_data.Reset();
    QByteArray bytes;
    if (!ReadUserFile(strPath, MAX_FILE_BYTES, bytes)) {
        return false;
    }
    LoadFromBytes(bytes);
    return true;
}

void CPgnFile::LoadFromBytes(const QByteArray& bytes) {
    m_data = CChessManualData{};
    m_data.Reset();
    const QString text = DecodeRecordText(bytes);
    CPgnScanner(text, m_data, m_convertor).Run();
    m_data.RebuildMoves();
}
