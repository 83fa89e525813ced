// SPDX-License-Identifier: GPL-3.0-or-later
// The computer players: the time a decision takes, and each strength's mean final score against
// its band. A mean outside its band fails the run.
#include "coach/Autoplay.h"
#include "coach/ComputerPlayer.h"
#include "coach/Match.h"
#include "coach/TableCache.h"
#include "coach/WinPlay.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <random>
#include <vector>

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

// Every decision of perfect-win in the endgames of seeded games against perfect, timed as the
// window makes it: one ChooseToWin call each, the others' cards as they stand at its turn.
void WinDecision(benchmark::State& state) {
    const auto games = static_cast<std::uint64_t>(state.range(0));
    std::vector<double> seconds;
    for (auto _ : state) {
        seconds.clear();
        for (std::uint64_t g = 0; g < games; ++g) {
            const auto seed = coach::GameSeed(1, g);
            coach::AutoGame win(coach::GameSeed(seed, ~std::uint64_t{0}));
            coach::AutoGame other(coach::GameSeed(seed, ~std::uint64_t{1}));
            const std::size_t winSeat = g % 2;
            for (int round = 0; round < CategoryCount; ++round)
                for (std::size_t seat = 0; seat < 2; ++seat) {
                    if (seat != winSeat) {
                        other.PlayTurn(Table(), Strength::Perfect);
                        continue;
                    }
                    const std::vector cards{win.Card(), other.Card()};
                    win.PlayTurn(Table(), [&](const coach::TurnValues& mine, const Dice5& dice,
                                              int throwsUsed) {
                        const auto start = std::chrono::steady_clock::now();
                        const auto chosen =
                            coach::ChooseToWin(Table(), mine, cards, 0, dice, throwsUsed);
                        if (chosen)
                            seconds.push_back(std::chrono::duration<double>(
                                                  std::chrono::steady_clock::now() - start)
                                                  .count());
                        return chosen.value_or(coach::BestChoice(mine, dice, throwsUsed));
                    });
                }
        }
    }
    std::sort(seconds.begin(), seconds.end());
    state.counters["decisions"] = static_cast<double>(seconds.size());
    if (seconds.empty()) return;
    state.counters["median_ms"] = 1e3 * seconds[seconds.size() / 2];
    state.counters["p99_ms"] = 1e3 * seconds[seconds.size() * 99 / 100];
    state.counters["worst_ms"] = 1e3 * seconds.back();
}
BENCHMARK(WinDecision)->Arg(1000)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

// Perfect-win against perfect, as zorbalo-solve --versus perfect-win,perfect --seed 1 plays it;
// playing to win is only worth it clear of a coin toss.
void WinRate(benchmark::State& state) {
    const std::vector players{coach::PerfectToWin, coach::MatchPlayer{Strength::Perfect}};
    coach::MatchSummary summary;
    for (auto _ : state)
        summary = coach::SimulateMatch(Table(), players, state.range(0), 1);
    const auto& wins = summary.Players[0].Wins;
    state.counters["win_rate"] = wins.Mean;
    state.counters["stderr"] = wins.StandardError;
    state.counters["mean"] = summary.Players[0].Score.Mean;
    if (wins.Mean <= 0.5 + 3 * wins.StandardError) {
        state.SkipWithError("playing to win does not win more often");
        OutOfBand = true;
    }
}
BENCHMARK(WinRate)->Arg(100000)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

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
