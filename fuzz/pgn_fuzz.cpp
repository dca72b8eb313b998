// The PGN reader on any bytes: a record from another program, cut short, in either encoding, or made
// to harm. It loads as much as can be made of it, and the moves it kept replay on their start position.
//
// The same bytes also describe a record as the program keeps one: legal moves that the bytes choose,
// and tags and comments cut from their text. Saved, it reads back with every tag, move and comment,
// from the GB18030 the program writes and from the same text in UTF-8.

#include "records/pgnfile.h"
#include "records/pgnwriter.h"
#include "records/textencoding.h"

#include "fuzzsupport.h"

namespace {

// The bytes in turn, for the choices; zero once they are used up.
class Choices {
public:
    explicit Choices(std::string_view bytes) : m_bytes(bytes) {}
    int Next() { return m_at < m_bytes.size() ? static_cast<unsigned char>(m_bytes[m_at++]) : 0; }

private:
    std::string_view m_bytes;
    std::size_t m_at = 0;
};

// Texts cut from the input read as UTF-8, one after another, each as long as a choice says.
class Texts {
public:
    explicit Texts(const QString& pool) : m_pool(pool) {}
    QString Next(Choices& choices) {
        const qsizetype length = choices.Next() % 24;
        if (m_at >= m_pool.size()) {
            m_at = 0;
        }
        QString text = m_pool.mid(m_at, length);
        m_at += length;
        // A cut between the halves of a character leaves half a character, which no text holds.
        if (!text.isEmpty() && text.back().isHighSurrogate()) {
            text.chop(1);
        }
        if (!text.isEmpty() && text.front().isLowSurrogate()) {
            text.remove(0, 1);
        }
        return text;
    }

private:
    QString m_pool;
    qsizetype m_at = 0;
};

// A comment as it reads back: its line breaks, of whatever kind, come back as CR LF.
QString WithCrLf(QString comment) {
    return comment.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
        .replace(u'\r', u'\n')
        .replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
}

CChessManualData RecordOf(std::string_view bytes) {
    Choices choices(bytes);
    Texts texts(QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size())));
    CChessManualData record;
    record.Reset();
    for (int i = INFO_EVENT; i <= INFO_BLACK_ELO; ++i) {
        record.GetManualInfo().SetText(i, texts.Next(choices));
    }
    record.GetManualInfo().SetComment(texts.Next(choices));
    record.SetResult(choices.Next() % 4);
    CMyPosition position;
    position.SetStartPosition();
    // At least one move: a record of Chinese moves is never taken for another encoding, while a few
    // names alone can be the same bytes in two encodings.
    const int plies = 1 + choices.Next() % 40;
    for (int ply = 0; ply < plies; ++ply) {
        const std::vector<CMoveRecord> moves = position.GenLegalMoves();
        if (moves.empty()) {
            break;
        }
        const CMoveRecord& move = moves[static_cast<std::size_t>(choices.Next()) % moves.size()];
        CManualMove entry;
        entry.move.from = move.from;
        entry.move.to = move.to;
        entry.texts[MANUAL_TEXT_CHINESE] = position.GetMoveText(move.from, move.to, false);
        entry.SetComment(texts.Next(choices));
        position.MakeMove(move.from, move.to);
        record.AddMove(entry);
    }
    return record;
}

void CheckReadsBack(const CChessManualData& saved, const QByteArray& bytes) {
    CPgnFile file;
    file.LoadFromBytes(bytes);
    const CChessManualData& read = file.GetManualData();
    for (int i = INFO_EVENT; i <= INFO_BLACK_ELO; ++i) {
        // A line break would end the tag line: the writer puts a blank in its place.
        const QString expected = QString(saved.GetManualInfo().GetText(i)).replace(u'\r', u' ').replace(u'\n', u' ');
        fuzz::Check(read.GetManualInfo().GetText(i) == expected, "a saved record reads back with every tag");
    }
    fuzz::Check(read.GetResult() == saved.GetResult(), "a saved record reads back with its result");
    fuzz::Check(read.GetManualInfo().GetComment() == WithCrLf(saved.GetManualInfo().GetComment()),
                "a saved record reads back with its game comment");
    fuzz::Check(read.GetMoveCount() == saved.GetMoveCount(), "a saved record reads back with every move");
    for (int i = 0; i < saved.GetMoveCount(); ++i) {
        const CManualMove a = saved.GetMoveEntry(i);
        const CManualMove b = read.GetMoveEntry(i);
        fuzz::Check(a.move.from == b.move.from && a.move.to == b.move.to, "a saved record reads back move for move");
        fuzz::Check(b.GetComment() == WithCrLf(a.GetComment()), "a saved record reads back with every comment");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CPgnFile file;
    const std::string_view bytes = fuzz::Bytes(data, size);
    file.LoadFromBytes(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
    const CChessManualData& record = file.GetManualData();

    int replayable = 0;
    while (replayable < record.GetMoveCount() && record.GetMoveEntry(replayable).HasSquares()) {
        ++replayable;
    }
    const CMyPosition position = record.PositionAfter(-1);
    fuzz::Check(position.GetMoveCount() == replayable, "every move with its squares replays");
    position.ToFen();

    const CChessManualData made = RecordOf(bytes);
    const QByteArray saved = WritePgn(made);
    CheckReadsBack(made, saved);
    CheckReadsBack(made, DecodeGb18030(saved).toUtf8());
    return 0;
}
