// SPDX-License-Identifier: GPL-3.0-or-later
// The choices of a computer player of a given strength, drawn from the coach's ranked advice.
#pragma once

#include "Advice.h"
#include "Strength.h"

#include <random>
#include <vector>

namespace zorbalo::coach {

struct ChoiceOdds {
    Choice Move;
    double ExpectedFinal = 0;
    double Probability = 0;
};

// Every choice open with these dice (each entry, each hold but keeping all five, which only
// puts off the entry) best first, an entry before an equal hold, with the probability that a
// player of this strength makes it: proportional to exp(-(best - expected) / temperature). Perfect
// makes the coach's best choice, listed first, with certainty.
std::vector<ChoiceOdds> OddsOf(Strength strength, const TurnValues& turn, const Dice5& dice,
                               int throwsUsed);

// One choice drawn with those odds from random; perfect plays BestChoice and draws nothing, so
// the same stream replays the same choices.
Choice Choose(Strength strength, const TurnValues& turn, const Dice5& dice, int throwsUsed,
              std::mt19937_64& random);

} // namespace zorbalo::coach
