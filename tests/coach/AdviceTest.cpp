// SPDX-License-Identifier: GPL-3.0-or-later
// The ranked holds and entries of a turn, and the best choice drawn from them.
#include "coach/Advice.h"

#include "SharedTable.h"
#include "tests/support/CaseName.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <stdexcept>

namespace zorbalo {
namespace {

using namespace zorbalo::testing;
using C = CategoryId;

TEST(CoachAdvice, HoldsAreTheDistinctKeptFacesBestFirst) {
    const Dice5 dice{5, 2, 5, 2, 5};
    // With one throw used, holds are counted by the faces they keep and not by die positions, so
    // the 32 masks over these dice collapse to the 12 distinct kept multisets.
    const auto holds = coach::RankHolds(SharedTable(), OpenOnly({C::Zorbalo, C::Chance}), dice, 1);

    ASSERT_EQ(holds.size(), 12u); // 0..2 twos times 0..3 fives
    std::set<std::vector<std::int32_t>> kept;
    for (const auto& hold : holds) {
        std::vector<std::int32_t> faces;
        // Bit i of Mask keeps die i, so the faces rebuilt here, once sorted, must equal the hold's
        // Kept.
        for (std::size_t i = 0; i < dice.size(); ++i)
            if (hold.Mask >> i & 1u) faces.push_back(dice[i]);
        std::sort(faces.begin(), faces.end());
        EXPECT_EQ(faces, hold.Kept);
        kept.insert(hold.Kept);
    }
    // Equal sizes mean no two holds keep the same faces.
    EXPECT_EQ(kept.size(), holds.size());
    EXPECT_TRUE(std::is_sorted(holds.begin(), holds.end(), [](const auto& a, const auto& b) {
        return a.ExpectedFinal > b.ExpectedFinal;
    }));
    // With Zorbalo and Chance open, keeping all three fives ranks highest.
    EXPECT_EQ(holds.front().Kept, (std::vector<std::int32_t>{5, 5, 5}));
}

TEST(CoachAdvice, NoHoldsAfterTheThirdThrow) {
    // After the third throw no die can be thrown again, so the list is empty rather than refused.
    EXPECT_TRUE(coach::RankHolds(SharedTable(), OpenOnly({C::Chance}), {1, 2, 3, 4, 5}, 3).empty());
}

TEST(CoachAdvice, EntriesListTheOpenCategoriesWithTheirBonuses) {
    const auto card = OpenOnly({C::Ones, C::FullHouse, C::Chance}, 60, true, 200);
    // Five ones score 5 in Ones, 0 in Full House and 5 in Chance; the bonuses expected below are
    // what this card adds to each of those entries.
    const auto entries = coach::RankEntries(SharedTable(), card, {1, 1, 1, 1, 1});

    ASSERT_EQ(entries.size(), 3u);
    EXPECT_TRUE(std::is_sorted(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        return a.ExpectedFinal > b.ExpectedFinal;
    }));
    auto find = [&](CategoryId c) {
        return *std::find_if(entries.begin(), entries.end(),
                             [&](const auto& e) { return e.Category == c; });
    };
    const auto ones = find(C::Ones);
    EXPECT_EQ(std::tie(ones.Points, ones.UpperBonus, ones.ExtraBonus), std::tuple(5, 35, 100));
    const auto fullHouse = find(C::FullHouse);
    EXPECT_EQ(std::tie(fullHouse.Points, fullHouse.UpperBonus, fullHouse.ExtraBonus),
              std::tuple(0, 0, 0));
    const auto chance = find(C::Chance);
    EXPECT_EQ(std::tie(chance.Points, chance.UpperBonus, chance.ExtraBonus), std::tuple(5, 0, 100));
    // Ones ranks first among the three.
    EXPECT_EQ(entries.front().Category, C::Ones);
}

TEST(CoachAdvice, TheLastEntryEndsTheGameWithItsScore) {
    const auto entries = coach::RankEntries(
        SharedTable(), OpenOnly({C::LargeStraight}, 63, false, 250), {2, 3, 4, 5, 6});
    ASSERT_EQ(entries.size(), 1u);
    // No turn follows the last open category, so the expected final is an exact score and not an
    // estimate.
    EXPECT_EQ(entries[0].ExpectedFinal, 290);
}

TEST(CoachAdvice, BestChoiceEntersWhenNoHoldIsBetter) {
    const coach::TurnValues turn(SharedTable(), OpenOnly({C::Zorbalo, C::Chance}));
    // Five sixes after the first throw are entered at once as Zorbalo; the mask stays 0 when
    // entering.
    EXPECT_EQ(coach::BestChoice(turn, {6, 6, 6, 6, 6}, 1), (coach::Choice{true, C::Zorbalo, 0}));
    // On the second throw mask 0b11011 keeps dice 0, 1, 3 and 4, the four sixes, and throws the 2
    // again.
    EXPECT_EQ(coach::BestChoice(turn, {6, 6, 2, 6, 6}, 2),
              (coach::Choice{false, C::Chance, 0b11011}));
    // With no throw left the same dice must be entered.
    EXPECT_EQ(coach::BestChoice(turn, {6, 6, 2, 6, 6}, 3), (coach::Choice{true, C::Chance, 0}));
}

struct BadCall {
    const char* Name;
    Dice5 Dice;
    int ThrowsUsed;
};

// Gives each parameterised case its Name in the test output.
void PrintTo(const BadCall& row, std::ostream* os) {
    *os << row.Name;
}

class RefusedCalls : public ::testing::TestWithParam<BadCall> {};

TEST_P(RefusedCalls, Throw) {
    const auto& param = GetParam();
    const coach::TurnValues turn(SharedTable(), OpenOnly({C::Chance, C::Sixes}));
    // Each row breaks one precondition, and the call must throw rather than rank anything.
    EXPECT_THROW(coach::RankHolds(turn, param.Dice, param.ThrowsUsed), std::invalid_argument);
}

// Faces must lie in 1..6 and ThrowsUsed in 1..3; each row steps just outside one of these.
INSTANTIATE_TEST_SUITE_P(CoachAdvice, RefusedCalls,
                         ::testing::Values(BadCall{"DieWithoutFace", {0, 1, 2, 3, 4}, 1},
                                           BadCall{"DieAboveSix", {7, 1, 2, 3, 4}, 1},
                                           BadCall{"BeforeTheFirstThrow", {1, 1, 2, 3, 4}, 0},
                                           BadCall{"AfterAFourthThrow", {1, 1, 2, 3, 4}, 4}),
                         CaseName());

TEST(CoachAdvice, FilledCategoryAndFinishedGameAreRefused) {
    const coach::TurnValues turn(SharedTable(), OpenOnly({C::Chance}));
    // Sixes is filled on this card, so its entry is refused.
    EXPECT_THROW(turn.Entry({1, 2, 3, 4, 5}, C::Sixes), std::invalid_argument);
    const coach::TurnValues over(SharedTable(), OpenOnly({}));
    // With every category filled there is nothing to rank, so the list is empty, but BestChoice
    // has no choice to return and throws.
    EXPECT_TRUE(coach::RankEntries(over, {1, 2, 3, 4, 5}).empty());
    EXPECT_THROW(coach::BestChoice(over, {1, 2, 3, 4, 5}, 1), std::invalid_argument);
}

} // namespace
} // namespace zorbalo
