// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader says for each widget that carries game information.
#pragma once

#include "Looks.h"
#include "State.h"
#include "base/Text.h"

#include <array>

namespace zorbalo {

struct SpokenBoard {
    std::array<Text, DiceCount> Dice;                // "die 3: five, held"
    Text ThrowButton;                                // "throw: 2 of 3 thrown"
    Text ThrowCounter;                               // "thrown: 2"
    std::array<Text, CategoryCount> CategoryButtons; // "full house: open"
    std::array<Text, CategoryCount> PointsCells;     // "full house points: 25"
    Text Bonus;                                      // "bonus: need 12 more"
    Text Total;                                      // "total score: 187"
    Text ExtraBonus;                                 // "extra zorbalo bonus: 2 times"
    bool operator==(const SpokenBoard&) const = default;
};

// What the state says, with the total only where the board shows one.
SpokenBoard Speak(const GameState& state, const Looks& looks);

} // namespace zorbalo
