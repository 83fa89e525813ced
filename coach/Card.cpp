// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the coach's card off a running game.
#include "Card.h"

#include "engine/Game.h"

#include <bit>

namespace zorbalo::coach {

// The popcount of the Filled bits gives the number of filled categories, for example 0b101 gives
// 2.
int Card::FilledCount() const {
    return std::popcount(Filled);
}

// Only the filled flags and three counters are read; everything else on the scorecard is ignored.
Card CardOf(const Scorecard& scorecard) {
    Card card;
    for (const auto& category : Categories)
        if (scorecard.IsFilled(category.Id)) card.Filled |= Bit(category.Id);
    card.UpperSum = scorecard.Counters.UpperSum;
    card.ZorbaloScored = scorecard.Counters.ZorbaloScored;
    card.TotalScore = scorecard.Counters.TotalScore;
    return card;
}

Card CardOf(const Game& game) {
    return CardOf(game.State().Card());
}

} // namespace zorbalo::coach
