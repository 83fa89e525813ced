// SPDX-License-Identifier: GPL-3.0-or-later
// Games played by a simple seeded player through the real engine, as a history to look at.
#include "PlayedGames.h"

#include "coach/SeededDice.h"
#include "engine/SilentPorts.h"

#include <algorithm>
#include <random>

namespace zorbalo::tools {

namespace {

// Keeps references to the game and to the generator that also feeds the dice, so both must outlive
// the player.
class Player {
public:
    Player(Game& game, std::mt19937& random) : Game_(game), Random_(random) {}

    // skill 0..1: the chance of a sensible choice over a random one.
    void PlayTurn(double skill) {
        // Every turn uses all its throws: one throw, then a hold and a rethrow MaxThrows - 1
        // times. It never stops early.
        Game_.Throw();
        for (int rethrow = 0; rethrow < MaxThrows - 1; ++rethrow) {
            Hold(Chance(skill) ? SensibleHold() : RandomHold());
            Game_.Throw();
        }
        EnterUnwatched(Game_, Chance(skill) ? BestCategory() : RandomOpenCategory());
    }

private:
    // Each call draws one number, so every decision moves the shared stream. Changing how often it
    // is called changes all later dice for a seed.
    bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(Random_) < p; }
    const Dice5& Dice() const { return Game_.State().Turn.Dice; }
    bool Open(CategoryId c) const { return !Game_.IsFilled(c); }

    void Hold(const std::array<bool, DiceCount>& wanted) {
        // Only dice whose hold differs from the wanted one are toggled. ToggleHold counts dice
        // from 1.
        for (int die = 0; die < DiceCount; ++die)
            if (Game_.State().Turn.Held[static_cast<std::size_t>(die)] !=
                wanted[static_cast<std::size_t>(die)])
                Game_.ToggleHold(die + 1);
    }

    std::array<bool, DiceCount> RandomHold() {
        std::array<bool, DiceCount> hold{};
        for (auto& one : hold)
            one = Chance(0.5);
        return hold;
    }

    // A run of four towards a straight while one is open, else the most frequent face.
    std::array<bool, DiceCount> SensibleHold() const {
        std::array<bool, DiceCount> hold{};
        if (Open(CategoryId::SmallStraight) || Open(CategoryId::LargeStraight)) {
            // The windows tried are 1-4, 2-5 and 3-6. taken stops a repeated face counting twice,
            // so 2 3 3 4 5 finds 3 in 1-4 but holds 2 3 4 5 in 2-5.
            for (int from = 1; from <= 3; ++from) {
                std::array<bool, 7> taken{};
                int found = 0;
                for (int die = 0; die < DiceCount; ++die) {
                    const auto face = Dice()[static_cast<std::size_t>(die)];
                    if (face >= from && face < from + 4 && !taken[static_cast<std::size_t>(face)]) {
                        taken[static_cast<std::size_t>(face)] = true;
                        hold[static_cast<std::size_t>(die)] = true;
                        ++found;
                    }
                }
                // The first window with all four faces wins; otherwise the hold is cleared and the
                // most frequent face is used.
                if (found == 4) return hold;
                hold = {};
            }
        }
        std::array<int, 7> count{};
        for (auto face : Dice())
            ++count[static_cast<std::size_t>(face)];
        // The most frequent face, higher faces first, and one whose upper box is open before all.
        const auto worth = [&](int face) {
            // Ten per die, plus the face, plus 8 when the face's upper box (the face cast to a
            // CategoryId) is open. So two open 2s (30) beat two 6s whose box is filled (26), and
            // one open 6 (24) beats two filled 1s (21).
            const bool upperOpen = Open(static_cast<CategoryId>(face));
            return count[static_cast<std::size_t>(face)] * 10 + face + (upperOpen ? 8 : 0);
        };
        // Starting at 6 and replacing only on a strictly greater worth gives ties to the higher
        // face.
        int best = 6;
        for (int face = 5; face >= 1; --face)
            if (worth(face) > worth(best)) best = face;
        for (int die = 0; die < DiceCount; ++die)
            hold[static_cast<std::size_t>(die)] = Dice()[static_cast<std::size_t>(die)] == best;
        return hold;
    }

    // The most points, with a nudge towards the upper bonus and chance kept for a bad turn.
    CategoryId BestCategory() const {
        // Starting from Chance at -1e9, the first open category always replaces it, so Chance is
        // returned only when nothing is open.
        CategoryId best = CategoryId::Chance;
        double bestValue = -1e9;
        for (const auto& category : Categories) {
            if (!Open(category.Id)) continue;
            const double points = category.Score(Dice());
            double value = points;
            if (category.Upper) {
                const auto face = static_cast<double>(category.Id);
                // Upper boxes with at least three of their face gain 10 + 2 x face; otherwise they
                // lose 2 x face. Fours scoring 12 are worth 12 + 18 = 30, fours scoring 8 are
                // worth 8 - 8 = 0.
                value += points >= 3 * face ? 10 + 2 * face : -2 * face;
            }
            // Chance loses 18 so it wins only when every other open box scores poorly.
            if (category.Id == CategoryId::Chance) value -= 18;
            // A zero in a lower box loses a further 12, while an upper zero only loses its 2 x
            // face.
            if (points == 0 && !category.Upper) value -= 12;
            if (value > bestValue) {
                bestValue = value;
                best = category.Id;
            }
        }
        return best;
    }

    CategoryId RandomOpenCategory() {
        std::vector<CategoryId> open;
        for (const auto& category : Categories)
            if (Open(category.Id)) open.push_back(category.Id);
        // Relies on at least one open box; PlayGames only plays turns while fewer than
        // CategoryCount boxes are filled.
        return open[std::uniform_int_distribution<std::size_t>(0, open.size() - 1)(Random_)];
    }

    Game& Game_;
    std::mt19937& Random_;
};

} // namespace

std::vector<store::FinishedGame> PlayGames(int count, std::uint32_t seed, std::int64_t lastEnd) {
    // One seeded generator drives both the dice and every choice, so equal seeds and counts give
    // identical games.
    std::mt19937 random(seed);
    // The player draws from the same stream as the dice.
    coach::SeededDice dice(
        [&random] { return std::uniform_int_distribution<std::int32_t>(1, 6)(random); });
    SilentPorts silent;
    Game game(silent.With(dice));
    Player player(game, random);

    std::vector<store::FinishedGame> games;
    std::vector<std::int64_t> gaps;
    for (int played = 0; played < count; ++played) {
        game.NewGame();
        // Skill rises in a straight line from 0.55 to 0.95, reached at 60 % of count. With 300
        // games, game 90 plays at 0.55 + 0.4 x 0.5 = 0.75 and game 180 onwards at 0.95. The max
        // keeps the divisor from being zero.
        const double skill = 0.55 + 0.4 * std::min(1.0, played / (0.6 * std::max(count, 1)));
        while (game.State().Card().Counters.FilledCount < CategoryCount)
            player.PlayTurn(skill);
        auto finished = game.Finished(0); // the times are spread out below
        finished.CoachOpen = false;
        games.push_back(finished);
        // A gap of 2 to 48 hours in seconds, drawn after the game so the gaps follow the game
        // stream.
        gaps.push_back(std::uniform_int_distribution<std::int64_t>(2 * 3600, 48 * 3600)(random));
    }
    std::int64_t at = lastEnd;
    // Walks backwards from the last game, which ends at lastEnd; each earlier game ends gaps[i]
    // before the next. With lastEnd 1000000 and a last gap of 7200, the last but one ends at
    // 992800. i-- > 0 counts down to 0 without going below zero on the unsigned index.
    for (std::size_t i = games.size(); i-- > 0;) {
        games[i].EndedAt = at;
        at -= gaps[i];
    }
    return games;
}

} // namespace zorbalo::tools
