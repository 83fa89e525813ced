// SPDX-License-Identifier: GPL-3.0-or-later
// Games played with the coach's choices through the engine average what the table promises.
#include "SharedTable.h"
#include "coach/Autoplay.h"

#include <gtest/gtest.h>

namespace zorbalo {
namespace {

using namespace zorbalo::testing;

TEST(CoachSimulation, TenThousandGamesAverageTheExpectedScore) {
#ifdef ZORBALO_SANITIZED_BUILD
    GTEST_SKIP() << "ten thousand games take too long under the sanitizers";
#endif
    // The arguments are fixed, so every run plays the same ten thousand games and these checks
    // pass or fail alike each time.
    const auto summary = coach::Simulate(SharedTable(), 10000, 1);
    EXPECT_EQ(summary.Games, 10000);
    EXPECT_GT(summary.StandardError, 0.3);
    EXPECT_LT(summary.StandardError, 1.0);
    // The window is three standard errors wide around the value the table gives an empty card.
    EXPECT_NEAR(summary.Mean, 253.8252, 3 * summary.StandardError);
}

TEST(CoachSimulation, SameSeedsSameGamesWhateverTheThreads) {
    const auto one = coach::Simulate(SharedTable(), 40, 7, 1);
    const auto two = coach::Simulate(SharedTable(), 40, 7, 2);
    // The two runs differ only in the last argument, yet the mean and both rates must match
    // exactly, while changing the third argument from 7 to 8 must move the mean.
    EXPECT_EQ(one.Mean, two.Mean);
    EXPECT_EQ(one.UpperBonusRate, two.UpperBonusRate);
    EXPECT_EQ(one.ZorbaloRate, two.ZorbaloRate);
    EXPECT_NE(coach::Simulate(SharedTable(), 40, 8, 1).Mean, one.Mean);
}

} // namespace
} // namespace zorbalo
