// SPDX-License-Identifier: GPL-3.0-or-later
// A game at a table: the turn passing from seat to seat after each entry.
#include "Game.h"

namespace zorbalo {

void Game::PassTurn() {
    const auto from = State_.Current;
    const auto seats = State_.Cards.size();
    for (std::size_t step = 1; step <= seats; ++step) {
        const auto seat = (from + step) % seats;
        if (State_.Cards[seat].Counters.FilledCount >= CategoryCount) continue;
        if (seat == from) return; // solo, or everyone else is done
        State_.Current = seat;
        Tell([&](GameEvents& f) { f.TurnPassed(*this, from); });
        return;
    }
}

} // namespace zorbalo
