// SPDX-License-Identifier: GPL-3.0-or-later
// The numbers and the small rules of the game, named once for every layer.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace zorbalo {

inline constexpr std::int32_t UpperBonusThreshold = 63;
inline constexpr std::int32_t UpperBonusPoints = 35;
inline constexpr std::int32_t FullHousePoints = 25;
inline constexpr std::int32_t SmallStraightPoints = 30;
inline constexpr std::int32_t LargeStraightPoints = 40;
inline constexpr std::int32_t ZorbaloPoints = 50;
inline constexpr std::int32_t ExtraZorbaloBonus = 100;
inline constexpr std::int32_t CategoryCount = 13;
inline constexpr std::int32_t UpperCategoryCount = 6;
inline constexpr std::int32_t DiceCount = 5;
inline constexpr std::int32_t MaxThrows = 3;
// The most players at one table.
inline constexpr std::size_t MaxSeats = 6;

// The computers' strengths by the names the files and the settings keep, weakest first.
inline constexpr std::array<std::string_view, 4> StrengthNames{"beginner", "casual", "strong",
                                                               "perfect"};

// Where the upper bonus stands for a card's upper sum and number of upper entries.
enum class UpperBonusState { Earned, Missed, Open };
constexpr UpperBonusState UpperBonusOf(std::int32_t upperSum, std::int32_t upperFilled) {
    if (upperSum >= UpperBonusThreshold) return UpperBonusState::Earned;
    if (upperFilled >= UpperCategoryCount) return UpperBonusState::Missed;
    return UpperBonusState::Open;
}

} // namespace zorbalo
