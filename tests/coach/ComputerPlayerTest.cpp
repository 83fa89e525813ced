// SPDX-License-Identifier: GPL-3.0-or-later
// The computer players' choices: legal, replayable, and the better the likelier.
#include "coach/ComputerPlayer.h"

#include "SharedTable.h"
#include "store/TableSave.h"
#include "tests/support/CaseName.h"

#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace zorbalo {
namespace {

using namespace zorbalo::testing;
using C = CategoryId;
using coach::Strength;

// Perfect is left out of this list, so it holds only the strengths that draw at random. It runs
// from weakest to strongest: SixesOverOnesByHand requires the chance of the better entry to rise
// along it.
constexpr std::array Weaker{Strength::Beginner, Strength::Casual, Strength::Strong};

// Each strength must come back unchanged through NameOf and then StrengthNamed. The two fixed
// names pin the lower-case spelling.
TEST(Strengths, NamesRoundTrip) {
    for (auto strength : coach::AllStrengths)
        EXPECT_EQ(coach::StrengthNamed(coach::NameOf(strength)), strength);
    EXPECT_EQ(coach::NameOf(Strength::Beginner), "beginner");
    EXPECT_EQ(coach::NameOf(Strength::Perfect), "perfect");
}

// StrengthNamed matches whole names exactly. A case change, a trailing space, a prefix, a list or
// an empty name each give an empty result.
TEST(Strengths, UnknownNamesAreRefused) {
    for (std::string_view name : {"", "expert", "Perfect", "strong ", "casual,strong", "perfec"})
        EXPECT_FALSE(coach::StrengthNamed(name)) << '"' << name << '"';
}

// The table's saved game keeps each computer's strength by name and refuses names it does not
// know: a strength added here must be added there, or its games would not load.
TEST(Strengths, TheSavedTableKnowsEveryName) {
    // The names are compared position by position, so StrengthNames must list them in the same
    // order as AllStrengths, not just hold the same set.
    ASSERT_EQ(StrengthNames.size(), coach::AllStrengths.size());
    for (std::size_t i = 0; i < coach::AllStrengths.size(); ++i)
        EXPECT_EQ(StrengthNames[i], coach::NameOf(coach::AllStrengths[i]));
}

// A temperature of 0 means no randomness for Perfect. The temperature rises strictly from Strong
// to Casual to Beginner.
TEST(Strengths, WeakerStrengthsRunHotter) {
    EXPECT_EQ(coach::Temperature(Strength::Perfect), 0);
    EXPECT_GT(coach::Temperature(Strength::Strong), 0);
    EXPECT_GT(coach::Temperature(Strength::Casual), coach::Temperature(Strength::Strong));
    EXPECT_GT(coach::Temperature(Strength::Beginner), coach::Temperature(Strength::Casual));
}

// One row: the card, the dice showing, and how many throws of the turn have been made (1 to 3 in
// the rows below).
struct Situation {
    std::string Name;
    coach::Card Card;
    Dice5 Dice;
    int ThrowsUsed;
};

// Gives gtest the row's name in failure messages in place of a byte dump.
void PrintTo(const Situation& row, std::ostream* os) {
    *os << row.Name;
}

class EveryStrength : public ::testing::TestWithParam<Situation> {
protected:
    // Values of the turn for the row's card, from the table shared by the tests.
    coach::TurnValues Turn() const { return {SharedTable(), GetParam().Card}; }
};

TEST_P(EveryStrength, PerfectPlaysTheBestChoice) {
    const auto& s = GetParam();
    const auto turn = Turn();
    const auto best = coach::BestChoice(turn, s.Dice, s.ThrowsUsed);
    // The generator is copied before Choose. Comparing the two afterwards shows that Perfect took
    // no numbers from it.
    std::mt19937_64 random(1);
    const auto untouched = random;
    EXPECT_EQ(coach::Choose(Strength::Perfect, turn, s.Dice, s.ThrowsUsed, random), best);
    EXPECT_EQ(random, untouched); // perfect draws nothing
    // Perfect's odds put all weight on the front entry, which must be the best choice. Every other
    // listed choice has probability 0.
    const auto odds = coach::OddsOf(Strength::Perfect, turn, s.Dice, s.ThrowsUsed);
    EXPECT_EQ(odds.front().Move, best);
    EXPECT_EQ(odds.front().Probability, 1);
    for (std::size_t i = 1; i < odds.size(); ++i)
        EXPECT_EQ(odds[i].Probability, 0);
}

// For each random strength the odds list each legal choice once, each with positive weight. They
// are sorted by ExpectedFinal from high to low, with probabilities never rising down the list.
TEST_P(EveryStrength, OddsCoverEveryLegalChoiceBestFirst) {
    const auto& s = GetParam();
    const auto turn = Turn();
    for (auto strength : Weaker) {
        const auto odds = coach::OddsOf(strength, turn, s.Dice, s.ThrowsUsed);
        double sum = 0;
        std::set<unsigned> holds;
        std::set<CategoryId> entries;
        for (std::size_t i = 0; i < odds.size(); ++i) {
            const auto& o = odds[i];
            sum += o.Probability;
            EXPECT_GT(o.Probability, 0);
            if (i > 0) {
                EXPECT_GE(odds[i - 1].ExpectedFinal, o.ExpectedFinal);
                EXPECT_GE(odds[i - 1].Probability, o.Probability);
            }
            if (o.Move.IsEntry) {
                EXPECT_FALSE(s.Card.IsFilled(o.Move.Category)) << IndexOf(o.Move.Category);
                // An entry's expected final score is exactly what TurnValues::Entry gives for
                // these dice.
                EXPECT_DOUBLE_EQ(o.ExpectedFinal, turn.Entry(s.Dice, o.Move.Category));
                entries.insert(o.Move.Category);
            } else {
                // A hold is offered only while throws remain. Its mask stays below 31, the mask
                // with all five bits set.
                EXPECT_LT(s.ThrowsUsed, MaxThrows);
                EXPECT_LT(o.Move.HoldMask, (1u << DiceCount) - 1) << "keeping all five";
                EXPECT_DOUBLE_EQ(o.ExpectedFinal, turn.Hold(s.Dice, o.Move.HoldMask, s.ThrowsUsed));
                holds.insert(o.Move.HoldMask);
            }
        }
        EXPECT_NEAR(sum, 1, 1e-12);
        // There is exactly one entry for each category still open on the card.
        EXPECT_EQ(entries.size(), CategoryCount - static_cast<std::size_t>(s.Card.FilledCount()));
        const auto ranked = coach::RankHolds(turn, s.Dice, s.ThrowsUsed);
        // The odds offer one hold fewer than RankHolds returns, and none when RankHolds returns
        // none.
        EXPECT_EQ(holds.size(), ranked.empty() ? 0 : ranked.size() - 1);
        EXPECT_EQ(odds.front().Move, coach::BestChoice(turn, s.Dice, s.ThrowsUsed));
    }
}

TEST_P(EveryStrength, DrawsAreLegalAndReplay) {
    const auto& s = GetParam();
    const auto turn = Turn();
    for (auto strength : Weaker) {
        // Two generators with the same seed must give the same sequence of choices: Choose depends
        // only on its arguments and the generator's state.
        std::mt19937_64 first(42), second(42);
        for (int draw = 0; draw < 200; ++draw) {
            const auto choice = coach::Choose(strength, turn, s.Dice, s.ThrowsUsed, first);
            EXPECT_EQ(coach::Choose(strength, turn, s.Dice, s.ThrowsUsed, second), choice);
            if (choice.IsEntry) {
                EXPECT_FALSE(s.Card.IsFilled(choice.Category));
            } else {
                EXPECT_LT(s.ThrowsUsed, MaxThrows);
                EXPECT_LT(choice.HoldMask, (1u << DiceCount) - 1);
            }
        }
    }
}

// The rows cover an empty card early in the turn, five alike, a nearly full card, five alike at
// the last throw with zorbalo holding 50, and a single open category at the last throw, where the
// only legal choice is one entry.
INSTANTIATE_TEST_SUITE_P(
    Situations, EveryStrength,
    ::testing::Values(
        Situation{"EmptyCardFirstThrow", {}, {2, 5, 5, 3, 6}, 1},
        Situation{"EmptyCardFiveAlike", {}, {1, 1, 1, 1, 1}, 2},
        Situation{"LateCardSecondThrow",
                  OpenOnly({C::Threes, C::FullHouse, C::SmallStraight, C::Chance}, 40, false, 120),
                  {3, 3, 4, 5, 6},
                  2},
        Situation{"ZorbaloScoredThirdThrow",
                  OpenOnly({C::Fours, C::ThreeOfAKind, C::Zorbalo}, 20, true, 150),
                  {4, 4, 4, 4, 4},
                  3},
        Situation{"LastCategoryLastThrow", OpenOnly({C::Chance}), {1, 1, 1, 1, 2}, 3}),
    CaseName());

// Only Ones and Sixes open, no bonus within reach, 1 1 6 6 6 after the last throw. A turn spent on
// ones alone keeps every one: 5 * (1 - (5/6)^3) = 5 * 91/216 of them on average. So entering the
// sixes is worth 18 + 455/216 and the ones 2 + 6 * 455/216, and a strength of temperature T
// enters the sixes with probability 1 / (1 + exp(-(16 - 5 * 455/216) / T)).
TEST(ComputerPlayer, SixesOverOnesByHand) {
    // Only Ones and Sixes are open. Left at the defaults, the card has no upper bonus within
    // reach.
    const coach::TurnValues turn(SharedTable(), OpenOnly({C::Ones, C::Sixes}));
    const Dice5 dice{1, 6, 6, 1, 6};
    // 1 - (5/6)^3 = 1 - 125/216 = 91/216 per die, so 5 dice give 455/216 ones on average.
    const double perOnesTurn = 455.0 / 216.0;
    // (18 + x) - (2 + 6x) = 16 - 5x with x = 455/216, about 5.47 points in favour of the sixes.
    const double gap = 16 - 5 * perOnesTurn;
    double previous = 0;
    for (auto strength : Weaker) {
        // With MaxThrows used, no hold is left, so exactly the two entries are offered.
        const auto odds = coach::OddsOf(strength, turn, dice, MaxThrows);
        ASSERT_EQ(odds.size(), 2u);
        EXPECT_EQ(odds[0].Move.Category, C::Sixes);
        EXPECT_NEAR(odds[0].ExpectedFinal, 18 + perOnesTurn, 1e-9);
        EXPECT_NEAR(odds[1].ExpectedFinal, 2 + 6 * perOnesTurn, 1e-9);
        // With two choices, the chance of the better one is the logistic of the gap divided by the
        // temperature.
        const double sixes = 1 / (1 + std::exp(-gap / coach::Temperature(strength)));
        EXPECT_NEAR(odds[0].Probability, sixes, 1e-9);
        // With a gap of about 5.47, staying above 0.8 needs a temperature below about 5.47 / ln 4,
        // roughly 3.9.
        EXPECT_GT(sixes, 0.8);
        EXPECT_GT(sixes, previous); // stronger players err less
        previous = sixes;

        // The draws follow the odds.
        std::mt19937_64 random(7);
        int drawnSixes = 0;
        constexpr int Draws = 4000;
        for (int i = 0; i < Draws; ++i)
            drawnSixes +=
                coach::Choose(strength, turn, dice, MaxThrows, random).Category == C::Sixes;
        // The tolerance is four standard errors of a binomial proportion over 4000 draws. Seed 7
        // makes the outcome the same on every run.
        EXPECT_NEAR(drawnSixes / double(Draws), sixes, 4 * std::sqrt(sixes * (1 - sixes) / Draws));
    }
}

// Early in a game, with many choices: the best is the most frequent draw even for a beginner,
// and a choice ten points worse is rare.
TEST(ComputerPlayer, BeginnerFavoursBetterChoices) {
    // Empty card after the first throw, so both entries and holds are offered.
    const coach::TurnValues turn(SharedTable(), coach::Card{});
    const Dice5 dice{2, 5, 5, 3, 6};
    const auto odds = coach::OddsOf(Strength::Beginner, turn, dice, 1);
    // Entries are keyed by category index and holds by mask. The bool keeps an entry from sharing
    // a key with a hold of the same number.
    std::map<std::pair<bool, unsigned>, int> drawn; // by hold mask or category
    const auto key = [](const coach::Choice& c) {
        return std::pair{c.IsEntry, c.IsEntry ? unsigned(IndexOf(c.Category)) : c.HoldMask};
    };
    std::mt19937_64 random(11);
    constexpr int Draws = 10000;
    for (int i = 0; i < Draws; ++i)
        ++drawn[key(coach::Choose(Strength::Beginner, turn, dice, 1, random))];

    // No choice may be drawn more often than the best one.
    const int best = drawn[key(odds.front().Move)];
    for (const auto& [choice, count] : drawn)
        EXPECT_LE(count, best);
    int muchWorse = 0;
    for (const auto& o : odds)
        if (o.ExpectedFinal < odds.front().ExpectedFinal - 10) muchWorse += drawn[key(o.Move)];
    // Fewer than 2% of the draws (200 of 10000) may go to choices at least ten points below the
    // best.
    EXPECT_LT(muchWorse, Draws / 50);
}

} // namespace
} // namespace zorbalo
