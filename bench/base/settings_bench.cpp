#include "base/settings.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Settings with long texts in them, as a user with deep folders and a long name has.
CSettings FullSettings() {
    CSettings settings;
    settings.SetDefaults();
    settings.general.playerNickname = QStringLiteral("象棋 大师 ").repeated(20);
    settings.engine.logPath = QStringLiteral("/home/player/a folder/with several/levels").repeated(8);
    return settings;
}

void SettingsSave(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("settings.xml"));
    CSettings settings = FullSettings();
    while (state.KeepRunning()) {
        benchmark::DoNotOptimize(settings.SaveFile(path));
    }
}
BENCHMARK(SettingsSave)->Unit(benchmark::kMicrosecond);

void SettingsLoad(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("settings.xml"));
    FullSettings().SaveFile(path);
    CSettings settings;
    while (state.KeepRunning()) {
        settings.LoadFile(path);
        benchmark::DoNotOptimize(settings.general.naturalLimit);
    }
}
BENCHMARK(SettingsLoad)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
