// SPDX-License-Identifier: GPL-3.0-or-later
// Positions near the end of the card: values worked out by hand, and by exhaustive play.
#include "SharedTable.h"
#include "coach/TurnValues.h"
#include "tests/support/CaseName.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <vector>

namespace zorbalo {
namespace {

using namespace zorbalo::testing;
using coach::Card;
using C = CategoryId;

// Probability of exactly k successes in n trials. The count of ways is built as a product of (n -
// i) / (i + 1), which stays whole at each step: for n = 5 and k = 3 it goes 5, 10, 10.
double Binomial(int n, int k, double p) {
    double ways = 1;
    for (int i = 0; i < k; ++i)
        ways = ways * (n - i) / (i + 1);
    return ways * std::pow(p, k) * std::pow(1 - p, n - k);
}

// Chasing one face, a die ends on it with 1 - (5/6)^3.
const double ChasedFace = 1 - std::pow(5.0 / 6, 3);

// One hand-worked case: a card and the points its remaining turns are expected to add.
struct HandCase {
    const char* Name;
    Card Before;
    double Future; // expected points still to come
};

void PrintTo(const HandCase& row, std::ostream* os) {
    *os << row.Name;
}

class ValueByHand : public ::testing::TestWithParam<HandCase> {};

TEST_P(ValueByHand, MatchesTheTable) {
    // Future gives only the points still to come, so these cards' own totals play no part.
    EXPECT_NEAR(SharedTable().Future(GetParam().Before), GetParam().Future, 1e-9);
}

// For Sixes at 45, 18 more reach 63, that is three sixes. The points are 5 dice × 6 × ChasedFace,
// and the bonus needs at least three sixes. For Ones at 62 a single one suffices, and a chased one
// fails only if all 15 die throws miss it.
INSTANTIATE_TEST_SUITE_P(
    CoachEndOfCard, ValueByHand,
    ::testing::Values(
        // Each die is kept from the second throw on when above 3.5, from the first when above 4.25.
        HandCase{"OnlyChanceLeft", OpenOnly({C::Chance}), 70.0 / 3},
        // The largest group kept each time: five alike in three throws with 347897/7558272.
        HandCase{"OnlyZorbaloLeft", OpenOnly({C::Zorbalo}), 50.0 * 347897 / 7558272},
        HandCase{"OnlySixesLeftNeedingThreeForTheBonus", OpenOnly({C::Sixes}, 45),
                 30 * ChasedFace + 35 * (Binomial(5, 3, ChasedFace) + Binomial(5, 4, ChasedFace) +
                                         Binomial(5, 5, ChasedFace))},
        HandCase{"OnlyOnesLeftNeedingOneForTheBonus", OpenOnly({C::Ones}, 62),
                 5 * ChasedFace + 35 * (1 - std::pow(5.0 / 6, 15))},
        HandCase{"FullCardIsWorthNothingMore", OpenOnly({}, 40, true, 180), 0.0},
        HandCase{"FullCardAfterTheBonus", OpenOnly({}, 70, false, 300), 0.0}),
    CaseName());

TEST(CoachEndOfCard, FinalScoreOfAFullCardIsItsTotal) {
    // On a full card the expected final score is just the total, here 287.
    EXPECT_EQ(SharedTable().ExpectedFinalScore(OpenOnly({}, 50, true, 287)), 287.0);
}

TEST(CoachEndOfCard, SituationsWithinTheTurnByHand) {
    // Only Zorbalo open, with the upper bonus already reached and 100 on the card.
    const coach::TurnValues zorbalo(SharedTable(), OpenOnly({C::Zorbalo}, 63, false, 100));
    // Five alike after the last throw: 100 + 50.
    EXPECT_NEAR(zorbalo.Situation({3, 3, 3, 3, 3}, 3), 150, 1e-9);
    // One throw left and four 4s kept: the fifth die comes up 4 with 1/6.
    EXPECT_NEAR(zorbalo.Situation({4, 4, 2, 4, 4}, 2), 100 + 50.0 / 6, 1e-9);
    // Two throws left: the odd die misses twice with (5/6)^2, so it hits with 11/36.
    EXPECT_NEAR(zorbalo.Situation({4, 4, 2, 4, 4}, 1), 100 + 50.0 * 11 / 36, 1e-9);
    // Mask 0b11011 keeps positions 0, 1, 3 and 4, the four 4s, matching the best situation value
    // above.
    EXPECT_NEAR(zorbalo.Hold({4, 4, 2, 4, 4}, 0b11011, 2), 100 + 50.0 / 6, 1e-9);
    // Rethrowing all five once gives five alike in 6 of 7776 outcomes.
    EXPECT_NEAR(zorbalo.Hold({4, 4, 2, 4, 4}, 0, 2), 100 + 50.0 * 6 / 7776, 1e-9);
    // Three 5s kept with one throw left: both other dice must show 5, which happens with 1/36.
    EXPECT_NEAR(zorbalo.Situation({5, 5, 5, 1, 2}, 2), 100 + 50.0 / 36, 1e-9);

    const coach::TurnValues chance(SharedTable(), OpenOnly({C::Chance}));
    // Rethrowing all five for chance: 5 × 3.5.
    EXPECT_NEAR(chance.Hold({1, 1, 1, 1, 1}, 0, 2), 17.5, 1e-9);
    // With one throw left the 6s and the 5 are kept, since each beats the 3.5 a rethrow averages,
    // and the 1s are rethrown.
    EXPECT_NEAR(chance.Situation({6, 1, 5, 1, 6}, 2), 6 + 3.5 + 5 + 3.5 + 6, 1e-9);
    // No throws left, so the value is the plain sum 6 + 1 + 5 + 1 + 6.
    EXPECT_NEAR(chance.Situation({6, 1, 5, 1, 6}, 3), 19, 1e-9);
    // Before the first throw, the value equals the OnlyChanceLeft case above.
    EXPECT_NEAR(chance.BeforeThrow(), 70.0 / 3, 1e-9);
}

// Exhaustive play of one turn, written without the coach: every ordered throw of the dice not
// kept, every subset of dice positions to keep, the value of ending the turn given.
class BruteTurn {
public:
    using End = std::function<double(const Dice5&)>;
    // End gives the value of stopping the turn with the given dice.
    explicit BruteTurn(End end) : End_(std::move(end)) {}

    // Keep with nothing kept is the first throw of all five dice, after which MaxThrows - 1 throws
    // remain.
    double Value() { return Keep({}, MaxThrows - 1); }

private:
    // Keep averages After over every ordered outcome of the dice not kept: 6^(5 - kept) outcomes,
    // memoised by the dice kept and the throws left.
    double Keep(const std::vector<std::int32_t>& kept, int throwsLeft) {
        auto key = std::make_pair(kept, throwsLeft);
        if (auto it = KeepMemo_.find(key); it != KeepMemo_.end()) return it->second;
        double sum = 0;
        int outcomes = 0;
        std::vector<std::int32_t> dice = kept;
        // Appends faces one die at a time until five dice are showing, then scores that outcome.
        std::function<void()> roll = [&] {
            if (dice.size() == DiceCount) {
                sum += After(dice, throwsLeft);
                ++outcomes;
                return;
            }
            for (std::int32_t face = 1; face <= 6; ++face) {
                dice.push_back(face);
                roll();
                dice.pop_back();
            }
        };
        roll();
        // At least one outcome is always reached, so the division is never by zero.
        return KeepMemo_[key] = sum / outcomes;
    }

    // Sorting lets every ordering of the same dice share one memo entry. The result is the better
    // of ending now or keeping any of the 32 subsets of positions while throws remain.
    double After(std::vector<std::int32_t> dice, int throwsLeft) {
        std::sort(dice.begin(), dice.end());
        auto key = std::make_pair(dice, throwsLeft);
        if (auto it = AfterMemo_.find(key); it != AfterMemo_.end()) return it->second;
        double best = End_({dice[0], dice[1], dice[2], dice[3], dice[4]});
        // Mask 31 keeps all five dice, which only spends a throw without changing them.
        for (unsigned mask = 0; throwsLeft > 0 && mask < 32; ++mask) {
            std::vector<std::int32_t> kept;
            for (std::size_t i = 0; i < dice.size(); ++i)
                if (mask >> i & 1u) kept.push_back(dice[i]);
            best = std::max(best, Keep(kept, throwsLeft - 1));
        }
        return AfterMemo_[key] = best;
    }

    End End_;
    // Both memos are keyed by the sorted dice and the throws left.
    std::map<std::pair<std::vector<std::int32_t>, int>, double> KeepMemo_, AfterMemo_;
};

// Only the parts of the card that the value of an entry depends on.
struct Open {
    std::int32_t UpperSum;
    bool ZorbaloScored;
};

// What entering the dice into c brings, the bonuses counted as the rules give them.
double Gain(CategoryId c, const Dice5& dice, Open card) {
    // The upper bonus of 35 comes only when an upper entry takes the sum from below 63 to 63 or
    // more: at 60, three 1s in Ones give 3 + 35. Five alike in an ExtraBonus category add 100 once
    // zorbalo holds 50.
    const auto& category = CategoryOf(c);
    const auto points = category.Score(dice);
    double gain = points;
    if (category.Upper && card.UpperSum < 63 && card.UpperSum + points >= 63) gain += 35;
    const bool fiveAlike = std::count(dice.begin(), dice.end(), dice[0]) == DiceCount;
    if (category.ExtraBonus && fiveAlike && card.ZorbaloScored) gain += 100;
    return gain;
}

// With one category left, the value is the best expected gain of the single turn still to come.
double BruteOneLeft(CategoryId c, Open card) {
    return BruteTurn([&](const Dice5& dice) { return Gain(c, dice, card); }).Value();
}

// Two categories left: the entry made this turn changes the card the last turn starts from. That
// last turn's value is memoised in last by the remaining category, the upper sum and the zorbalo
// flag.
double BruteTwoLeft(CategoryId a, CategoryId b, Open card) {
    std::map<std::pair<CategoryId, std::pair<std::int32_t, bool>>, double> last;
    auto after = [&](CategoryId c, const Dice5& dice) {
        const auto points = CategoryOf(c).Score(dice);
        Open next = card;
        // The upper sum is capped at 63 because anything above it no longer changes the bonus,
        // which keeps the memo small.
        if (CategoryOf(c).Upper) next.UpperSum = std::min(63, card.UpperSum + points);
        // Only a score of 50 in Zorbalo sets the flag that later makes five alike worth 100 more.
        if (c == C::Zorbalo && points == 50) next.ZorbaloScored = true;
        const auto other = c == a ? b : a;
        auto key = std::make_pair(other, std::make_pair(next.UpperSum, next.ZorbaloScored));
        if (!last.count(key)) last[key] = BruteOneLeft(other, next);
        return Gain(c, dice, card) + last[key];
    };
    // At the end of this turn, the dice go into whichever of the two categories yields more, the
    // later turn included.
    return BruteTurn([&](const Dice5& dice) { return std::max(after(a, dice), after(b, dice)); })
        .Value();
}

struct BruteCase {
    const char* Name;
    std::vector<CategoryId> Open;
    std::int32_t UpperSum;
    bool ZorbaloScored;
};

void PrintTo(const BruteCase& row, std::ostream* os) {
    *os << row.Name;
}

class AgainstBruteForce : public ::testing::TestWithParam<BruteCase> {};

TEST_P(AgainstBruteForce, SameValue) {
    const auto& param = GetParam();
    // The card starts with all categories filled and a total of 0, then the row's open categories
    // are cleared.
    Card card{coach::AllFilled, param.UpperSum, param.ZorbaloScored, 0};
    for (auto c : param.Open)
        card.Filled &= static_cast<std::uint16_t>(~coach::Bit(c));
    const Open open{param.UpperSum, param.ZorbaloScored};
    // Each row opens one or two categories, and only those two cases are handled here.
    const double expected = param.Open.size() == 1
                                ? BruteOneLeft(param.Open[0], open)
                                : BruteTwoLeft(param.Open[0], param.Open[1], open);
    EXPECT_NEAR(SharedTable().Future(card), expected, 1e-9);
}

// The rows test lower categories with and without zorbalo holding 50, upper categories short of
// the bonus by different amounts, and pairs whose entries interact through the bonuses.
INSTANTIATE_TEST_SUITE_P(
    CoachEndOfCard, AgainstBruteForce,
    ::testing::Values(BruteCase{"OnesNeedingThree", {C::Ones}, 60, false},
                      BruteCase{"ThreesWithZorbaloHolding50", {C::Threes}, 50, true},
                      BruteCase{"ThreeOfAKindWithZorbaloHolding50", {C::ThreeOfAKind}, 63, true},
                      BruteCase{"FourOfAKind", {C::FourOfAKind}, 10, false},
                      BruteCase{"FullHouseWithZorbaloHolding50", {C::FullHouse}, 63, true},
                      BruteCase{"SmallStraight", {C::SmallStraight}, 63, false},
                      BruteCase{"LargeStraight", {C::LargeStraight}, 0, false},
                      BruteCase{"Zorbalo", {C::Zorbalo}, 30, false},
                      BruteCase{"ChanceWithZorbaloHolding50", {C::Chance}, 63, true},
                      BruteCase{"ZorbaloAndChance", {C::Zorbalo, C::Chance}, 63, false},
                      BruteCase{"FivesAndSixesNeeding40", {C::Fives, C::Sixes}, 23, true},
                      BruteCase{"ZorbaloAndFours", {C::Zorbalo, C::Fours}, 50, false},
                      BruteCase{
                          "FullHouseAndLargeStraight", {C::FullHouse, C::LargeStraight}, 63, true}),
    CaseName());

} // namespace
} // namespace zorbalo
