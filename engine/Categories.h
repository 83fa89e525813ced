// SPDX-License-Identifier: GPL-3.0-or-later
// The thirteen categories as data: captions, hint and scoring rule of each.
#pragma once

#include "base/Rules.h"
#include "base/Text.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace zorbalo {

using Dice5 = std::array<std::int32_t, DiceCount>;

enum class CategoryId : std::int32_t {
    Ones = 1,
    Twos,
    Threes,
    Fours,
    Fives,
    Sixes,
    ThreeOfAKind,
    FourOfAKind,
    FullHouse,
    SmallStraight,
    LargeStraight,
    Zorbalo,
    Chance,
};

struct Category {
    CategoryId Id;
    TextKey StartCaption; // caption at program start, and the one undo writes back
    TextKey NewGameCaption;
    TextKey FilledCaption;
    TextKey SpokenName; // what a screen reader says for the category, and the coach
    TextKey Hint;
    bool Upper;
    bool ExtraBonus; // a five of a kind here earns the extra bonus
    std::int32_t (*Score)(const Dice5& dice);
};

extern const std::array<Category, CategoryCount> Categories;

constexpr std::size_t IndexOf(CategoryId id) {
    return static_cast<std::size_t>(id) - 1;
}
inline const Category& CategoryOf(CategoryId id) {
    return Categories[IndexOf(id)];
}

// Equal pairs among the ten pairs of dice: 10 for five of a kind, 4 for a full house.
std::int32_t EqualPairs(const Dice5& dice);
bool IsFiveOfAKind(const Dice5& dice);

} // namespace zorbalo
