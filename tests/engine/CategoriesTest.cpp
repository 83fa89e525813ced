// SPDX-License-Identifier: GPL-3.0-or-later
// The scoring rule of every category, with dice that qualify and dice that do not.
#include "engine/Categories.h"

#include "tests/support/CaseName.h"
#include "tests/support/EnglishText.h"

#include <gtest/gtest.h>

namespace zorbalo {
namespace {

// Name labels the generated case through CaseName.
struct ScoreRow {
    const char* Name;
    Dice5 Dice;
    CategoryId Category;
    std::int32_t Points;
};

// Parameterised over ScoreRow so each row becomes a case of its own.
class ScoreTest : public ::testing::TestWithParam<ScoreRow> {};

// The rows fix the rules: three and four of a kind sum all five dice, so 2 2 2 5 6 gives 17 and
// the full house 3 3 3 5 5 counts 19 there; full house, straights and zorbalo pay a fixed 25, 30,
// 40 or 50 in any order of the dice; five alike make no full house; and a face of 0 breaks 0 1 2 3
// 4 as a straight.
TEST_P(ScoreTest, ScoresAsTheRuleSays) {
    const auto& row = GetParam();
    EXPECT_EQ(CategoryOf(row.Category).Score(row.Dice), row.Points);
}

using C = CategoryId;
// clang-format off
INSTANTIATE_TEST_SUITE_P(Rules, ScoreTest, ::testing::Values(
    ScoreRow{"ones_count_each_one", {1, 1, 1, 2, 3}, C::Ones, 3},
    ScoreRow{"ones_without_a_one_score_zero", {2, 3, 4, 5, 6}, C::Ones, 0},
    ScoreRow{"twos_count_each_two", {2, 2, 2, 2, 1}, C::Twos, 8},
    ScoreRow{"threes_count_each_three", {3, 1, 3, 5, 6}, C::Threes, 6},
    ScoreRow{"fours_count_each_four", {4, 4, 4, 4, 4}, C::Fours, 20},
    ScoreRow{"fives_count_each_five", {5, 1, 2, 3, 4}, C::Fives, 5},
    ScoreRow{"sixes_count_each_six", {6, 6, 2, 6, 1}, C::Sixes, 18},
    ScoreRow{"three_alike_sum_all_dice", {2, 2, 2, 5, 6}, C::ThreeOfAKind, 17},
    ScoreRow{"two_pairs_are_no_three_of_a_kind", {2, 2, 5, 5, 6}, C::ThreeOfAKind, 0},
    ScoreRow{"five_sixes_in_three_of_a_kind", {6, 6, 6, 6, 6}, C::ThreeOfAKind, 30},
    ScoreRow{"full_house_counts_as_three_of_a_kind", {3, 3, 3, 5, 5}, C::ThreeOfAKind, 19},
    ScoreRow{"four_alike_sum_all_dice", {3, 3, 3, 3, 5}, C::FourOfAKind, 17},
    ScoreRow{"three_alike_are_no_four_of_a_kind", {2, 2, 2, 5, 6}, C::FourOfAKind, 0},
    ScoreRow{"five_sixes_in_four_of_a_kind", {6, 6, 6, 6, 6}, C::FourOfAKind, 30},
    ScoreRow{"three_and_two_are_a_full_house", {3, 3, 3, 5, 5}, C::FullHouse, 25},
    ScoreRow{"full_house_in_any_order", {5, 3, 5, 3, 3}, C::FullHouse, 25},
    ScoreRow{"four_and_one_are_no_full_house", {3, 3, 3, 3, 5}, C::FullHouse, 0},
    ScoreRow{"five_sixes_are_no_full_house", {6, 6, 6, 6, 6}, C::FullHouse, 0},
    ScoreRow{"two_pairs_are_no_full_house", {2, 2, 5, 5, 6}, C::FullHouse, 0},
    ScoreRow{"small_straight_with_a_repeat", {1, 2, 3, 4, 4}, C::SmallStraight, 30},
    ScoreRow{"small_straight_with_a_stray_six", {1, 2, 3, 4, 6}, C::SmallStraight, 30},
    ScoreRow{"small_straight_high", {6, 5, 4, 3, 3}, C::SmallStraight, 30},
    ScoreRow{"gap_is_no_small_straight", {1, 2, 3, 5, 6}, C::SmallStraight, 0},
    ScoreRow{"large_straight_is_also_small", {2, 3, 4, 5, 6}, C::SmallStraight, 30},
    ScoreRow{"large_straight_high", {2, 3, 4, 5, 6}, C::LargeStraight, 40},
    ScoreRow{"large_straight_low_any_order", {5, 4, 3, 2, 1}, C::LargeStraight, 40},
    ScoreRow{"small_straight_is_no_large_one", {1, 2, 3, 4, 6}, C::LargeStraight, 0},
    ScoreRow{"five_alike_score_fifty", {4, 4, 4, 4, 4}, C::Zorbalo, 50},
    ScoreRow{"four_alike_score_no_fifty", {4, 4, 4, 4, 3}, C::Zorbalo, 0},
    ScoreRow{"chance_sums_all_dice", {1, 2, 3, 4, 6}, C::Chance, 16},
    ScoreRow{"faces_outside_one_to_six_make_no_straight", {0, 1, 2, 3, 4}, C::LargeStraight, 0}),
    testing::CaseName());
// clang-format on

TEST(EqualPairs, CountsTheEqualPairsOfEachPattern) {
    // A face shown k times makes k(k-1)/2 equal pairs: 1 1 1 3 3 gives 3 + 1 = 4, four alike 6 and
    // five alike 10, one count per pattern of repeats.
    struct Row {
        Dice5 Dice;
        std::int32_t Pairs;
    };
    for (const auto& row : std::vector<Row>{{{1, 2, 3, 4, 5}, 0},
                                            {{1, 1, 3, 4, 5}, 1},
                                            {{1, 1, 3, 3, 5}, 2},
                                            {{1, 1, 1, 3, 5}, 3},
                                            {{1, 1, 1, 3, 3}, 4},
                                            {{1, 1, 1, 1, 3}, 6},
                                            {{1, 1, 1, 1, 1}, 10}})
        EXPECT_EQ(EqualPairs(row.Dice), row.Pairs);
    EXPECT_TRUE(IsFiveOfAKind({6, 6, 6, 6, 6}));
    EXPECT_FALSE(IsFiveOfAKind({6, 6, 6, 6, 5}));
}

// CategoryOf must hand back the table entry itself for every id, compared by address.
TEST(CategoryTable, LooksUpEachCategoryByItsId) {
    for (const auto& category : Categories)
        EXPECT_EQ(&CategoryOf(category.Id), &category);
    // The two captions differ only in the capital H, so each is checked on its own.
    EXPECT_EQ(CategoryOf(CategoryId::FullHouse).StartCaption, "full house");
    EXPECT_EQ(CategoryOf(CategoryId::FullHouse).NewGameCaption, "full House");
}

} // namespace
} // namespace zorbalo
