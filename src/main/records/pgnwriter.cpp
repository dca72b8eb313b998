#include "records/pgnwriter.h"

#include <QLocale>
#include <vector>

#include "records/chessmanualdata.h"
#include "records/game.h"
#include "records/player.h"
#include "records/textencoding.h"

namespace {

constexpr char CRLF[] = "\r\n";

// Tag values escape their quotes and backslashes; a line break would end the tag line, so it is
// written as a blank.
QString EscapeTagValue(const QString& value) {
    QString escaped;
    for (const QChar ch : value) {
        if (ch == u'"' || ch == u'\\') {
            escaped += u'\\';
        }
        escaped += (ch == u'\r' || ch == u'\n') ? QChar(u' ') : ch;
    }
    return escaped;
}

// A comment keeps its brackets where they pair up, since readers nest them; a bracket without a
// partner, and a backslash that would be read as an escape, get a backslash before them. A line break
// of any kind is written as the file's own, CR LF, which is how comments over lines read back.
QString EscapeComment(const QString& comment) {
    const qsizetype length = comment.size();
    std::vector<bool> unpaired(static_cast<std::size_t>(length), false);
    std::vector<qsizetype> open;
    for (qsizetype i = 0; i < length; ++i) {
        const QChar ch = comment[i];
        if (ch == u'(' || ch == u'{') {
            open.push_back(i);
        } else if (ch == u')' || ch == u'}') {
            if (open.empty()) {
                unpaired[static_cast<std::size_t>(i)] = true;
            } else {
                open.pop_back();
            }
        }
    }
    for (const qsizetype i : open) {
        unpaired[static_cast<std::size_t>(i)] = true;
    }
    QString escaped;
    for (qsizetype i = 0; i < length; ++i) {
        const QChar ch = comment[i];
        if (ch == u'\r' || ch == u'\n') {
            escaped += QLatin1String(CRLF);
            if (ch == u'\r' && i + 1 < length && comment[i + 1] == u'\n') {
                ++i;
            }
            continue;
        }
        const bool beforeSpecial = i + 1 < length && QStringLiteral("(){}\\").contains(comment[i + 1]);
        if (unpaired[static_cast<std::size_t>(i)] || (ch == u'\\' && (beforeSpecial || i + 1 == length))) {
            escaped += u'\\';
        }
        escaped += ch;
    }
    return escaped;
}

void WriteTag(QString& out, const char* name, const QString& value) {
    if (!value.isEmpty()) {
        out += QStringLiteral("[%1 \"%2\"]").arg(QLatin1String(name), EscapeTagValue(value)) + QLatin1String(CRLF);
    }
}

void WritePlayerTags(QString& out, const CPlayer* player, const char* team, const char* name, const char* elo) {
    if (player == nullptr) {
        return;
    }
    WriteTag(out, team, player->GetTeam());
    WriteTag(out, name, player->GetName());
    WriteTag(out, elo, QString::number(player->GetElo()));
}

// Each move in simplified Chinese from its squares, replayed on the start position. Once a move cannot
// be played (a record whose later moves were never read into squares) the texts are written as stored.
QString MoveTexts(const CChessManualData& record) {
    QString out;
    CMyPosition position;
    position.FromFen(record.GetStartFen());
    bool replaying = true;
    for (int i = 0; i < record.GetMoveCount(); ++i) {
        const CManualMove entry = record.GetMoveEntry(i);
        QString text;
        if (replaying && entry.HasSquares()) {
            text = position.GetChineseMoveText(entry.move.from, entry.move.to, CMoveTextWords::SimplifiedChinese());
            int reason = 0;
            replaying = !text.isEmpty() && position.TryMove(entry.move.from, entry.move.to, reason);
        } else {
            replaying = false;
        }
        if (!replaying) {
            for (const int slot : {MANUAL_TEXT_CHINESE, MANUAL_TEXT_ICCS, MANUAL_TEXT_WXF}) {
                if (!entry.texts[slot].isEmpty()) {
                    text = entry.texts[slot];
                    break;
                }
            }
        }
        if (i % 2 == 0) {
            out += QString::asprintf("%3d. ", i / 2 + 1);
        }
        out += text + u' ';
        if (i % 2 == 1) {
            out += QLatin1String(CRLF);
        }
        if (!entry.GetComment().isEmpty()) {
            out += u'{' + EscapeComment(entry.GetComment()) + QStringLiteral("} ") + QLatin1String(CRLF);
        }
    }
    return out;
}

}  // namespace

QByteArray WritePgn(const CGame& game, const CChessManualData& record) {
    QString out;
    WriteTag(out, "Game", QStringLiteral("Chinese Chess"));
    WriteTag(out, "Event", game.GetEvent());
    if (game.GetDate().isValid()) {
        WriteTag(out, "Date", QLocale::c().toString(game.GetDate(), QStringLiteral("MMMM dd, yyyy")));
    }
    WriteTag(out, "Site", game.GetSite());
    WritePlayerTags(out, game.GetPlayer(true), "RedTeam", "Red", "RedElo");
    WritePlayerTags(out, game.GetPlayer(false), "BlackTeam", "Black", "BlackElo");
    WriteTag(out, "Result", game.GetGameResult().GetPgnText());
    // The start position as its board and side alone: a start taken from a pasted text may carry the
    // text's own move fields, which the tag adds in a form of its own.
    CMyPosition start;
    start.FromFen(record.GetStartFen());
    if (const QString startFen = start.ToFen(); startFen != QLatin1String(START_FEN)) {
        WriteTag(out, "FEN", startFen + QStringLiteral(" - - 0 1"));
    }
    const QString& comment = record.GetManualInfo().GetComment();
    if (!comment.isEmpty()) {
        out += u'{' + EscapeComment(comment) + u'}' + QLatin1String(CRLF);
    }
    out += MoveTexts(record);
    return EncodeGb18030(out);
}
