// SPDX-License-Identifier: GPL-3.0-or-later
// The engine wired to silent ports and seeded dice, played by a computer player's choices.
#include "Autoplay.h"

#include "ComputerPlayer.h"
#include "Estimate.h"
#include "Parallel.h"

#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

namespace zorbalo::coach {

// Members are built in declaration order, so Random_ exists before Dice_ takes its address, and
// Silent_ exists before Game_ is wired to it. The choice stream is seeded from MixSeed(~seed), so
// dice and choices come from two separate streams of one seed.
AutoGame::AutoGame(std::uint64_t seed)
    : Random_(seed), Dice_(Draw{&Random_}), Choices_(MixSeed(~seed)), Game_(Silent_.With(Dice_)) {
    Game_.NewGame();
}

void AutoGame::PlayTurn(const ValueTable& table, const Chooser& choose) {
    // The values are built once, before the first throw, because the card does not change until
    // the entry that ends the turn.
    const TurnValues values(table, CardOf(Game_));
    Game_.Throw();
    for (;;) {
        const auto& state = Game_.State();
        const auto choice = choose(values, state.Turn.Dice, state.Turn.ThrowCount);
        if (choice.IsEntry) {
            EnterUnwatched(Game_, choice.Category);
            return;
        }
        // Only dice whose held state differs from the mask are toggled, and ToggleHold counts dice
        // from 1. For example, mask 0b00101 keeps dice 0 and 2; if die 2 is already held, only die
        // 0 is toggled, as ToggleHold(1).
        for (int die = 0; die < DiceCount; ++die)
            if (state.Turn.Held[static_cast<std::size_t>(die)] !=
                ((choice.HoldMask >> die & 1u) != 0))
                Game_.ToggleHold(die + 1);
        Game_.Throw();
    }
}

// The choice stream is shared by every turn of this game, and Choose draws from it only when the
// strength is not perfect.
void AutoGame::PlayTurn(const ValueTable& table, Strength strength) {
    PlayTurn(table, [&](const TurnValues& values, const Dice5& dice, int throwsUsed) {
        return Choose(strength, values, dice, throwsUsed, Choices_);
    });
}

PlayedGame PlayGame(const ValueTable& table, std::uint64_t seed, Strength strength) {
    AutoGame game(seed);
    // Each turn fills exactly one category, so CategoryCount turns play the card out.
    for (int turn = 0; turn < CategoryCount; ++turn)
        game.PlayTurn(table, strength);
    const auto finished = game.Played().Finished(0);
    PlayedGame played;
    played.Score = finished.FinalScore;
    played.Points = finished.Points;
    played.UpperBonus = game.Card().Counters.UpperBonusGiven;
    played.Zorbalo = game.Card().Counters.ZorbaloScored;
    return played;
}

// g is mixed on its own before it is combined with seed, so a game's seed depends only on seed and
// g.
std::uint64_t GameSeed(std::uint64_t seed, std::uint64_t g) {
    return MixSeed(seed ^ MixSeed(g));
}

SimulationSummary Simulate(const ValueTable& table, std::int64_t games, std::uint64_t seed,
                           int threads, Strength strength) {
    // A negative game count is treated as zero, which returns a summary of zeros with Games 0.
    std::vector<PlayedGame> played(static_cast<std::size_t>(std::max<std::int64_t>(games, 0)));
    // Each game writes only its own slot and has its own seed, so the results do not depend on the
    // thread count or the order the games run in.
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
    // The flags count as 0 or 1, so the mean is the share of games in which the flag is set; the
    // standard error is dropped.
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
