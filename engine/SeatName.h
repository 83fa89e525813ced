// SPDX-License-Identifier: GPL-3.0-or-later
// What a seat at the table is called: a human's own name, or the name the lineup gives a human
// without one ("player 2") or a computer ("computer 1", numbered among the computers).
#pragma once

#include "State.h"
#include "base/Text.h"

#include <cstddef>

namespace zorbalo {

// The files keep the English of it, so they hold the same bytes in every language.
Text NameOfSeat(const GameState& state, std::size_t seat);

} // namespace zorbalo
