// How long a record of 512 plies takes to load from its PGN bytes and to rebuild its moves, and how long
// records of many short comments take to open from their files.

#include <benchmark/benchmark.h>

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include "records/game.h"
#include "records/pgnfile.h"
#include "records/pgnwriter.h"

namespace {

// A game of random legal moves that fills the record, written as the program saves it.
QByteArray FullGame() {
    for (quint32 seed = 1;; ++seed) {
        QRandomGenerator random(seed);
        CChessManualData record;
        record.Reset();
        CMyPosition position;
        position.SetStartPosition();
        while (record.GetMoveCount() < MAX_MANUAL_MOVES) {
            const std::vector<CMoveRecord> moves = position.GenLegalMoves();
            if (moves.empty()) {
                break;
            }
            const CMoveRecord& move = moves[random.bounded(static_cast<int>(moves.size()))];
            CManualMove entry;
            entry.move.from = move.from;
            entry.move.to = move.to;
            entry.SetComment(record.GetMoveCount() % 10 == 0 ? QStringLiteral("一步好棋 (a good move)") : QString());
            position.MakeMove(move.from, move.to);
            record.AddMove(entry);
        }
        if (record.GetMoveCount() == MAX_MANUAL_MOVES) {
            return WritePgn(CGame(), record);
        }
    }
}

void LoadAndRebuild512Plies(benchmark::State& state) {
    const QByteArray bytes = FullGame();
    while (state.KeepRunning()) {
        CPgnFile file;
        file.LoadFromBytes(bytes);  // decodes, scans and rebuilds every move's squares
        benchmark::DoNotOptimize(file.GetManualData().GetMoveCount());
    }
    CPgnFile check;
    check.LoadFromBytes(bytes);
    state.counters["plies"] = check.GetManualData().GetMoveCount();
}
BENCHMARK(LoadAndRebuild512Plies)->Unit(benchmark::kMillisecond);

// A few moves followed by short comments, one a line, as an annotating program may leave them, until the
// file holds the number of bytes; the file's path.
QString ManyCommentsFile(const QTemporaryDir& folder, qsizetype nBytes) {
    QByteArray bytes = QStringLiteral("[Game \"Chinese Chess\"]\r\n  1. 炮二平五 马8进7\r\n").toUtf8();
    for (int i = 0; bytes.size() < nBytes; ++i) {
        bytes += "{note " + QByteArray::number(i % 100000).rightJustified(5, '0') + "}\r\n";
    }
    const QString strPath = folder.filePath(QStringLiteral("comments.pgn"));
    QFile file(strPath);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return strPath;
}

void OpenRecordOfShortComments(benchmark::State& state) {
    const QTemporaryDir folder;
    const QString strPath = ManyCommentsFile(folder, state.range(0));
    while (state.KeepRunning()) {
        CPgnFile file;
        benchmark::DoNotOptimize(file.Load(strPath));
    }
    state.counters["bytes"] = static_cast<double>(QFileInfo(strPath).size());
}
// 100,000 comments in 1.4 MB, and a 30 MB record, which is refused as larger than any record.
BENCHMARK(OpenRecordOfShortComments)->Arg(1400000)->Arg(30000000)->Iterations(1)->Unit(benchmark::kMillisecond);

void Write512Plies(benchmark::State& state) {
    const QByteArray bytes = FullGame();
    CPgnFile file;
    file.LoadFromBytes(bytes);
    const CChessManualData record = file.GetManualData();
    const CGame game;
    while (state.KeepRunning()) {
        benchmark::DoNotOptimize(WritePgn(game, record).size());
    }
}
BENCHMARK(Write512Plies)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
