// SPDX-License-Identifier: GPL-3.0-or-later
// What entering the dice into a category brings: its points and the bonuses the entry earns.
#include "EntryGain.h"

#include "Int32.h"

namespace zorbalo {

EntryGain GainOf(const Scorecard& card, const Dice5& dice, CategoryId c) {
    const auto& category = CategoryOf(c);
    const auto& counters = card.Counters;
    EntryGain gain;
    gain.Points = category.Score(dice);
    if (category.Upper && !counters.UpperBonusGiven &&
        std::int64_t{counters.UpperSum} + gain.Points >= UpperBonusThreshold)
        gain.UpperBonus = UpperBonusPoints;
    // Zorbalo itself, entered with 50, is what opens the extra bonus for the entries after it.
    const bool zorbaloScored =
        counters.ZorbaloScored || (c == CategoryId::Zorbalo && gain.Points == ZorbaloPoints);
    if (category.ExtraBonus && IsFiveOfAKind(dice) && zorbaloScored)
        gain.ExtraBonus = ExtraZorbaloBonus;
    return gain;
}

std::string GainText(const EntryGain& gain) {
    std::string text = "now: " + Decimal(gain.Points) + (gain.Points == 1 ? " point" : " points");
    if (gain.UpperBonus != 0) text += " + " + Decimal(gain.UpperBonus) + " bonus";
    if (gain.ExtraBonus != 0) text += " + " + Decimal(gain.ExtraBonus) + " extra bonus";
    return text;
}

} // namespace zorbalo
