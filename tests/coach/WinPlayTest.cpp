// SPDX-License-Identifier: GPL-3.0-or-later
// Play to win near the end: checked against a brute force over every throw, scored by the engine.
#include "coach/WinPlay.h"

#include "SharedTable.h"
#include "engine/EntryGain.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <map>

namespace zorbalo {
namespace {

using namespace zorbalo::testing;

// A card with only the given categories open, its counters as the engine keeps them.
Scorecard CardWith(std::initializer_list<CategoryId> open, std::int32_t upperSum,
                   std::int32_t total) {
    // Every category starts filled with 0 points and only the listed ones are set to OpenPoints,
    // so the list must not repeat a category or FilledCount comes out too low.
    Scorecard card;
    card.Points.fill(0);
    for (auto c : open)
        card.Points[IndexOf(c)] = OpenPoints;
    card.Counters.UpperSum = upperSum;
    card.Counters.TotalScore = total;
    card.Counters.FilledCount = CategoryCount - static_cast<std::int32_t>(open.size());
    // The bonus flag follows the upper sum, but TotalScore is taken as given: CardWith({Chance},
    // 70, 200) marks the bonus given without adding 35 to the 200.
    card.Counters.UpperBonusGiven = upperSum >= UpperBonusThreshold;
    return card;
}

// No category is open and FilledCount equals CategoryCount: a finished player known only by its
// total.
Scorecard Full(std::int32_t total) {
    return CardWith({}, 0, total);
}

// The card after entering dice into c, by the engine's gain.
Scorecard After(Scorecard card, const Dice5& dice, CategoryId c) {
    // The gain is computed from the card before any counter changes, since it depends on the upper
    // sum, the bonus flag and the zorbalo flag as they stood before the entry.
    const auto gain = GainOf(card, dice, c);
    card.Points[IndexOf(c)] = gain.Points;
    auto& counters = card.Counters;
    if (CategoryOf(c).Upper) counters.UpperSum += gain.Points;
    counters.UpperBonusGiven = counters.UpperBonusGiven || gain.UpperBonus > 0;
    // Only fifty in the zorbalo category sets the flag; a zero entered there leaves it false, as
    // the engine's own entry does.
    counters.ZorbaloScored =
        counters.ZorbaloScored || (c == CategoryId::Zorbalo && gain.Points == ZorbaloPoints);
    counters.TotalScore += gain.Points + gain.UpperBonus + gain.ExtraBonus;
    ++counters.FilledCount;
    return card;
}

Dice5 Sorted(Dice5 dice) {
    std::sort(dice.begin(), dice.end());
    return dice;
}

// Reads the sorted faces as base-7 digits: 6 4 6 4 6 sorts to 4 4 6 6 6 and gives
// ((((4·7+4)·7+6)·7+6)·7+6 = 11318, so equal multisets share one code for the memos.
int Code(const Dice5& dice) {
    int code = 0;
    for (auto face : Sorted(dice))
        code = code * 7 + face;
    return code;
}

// Every way n fresh dice can fall, as sorted faces with their chance.
struct Fall {
    std::array<std::int32_t, DiceCount> Faces{};
    double Chance = 0;
};
// Built once: for each count of fresh dice from 0 to DiceCount, all 6^count ordered throws are
// sorted and their chances summed per multiset; two dice give 36 throws over 21 multisets, 1 2 at
// 2/36 and 1 1 at 1/36, and zero dice give one empty fall with chance 1.
const std::vector<Fall>& Falls(int n) {
    static const auto all = [] {
        std::array<std::vector<Fall>, DiceCount + 1> falls;
        for (int size = 0; size <= DiceCount; ++size) {
            std::map<std::array<std::int32_t, DiceCount>, double> chance;
            int ways = 1;
            for (int i = 0; i < size; ++i)
                ways *= 6;
            for (int w = 0; w < ways; ++w) {
                std::array<std::int32_t, DiceCount> faces{};
                for (int i = 0, rest = w; i < size; ++i, rest /= 6)
                    faces[static_cast<std::size_t>(i)] = rest % 6 + 1;
                std::sort(faces.begin(), faces.begin() + size);
                chance[faces] += 1.0 / ways;
            }
            for (const auto& [faces, p] : chance)
                falls[static_cast<std::size_t>(size)].push_back({faces, p});
        }
        return falls;
    }();
    return all[static_cast<std::size_t>(n)];
}

// What holding mask and throwing the rest can show, with its chance.
template <typename Visit> void Rethrows(const Dice5& dice, unsigned mask, const Visit& visit) {
    // Held dice are packed to the front in index order, each fall fills the remaining slots from
    // its first faces, and the result is sorted so callers can memoise by Code; Dice5{} with mask
    // 0 is the opening throw of all five.
    Dice5 next{};
    std::size_t kept = 0;
    for (std::size_t i = 0; i < DiceCount; ++i)
        if (mask >> i & 1u) next[kept++] = dice[i];
    for (const auto& fall : Falls(DiceCount - static_cast<int>(kept))) {
        std::copy(fall.Faces.begin(), fall.Faces.end() - static_cast<std::ptrdiff_t>(kept),
                  next.begin() + static_cast<std::ptrdiff_t>(kept));
        visit(Sorted(next), fall.Chance);
    }
}

// Sorted faces as a number below 7^5.
constexpr std::size_t Codes = 16807;

// With sorted dice, one mask per kept multiset: of equal faces, the first ones.
bool FirstOfItsKind(const Dice5& dice, unsigned mask) {
    // Holding die i but not an equal die i-1 keeps the same multiset as the reverse choice, so
    // that mask is rejected: for 4 4 6 6 6, 0b00010 is skipped and 0b00001 tried.
    for (std::size_t i = 1; i < DiceCount; ++i)
        if ((mask >> i & 1u) && !(mask >> (i - 1) & 1u) && dice[i] == dice[i - 1]) return false;
    return true;
}

// One turn of card by brute force: the best chance of winning from dice after throw t, where
// entering leads to a card worth value(card).
class BruteTurn {
public:
    BruteTurn(Scorecard card, std::function<double(const Scorecard&)> value)
        : Card_(std::move(card)), Value_(std::move(value)) {}

    double Entry(const Dice5& dice, CategoryId c) { return Value_(After(Card_, dice, c)); }
    // Averages the best play at throw t + 1 over every fall of the unheld dice; any mask is
    // accepted here, not only the ones Best tries.
    double Hold(const Dice5& dice, unsigned mask, int t) {
        double sum = 0;
        Rethrows(dice, mask,
                 [&](const Dice5& next, double chance) { sum += chance * Best(next, t + 1); });
        return sum;
    }
    // Memoised per throw and sorted dice; best starts at 0, which suits values that are never
    // negative, such as the win shares from Against.
    double Best(const Dice5& dice, int t) {
        auto& memo = Memo_[static_cast<std::size_t>(t)][static_cast<std::size_t>(Code(dice))];
        if (memo) return *memo;
        double best = 0;
        for (const auto& category : Categories)
            if (!Card_.IsFilled(category.Id)) best = std::max(best, Entry(dice, category.Id));
        // Only before the last throw can dice be held; mask 31 would carry the same dice to the
        // next throw, whose choices are a subset of those open now, so it is left out.
        if (t < MaxThrows)
            for (unsigned mask = 0; mask < 31; ++mask)
                if (FirstOfItsKind(dice, mask)) best = std::max(best, Hold(dice, mask, t));
        memo = best;
        return best;
    }
    double BeforeThrow() {
        double sum = 0;
        Rethrows(Dice5{}, 0,
                 [&](const Dice5& dice, double chance) { sum += chance * Best(dice, 1); });
        return sum;
    }

private:
    Scorecard Card_;
    std::function<double(const Scorecard&)> Value_;
    // Slot 0 stays empty because throws are counted from 1; each later slot has one entry per code
    // below 7^5.
    std::array<std::vector<std::optional<double>>, MaxThrows + 1> Memo_{
        {{},
         std::vector<std::optional<double>>(Codes),
         std::vector<std::optional<double>>(Codes),
         std::vector<std::optional<double>>(Codes)}};
};

// The win share against one finished player.
std::function<double(const Scorecard&)> Against(std::int32_t other) {
    return [other](const Scorecard& card) {
        const auto mine = card.Counters.TotalScore;
        // A win counts 1, a tie 0.5 and a loss 0: against 227, a final 227 is worth 0.5 and 228 is
        // worth 1.
        return mine > other ? 1.0 : mine == other ? 0.5 : 0.0;
    };
}

coach::TurnValues Mine(const Scorecard& card) {
    return coach::TurnValues(SharedTable(), coach::CardOf(card));
}

// Chance alone open and 28 points needed to pass the other's total: the coach enters 26 with
// 6 6 6 4 4 after the second throw, the win is only in throwing again.
TEST(WinPlay, OneCategoryChoiceIsTheBruteForceBest) {
    // Chance alone is open, with upper sum 70 and total 200 against 227: entering 26 ends at 226
    // and loses, so only rethrowing can still win.
    const auto mine = CardWith({CategoryId::Chance}, 70, 200);
    const std::vector cards{mine, Full(227)};
    const Dice5 dice{6, 4, 6, 4, 6};
    const coach::WinTurn turn(SharedTable(), cards, 0);
    BruteTurn brute(mine, Against(227));
    // Both sides sum the same chances over the same falls, so only rounding separates them.
    EXPECT_NEAR(turn.BeforeThrow(), brute.BeforeThrow(), 1e-12);
    for (int t = 1; t <= MaxThrows; ++t) {
        EXPECT_NEAR(turn.Entry(dice, CategoryId::Chance), brute.Entry(dice, CategoryId::Chance),
                    1e-12);
        if (t == MaxThrows) continue;
        // All 32 masks, including duplicates of one kept multiset and holding all five, since Hold
        // itself takes any mask.
        for (unsigned mask = 0; mask < 32; ++mask)
            EXPECT_NEAR(turn.Hold(dice, mask, t), brute.Hold(dice, mask, t), 1e-12)
                << "mask " << mask << " after throw " << t;
    }
    const auto values = Mine(mine);
    // BestChoice from the table's turn values enters the 26 at throw 2, while ChooseToWin holds.
    const auto coach = coach::BestChoice(values, dice, 2);
    EXPECT_TRUE(coach.IsEntry);
    const auto chosen = coach::ChooseToWin(SharedTable(), values, cards, 0, dice, 2);
    ASSERT_TRUE(chosen);
    EXPECT_FALSE(chosen->IsEntry);
    // The dice are sorted before Best because its filter of masks assumes equal faces sit side by
    // side.
    EXPECT_NEAR(turn.Hold(dice, chosen->HoldMask, 2), brute.Best(Sorted(dice), 2), 1e-12);
    EXPECT_GT(brute.Best(Sorted(dice), 2), brute.Entry(dice, CategoryId::Chance));
}

// Two open, 6 6 5 5 5 after the last throw: chance takes 27 now and leaves the sixes to come,
// as the coach would; 28 behind, twelve in the sixes and the chance to come win more often.
TEST(WinPlay, TwoCategoryEntriesAreTheBruteForceChances) {
    // Dice 6 6 5 5 5 give 12 in sixes or 27 in chance; 45 + 12 = 57 stays below 63.
    const auto mine = CardWith({CategoryId::Sixes, CategoryId::Chance}, 45, 180);
    const Dice5 dice{6, 6, 5, 5, 5};
    const auto values = Mine(mine);
    EXPECT_EQ(coach::BestChoice(values, dice, 3).Category, CategoryId::Chance);
    struct Row {
        std::int32_t Other;
        CategoryId Wins;
    };
    // Against 230, entering sixes leaves 192 and chance can add at most 30, so it never wins;
    // chance first leaves 207, and three sixes later bring 18 plus the 35 bonus from 45 + 18 = 63.
    for (const auto& row : {Row{208, CategoryId::Sixes}, Row{230, CategoryId::Chance}}) {
        // The coach's card comes second here, so index 1 is exercised in WinTurn and ChooseToWin.
        const std::vector cards{Full(row.Other), mine};
        const coach::WinTurn turn(SharedTable(), cards, 1);
        // Keyed by the brute chance, so the last entry holds the category with the highest one.
        std::map<double, CategoryId> byChance;
        for (auto c : {CategoryId::Sixes, CategoryId::Chance}) {
            // This was the last throw, so each entry is followed by the brute force of the final
            // turn, with one category left.
            BruteTurn last(After(mine, dice, c), Against(row.Other));
            const double brute = last.BeforeThrow();
            EXPECT_NEAR(turn.Entry(dice, c), brute, 1e-12) << row.Other;
            byChance[brute] = c;
        }
        EXPECT_EQ(byChance.rbegin()->second, row.Wins) << row.Other;
        const auto chosen = coach::ChooseToWin(SharedTable(), values, cards, 1, dice, 3);
        ASSERT_TRUE(chosen && chosen->IsEntry);
        EXPECT_EQ(chosen->Category, row.Wins) << row.Other;
    }
}

// The coach's best choice at every throw, followed through all the dice, against the forward
// count of final totals.
TEST(WinPlay, FinalScoresOfOneCategoryAreTheCoachsPlay) {
    struct Row {
        CategoryId Open;
        std::int32_t UpperSum;
        bool Zorbalo;
    };
    for (const auto& row : std::vector<Row>{{CategoryId::Chance, 70, false},
                                            {CategoryId::Sixes, 45, false},
                                            {CategoryId::FourOfAKind, 70, true}}) {
        // One open category per row: chance with the bonus given, sixes 18 short of the bonus, and
        // four of a kind with zorbalo scored, where five alike can earn the extra bonus.
        auto card = CardWith({row.Open}, row.UpperSum, 150);
        card.Counters.ZorbaloScored = row.Zorbalo;
        const auto values = Mine(card);
        // The chance of each final total from dice after throw t, once per sorted dice.
        std::array<std::map<int, std::map<std::int32_t, double>>, MaxThrows + 1> memo;
        // A std::function so the lambda can call itself; it returns references into memo, which
        // stay valid because std::map never moves its elements on insertion.
        const std::function<const std::map<std::int32_t, double>&(const Dice5&, int)> follow =
            [&](const Dice5& dice, int t) -> const std::map<std::int32_t, double>& {
            auto& totals = memo[static_cast<std::size_t>(t)][Code(dice)];
            // A computed distribution holds at least one total, so an empty map means not yet
            // computed.
            if (!totals.empty()) return totals;
            const auto choice = coach::BestChoice(values, dice, t);
            if (choice.IsEntry) {
                totals[After(card, dice, choice.Category).Counters.TotalScore] = 1;
                return totals;
            }
            std::map<std::int32_t, double> sum;
            Rethrows(dice, choice.HoldMask, [&](const Dice5& next, double p) {
                for (const auto& [total, chance] : follow(next, t + 1))
                    sum[total] += p * chance;
            });
            return totals = sum;
        };
        std::map<std::int32_t, double> expected;
        Rethrows(Dice5{}, 0, [&](const Dice5& dice, double p) {
            for (const auto& [total, chance] : follow(dice, 1))
                expected[total] += p * chance;
        });

        // Index i of Chance stands for the total Lowest + i; totals the forward count never
        // reached read as 0 in expected.
        const auto counted = coach::FinalScores(SharedTable(), coach::CardOf(card));
        double sum = 0;
        for (std::size_t i = 0; i < counted.Chance.size(); ++i) {
            const auto total = counted.Lowest + static_cast<std::int32_t>(i);
            sum += counted.Chance[i];
            EXPECT_NEAR(counted.Chance[i], expected[total], 1e-9)
                << IndexOf(row.Open) << " total " << total;
        }
        // The counted chances must make up the whole distribution, which also rules out totals
        // outside the counted range.
        EXPECT_NEAR(sum, 1, 1e-12);
    }
}

TEST(WinPlay, NothingOutsideTheEndgame) {
    const auto three = CardWith({CategoryId::Ones, CategoryId::Twos, CategoryId::Chance}, 0, 100);
    const auto four = CardWith(
        {CategoryId::Ones, CategoryId::Twos, CategoryId::Threes, CategoryId::Chance}, 0, 100);
    struct Row {
        std::vector<Scorecard> Cards;
        std::size_t Me;
        bool Endgame;
    };
    // In these rows the endgame needs at least two cards and at most three open categories on
    // every card; a fourth open category on either side, a lone card, a full card at Me or Me past
    // the end gives false.
    for (const auto& row : std::vector<Row>{{{three, Full(120)}, 0, true},
                                            {{three, three, three}, 2, true},
                                            {{four, Full(120)}, 0, false},
                                            {{three, four}, 0, false},
                                            {{three}, 0, false},
                                            {{Full(100), three}, 0, false},
                                            {{three, three}, 2, false}}) {
        EXPECT_EQ(coach::InWinEndgame(row.Cards, row.Me), row.Endgame);
        // Skips ChooseToWin where there is no turn to choose for: Me past the end or a full card.
        if (row.Me >= row.Cards.size() || row.Cards[row.Me].Counters.FilledCount == CategoryCount)
            continue;
        const auto chosen = coach::ChooseToWin(SharedTable(), Mine(row.Cards[row.Me]), row.Cards,
                                               row.Me, Dice5{1, 2, 3, 4, 5}, 3);
        EXPECT_EQ(chosen.has_value(), row.Endgame);
        if (!row.Endgame) {
            // Outside the endgame, building a WinTurn throws instead of answering.
            EXPECT_THROW(coach::WinTurn(SharedTable(), row.Cards, row.Me), std::invalid_argument);
        }
    }
}

} // namespace
} // namespace zorbalo
