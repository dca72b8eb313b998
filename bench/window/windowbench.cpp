// The window's figures: start to a playable board, a repaint at 1920 x 1080 while a piece is dragged,
// the memory the running program holds, the processor it takes while nobody plays, how long one
// engine line keeps the window from the mouse, how long the mouse waits while an engine floods, and how
// long a record with a comment of two million letters keeps the window from the mouse.
#include "base/settings.h"
#include "board/moravelview.h"
#include "engines/engineinfo.h"
#include "game/moravelapp.h"
#include "infoflood.h"
#include "rules/myposition.h"
#include "scratchhome.h"
#include "shell/mainfrm.h"
#include "shell/moravel.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

struct BenchProgram {
    std::unique_ptr<QTemporaryDir> home;
    std::unique_ptr<QApplication> app;
    std::unique_ptr<CMoravelProgram> program;
    double startMs = 0;
};

BenchProgram& TheProgram() {
    static BenchProgram program;
    return program;
}

// Resident memory of this process, in megabytes.
double ResidentMegabytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return 0;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) {
            return line.mid(6).trimmed().split(' ').front().toDouble() / 1024.0;
        }
    }
    return 0;
}

double ProcessCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

void BM_StartToPlayableBoard(benchmark::State& state) {
    BenchProgram& s = TheProgram();
    while (state.KeepRunning()) {
        state.SetIterationTime(s.startMs / 1000.0);
    }
    state.counters["ms"] = s.startMs;
}
BENCHMARK(BM_StartToPlayableBoard)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// The whole scene drawn for each step of a drag, as the window draws it on every mouse move.
void BM_RepaintWhileDragging1080p(benchmark::State& state) {
    QImage frame(1920, 1080, QImage::Format_RGB32);
    CMoravelView drawing;
    drawing.resize(1920, 1080);
    drawing.GetViewState().SetDraggedPiece(g_position.PieceAt(10 * 16 + 10));
    drawing.GetViewState().SetDragOrigin(10 * 16 + 10);
    int x = 0;
    while (state.KeepRunning()) {
        drawing.GetViewState().SetDragPoint(QPoint(600 + (x++ % 700), 540));
        QPainter painter(&frame);
        drawing.DrawScene(painter, QRect(0, 0, 1920, 1080));
    }
}
BENCHMARK(BM_RepaintWhileDragging1080p)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The whole scene drawn afresh, as after a move: every still layer, every piece.
void BM_RepaintAfterAChange1080p(benchmark::State& state) {
    QImage frame(1920, 1080, QImage::Format_RGB32);
    CMoravelView drawing;
    drawing.resize(1920, 1080);
    int n = 0;
    while (state.KeepRunning()) {
        // A new set of marked targets makes the kept picture stale, as a move does.
        drawing.GetViewState().SetLegalTargets(std::vector<int>{(n++ % 2) == 0 ? 0x77 : 0x78});
        QPainter painter(&frame);
        drawing.DrawScene(painter, QRect(0, 0, 1920, 1080));
    }
}
BENCHMARK(BM_RepaintAfterAChange1080p)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_ResidentMemory(benchmark::State& state) {
    while (state.KeepRunning()) {
        benchmark::DoNotOptimize(ResidentMegabytes());
    }
    state.counters["MB"] = ResidentMegabytes();
}
BENCHMARK(BM_ResidentMemory)->Iterations(1);

// The program's own event loop for a while, as it runs while nobody plays (a test's wait would
// wake it a hundred times a second).
void WaitInTheEventLoop(int nMs) {
    QEventLoop loop;
    QTimer::singleShot(nMs, &loop, &QEventLoop::quit);
    loop.exec();
}

// Five seconds of the program waiting for the user's move, its clocks and timers running. The count
// starts once the start is over: the first seconds still see the panes' first paints and the engine
// reading its book.
void BM_IdleProcessor(benchmark::State& state) {
    constexpr int kSettleMs = 3000;
    constexpr int kIdleMs = 5000;
    double share = 0;
    WaitInTheEventLoop(kSettleMs);
    while (state.KeepRunning()) {
        const double before = ProcessCpuSeconds();
        WaitInTheEventLoop(kIdleMs);
        share = (ProcessCpuSeconds() - before) / (kIdleMs / 1000.0) * 100.0;
    }
    state.counters["core%"] = share;
}
BENCHMARK(BM_IdleProcessor)->Iterations(1)->Unit(benchmark::kMillisecond);

// One "info" line handled by the window: what an engine's flood costs between two mouse events.
void BM_EngineInfoLine(benchmark::State& state) {
    CMainFrame& frame = *TheProgram().program->GetMainFrame();
    CEngineInfo info;
    info.SetKind(QStringLiteral("前台"));
    info.SetTime(QStringLiteral("120"));
    info.SetNodes(QStringLiteral("250000"));
    info.SetScore(QStringLiteral("12"));
    info.SetPV(QStringLiteral("h2e2 h9g7 h0g2 i9h9"));
    int depth = 0;
    while (state.KeepRunning()) {
        info.SetDepth(QString::number(++depth % 99));
        frame.ShowEngineInfo(info, true);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_EngineInfoLine)->Unit(benchmark::kMicrosecond);

// An engine that prints "info" lines as fast as its pipe takes them, read by a reader thread of its
// own and shown by the window as the game shows them, while mouse moves queue up for the board: how
// long each waits for the window, and how many lines the window showed meanwhile.
void BM_MouseDuringInfoFlood(benchmark::State& state) {
    BenchProgram& s = TheProgram();
    CMainFrame& frame = *s.program->GetMainFrame();
    CMoravelView& view = *frame.GetView();
    testsupport::InfoFlood flood(frame, s.home->filePath(QStringLiteral("flood.sh")));
    if (!flood.Started()) {
        state.SkipWithError("the flooding engine did not start");
        return;
    }

    testsupport::MouseMoveCount arrivals;
    view.installEventFilter(&arrivals);
    QElapsedTimer clock;
    clock.start();
    std::vector<double> waits;
    int nMoves = 0;
    while (state.KeepRunning()) {
        const QPoint pt(200 + nMoves % 300, 300);
        const int nBefore = arrivals.nArrived;
        QElapsedTimer wait;
        wait.start();
        QCoreApplication::postEvent(
            &view, new QMouseEvent(QEvent::MouseMove, QPointF(pt), view.mapToGlobal(QPointF(pt)), Qt::NoButton,
                                   Qt::NoButton, Qt::NoModifier));
        while (arrivals.nArrived == nBefore) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        }
        waits.push_back(static_cast<double>(wait.nsecsElapsed()) / 1e6);
        ++nMoves;
        // A person's mouse moves about every 8 ms; the window's own loop runs the flood in between.
        QEventLoop between;
        QTimer::singleShot(8, &between, &QEventLoop::quit);
        between.exec();
    }
    const double seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    view.removeEventFilter(&arrivals);
    flood.Stop();
    std::sort(waits.begin(), waits.end());
    if (!waits.empty()) {
        state.counters["median_ms"] = waits[waits.size() / 2];
        state.counters["p99_ms"] = waits[waits.size() * 99 / 100];
        state.counters["worst_ms"] = waits.back();
    }
    state.counters["lines/s"] = seconds > 0 ? static_cast<double>(flood.Lines()) / seconds : 0;
}
BENCHMARK(BM_MouseDuringInfoFlood)->Iterations(300)->Unit(benchmark::kMillisecond);

// A record whose last move carries a comment of 2,000,000 letters without a blank, opened as the user opens
// it: from the Open of the file chooser until the window handles the mouse move made at that moment. The
// record opens with its last move chosen, so its comment is shown.
void BM_ShowLongComment(benchmark::State& state) {
    BenchProgram& s = TheProgram();
    CMoravelView& view = *s.program->GetMainFrame()->GetView();
    const QString strRecord = s.home->filePath(QStringLiteral("long comment.pgn"));
    QFile file(strRecord);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write("[Format \"ICCS\"]\n1. H2-E2 H9-G7 {" + QByteArray(2'000'000, 'a') + "} *\n") < 0) {
        state.SkipWithError("the record could not be written");
        return;
    }
    file.close();

    testsupport::MouseMoveCount arrivals;
    view.installEventFilter(&arrivals);
    QElapsedTimer opened;
    // The user's hand on the chooser: the record's name typed, and Open.
    QTimer chooser;
    QObject::connect(&chooser, &QTimer::timeout, [&] {
        auto* pDialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (pDialog == nullptr || !pDialog->isVisible() || pDialog->property("answered").toBool()) {
            return;
        }
        pDialog->setProperty("answered", true);
        if (auto* pName = pDialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
            pName->setText(strRecord);
        } else {
            pDialog->selectFile(strRecord);
        }
        QTimer::singleShot(0, pDialog, [pDialog, &view, &opened] {
            const QPointF pt(200, 300);
            opened.start();
            QCoreApplication::postEvent(&view, new QMouseEvent(QEvent::MouseMove, pt, view.mapToGlobal(pt),
                                                               Qt::NoButton, Qt::NoButton, Qt::NoModifier));
            static_cast<QDialog*>(pDialog)->accept();
        });
    });
    chooser.start(5);
    double worstMs = 0;
    while (state.KeepRunning()) {
        const int nBefore = arrivals.nArrived;
        theApp.OnOpenManual();
        while (arrivals.nArrived == nBefore) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        }
        const double ms = static_cast<double>(opened.nsecsElapsed()) / 1e6;
        worstMs = std::max(worstMs, ms);
        state.SetIterationTime(ms / 1000.0);
    }
    view.removeEventFilter(&arrivals);
    state.counters["worst_ms"] = worstMs;
}
BENCHMARK(BM_ShowLongComment)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    BenchProgram& s = TheProgram();
    s.home = std::make_unique<QTemporaryDir>();
    testsupport::UseScratchHome(s.home->path());
    int qtArgc = 1;
    s.app = std::make_unique<QApplication>(qtArgc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Moravel"));
    QCoreApplication::setApplicationName(QStringLiteral("Moravel"));

    // From the program's first step to a board that takes the user's move.
    QElapsedTimer clock;
    clock.start();
    s.program = std::make_unique<CMoravelProgram>();
    if (!s.program->InitInstance()) {
        return 1;
    }
    s.startMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    if (!QTest::qWaitForWindowExposed(s.program->GetMainFrame())) {
        return 1;
    }

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    // The program ends as a person ends it.
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            QTest::keyClick(box, Qt::Key_Y, Qt::AltModifier);
        }
    });
    answer.start(20);
    s.program->GetMainFrame()->close();
    s.program.reset();
    s.app.reset();
    return 0;
}
