// SPDX-License-Identifier: GPL-3.0-or-later
// The multisets of kept dice and of five dice, numbered once, with the links a turn walks.
#pragma once

#include "engine/Categories.h"

#include <array>
#include <cstdint>

namespace zorbalo::coach {

// How many dice show each face 1..6, at index 0..5.
using Counts = std::array<std::uint8_t, 6>;

// Kept multisets of 0..5 dice are numbered by size, largest first: 0..251 are the multisets of
// five (the rolls), then four, three, two and one die, and the empty hold last. Every link
// below points from a multiset to one of the neighbouring size, so a single pass in index order
// (or in reverse) visits each multiset after the ones it needs.
inline constexpr int RollCount = 252;
inline constexpr int KeptCount = 462;
inline constexpr int EmptyKept = KeptCount - 1;
inline constexpr int FaceCount = 6;

struct DiceSets {
    std::array<Counts, KeptCount> Faces{};
    std::array<std::uint8_t, KeptCount> Size{};
    // The multiset with one more die of face f; only for multisets of fewer than five dice.
    std::array<std::array<std::uint16_t, FaceCount>, KeptCount> Child{};
    // The multisets with one die less, one per distinct face, padded with the empty hold
    // (which is contained in every multiset, so the padding never changes a maximum).
    std::array<std::array<std::uint16_t, DiceCount>, KeptCount> Parent{};
    // Probability that five fresh dice show roll r.
    std::array<double, RollCount> Chance{};
    // The faces of roll r in ascending order.
    std::array<Dice5, RollCount> Dice{};

    int IndexOf(const Counts& counts) const;

    std::array<std::int16_t, 46656> IndexByKey{}; // by the counts read as a base-6 number
};

const DiceSets& Sets();

// The faces of the dice selected by mask (bit i for die i); faces outside 1..6 are an error.
Counts CountsOf(const Dice5& dice, unsigned mask = 0x1f);

} // namespace zorbalo::coach
