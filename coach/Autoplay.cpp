// SPDX-License-Identifier: GPL-3.0-or-later
// The engine wired to silent ports and seeded dice, played by a computer player's choices.
#include "Autoplay.h"

#include "ComputerPlayer.h"
#include "Estimate.h"
#include "Parallel.h"
#include "SeededDice.h"
#include "engine/SilentPorts.h"

#include <algorithm>
#include <random>
#include <tuple>
#include <utility>
#include <vector>

namespace zorbalo::coach {

PlayedGame PlayGame(const ValueTable& table, std::uint64_t seed, Strength strength) {
    std::mt19937_64 random(seed);
    SeededDice dice([&random] { return FaceOf(random()); });
    std::mt19937_64 choices(MixSeed(~seed));
    SilentPorts silent;
    Game game(silent.With(dice));
    game.NewGame();
    for (int turn = 0; turn < CategoryCount; ++turn) {
        const TurnValues values(table, CardOf(game));
        game.Throw();
        for (;;) {
            const auto& state = game.State();
            const auto choice =
                Choose(strength, values, state.Turn.Dice, state.Turn.ThrowCount, choices);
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
    played.UpperBonus = game.State().Card().Counters.UpperBonusGiven;
    played.Zorbalo = game.State().Card().Counters.ZorbaloScored;
    return played;
}

std::uint64_t GameSeed(std::uint64_t seed, std::uint64_t g) {
    return MixSeed(seed ^ MixSeed(g));
}

SimulationSummary Simulate(const ValueTable& table, std::int64_t games, std::uint64_t seed,
                           int threads, Strength strength) {
    std::vector<PlayedGame> played(static_cast<std::size_t>(std::max<std::int64_t>(games, 0)));
    ForEachIndex(played.size(), threads,
                 [&](std::size_t g) { played[g] = PlayGame(table, GameSeed(seed, g), strength); });

    SimulationSummary summary;
    summary.Games = static_cast<std::int64_t>(played.size());
    if (played.empty()) return summary;
    const auto meanAndError = [&](const auto& figure) {
        const auto estimate = EstimateOf(played, figure);
        return std::pair{estimate.Mean, estimate.StandardError};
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
