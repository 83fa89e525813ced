// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader says for each widget that carries game information.
#pragma once

#include "Looks.h"
#include "State.h"

#include <array>
#include <string>

namespace zorbalo {

struct SpokenBoard {
    std::array<std::string, DiceCount> Dice;                // "die 3: five, held"
    std::string ThrowButton;                                // "throw: 2 of 3 thrown"
    std::string ThrowCounter;                               // "thrown: 2"
    std::array<std::string, CategoryCount> CategoryButtons; // "full house: open"
    std::array<std::string, CategoryCount> PointsCells;     // "full house points: 25"
    std::string Bonus;                                      // "bonus: need 12 more"
    std::string Total;                                      // "total score: 187"
    std::string ExtraBonus;                                 // "extra zorbalo bonus: 2 times"
    bool operator==(const SpokenBoard&) const = default;
};

// What the state says, with the total only where the board shows one.
SpokenBoard Speak(const GameState& state, const Looks& looks);

} // namespace zorbalo
