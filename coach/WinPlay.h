// SPDX-License-Identifier: GPL-3.0-or-later
// Near the end of a game at a table: the choice that wins most often, not the one that scores
// most on average.
#pragma once

#include "Advice.h"
#include "engine/State.h"

#include <cstddef>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

namespace zorbalo::coach {

// The exact endgame: the player to choose and every other player each have at most this many
// open categories (and the player at least one). With three a decision takes a tenth of a
// millisecond as a rule and about ten at worst (the first of a turn with three open on every
// card); four wins a little more often but takes up to four times as long.
inline constexpr int WinPlayOpen = 3;

// The chance of each final total of a card the coach plays on from here with its best choices.
struct ScoreDistribution {
    std::int32_t Lowest = 0;
    std::vector<double> Chance; // Chance[i]: the final total is Lowest + i
};
// Exact, position by position and turn by turn; meant for cards with few open categories.
ScoreDistribution FinalScores(const ValueTable& table, const Card& card);

// The player's share of the win (as WinShares counts it) at each of its own final totals, when
// the others end with the given independent distributions.
class WinChance {
public:
    explicit WinChance(std::span<const ScoreDistribution> others);
    double At(std::int32_t total) const;

private:
    std::int32_t Lowest_ = 0;
    std::vector<double> Share_; // from Lowest_ on; 1 above it
};

// One turn of a player at a table whose every card is in the exact endgame: the value of each
// choice is the chance of winning, the others playing on by the coach's best choices. Built at
// the start of the turn (the others' cards do not change during it), it serves all its decisions.
class WinTurn {
public:
    // Throws std::invalid_argument unless InWinEndgame(cards, me).
    WinTurn(const ValueTable& table, std::span<const Scorecard> cards, std::size_t me);

    // The chance of winning before the turn's first throw.
    double BeforeThrow() const;
    // The choice with the best chance of winning; among equal chances, the coach's order
    // (expected final score) decides, so the coach's best choice stands whenever it loses nothing.
    // mine is the coach's turn for the same card.
    Choice Choose(const TurnValues& mine, const Dice5& dice, int throwsUsed) const;
    // The chance of winning after a choice with these dice.
    double Hold(const Dice5& dice, unsigned mask, int throwsUsed) const;
    double Entry(const Dice5& dice, CategoryId c) const;

private:
    double Value(const Position& p, std::int32_t total);
    // The chance of winning from p with total before a turn; keep: the turn under way, whose
    // stages the decisions read.
    double Turn(const Position& p, std::int32_t total, bool keep);

    Card Card_;
    WinChance Win_;
    std::unordered_map<std::uint64_t, double> Memo_; // by position and total between turns
    KeptValues<1> AfterSecond_{}; // holds after the second throw; rolls: their best entry
    KeptValues<1> AfterFirst_{};  // holds after the first throw; rolls: best after the second
    double BeforeThrow_ = 0;
    // The chance of winning after entering each level of each open category now.
    std::array<std::vector<double>, CategoryCount> EntryChance_;
};

// Whether cards[me] and every other card are in the exact endgame.
bool InWinEndgame(std::span<const Scorecard> cards, std::size_t me);

// The choice that wins most often for the player at seat me, with the dice showing after throw
// throwsUsed; nothing outside the exact endgame, where the coach's choice (Choose) stands. mine is
// the coach's turn for cards[me]. Builds a WinTurn each time: a caller making several decisions
// in a turn can keep one instead.
std::optional<Choice> ChooseToWin(const ValueTable& table, const TurnValues& mine,
                                  std::span<const Scorecard> cards, std::size_t me,
                                  const Dice5& dice, int throwsUsed);

} // namespace zorbalo::coach
