// How long a record of 512 plies takes to load from its PGN bytes and to rebuild its moves.

#include <benchmark/benchmark.h>

#include <QRandomGenerator>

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
