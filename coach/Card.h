// SPDX-License-Identifier: GPL-3.0-or-later
// What the coach needs to know of a scorecard between turns.
#pragma once

#include "engine/Categories.h"

#include <cstdint>

namespace zorbalo {
class Game;
struct Scorecard;
} // namespace zorbalo

namespace zorbalo::coach {

constexpr std::uint16_t Bit(CategoryId c) {
    return static_cast<std::uint16_t>(1u << IndexOf(c));
}
inline constexpr std::uint16_t AllFilled = (1u << CategoryCount) - 1;

struct Card {
    std::uint16_t Filled = 0; // Bit(c) for every filled category
    std::int32_t UpperSum = 0;
    bool ZorbaloScored = false; // the zorbalo category holds 50
    std::int32_t TotalScore = 0;

    bool IsFilled(CategoryId c) const { return (Filled & Bit(c)) != 0; }
    int FilledCount() const;
    bool operator==(const Card&) const = default;
};

// The coach's view of a scorecard, and of the card of a game as it stands.
Card CardOf(const Scorecard& scorecard);
Card CardOf(const Game& game);

} // namespace zorbalo::coach
