// SPDX-License-Identifier: GPL-3.0-or-later
// The computer players: the time a decision takes, and each strength's mean final score against
// its band. A mean outside its band fails the run.
#include "coach/Autoplay.h"
#include "coach/ComputerPlayer.h"
#include "coach/TableCache.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdlib>
#include <random>

namespace zorbalo {

bool OutOfBand = false;

namespace {

using coach::Strength;

const coach::ValueTable& Table() {
    static const auto table = coach::LoadOrSolve(coach::DefaultCachePath());
    if (!table) std::abort();
    return *table;
}

Strength StrengthOf(const benchmark::State& state) {
    return coach::AllStrengths[static_cast<std::size_t>(state.range(0))];
}

void Label(benchmark::State& state) {
    state.SetLabel(std::string(coach::NameOf(StrengthOf(state))));
}

// One choice after the first throw of a game, the most choices there are; the turn's values are
// worked out once at its start (TurnStart) and serve all three throws.
void Decision(benchmark::State& state) {
    const auto strength = StrengthOf(state);
    const coach::TurnValues turn(Table(), coach::Card{});
    const Dice5 dice{2, 5, 5, 3, 6};
    std::mt19937_64 random(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(coach::Choose(strength, turn, dice, 1, random));
    Label(state);
}
BENCHMARK(Decision)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

void TurnStart(benchmark::State& state) {
    Table();
    const coach::Card card{};
    for (auto _ : state)
        benchmark::DoNotOptimize(coach::TurnValues(Table(), card));
}
BENCHMARK(TurnStart)->Unit(benchmark::kMicrosecond);

struct Band {
    double Low, High;
};
// Perfect play's mean is the table's own expectation; the others aim for the middle of their
// bands.
constexpr std::array<Band, 3> Bands{{{170, 190}, {205, 220}, {235, 245}}};

// Games seeded 1, as zorbalo-solve --simulate plays them.
void MeanScore(benchmark::State& state) {
    const auto strength = StrengthOf(state);
    const auto games = state.range(1);
    coach::SimulationSummary summary;
    for (auto _ : state)
        summary = coach::Simulate(Table(), games, 1, 0, strength);
    state.counters["mean"] = summary.Mean;
    state.counters["stderr"] = summary.StandardError;
    Label(state);
    const bool inBand =
        strength == Strength::Perfect
            ? std::abs(summary.Mean - Table().ExpectedFinalScore({})) <= 3 * summary.StandardError
            : summary.Mean >= Bands[static_cast<std::size_t>(strength)].Low &&
                  summary.Mean <= Bands[static_cast<std::size_t>(strength)].High;
    if (!inBand) {
        state.SkipWithError("mean final score outside its band");
        OutOfBand = true;
    }
}
BENCHMARK(MeanScore)
    ->ArgsProduct({{0, 1, 2, 3}, {100000}})
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->Iterations(1);

} // namespace
} // namespace zorbalo

// The run fails when a strength left its band.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return zorbalo::OutOfBand ? 1 : 0;
}
