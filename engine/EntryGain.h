// SPDX-License-Identifier: GPL-3.0-or-later
// What entering the dice into a category brings: its points and the bonuses the entry earns.
#pragma once

#include "Categories.h"
#include "State.h"

#include <cstdint>
#include <vector>

namespace zorbalo {

struct EntryGain {
    std::int32_t Points = 0;
    std::int32_t UpperBonus = 0; // the upper bonus, when this entry reaches it
    std::int32_t ExtraBonus = 0; // the extra bonus of another five of a kind
    bool operator==(const EntryGain&) const = default;
};

// The gain of entering the turn's dice into c, on the card as it stands before the entry.
EntryGain GainOf(const Scorecard& card, const Dice5& dice, CategoryId c);

// "now: 9 points", then "35 bonus" or "100 extra bonus" where the entry earns them: the parts
// that the window joins with " + ".
std::vector<Text> GainTexts(const EntryGain& gain);

} // namespace zorbalo
