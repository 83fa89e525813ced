// SPDX-License-Identifier: GPL-3.0-or-later
// One turn as the coach plays it, followed by chance: which roll ends up entered, and where.
#pragma once

#include "TurnMath.h"

namespace zorbalo::coach {

// The entry the coach makes with a roll: the first category with the best value.
struct CoachEntry {
    EntryOutcome Outcome;
    CategoryId Category = CategoryId::Chance;
    double Value = 0; // points and bonuses now plus the table's value after
};

struct CoachTurn {
    std::array<CoachEntry, RollCount> Entries;
    // The chance that the turn ends by entering each roll.
    std::array<double, RollCount> Chance{};
};

// From position p (at least one category open), with the coach's best choice at every throw and
// its ties broken as the coach breaks them.
CoachTurn PlayedTurn(const double* table, const Position& p);

} // namespace zorbalo::coach
