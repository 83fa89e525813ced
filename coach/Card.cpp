// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the coach's card off a running game.
#include "Card.h"

#include "engine/Game.h"

#include <bit>

namespace zorbalo::coach {

int Card::FilledCount() const {
    return std::popcount(Filled);
}

Card CardOf(const Game& game) {
    Card card;
    for (const auto& category : Categories)
        if (game.IsFilled(category.Id)) card.Filled |= Bit(category.Id);
    card.UpperSum = game.State().UpperSum;
    card.ZorbaloScored = game.State().ZorbaloScored;
    card.TotalScore = game.State().TotalScore;
    return card;
}

} // namespace zorbalo::coach
