// SPDX-License-Identifier: GPL-3.0-or-later
// The spoken names of the board, from the game's state and the board model.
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

SpokenBoard Speak(const GameState& state, const Board& board) {
    SpokenBoard spoken;
    for (int i = 0; i < DiceCount; ++i) {
        const auto index = static_cast<std::size_t>(i);
        std::string& die = spoken.Dice[index];
        die = "die " + Decimal(i + 1) + ": ";
        if (state.ThrowCount <= 0) {
            die += "not thrown";
            continue;
        }
        die += FaceWord(state.Dice[index]);
        if (state.Held[index]) die += ", held";
    }
    const auto throws = std::min(state.ThrowCount, MaxThrows);
    spoken.ThrowButton = state.FilledCount >= CategoryCount ? "throw: new game"
                                                            : "throw: " + Decimal(throws) + " of " +
                                                                  Decimal(MaxThrows) + " thrown";
    spoken.ThrowCounter = "thrown: " + (throws > 0 ? Decimal(throws) : std::string("none"));
    for (const auto& category : Categories) {
        const auto index = IndexOf(category.Id);
        const std::string& points = board.PointsCells[index];
        const bool filled = !board.Buttons[index].Enabled;
        spoken.CategoryButtons[index] = Named(category) + ": " + (filled ? points : "open");
        spoken.PointsCells[index] =
            Named(category) + " points: " + (points == "--" ? std::string("none") : points);
    }
    if (state.UpperSum >= UpperBonusThreshold)
        spoken.Bonus = "bonus: " + Decimal(UpperBonusPoints) + " points";
    else if (state.UpperFilledCount >= UpperCategoryCount)
        spoken.Bonus = "bonus: missed";
    else
        spoken.Bonus = "bonus: need " + Decimal(UpperBonusThreshold - state.UpperSum) + " more";
    spoken.Total = "total score: " + (board.TotalCell == "--" ? "none" : board.TotalCell);
    spoken.ExtraBonus =
        "extra zorbalo bonus: " + (state.ExtraZorbaloCount > 0
                                       ? Decimal(state.ExtraZorbaloCount) +
                                             (state.ExtraZorbaloCount == 1 ? " time" : " times")
                                       : std::string("none"));
    return spoken;
}

} // namespace zorbalo
