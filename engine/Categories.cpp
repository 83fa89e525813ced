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
    {CategoryId::Ones,   "Panel5",  "Panel14", "Label2", "1's", "1's", "(1's)", "total just 1's", true, true, Upper<1>},
    {CategoryId::Twos,   "Panel6",  "Panel15", "Label6", "2's", "2's", "(2's)", "total just 2's", true, true, Upper<2>},
    {CategoryId::Threes, "Panel7",  "Panel16", "Label4", "3's", "3's", "(3's)", "total just 3's", true, true, Upper<3>},
    {CategoryId::Fours,  "Panel8",  "Panel17", "Label5", "4's", "4's", "(4's)", "total just 4's", true, true, Upper<4>},
    {CategoryId::Fives,  "Panel9",  "Panel18", "Label3", "5's", "5's", "(5's)", "total just 5's", true, true, Upper<5>},
    {CategoryId::Sixes,  "Panel10", "Panel19", "Label1", "6's", "6's", "(6's)", "total just 6's", true, true, Upper<6>},
    {CategoryId::ThreeOfAKind,  "Panel28", "Panel22", "Label7",  "3 of a kind", "3 of a kind", "(3 of a kind)", "total all dices", false, true, ThreeOfAKind},
    {CategoryId::FourOfAKind,   "Panel29", "Panel23", "Label8",  "4 of a kind", "4 of a kind", "(4 of a kind)", "total all dices", false, true, FourOfAKind},
    {CategoryId::FullHouse,     "Panel30", "Panel24", "Label9",  "full house", "full House", "(full house)", "25 points", false, false, FullHouse},
    {CategoryId::SmallStraight, "Panel31", "Panel25", "Label10", "small straight", "small straight", "(small straight)", "30 points", false, false, SmallStraight},
    {CategoryId::LargeStraight, "Panel32", "Panel26", "Label11", "large straight", "large straight", "(large straight)", "40 points", false, false, LargeStraight},
    {CategoryId::Zorbalo,       "Panel33", "Panel27", "Label12", "zorbalo", "zorbalo", "(zorbalo)", "50 points", false, false, FiveOfAKind},
    {CategoryId::Chance,        "Panel34", "Panel35", "Label13", "chance", "chance", "(chance)", "total all dices", false, true, Sum},
}};
// clang-format on

} // namespace zorbalo
