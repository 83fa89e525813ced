// SPDX-License-Identifier: GPL-3.0-or-later
// The spoken names of the board, from the game's state and the total as the board shows it.
#include "Spoken.h"

#include "Int32.h"

#include <algorithm>

namespace zorbalo {

namespace {

std::string FaceWord(std::int32_t face) {
    static constexpr std::array<const char*, 7> words{"blank", "one",  "two", "three",
                                                      "four",  "five", "six"};
    return face >= 1 && face <= 6 ? words[static_cast<std::size_t>(face)] : words[0];
}

std::string Named(const Category& category) {
    return std::string(category.SpokenName);
}

} // namespace

SpokenBoard Speak(const GameState& state, const Looks& looks) {
    SpokenBoard spoken;
    const auto& turn = state.Turn;
    const auto& card = state.Card();
    const auto& counters = card.Counters;
    for (int i = 0; i < DiceCount; ++i) {
        const auto index = static_cast<std::size_t>(i);
        std::string& die = spoken.Dice[index];
        die = "die " + Decimal(i + 1) + ": ";
        if (turn.ThrowCount <= 0) {
            die += "not thrown";
            continue;
        }
        die += FaceWord(turn.Dice[index]);
        if (turn.Held[index]) die += ", held";
    }
    const auto throws = std::min(turn.ThrowCount, MaxThrows);
    spoken.ThrowButton =
        counters.FilledCount >= CategoryCount
            ? "throw: new game"
            : "throw: " + Decimal(throws) + " of " + Decimal(MaxThrows) + " thrown";
    spoken.ThrowCounter = "thrown: " + (throws > 0 ? Decimal(throws) : std::string("none"));
    for (const auto& category : Categories) {
        const auto index = IndexOf(category.Id);
        const bool filled = card.IsFilled(category.Id);
        const std::string points = filled ? Decimal(card.PointsOf(category.Id)) : "";
        spoken.CategoryButtons[index] = Named(category) + ": " + (filled ? points : "open");
        spoken.PointsCells[index] = Named(category) + " points: " + (filled ? points : "none");
    }
    if (counters.UpperSum >= UpperBonusThreshold)
        spoken.Bonus = "bonus: " + Decimal(UpperBonusPoints) + " points";
    else if (counters.UpperFilledCount >= UpperCategoryCount)
        spoken.Bonus = "bonus: missed";
    else
        spoken.Bonus = "bonus: need " + Decimal(UpperBonusThreshold - counters.UpperSum) + " more";
    spoken.Total =
        "total score: " + (looks.TotalShown ? Decimal(counters.TotalScore) : std::string("none"));
    const auto extra = counters.ExtraZorbaloCount;
    spoken.ExtraBonus =
        "extra zorbalo bonus: " +
        (extra > 0 ? Decimal(extra) + (extra == 1 ? " time" : " times") : std::string("none"));
    return spoken;
}

} // namespace zorbalo
