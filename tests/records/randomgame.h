#pragma once

// Random legal games as the game controller records them, for tests that save and load records.

#include <QRandomGenerator>
#include <QString>

#include "records/chessmanualdata.h"

namespace testing_records {

// A start position: the standard opening, a position some random plies into a game, or a sparse
// ending with only a few pieces besides the generals.
inline QString RandomStartFen(QRandomGenerator& random) {
    CMyPosition position;
    position.SetStartPosition();
    const int kind = random.bounded(3);
    const int plies = kind == 0 ? 0 : kind == 1 ? random.bounded(1, 40) : random.bounded(60, 160);
    for (int ply = 0; ply < plies; ++ply) {
        const std::vector<CMoveRecord> moves = position.GenLegalMoves();
        if (moves.empty()) {
            break;
        }
        // Endings come from games that prefer captures.
        const CMoveRecord* pick = &moves[random.bounded(static_cast<int>(moves.size()))];
        if (kind == 2) {
            for (const CMoveRecord& move : moves) {
                if (position.PieceAt(move.to) != PIECE_EMPTY) {
                    pick = &move;
                    break;
                }
            }
        }
        position.MakeMove(pick->from, pick->to);
    }
    return position.ToFen();
}

// Comments that try the writer: brackets that pair and brackets that do not, backslashes, quotes,
// line breaks, runs of blanks, wide characters and long texts.
inline QString RandomComment(QRandomGenerator& random) {
    static const QString pieces[] = {
        QStringLiteral("好棋"),
        QStringLiteral("{"),
        QStringLiteral("}"),
        QStringLiteral("("),
        QStringLiteral(")"),
        QStringLiteral("\\"),
        QStringLiteral("\""),
        QStringLiteral("\r\n"),
        QStringLiteral("\n"),
        QStringLiteral("   "),
        QStringLiteral("a (b) c"),
        QStringLiteral("1-0"),
        QStringLiteral("[Event \"x\"]"),
        QStringLiteral("é€"),
        QStringLiteral("炮二平五"),
        QStringLiteral("*"),
    };
    if (random.bounded(3) == 0) {
        return {};
    }
    QString comment;
    const int count = random.bounded(1, random.bounded(10) == 0 ? 400 : 8);
    for (int i = 0; i < count; ++i) {
        comment += pieces[random.bounded(static_cast<int>(std::size(pieces)))];
    }
    return comment;
}

// A game of legal random moves from the start position, each entry with its squares, its display text
// and perhaps a comment, as the move list fills it while the game is played.
inline CChessManualData RandomRecord(QRandomGenerator& random, const QString& startFen, int maxPlies, bool iccsShown) {
    CChessManualData record;
    record.Reset();
    record.SetStartFen(startFen);
    record.GetManualInfo().SetComment(RandomComment(random));
    CMyPosition position;
    position.FromFen(startFen);
    for (int ply = 0; ply < maxPlies; ++ply) {
        const std::vector<CMoveRecord> moves = position.GenLegalMoves();
        if (moves.empty()) {
            break;
        }
        const CMoveRecord& move = moves[random.bounded(static_cast<int>(moves.size()))];
        CManualMove entry;
        entry.move.from = move.from;
        entry.move.to = move.to;
        entry.texts[iccsShown ? MANUAL_TEXT_ICCS : MANUAL_TEXT_CHINESE] =
            position.GetMoveText(move.from, move.to, iccsShown);
        entry.SetComment(RandomComment(random));
        position.MakeMove(move.from, move.to);
        record.AddMove(entry);
    }
    return record;
}

}  // namespace testing_records
