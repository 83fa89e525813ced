// SPDX-License-Identifier: GPL-3.0-or-later
// The history at 10,000 games: recording one more at the end of a game, and opening the
// statistics window.
#include "coach/ExpectationsCache.h"
#include "tests/support/TempDir.h"
#include "tools/histgen/PlayedGames.h"
#include "ui/CoachTableLoader.h"
#include "ui/HistoryModuleLoader.h"
#include "ui/history/HistoryRecorder.h"
#include "ui/history/StatisticsWindow.h"

#include <QCoreApplication>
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
    ui::HistoryRecorder recorder(ui::GameHistoryHost(), nullptr, filled.File);
    recorder.Record(OneMoreGame());
    for (auto _ : state)
        recorder.Record(OneMoreGame());
}
BENCHMARK(RecordGame)->Arg(10'000)->Unit(benchmark::kMillisecond);

// The first end of a game in a run, which opens and checks the history.
void OpenAndRecordGame(benchmark::State& state) {
    FilledHistory filled(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto recorder =
            std::make_unique<ui::HistoryRecorder>(ui::GameHistoryHost(), nullptr, filled.File);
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
        ui::HistoryRecorder recorder(ui::GameHistoryHost(), nullptr, filled.File);
        ui::StatisticsWindow window(ui::GameHistoryHost(), nullptr, recorder, coach);
        window.Refresh();
        window.show();
        benchmark::DoNotOptimize(window.grab());
    }
}
BENCHMARK(OpenStatistics)->Arg(300)->Arg(10'000)->Unit(benchmark::kMillisecond);

// From the statistics' refresh until the optimal column shows figures, as at the first opening
// after a start of the game: read from their cache (1), or, with none, counted from the coach's
// table, which is read first (0).
void ShowOptimalPlay(benchmark::State& state) {
    const bool cached = state.range(0) != 0;
    FilledHistory filled(300);
    const auto table = ReadyCoach().Cache();
    coach::CategoryExpectations figures;
    figures.Points.fill(1);
    // Made and removed while the clock stands.
    struct Opening {
        testing::TempDir Folder; // a path this process knows nothing of yet
        std::unique_ptr<ui::CoachTableLoader> Coach;
        std::unique_ptr<ui::HistoryRecorder> Recorder;
        std::unique_ptr<ui::StatisticsWindow> Window;
    };
    std::unique_ptr<Opening> opening;
    for (auto _ : state) {
        state.PauseTiming();
        opening.reset();
        opening = std::make_unique<Opening>();
        if (cached)
            coach::WriteExpectations(
                coach::ExpectationsCachePath(opening->Folder / "coach-table.bin"), figures);
        else
            std::filesystem::copy_file(table, opening->Folder / "coach-table.bin");
        opening->Coach =
            std::make_unique<ui::CoachTableLoader>(opening->Folder / "coach-table.bin");
        opening->Recorder =
            std::make_unique<ui::HistoryRecorder>(ui::GameHistoryHost(), nullptr, filled.File);
        opening->Window = std::make_unique<ui::StatisticsWindow>(
            ui::GameHistoryHost(), nullptr, *opening->Recorder, *opening->Coach);
        state.ResumeTiming();
        opening->Window->Refresh();
        while (!opening->Window->OptimalReady())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}
BENCHMARK(ShowOptimalPlay)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zorbalo
