// SPDX-License-Identifier: GPL-3.0-or-later
// The numbers of the rules, named once.
#pragma once

#include <cstdint>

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

} // namespace zorbalo
