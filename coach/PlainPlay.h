// SPDX-License-Identifier: GPL-3.0-or-later
// A plain rule of play that needs no table: what a computer does while the table of best play
// cannot be had.
#pragma once

#include "Advice.h"
#include "engine/State.h"

namespace zorbalo::coach {

// With throws left, keeps the dice of the face shown most often (the higher face on a tie) and
// throws again, unless all five already show it; after the last throw, or with five alike, enters
// where the dice bring most now, bonuses included.
Choice ChoosePlainly(const Scorecard& card, const Dice5& dice, int throwsUsed);

} // namespace zorbalo::coach
