// SPDX-License-Identifier: GPL-3.0-or-later
// The engine wired to silent ports and seeded dice, played by the coach's best choices.
#include "Autoplay.h"

#include "Advice.h"
#include "SeededDice.h"
#include "engine/SilentPorts.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <random>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

namespace zorbalo::coach {
namespace {

// The top bits times six: uniform to within 2^-58.
std::int32_t FaceOf(std::uint64_t bits) {
    return static_cast<std::int32_t>(((bits >> 32) * 6) >> 32) + 1;
}

// Seeds of different games far apart, whatever seeds a caller picks.
std::uint64_t Mix(std::uint64_t x) {
    x += 0x9e3779b97f4a7c15u;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9u;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebu;
    return x ^ (x >> 31);
}

} // namespace

PlayedGame PlayGame(const ValueTable& table, std::uint64_t seed) {
    std::mt19937_64 random(seed);
    SeededDice dice([&random] { return FaceOf(random()); });
    SilentPorts silent;
    Game game(silent.With(dice));
    game.NewGame();
    for (int turn = 0; turn < CategoryCount; ++turn) {
        const TurnValues values(table, CardOf(game));
        game.Throw();
        for (;;) {
            const auto& state = game.State();
            const auto choice = BestChoice(values, state.Turn.Dice, state.Turn.ThrowCount);
            if (choice.IsEntry) {
                EnterUnwatched(game, choice.Category);
                break;
            }
            for (int die = 0; die < DiceCount; ++die)
                if (state.Turn.Held[static_cast<std::size_t>(die)] !=
                    ((choice.HoldMask >> die & 1u) != 0))
                    game.ToggleHold(die + 1);
            game.Throw();
        }
    }
    const auto finished = game.Finished(0);
    PlayedGame played;
    played.Score = finished.FinalScore;
    played.Points = finished.Points;
    played.UpperBonus = game.State().Card.Counters.UpperBonusGiven;
    played.Zorbalo = game.State().Card.Counters.ZorbaloScored;
    return played;
}

SimulationSummary Simulate(const ValueTable& table, std::int64_t games, std::uint64_t seed,
                           int threads) {
    std::vector<PlayedGame> played(static_cast<std::size_t>(std::max<std::int64_t>(games, 0)));
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t g; (g = next.fetch_add(1)) < played.size();)
            played[g] = PlayGame(table, Mix(seed ^ Mix(g)));
    };
    if (threads <= 0) threads = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    {
        std::vector<std::jthread> helpers;
        for (int t = 1; t < threads; ++t)
            helpers.emplace_back(work);
        work();
    }

    SimulationSummary summary;
    summary.Games = static_cast<std::int64_t>(played.size());
    if (played.empty()) return summary;
    const double n = static_cast<double>(played.size());
    // The mean of one figure over the games, and the standard error of that mean.
    const auto meanAndError = [&](const auto& figure) {
        double sum = 0;
        for (const auto& game : played)
            sum += figure(game);
        const double mean = sum / n;
        double squares = 0;
        for (const auto& game : played)
            squares += (figure(game) - mean) * (figure(game) - mean);
        return std::pair{mean, played.size() > 1 ? std::sqrt(squares / (n - 1) / n) : 0.0};
    };
    std::tie(summary.Mean, summary.StandardError) =
        meanAndError([](const PlayedGame& game) { return double(game.Score); });
    summary.UpperBonusRate =
        meanAndError([](const PlayedGame& game) { return double(game.UpperBonus); }).first;
    summary.ZorbaloRate =
        meanAndError([](const PlayedGame& game) { return double(game.Zorbalo); }).first;
    for (std::size_t c = 0; c < CategoryCount; ++c)
        std::tie(summary.CategoryMean[c], summary.CategoryStandardError[c]) =
            meanAndError([c](const PlayedGame& game) { return double(game.Points[c]); });
    return summary;
}

} // namespace zorbalo::coach
