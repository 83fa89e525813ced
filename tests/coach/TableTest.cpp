// SPDX-License-Identifier: GPL-3.0-or-later
// The whole table: the expected score of an empty card, progress, stopping, and positions.
#include "SharedTable.h"
#include "coach/Position.h"
#include "tests/support/CaseName.h"

#include <cmath>
#include <gtest/gtest.h>

namespace zorbalo {
namespace {

using namespace zorbalo::testing;
using C = CategoryId;

TEST(CoachTable, EmptyCardIsWorth253Point8252) {
    // Rounds to four decimals before comparing: 253.82524 becomes 2538252.4, then 2538252, then
    // 253.8252.
    EXPECT_EQ(std::round(SharedTable().ExpectedFinalScore({}) * 1e4) / 1e4, 253.8252);
}

TEST(CoachTable, SolveStopsWhenAsked) {
    std::stop_source stop;
    coach::SolveOptions options;
    options.Stop = stop.get_token();
    // The callback requests a stop on its first report, so Solve has to notice the token after
    // progress has begun and give back a result that tests false.
    options.Progress = [&](double) { stop.request_stop(); };
    EXPECT_FALSE(coach::ValueTable::Solve(options));
}

// Closer to the upper bonus, or with zorbalo holding 50, the rest of the game is worth more.
TEST(CoachTable, BonusesInSightRaiseTheFuture) {
    const auto& table = SharedTable();
    const auto card = OpenOnly({C::Ones, C::Twos, C::Threes, C::Chance, C::ThreeOfAKind});
    auto closer = card;
    // With ones, twos and threes open, at most 5 + 10 + 15 = 30 upper points remain: from 0 the 63
    // is out of reach, from 50 only 13 are missing.
    closer.UpperSum = 50;
    EXPECT_GT(table.Future(closer), table.Future(card));
    auto extra = card;
    // Zorbalo is filled in this card, so the flag alone decides whether a later five of a kind
    // earns the extra bonus.
    extra.ZorbaloScored = true;
    EXPECT_GT(table.Future(extra), table.Future(card));
}

struct SameFuture {
    const char* Name;
    coach::Position A, B;
};

void PrintTo(const SameFuture& row, std::ostream* os) {
    *os << row.Name;
}

class CanonicalPositions : public ::testing::TestWithParam<SameFuture> {};

TEST_P(CanonicalPositions, ShareTheirValue) {
    const auto& param = GetParam();
    EXPECT_EQ(coach::Canonical(param.A), coach::Canonical(param.B));
    EXPECT_EQ(SharedTable().Future(param.A), SharedTable().Future(param.B));
}

// 0x3f sets bits 0 to 5, and SixesOpen clears bit 5, leaving 0x1f.
constexpr std::uint16_t UpperFilled = 0x3f;
constexpr std::uint16_t SixesOpen = UpperFilled & ~(1u << 5);

// With only bit 5 open, five sixes add at most 30: 32 + 30 = 62 and 5 + 30 = 35 both stay short of
// 63, so the two sums share a position; with mask 0 every category is open, zorbalo included, so
// its flag cannot matter.
INSTANTIATE_TEST_SUITE_P(
    CoachTable, CanonicalPositions,
    ::testing::Values(SameFuture{"ZorbaloFlagWhileZorbaloIsOpen", {0, 10, false}, {0, 10, true}},
                      SameFuture{"UpperSumAboveTheThreshold", {0, 63, false}, {0, 80, false}},
                      SameFuture{"UpperSumWithTheSectionFull",
                                 {UpperFilled, 20, false},
                                 {UpperFilled, 63, false}},
                      SameFuture{"BonusOutOfReach", {SixesOpen, 32, false}, {SixesOpen, 5, false}}),
    CaseName());

TEST(CoachTable, BonusJustInReachIsNotMergedAway) {
    // 33 + 30 = 63 still reaches the threshold with five sixes, so 33 must stay apart from 32.
    EXPECT_NE(coach::Canonical({SixesOpen, 33, false}), coach::Canonical({SixesOpen, 32, false}));
}

} // namespace
} // namespace zorbalo
