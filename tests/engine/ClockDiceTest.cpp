// SPDX-License-Identifier: GPL-3.0-or-later
// The real dice, re-seeded before every throw as the game does: fair faces, and no two throws
// alike because they fell within one tick of the clock.
#include "engine/ClockDice.h"

#include <array>
#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace zorbalo {
namespace {

TEST(ClockDice, ThrowsReseededEachTimeShowEveryFaceAboutEquallyOften) {
    ClockDice dice;
    constexpr int throws = 12000;
    std::array<int, 6> seen{};
    for (int i = 0; i < throws; ++i) {
        dice.Reseed();
        for (int die = 0; die < 5; ++die) {
            const auto face = dice.Roll();
            ASSERT_GE(face, 1);
            ASSERT_LE(face, 6);
            ++seen[static_cast<std::size_t>(face - 1)];
        }
    }
    // Chi-square with 5 degrees of freedom: fair dice stay below 36 all but once in a million
    // runs, while one face a tenth too frequent lands near 120.
    const double expected = throws * 5 / 6.0;
    double chiSquare = 0;
    for (const int count : seen)
        chiSquare += (count - expected) * (count - expected) / expected;
    EXPECT_LT(chiSquare, 36.0);
}

TEST(ClockDice, ReseedsInQuickSuccessionGiveDifferentThrows) {
    ClockDice dice;
    std::set<std::vector<std::int32_t>> throws;
    for (int i = 0; i < 200; ++i) {
        dice.Reseed();
        std::vector<std::int32_t> faces;
        for (int die = 0; die < 8; ++die)
            faces.push_back(dice.Roll());
        throws.insert(faces);
    }
    // 6^8 outcomes: 200 throws of eight dice all differ but for a rare coincidence.
    EXPECT_GE(throws.size(), 199u);
}

} // namespace
} // namespace zorbalo
