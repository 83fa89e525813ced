// SPDX-License-Identifier: GPL-3.0-or-later
// The points per category under optimal play add up to the table's value and match played games.
#include "coach/CategoryExpectations.h"

#include "SharedTable.h"
#include "coach/Autoplay.h"
#include "tests/support/CaseName.h"
#include "tests/support/EnglishText.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <stop_token>

namespace zorbalo {
namespace {

using namespace zorbalo::testing;

const coach::CategoryExpectations& EmptyCard() {
    static const auto expected = coach::ExpectedPoints(SharedTable());
    if (!expected) throw std::logic_error("not counted");
    return *expected;
}

double PointsIn(const coach::CategoryExpectations& e, CategoryId c) {
    return e.Points[IndexOf(c)];
}

struct Range {
    const char* Name;
    double (*Figure)(const coach::CategoryExpectations&);
    double Low;
    double High;
};

// One pass over the whole game serves every figure.
TEST(CategoryExpectations, EmptyCardAddsUpAndEachFigureLiesInItsRange) {
    EXPECT_NEAR(EmptyCard().Total(), 253.8252, 5e-5);
    EXPECT_NEAR(EmptyCard().Total(), SharedTable().ExpectedFinalScore({}), 1e-6);
    const Range ranges[] = {
        {"chance", [](const auto& e) { return PointsIn(e, CategoryId::Chance); }, 20, 25},
        {"ones", [](const auto& e) { return PointsIn(e, CategoryId::Ones); }, 1, 3},
        {"sixes", [](const auto& e) { return PointsIn(e, CategoryId::Sixes); }, 17, 21},
        // Mostly made: the straight is worth its points far more often than not.
        {"large straight", [](const auto& e) { return PointsIn(e, CategoryId::LargeStraight); }, 30,
         36},
        {"upper bonus rate", [](const auto& e) { return e.UpperBonusRate(); }, 0.66, 0.70},
        {"zorbalo rate", [](const auto& e) { return e.ZorbaloRate(); }, 0.30, 0.37},
        {"extra bonus", [](const auto& e) { return e.ExtraBonus; }, 5, 13},
    };
    for (const auto& row : ranges) {
        SCOPED_TRACE(row.Name);
        const double value = row.Figure(EmptyCard());
        EXPECT_GE(value, row.Low);
        EXPECT_LE(value, row.High);
    }
}

TEST(CategoryExpectations, MatchGamesPlayedThroughTheEngine) {
#ifdef ZORBALO_SANITIZED_BUILD
    GTEST_SKIP() << "thousands of games take too long under the sanitizers";
#endif
    const auto played = coach::Simulate(SharedTable(), 4000, 3);
    for (const auto& category : Categories) {
        const auto c = IndexOf(category.Id);
        SCOPED_TRACE(category.StartCaption.Source);
        EXPECT_GT(played.CategoryStandardError[c], 0);
        EXPECT_NEAR(EmptyCard().Points[c], played.CategoryMean[c],
                    4 * played.CategoryStandardError[c]);
    }
    EXPECT_NEAR(EmptyCard().UpperBonusRate(), played.UpperBonusRate, 0.03);
    EXPECT_NEAR(EmptyCard().ZorbaloRate(), played.ZorbaloRate, 0.03);
}

// From a card near its end the points go only where the card is open, and add up to its value.
struct NearTheEnd {
    std::string Name;
    coach::Card Card;
    bool Bonus; // a bonus can still come
    friend void PrintTo(const NearTheEnd& row, std::ostream* out) { *out << row.Name; }
};

class CardsNearTheEnd : public ::testing::TestWithParam<NearTheEnd> {};

TEST_P(CardsNearTheEnd, PointsGoToOpenCategoriesAndAddUp) {
    const auto& row = GetParam();
    const auto e = coach::ExpectedPoints(SharedTable(), row.Card);
    ASSERT_TRUE(e);
    EXPECT_NEAR(e->Total(), SharedTable().Future(row.Card), 1e-9);
    for (const auto& category : Categories)
        EXPECT_TRUE(!row.Card.IsFilled(category.Id) || e->Points[IndexOf(category.Id)] == 0)
            << category.StartCaption.Source;
    EXPECT_EQ(e->UpperBonus + e->ExtraBonus > 0, row.Bonus);
}

INSTANTIATE_TEST_SUITE_P(
    CategoryExpectations, CardsNearTheEnd,
    ::testing::Values(
        NearTheEnd{"OnlyChance", OpenOnly({CategoryId::Chance}), false},
        NearTheEnd{"SixesForTheBonus", OpenOnly({CategoryId::Sixes}, 60), true},
        NearTheEnd{"BonusOutOfReach", OpenOnly({CategoryId::Sixes}, 10), false},
        NearTheEnd{"ExtraAfterZorbalo", OpenOnly({CategoryId::FourOfAKind}, 63, true), true},
        NearTheEnd{"TwoOpen", OpenOnly({CategoryId::Zorbalo, CategoryId::FullHouse}), false}),
    CaseName());

TEST(CategoryExpectations, SixesOpenAtSixtyMakeTheBonusWithAnySix) {
    // Three throws of five dice miss every six with chance (5/6)^15 when all are thrown again.
    const auto e = coach::ExpectedPoints(SharedTable(), OpenOnly({CategoryId::Sixes}, 60));
    ASSERT_TRUE(e);
    EXPECT_NEAR(e->UpperBonusRate(), 1 - std::pow(5.0 / 6.0, 15), 1e-12);
}

// Progress rises from nothing to done over the positions after the card, and changes no figure.
TEST(CategoryExpectations, ProgressRisesToDone) {
    const auto card = OpenOnly({CategoryId::Sixes, CategoryId::Zorbalo, CategoryId::Chance}, 40);
    std::vector<double> progress;
    const auto e = coach::ExpectedPoints(SharedTable(), card, {},
                                         [&](double done) { progress.push_back(done); });
    ASSERT_TRUE(e);
    ASSERT_GT(progress.size(), 100u);
    EXPECT_EQ(progress.front(), 0.0);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_LT(progress[progress.size() - 2], 1.0);
    EXPECT_EQ(progress.back(), 1.0);
    const auto quiet = coach::ExpectedPoints(SharedTable(), card);
    ASSERT_TRUE(quiet);
    EXPECT_EQ(e->Points, quiet->Points);
    EXPECT_EQ(e->UpperBonus, quiet->UpperBonus);
}

TEST(CategoryExpectations, StoppedGivesNothing) {
    std::stop_source stop;
    stop.request_stop();
    EXPECT_FALSE(coach::ExpectedPoints(SharedTable(), {}, stop.get_token()));
}

} // namespace
} // namespace zorbalo
