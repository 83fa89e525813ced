// SPDX-License-Identifier: GPL-3.0-or-later
// Packing positions and the effect of an entry, following the engine's entry step by step.
#include "Position.h"

#include "DiceSets.h"

#include <algorithm>

namespace zorbalo::coach {
namespace {

// The most each category can score with any roll.
const std::array<std::int32_t, CategoryCount>& MostPoints() {
    // Worked out once, as the best score of each category over every dice set.
    static const auto most = [] {
        std::array<std::int32_t, CategoryCount> points{};
        for (const auto& category : Categories)
            for (const auto& dice : Sets().Dice)
                points[IndexOf(category.Id)] =
                    std::max(points[IndexOf(category.Id)], category.Score(dice));
        return points;
    }();
    return most;
}

} // namespace

// The mask is cut to the real categories and the upper sum clamped to 0..threshold. The result is
// not canonical; Pack makes it so.
Position PositionOf(const Card& card) {
    return {static_cast<std::uint16_t>(card.Filled & AllFilled),
            std::clamp(card.UpperSum, 0, UpperBonusThreshold), card.ZorbaloScored};
}

// For each mask, the sum of the best scores of the upper categories not in it. Canonical uses this
// to tell an upper sum from which no bonus can come.
const std::array<std::int32_t, AllFilled + 1>& UpperHeadroom() {
    static const auto headroom = [] {
        std::array<std::int32_t, AllFilled + 1> most{};
        for (std::size_t mask = 0; mask <= AllFilled; ++mask)
            for (const auto& category : Categories)
                if (category.Upper && !(mask & Bit(category.Id)))
                    most[mask] += MostPoints()[IndexOf(category.Id)];
        return most;
    }();
    return headroom;
}

// Reverses Pack's layout. Index (3 << 7) | (1 << 6) | 20 gives Filled 3, Zorbalo true and Upper
// 20.
Position Unpack(std::uint32_t index) {
    return {static_cast<std::uint16_t>(index >> (UpperBits + 1)),
            static_cast<std::int32_t>(index & ((1u << UpperBits) - 1)),
            (index >> UpperBits & 1u) != 0};
}

// True only for indices that Pack itself produces. An index whose zorbalo flag is set while
// zorbalo is open packs to a different index, so it fails.
bool IsCanonical(std::uint32_t index) {
    return index < PositionCount && Pack(Unpack(index)) == index;
}

// Scores the dice in c and tests them for five alike, then applies the same step as the inline
// Enter.
EntryOutcome Enter(const Position& p, CategoryId c, const Dice5& dice) {
    return Enter(p, c, CategoryOf(c).Score(dice), IsFiveOfAKind(dice));
}

} // namespace zorbalo::coach
