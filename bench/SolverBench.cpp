// SPDX-License-Identifier: GPL-3.0-or-later
// The coach's costs: a full solve with its peak memory, the advice of one turn, the cache read.
#include "ProcStatus.h"
#include "coach/Advice.h"
#include "coach/TableCache.h"
#include "tests/support/TempDir.h"

#include <benchmark/benchmark.h>

namespace zorbalo {
namespace {

double PeakMegabytes() {
    return static_cast<double>(bench::StatusKiB("self", "VmHWM")) / 1024.0;
}

const coach::ValueTable& Table() {
    static const auto table = coach::ValueTable::Solve();
    return *table;
}

// Runs first, so the process's peak is the solve's own.
void FullSolve(benchmark::State& state) {
    coach::SolveOptions options;
    options.Threads = static_cast<int>(state.range(0));
    double expected = 0;
    for (auto _ : state) {
        auto table = coach::ValueTable::Solve(options);
        expected = table->ExpectedFinalScore({});
        benchmark::DoNotOptimize(table);
    }
    state.counters["peak_MB"] = PeakMegabytes();
    state.counters["empty_card"] = expected;
}
BENCHMARK(FullSolve)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// What the coach window computes when the dice change: every hold and every entry.
void TurnAdvice(benchmark::State& state) {
    const auto& table = Table();
    const coach::Card card{};
    const Dice5 dice{2, 5, 5, 3, 6};
    for (auto _ : state) {
        const coach::TurnValues turn(table, card);
        benchmark::DoNotOptimize(coach::RankHolds(turn, dice, 1));
        benchmark::DoNotOptimize(coach::RankEntries(turn, dice));
    }
}
BENCHMARK(TurnAdvice)->Unit(benchmark::kMicrosecond);

void CacheRead(benchmark::State& state) {
    testing::TempDir dir;
    coach::WriteCache(dir / "table.bin", Table());
    for (auto _ : state)
        benchmark::DoNotOptimize(coach::ReadCache(dir / "table.bin"));
}
BENCHMARK(CacheRead)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zorbalo

BENCHMARK_MAIN();
