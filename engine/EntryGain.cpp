// SPDX-License-Identifier: GPL-3.0-or-later
// What entering the dice into a category brings: its points and the bonuses the entry earns.
#include "EntryGain.h"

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

std::vector<Text> GainTexts(const EntryGain& gain) {
    const auto points = Text::Number(gain.Points);
    std::vector<Text> parts{gain.Points == 1
                                ? Text(ZORBALO_TEXT_N("engine", "now: %1 point"), {points})
                                : Text(ZORBALO_TEXT_N("engine", "now: %1 points"), {points})};
    //: What an entry brings besides its points: the bonus of the left side.
    if (gain.UpperBonus != 0)
        parts.push_back({ZORBALO_TEXT("engine", "%1 bonus"), {Text::Number(gain.UpperBonus)}});
    if (gain.ExtraBonus != 0)
        parts.push_back(
            {ZORBALO_TEXT("engine", "%1 extra bonus"), {Text::Number(gain.ExtraBonus)}});
    return parts;
}

} // namespace zorbalo
