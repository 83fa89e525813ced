// SPDX-License-Identifier: GPL-3.0-or-later
// A plain rule of play that needs no table.
#include "PlainPlay.h"

#include "engine/EntryGain.h"

#include <array>

namespace zorbalo::coach {

namespace {

// Only open categories are considered. The strict comparison keeps the first category in
// Categories order on a tie. Starting at -1 lets a zero-point entry still be chosen.
Choice BestEntryNow(const Scorecard& card, const Dice5& dice) {
    Choice best;
    std::int32_t most = -1;
    for (const auto& category : Categories) {
        if (card.IsFilled(category.Id)) continue;
        const auto gain = GainOf(card, dice, category.Id);
        const auto points = gain.Points + gain.UpperBonus + gain.ExtraBonus;
        if (points > most) {
            most = points;
            best.Category = category.Id;
        }
    }
    return best;
}

} // namespace

Choice ChoosePlainly(const Scorecard& card, const Dice5& dice, int throwsUsed) {
    // Indexed by face, with slot 0 unused; faces outside 1..6 are not counted.
    std::array<int, 7> count{};
    for (auto face : dice)
        if (face >= 1 && face <= 6) ++count[static_cast<std::size_t>(face)];
    // Starting at 6 and replacing only on strictly more gives ties to the higher face. For 2, 2,
    // 5, 5, 1 the face is 5.
    int face = 6;
    for (int f = 6; f >= 1; --f)
        if (count[static_cast<std::size_t>(f)] > count[static_cast<std::size_t>(face)]) face = f;
    if (throwsUsed >= MaxThrows || count[static_cast<std::size_t>(face)] == DiceCount)
        return BestEntryNow(card, dice);
    Choice hold;
    hold.IsEntry = false;
    // One bit per die showing the chosen face, in die order.
    for (std::size_t die = 0; die < dice.size(); ++die)
        if (dice[die] == face) hold.HoldMask |= 1u << die;
    return hold;
}

} // namespace zorbalo::coach
