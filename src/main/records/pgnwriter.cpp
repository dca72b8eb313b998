#include "records/pgnwriter.h"

#include <QLocale>
#include <vector>

#include "base/logwriter.h"
#include "base/userfile.h"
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

// The tags of the information texts, in the order they are written.
struct InfoTag {
    int index;
    const char* name;
};
constexpr InfoTag INFO_TAGS[] = {
    {INFO_EVENT, "Event"},        {INFO_ROUND, "Round"},          {INFO_DATE, "Date"},
    {INFO_SITE, "Site"},          {INFO_RED_TEAM, "RedTeam"},     {INFO_RED, "Red"},
    {INFO_RED_ELO, "RedElo"},     {INFO_BLACK_TEAM, "BlackTeam"}, {INFO_BLACK, "Black"},
    {INFO_BLACK_ELO, "BlackElo"},
};

void StorePlayer(CManualInfo& info, const CPlayer* player, int team, int name, int elo) {
    info.SetText(team, player != nullptr ? player->GetTeam() : QString());
    info.SetText(name, player != nullptr ? player->GetName() : QString());
    info.SetText(elo, player != nullptr ? QString::number(player->GetElo()) : QString());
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

void StoreGameTags(const CGame& game, CChessManualData& record) {
    CManualInfo& info = record.GetManualInfo();
    info.SetText(INFO_EVENT, game.GetEvent());
    info.SetText(INFO_DATE, game.GetDate().isValid()
                                ? QLocale::c().toString(game.GetDate(), QStringLiteral("MMMM dd, yyyy"))
                                : QString());
    info.SetText(INFO_SITE, game.GetSite());
    StorePlayer(info, game.GetPlayer(true), INFO_RED_TEAM, INFO_RED, INFO_RED_ELO);
    StorePlayer(info, game.GetPlayer(false), INFO_BLACK_TEAM, INFO_BLACK, INFO_BLACK_ELO);
}

QByteArray WritePgn(const CGame& game, const CChessManualData& record) {
    CChessManualData tagged = record;
    StoreGameTags(game, tagged);
    tagged.GetManualInfo().SetText(INFO_ROUND, QString());
    tagged.SetResult(game.GetGameResult().GetResult());
    return WritePgn(tagged);
}

QByteArray WritePgn(const CChessManualData& record) {
    QString out;
    WriteTag(out, "Game", QStringLiteral("Chinese Chess"));
    const CManualInfo& info = record.GetManualInfo();
    for (const InfoTag& tag : INFO_TAGS) {
        WriteTag(out, tag.name, info.GetText(tag.index));
    }
    CGameResult result;
    result.SetResult(record.GetResult());
    WriteTag(out, "Result", result.GetPgnText());
    // The start position as its board and side alone: a start taken from a pasted text may carry the
    // text's own move fields, which the tag adds in a form of its own.
    CMyPosition start;
    start.FromFen(record.GetStartFen());
    if (const QString startFen = start.ToFen(); startFen != QLatin1String(START_FEN)) {
        WriteTag(out, "FEN", startFen + QStringLiteral(" - - 0 1"));
    }
    const QString& comment = info.GetComment();
    if (!comment.isEmpty()) {
        out += u'{' + EscapeComment(comment) + u'}' + QLatin1String(CRLF);
    }
    out += MoveTexts(record);
    return EncodeGb18030(out);
}

bool SavePgnFile(const QString& strPath, const QByteArray& bytes) {
    theLogWriter.WriteLine(LOG_DEBUG, QStringLiteral("save filename = ") + strPath);
    if (!WriteUserFile(strPath, bytes)) {
        theLogWriter.Write(LOG_DEBUG, "save write failed.\n");
        return false;
    }
    return true;
}
