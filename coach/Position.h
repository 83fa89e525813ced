// SPDX-License-Identifier: GPL-3.0-or-later
// A position between turns, packed into an index of the value table, and what an entry does to it.
#pragma once

#include "Card.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace zorbalo::coach {

// All the future of a game depends on: the filled categories, the upper sum capped at the bonus
// threshold, and whether zorbalo holds 50.
struct Position {
    std::uint16_t Filled = 0;
    std::int32_t Upper = 0; // 0..63
    bool Zorbalo = false;
    bool operator==(const Position&) const = default;
};

Position PositionOf(const Card& card);

// The most the open upper categories can still add, by filled categories.
const std::array<std::int32_t, AllFilled + 1>& UpperHeadroom();

// The same future with fewer names: zorbalo's flag only while it is filled, and an upper sum from
// which no bonus can come any more (reached already, or out of reach) written as 63.
inline Position Canonical(Position p) {
    p.Filled &= AllFilled;
    p.Upper = std::clamp(p.Upper, 0, UpperBonusThreshold);
    if (!(p.Filled & Bit(CategoryId::Zorbalo))) p.Zorbalo = false;
    if (p.Upper + UpperHeadroom()[p.Filled] < UpperBonusThreshold) p.Upper = UpperBonusThreshold;
    return p;
}

// Index into the value table of a position's canonical form: filled categories, zorbalo flag,
// upper sum.
inline constexpr std::uint32_t UpperBits = 6;
inline constexpr std::uint32_t PositionCount = 1u << (CategoryCount + UpperBits + 1);
inline std::uint32_t Pack(const Position& position) {
    const auto p = Canonical(position);
    return (std::uint32_t{p.Filled} << (UpperBits + 1)) | (std::uint32_t{p.Zorbalo} << UpperBits) |
           static_cast<std::uint32_t>(p.Upper);
}
Position Unpack(std::uint32_t index);
bool IsCanonical(std::uint32_t index);

// An entry of the dice into an open category, scored by the engine's category table.
struct EntryOutcome {
    std::int32_t Points = 0;
    std::int32_t UpperBonus = 0;
    std::int32_t ExtraBonus = 0;
    Position Next;
    std::int32_t Gain() const { return Points + UpperBonus + ExtraBonus; }
};
// The same with the dice already scored: their points in c and whether they are five alike.
inline EntryOutcome Enter(const Position& p, CategoryId c, std::int32_t points, bool fiveOfAKind) {
    const auto& category = CategoryOf(c);
    EntryOutcome out;
    out.Points = points;
    out.Next = p;
    out.Next.Filled = static_cast<std::uint16_t>(p.Filled | Bit(c));
    if (category.Upper) {
        if (p.Upper < UpperBonusThreshold && p.Upper + points >= UpperBonusThreshold)
            out.UpperBonus = UpperBonusPoints;
        out.Next.Upper = std::min(p.Upper + points, UpperBonusThreshold);
    }
    if (c == CategoryId::Zorbalo && points == ZorbaloPoints) out.Next.Zorbalo = true;
    if (category.ExtraBonus && fiveOfAKind && out.Next.Zorbalo) out.ExtraBonus = ExtraZorbaloBonus;
    return out;
}
EntryOutcome Enter(const Position& p, CategoryId c, const Dice5& dice);

} // namespace zorbalo::coach
