#include "base/languagelibrary.h"
#include "base/picturelibrary.h"
#include "base/resourceids.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace {

// The libraries of the built program, once for every measurement.
void Prepare() {
    static bool done = [] {
        thePictureLibrary.SetFolder(QStringLiteral(MORAVEL_BIN_DIR));
        theLanguageLibrary.SetFolder(QStringLiteral(MORAVEL_BIN_DIR));
        int english = CLanguageLibrary::LANGUAGE_ENGLISH;
        return thePictureLibrary.Load() && theLanguageLibrary.Load(english);
    }();
    (void)done;
}

// A repaint asks for the board at the size it is drawn: after the first time, a look-up.
void BoardAtItsDrawnSize(benchmark::State& state) {
    Prepare();
    thePictureLibrary.Bitmap(IDB_BOARD_WOOD, QSize(900, 1000));
    while (state.KeepRunning())
        benchmark::DoNotOptimize(thePictureLibrary.Bitmap(IDB_BOARD_WOOD, QSize(900, 1000)));
}
BENCHMARK(BoardAtItsDrawnSize);

// A resize draws the board once at each new size.
void BoardAtANewSize(benchmark::State& state) {
    Prepare();
    int width = 600;
    while (state.KeepRunning()) {
        benchmark::DoNotOptimize(thePictureLibrary.Bitmap(IDB_BOARD_WOOD, QSize(width, width * 10 / 9)));
        width = width < 1000 ? width + 1 : 600;
    }
}
BENCHMARK(BoardAtANewSize)->Unit(benchmark::kMillisecond);

// The first time a board is asked for: its picture decoded and drawn at a size.
void BoardFirstTime(benchmark::State& state) {
    Prepare();
    while (state.KeepRunning()) {
        thePictureLibrary.ClearCache();
        benchmark::DoNotOptimize(thePictureLibrary.Bitmap(IDB_BOARD_WOOD, QSize(900, 1000)));
    }
}
BENCHMARK(BoardFirstTime)->Unit(benchmark::kMillisecond);

// The thirty-two pieces of a position at the cell size of a large screen.
void PiecesOfAPosition(benchmark::State& state) {
    Prepare();
    while (state.KeepRunning())
        for (int i = 0; i < 32; ++i)
            benchmark::DoNotOptimize(thePictureLibrary.PieceImage(IDB_PIECES_CRYSTAL, i % 14 + 1, 180));
}
BENCHMARK(PiecesOfAPosition);

// A vector icon drawn for a toolbar of a large screen.
void IconAtToolbarSize(benchmark::State& state) {
    Prepare();
    while (state.KeepRunning())
        benchmark::DoNotOptimize(thePictureLibrary.Icon(IDI_MAINFRAME).pixmap(48, 48));
}
BENCHMARK(IconAtToolbarSize)->Unit(benchmark::kMicrosecond);

// A text by number, as each menu item and message asks.
void TextByNumber(benchmark::State& state) {
    Prepare();
    while (state.KeepRunning())
        benchmark::DoNotOptimize(theLanguageLibrary.LoadString(IDS_PGN_SAVED));
}
BENCHMARK(TextByNumber);

// Swapping the language library to another and back.
void LanguageSwitch(benchmark::State& state) {
    Prepare();
    while (state.KeepRunning()) {
        int japanese = CLanguageLibrary::LANGUAGE_JAPANESE, english = CLanguageLibrary::LANGUAGE_ENGLISH;
        theLanguageLibrary.Load(japanese);
        theLanguageLibrary.Load(english);
    }
}
BENCHMARK(LanguageSwitch)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
