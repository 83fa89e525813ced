// SPDX-License-Identifier: GPL-3.0-or-later
// What the windows call the players at a table, in the player's language.
#pragma once

#include "engine/State.h"

#include <QString>

namespace zorbalo::ui {

// A human's name as kept; a computer's "computer 2", numbered among the computers. The files
// keep the English name, so they are the same bytes in every language.
QString SeatName(const GameState& state, std::size_t seat);
// The same with a computer's strength, as the results and the panel's tips show it:
// "Ann", "computer 1 (perfect)".
QString PlayerTitle(const GameState& state, std::size_t seat);

} // namespace zorbalo::ui
