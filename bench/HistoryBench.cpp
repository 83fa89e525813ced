// SPDX-License-Identifier: GPL-3.0-or-later
// The history at 10,000 games: recording one more at the end of a game, and opening the
// statistics window.
#include "tests/support/TempDir.h"
#include "tools/histgen/PlayedGames.h"
#include "ui/HistoryRecorder.h"
#include "ui/StatisticsWindow.h"

#include <QEventLoop>
#include <benchmark/benchmark.h>
#include <memory>

namespace zorbalo {
namespace {

constexpr std::int64_t LastEnd = 1'797'000'000;

// A play directory whose history holds games seeded games.
struct FilledHistory {
    explicit FilledHistory(int games) {
        store::History(File).RecordAll(tools::PlayGames(games, 7, LastEnd));
    }
    testing::TempDir Dir;
    std::filesystem::path File = Dir / store::HistoryFileName;
};

const store::FinishedGame& OneMoreGame() {
    static const store::FinishedGame game = tools::PlayGames(1, 99, LastEnd + 3600).front();
    return game;
}

// The end of a game after the first in a run: the history is open already.
void RecordGame(benchmark::State& state) {
    FilledHistory filled(static_cast<int>(state.range(0)));
    ui::HistoryRecorder recorder(nullptr, filled.File);
    recorder.Record(OneMoreGame());
    for (auto _ : state)
        recorder.Record(OneMoreGame());
}
BENCHMARK(RecordGame)->Arg(10'000)->Unit(benchmark::kMillisecond);

// The first end of a game in a run, which opens and checks the history.
void OpenAndRecordGame(benchmark::State& state) {
    FilledHistory filled(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto recorder = std::make_unique<ui::HistoryRecorder>(nullptr, filled.File);
        recorder->Record(OneMoreGame());
        // Closing happens when the program ends, not at the end of a game.
        state.PauseTiming();
        recorder.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(OpenAndRecordGame)->Arg(10'000)->Unit(benchmark::kMillisecond);

// The coach's table as the game has it once worked out, in a cache of the benchmark's own.
ui::CoachTableLoader& ReadyCoach() {
    static testing::TempDir cache;
    static ui::CoachTableLoader coach(cache / "coach-table.bin");
    if (!coach.Table()) {
        QEventLoop wait;
        QObject::connect(&coach, &ui::CoachTableLoader::Ready, &wait, &QEventLoop::quit);
        QObject::connect(&coach, &ui::CoachTableLoader::Failed, &wait, &QEventLoop::quit);
        coach.Start();
        if (!coach.Table()) wait.exec();
    }
    return coach;
}

// From the menu item to the first paint: the history opened and read, the window drawn.
void OpenStatistics(benchmark::State& state) {
    FilledHistory filled(static_cast<int>(state.range(0)));
    auto& coach = ReadyCoach();
    for (auto _ : state) {
        ui::HistoryRecorder recorder(nullptr, filled.File);
        ui::StatisticsWindow window(nullptr, recorder, coach);
        window.Refresh();
        window.show();
        benchmark::DoNotOptimize(window.grab());
    }
}
BENCHMARK(OpenStatistics)->Arg(300)->Arg(10'000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zorbalo
