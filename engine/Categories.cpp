// SPDX-License-Identifier: GPL-3.0-or-later
// The category table and the scoring rules, each a small pure function of the five dice.
#include "Categories.h"

#include "Int32.h"

#include <algorithm>

namespace zorbalo {

namespace {

std::int32_t Sum(const Dice5& dice) {
    std::int32_t sum = 0;
    for (auto face : dice)
        sum = Add(sum, face);
    return sum;
}

template <std::int32_t Face> std::int32_t Upper(const Dice5& dice) {
    auto count = static_cast<std::int32_t>(std::count(dice.begin(), dice.end(), Face));
    return Face * count;
}

// Presence flags for faces 1..6; faces outside that range (from a loaded file) count for nothing.
std::array<bool, 7> Faces(const Dice5& dice) {
    std::array<bool, 7> present{};
    for (auto face : dice)
        if (face >= 1 && face <= 6) present[static_cast<std::size_t>(face)] = true;
    return present;
}

bool Run(const std::array<bool, 7>& present, int from, int length) {
    for (int face = from; face < from + length; ++face)
        if (!present[static_cast<std::size_t>(face)]) return false;
    return true;
}

std::int32_t ThreeOfAKind(const Dice5& dice) {
    return EqualPairs(dice) >= 3 ? Sum(dice) : 0;
}
std::int32_t FourOfAKind(const Dice5& dice) {
    return EqualPairs(dice) >= 6 ? Sum(dice) : 0;
}
std::int32_t FullHouse(const Dice5& dice) {
    return EqualPairs(dice) == 4 ? FullHousePoints : 0;
}

std::int32_t SmallStraight(const Dice5& dice) {
    auto present = Faces(dice);
    bool straight = Run(present, 1, 4) || Run(present, 2, 4) || Run(present, 3, 4);
    return straight ? SmallStraightPoints : 0;
}

std::int32_t LargeStraight(const Dice5& dice) {
    auto present = Faces(dice);
    return Run(present, 1, 5) || Run(present, 2, 5) ? LargeStraightPoints : 0;
}

std::int32_t FiveOfAKind(const Dice5& dice) {
    return IsFiveOfAKind(dice) ? ZorbaloPoints : 0;
}

} // namespace

std::int32_t EqualPairs(const Dice5& dice) {
    std::int32_t pairs = 0;
    for (std::size_t i = 0; i < dice.size(); ++i)
        for (std::size_t j = i + 1; j < dice.size(); ++j)
            if (dice[i] == dice[j]) ++pairs;
    return pairs;
}

bool IsFiveOfAKind(const Dice5& dice) {
    return EqualPairs(dice) == 10;
}

// clang-format off
const std::array<Category, CategoryCount> Categories{{
    {.Id = CategoryId::Ones,
     .StartCaption = "1's", .NewGameCaption = "1's", .FilledCaption = "(1's)",
     .SpokenName = "ones",
     .Hint = "total just 1's", .Upper = true, .ExtraBonus = true, .Score = Upper<1>},
    {.Id = CategoryId::Twos,
     .StartCaption = "2's", .NewGameCaption = "2's", .FilledCaption = "(2's)",
     .SpokenName = "twos",
     .Hint = "total just 2's", .Upper = true, .ExtraBonus = true, .Score = Upper<2>},
    {.Id = CategoryId::Threes,
     .StartCaption = "3's", .NewGameCaption = "3's", .FilledCaption = "(3's)",
     .SpokenName = "threes",
     .Hint = "total just 3's", .Upper = true, .ExtraBonus = true, .Score = Upper<3>},
    {.Id = CategoryId::Fours,
     .StartCaption = "4's", .NewGameCaption = "4's", .FilledCaption = "(4's)",
     .SpokenName = "fours",
     .Hint = "total just 4's", .Upper = true, .ExtraBonus = true, .Score = Upper<4>},
    {.Id = CategoryId::Fives,
     .StartCaption = "5's", .NewGameCaption = "5's", .FilledCaption = "(5's)",
     .SpokenName = "fives",
     .Hint = "total just 5's", .Upper = true, .ExtraBonus = true, .Score = Upper<5>},
    {.Id = CategoryId::Sixes,
     .StartCaption = "6's", .NewGameCaption = "6's", .FilledCaption = "(6's)",
     .SpokenName = "sixes",
     .Hint = "total just 6's", .Upper = true, .ExtraBonus = true, .Score = Upper<6>},
    {.Id = CategoryId::ThreeOfAKind,
     .StartCaption = "3 of a kind", .NewGameCaption = "3 of a kind", .FilledCaption = "(3 of a kind)",
     .SpokenName = "three of a kind",
     .Hint = "total all dices", .Upper = false, .ExtraBonus = true, .Score = ThreeOfAKind},
    {.Id = CategoryId::FourOfAKind,
     .StartCaption = "4 of a kind", .NewGameCaption = "4 of a kind", .FilledCaption = "(4 of a kind)",
     .SpokenName = "four of a kind",
     .Hint = "total all dices", .Upper = false, .ExtraBonus = true, .Score = FourOfAKind},
    {.Id = CategoryId::FullHouse,
     .StartCaption = "full house", .NewGameCaption = "full House", .FilledCaption = "(full house)",
     .SpokenName = "full house",
     .Hint = "25 points", .Upper = false, .ExtraBonus = false, .Score = FullHouse},
    {.Id = CategoryId::SmallStraight,
     .StartCaption = "small straight", .NewGameCaption = "small straight", .FilledCaption = "(small straight)",
     .SpokenName = "small straight",
     .Hint = "30 points", .Upper = false, .ExtraBonus = false, .Score = SmallStraight},
    {.Id = CategoryId::LargeStraight,
     .StartCaption = "large straight", .NewGameCaption = "large straight", .FilledCaption = "(large straight)",
     .SpokenName = "large straight",
     .Hint = "40 points", .Upper = false, .ExtraBonus = false, .Score = LargeStraight},
    {.Id = CategoryId::Zorbalo,
     .StartCaption = "zorbalo", .NewGameCaption = "zorbalo", .FilledCaption = "(zorbalo)",
     .SpokenName = "zorbalo",
     .Hint = "50 points", .Upper = false, .ExtraBonus = false, .Score = FiveOfAKind},
    {.Id = CategoryId::Chance,
     .StartCaption = "chance", .NewGameCaption = "chance", .FilledCaption = "(chance)",
     .SpokenName = "chance",
     .Hint = "total all dices", .Upper = false, .ExtraBonus = true, .Score = Sum},
}};
// clang-format on

} // namespace zorbalo
