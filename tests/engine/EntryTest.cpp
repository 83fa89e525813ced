// SPDX-License-Identifier: GPL-3.0-or-later
// Entries: the points, the filled look, the upper bonus, the extra bonus and the total shown.
#include "GameFixture.h"
#include "engine/EntryGain.h"
#include "tests/support/CaseName.h"

namespace zorbalo::testing {
namespace {

using C = CategoryId;

class EntryTest : public GameFixture {
protected:
    // Each test here starts from a game already begun.
    void SetUp() override { StartGame(); }
};

TEST_F(EntryTest, BeforeTheFirstThrowAnEntryIsIgnored) {
    const auto board = B();
    G.Enter(C::Chance);
    // A started game with no throw equals a default GameState, and the ignored entry leaves it so.
    EXPECT_EQ(S(), GameState{});
    EXPECT_EQ(B(), board);
}

TEST_F(EntryTest, AFilledCategoryTakesNoSecondEntry) {
    Turn({6, 6, 6, 6, 6}, C::Sixes);
    Throw({1, 2, 3, 4, 5});
    const auto state = S();
    const auto board = B();
    const auto snapshot = G.UndoSnapshot();
    G.Enter(C::Sixes); // a click that reaches the filled button all the same
    EXPECT_EQ(S(), state);
    EXPECT_EQ(B(), board);
    // The undo snapshot stays put too, so a refused entry records nothing to undo.
    EXPECT_EQ(G.UndoSnapshot(), snapshot);
}

TEST_F(EntryTest, EndsTheTurnAndFillsTheCategory) {
    Throw({3, 3, 3, 5, 5});
    G.ToggleHold(1);
    // The second throw gives four faces to the four unheld dice: with die 1 held, 3 3 3 5 5
    // becomes 3 3 3 3 5.
    Throw({3, 3, 3, 5});
    G.ToggleHold(2);
    G.Enter(C::FullHouse);

    EXPECT_EQ(B().Cell(C::FullHouse), "0"); // four threes and a five
    const auto& button = B().Button(C::FullHouse);
    EXPECT_FALSE(button.Enabled);
    // A filled button turns black, bold at size 9, struck out, with its caption in parentheses.
    EXPECT_EQ(button.Color, Black);
    EXPECT_EQ(button.Font, (FontSize{9, true}));
    EXPECT_TRUE(button.StrikeOut);
    EXPECT_EQ(button.Caption, "(full house)");

    EXPECT_EQ(S().Turn.ThrowCount, 0);
    EXPECT_EQ(S().Turn.Held, (std::array<bool, 5>{}));
    EXPECT_EQ(S().Turn.Dice, (Dice5{3, 3, 3, 3, 5})); // the faces stay
    EXPECT_EQ(S().Card().Counters.FilledCount, 1);
    EXPECT_TRUE(S().UndoAllowed);
    EXPECT_EQ(B().ThrowCounter, "--");
    EXPECT_TRUE(B().ThrowButtonEnabled);
    EXPECT_EQ(B().ThrowButtonGlyph.File, "becher.bmp");
    EXPECT_EQ(DieFiles(), std::vector<std::string>(5, "black.bmp"));

    // The undo record keeps the category as an index, the dice, the two throws made, and counters
    // all zero as they were before the entry.
    UndoRecord expected{static_cast<std::int32_t>(C::FullHouse),
                        {3, 3, 3, 3, 5},
                        2,
                        {0, false, 0, 0, 0, 0, false},
                        {true, true, true, true, true}};
    EXPECT_EQ(G.UndoSnapshot(), expected);
}

TEST_F(EntryTest, ThreeThrowsThenEntryUnlocksTheThrowButton) {
    Throw({1, 2, 3, 4, 5});
    Throw({1, 2, 3, 4, 5});
    Throw({1, 2, 3, 4, 5});
    // After three throws the throw button stays locked until an entry is made.
    ASSERT_FALSE(B().ThrowButtonEnabled);
    G.Enter(C::LargeStraight);
    EXPECT_EQ(B().Cell(C::LargeStraight), "40");
    EXPECT_TRUE(B().ThrowButtonEnabled);
    EXPECT_EQ(B().ThrowButtonGlyph.File, "becher.bmp");
}

struct Step {
    Dice5 Dice;
    CategoryId Category;
};

// The bonus cell text, upper sum, total and bonus flag expected after playing Steps.
struct UpperRow {
    const char* Name;
    std::vector<Step> Steps;
    std::string BonusCell;
    std::int32_t UpperSum;
    std::int32_t TotalScore;
    bool BonusGiven;
};

class UpperBonusTest : public GameFixture, public ::testing::WithParamInterface<UpperRow> {};

// Worked rows: 3 + 4 = 7 leaves 56; 24 + 20 + 12 + 3 + 4 = 63 and 63 + 35 = 98; 30 + 25 + 16 + 8 =
// 79 and 79 + 35 = 114, the bonus only once; 24 + 20 + 12 + 3 + 2 + 1 = 62 with the section full;
// a full house adds 25 to the total, making 28, but leaves the upper text alone.
TEST_P(UpperBonusTest, KeepsTheBookAndTheText) {
    StartGame();
    const auto& row = GetParam();
    for (const auto& step : row.Steps)
        Turn(step.Dice, step.Category);
    EXPECT_EQ(B().BonusCell, row.BonusCell);
    EXPECT_EQ(S().Card().Counters.UpperSum, row.UpperSum);
    EXPECT_EQ(S().Card().Counters.TotalScore, row.TotalScore);
    EXPECT_EQ(S().Card().Counters.UpperBonusGiven, row.BonusGiven);
    EXPECT_EQ(B().TotalCell, std::to_string(row.TotalScore));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Upper, UpperBonusTest, ::testing::Values(
    UpperRow{"ones_write_a_small_p", {{{1, 1, 1, 2, 3}, C::Ones}}, "(need 60p.)", 3, 3, false},
    UpperRow{"twos_write_a_capital_P", {{{1, 1, 1, 2, 3}, C::Ones}, {{2, 1, 1, 2, 3}, C::Twos}}, "(need 56P.)", 7, 7, false},
    UpperRow{"zero_in_ones_still_counts", {{{2, 3, 4, 5, 6}, C::Ones}}, "(need 63p.)", 0, 0, false},
    UpperRow{"exactly_63_adds_35_once", {{{6, 6, 6, 6, 1}, C::Sixes}, {{5, 5, 5, 5, 1}, C::Fives}, {{4, 4, 4, 1, 1}, C::Fours}, {{3, 1, 1, 1, 2}, C::Threes}, {{1, 1, 1, 1, 2}, C::Ones}}, "+ 35 points", 63, 98, true},
    UpperRow{"later_upper_entry_adds_no_second_bonus", {{{6, 6, 6, 6, 6}, C::Sixes}, {{5, 5, 5, 5, 5}, C::Fives}, {{4, 4, 4, 4, 1}, C::Fours}, {{2, 2, 2, 2, 1}, C::Twos}}, "+ 35 points", 79, 114, true},
    UpperRow{"six_entries_below_63_give_no_bonus", {{{6, 6, 6, 6, 1}, C::Sixes}, {{5, 5, 5, 5, 1}, C::Fives}, {{4, 4, 4, 1, 1}, C::Fours}, {{3, 1, 1, 1, 2}, C::Threes}, {{2, 1, 1, 1, 3}, C::Twos}, {{1, 5, 5, 5, 2}, C::Ones}}, "no bonus", 62, 62, false},
    UpperRow{"lower_entries_leave_the_upper_text", {{{1, 1, 1, 2, 3}, C::Ones}, {{2, 2, 2, 4, 4}, C::FullHouse}}, "(need 60p.)", 3, 28, false}),
    CaseName());
// clang-format on

TEST_F(EntryTest, ExtraBonusNeedsFiftyInTheZorbaloCategory) {
    Turn({4, 4, 4, 4, 4}, C::Chance); // zorbalo still open: no extra bonus
    EXPECT_EQ(S().Card().Counters.TotalScore, 20);
    EXPECT_EQ(B().ExtraBonusCell, "--");
    Turn({2, 2, 2, 2, 2}, C::Zorbalo);
    EXPECT_TRUE(S().Card().Counters.ZorbaloScored);
    EXPECT_EQ(S().Card().Counters.TotalScore, 70);
    EXPECT_EQ(B().ExtraBonusCell, "--");

    // Zorbalo now holds 50, so five fours in three of a kind earn 20 plus 100.
    Turn({4, 4, 4, 4, 4}, C::ThreeOfAKind);
    EXPECT_EQ(S().Card().Counters.TotalScore, 70 + 20 + 100);
    EXPECT_EQ(S().Card().Counters.ExtraZorbaloCount, 1);
    EXPECT_EQ(B().ExtraBonusCell, "1x");
    // Five fives in fives bring 25 plus another 100, 315 in all.
    Turn({5, 5, 5, 5, 5}, C::Fives);
    EXPECT_EQ(B().ExtraBonusCell, "2x");
    EXPECT_EQ(S().Card().Counters.TotalScore, 190 + 25 + 100);
    EXPECT_EQ(B().TotalCell, "315");
}

// Five sixes score 0 in these three categories and earn no extra bonus, even with zorbalo at 50.
TEST_F(EntryTest, NoExtraBonusInFullHouseOrStraights) {
    Turn({2, 2, 2, 2, 2}, C::Zorbalo);
    for (auto c : {C::FullHouse, C::SmallStraight, C::LargeStraight}) {
        Turn({6, 6, 6, 6, 6}, c);
        EXPECT_EQ(B().Cell(c), "0");
    }
    EXPECT_EQ(S().Card().Counters.ExtraZorbaloCount, 0);
    EXPECT_EQ(S().Card().Counters.TotalScore, 50);
    EXPECT_EQ(B().ExtraBonusCell, "--");
}

TEST_F(EntryTest, ZorbaloScoredWithZeroBlocksEveryExtraBonus) {
    Turn({2, 2, 2, 2, 1}, C::Zorbalo);
    // Only fifty in the zorbalo category sets the flag, so the five sixes in chance earn 30 and
    // nothing more.
    EXPECT_FALSE(S().Card().Counters.ZorbaloScored);
    Turn({6, 6, 6, 6, 6}, C::Chance);
    EXPECT_EQ(S().Card().Counters.ExtraZorbaloCount, 0);
    EXPECT_EQ(S().Card().Counters.TotalScore, 30);
}

TEST_F(EntryTest, TotalShowsAfterUpperEntriesAndScoringLowerOnes) {
    Turn({1, 2, 3, 5, 6}, C::SmallStraight);
    EXPECT_EQ(B().Cell(C::SmallStraight), "0");
    EXPECT_EQ(B().TotalCell, "--"); // a lower zero shows no total yet
    Turn({2, 3, 4, 5, 6}, C::Ones);
    EXPECT_EQ(B().TotalCell, "0"); // an upper zero does
    Turn({3, 3, 3, 5, 5}, C::FullHouse);
    EXPECT_EQ(B().TotalCell, "25");
    // A zero in four of a kind leaves the total shown at 25.
    Turn({3, 3, 1, 5, 5}, C::FourOfAKind);
    EXPECT_EQ(B().TotalCell, "25");
}

TEST_F(EntryTest, TheLastEntryEndsTheGameWithEveryBonusCounted) {
    // With every place at 5000 the game ends on the table, not the name entry.
    Dir.Write("khighs.dat", HighscoreBytes(ElevenPlaces(5000)));
    G.ReadHighscoresAtStartUp();
    Turn({6, 6, 6, 6, 6}, C::Zorbalo);
    Turn({6, 6, 6, 1, 1}, C::Sixes);
    Turn({5, 5, 5, 1, 1}, C::Fives);
    Turn({4, 4, 4, 1, 1}, C::Fours);
    Turn({1, 2, 3, 4, 5}, C::SmallStraight);
    Turn({1, 2, 3, 4, 5}, C::LargeStraight);
    Turn({1, 1, 2, 2, 2}, C::FullHouse);
    Turn({1, 1, 1, 2, 2}, C::ThreeOfAKind);
    Turn({1, 1, 1, 2, 3}, C::FourOfAKind);
    Turn({1, 1, 1, 2, 3}, C::Chance);
    Turn({1, 1, 1, 2, 3}, C::Ones);
    Turn({2, 2, 2, 1, 3}, C::Twos);
    EXPECT_TRUE(Dialogs.Calls.empty());
    // 50 + 18 + 15 + 12 + 30 + 40 + 25 + 7 + 0 + 8 + 3 + 6 = 214, with the upper sum at 54.
    EXPECT_EQ(S().Card().Counters.TotalScore, 214);
    // the thirteenth entry brings 15 points, the upper bonus and an extra bonus
    Turn({3, 3, 3, 3, 3}, C::Threes);
    ASSERT_EQ(Dialogs.Calls.size(), 1u);
    EXPECT_EQ(Dialogs.Calls[0],
              (DialogCall{"message", "You achieved 364 points!", "Congratulation"}));
    // 214 + 15 + 35 + 100 = 364, the upper sum 54 + 15 = 69 being past 63.
    EXPECT_EQ(B().TotalCell, "364");
    EXPECT_EQ(Windows.Shown, std::vector<std::string>{"highscores"});
    EXPECT_EQ(B().BonusCell, "+ 35 points");
    EXPECT_EQ(B().ExtraBonusCell, "1x");
}

// The board says what an entry brings before it is made, by the rules the entry follows.
TEST(EntryGainTest, PointsAndTheBonusesAnEntryWouldBring) {
    // Counters before the entry, and the gain with the English text the board shows for it.
    struct Row {
        const char* name;
        Dice5 dice;
        CategoryId category;
        std::int32_t upperSum; // before the entry
        bool upperBonusGiven;
        bool zorbaloScored;
        EntryGain gain;
        const char* text;
    };
    const std::vector<Row> rows = {
        {"plain points", {5, 5, 5, 1, 2}, C::Fives, 0, false, false, {15, 0, 0}, "now: 15 points"},
        {"one point", {1, 2, 3, 3, 4}, C::Ones, 0, false, false, {1, 0, 0}, "now: 1 point"},
        {"nothing", {1, 2, 3, 3, 4}, C::Sixes, 0, false, false, {0, 0, 0}, "now: 0 points"},
        {"reaches the upper bonus",
         {6, 6, 6, 1, 2},
         C::Sixes,
         45,
         false,
         false,
         {18, 35, 0},
         "now: 18 points + 35 bonus"},
        {"one short of the upper bonus",
         {6, 6, 6, 1, 2},
         C::Sixes,
         44,
         false,
         false,
         {18, 0, 0},
         "now: 18 points"},
        {"upper bonus already given",
         {6, 6, 6, 1, 2},
         C::Sixes,
         70,
         true,
         false,
         {18, 0, 0},
         "now: 18 points"},
        {"first zorbalo",
         {4, 4, 4, 4, 4},
         C::Zorbalo,
         0,
         false,
         false,
         {50, 0, 0},
         "now: 50 points"},
        {"another five of a kind",
         {4, 4, 4, 4, 4},
         C::Chance,
         0,
         false,
         true,
         {20, 0, 100},
         "now: 20 points + 100 extra bonus"},
        {"five of a kind before any zorbalo",
         {4, 4, 4, 4, 4},
         C::Chance,
         0,
         false,
         false,
         {20, 0, 0},
         "now: 20 points"},
        {"five of a kind in a straight",
         {4, 4, 4, 4, 4},
         C::LargeStraight,
         0,
         false,
         true,
         {0, 0, 0},
         "now: 0 points"},
        {"both bonuses at once",
         {3, 3, 3, 3, 3},
         C::Threes,
         50,
         false,
         true,
         {15, 35, 100},
         "now: 15 points + 35 bonus + 100 extra bonus"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Scorecard card;
        // Every category is open, so only the three counters set here vary between rows.
        card.Points = Scorecard::AllOpen();
        card.Counters.UpperSum = row.upperSum;
        card.Counters.UpperBonusGiven = row.upperBonusGiven;
        card.Counters.ZorbaloScored = row.zorbaloScored;
        // In the last rows the zorbalo flag is set while the zorbalo category is still open, and
        // the extra bonus follows the flag; 45 + 18 = 63 reaches the bonus, 44 + 18 = 62 does not,
        // and 50 + 15 = 65 brings both bonuses at once.
        const EntryGain gain = GainOf(card, row.dice, row.category);
        EXPECT_EQ(gain, row.gain);
        // The text uses the singular for one point and names each nonzero bonus after the points.
        EXPECT_EQ(English(gain), row.text);
    }
}

// The gain shown is the gain the entry then books.
TEST_F(EntryTest, TheGainShownIsWhatTheEntryBrings) {
    StartGame();
    EXPECT_EQ(English(B().Button(C::Chance).Gain), ""); // nothing thrown yet
    Turn({6, 6, 6, 6, 6}, C::Zorbalo);
    EXPECT_EQ(English(B().Button(C::Chance).Gain), ""); // a new turn, not thrown
    Throw({6, 6, 6, 6, 6});
    EXPECT_EQ(English(B().Button(C::Zorbalo).Gain), ""); // filled
    // Five sixes with zorbalo at 50: 30 in chance plus 100.
    EXPECT_EQ(English(B().Button(C::Chance).Gain), "now: 30 points + 100 extra bonus");
    const auto total = S().Card().Counters.TotalScore;
    G.Enter(C::Chance);
    // The entry books exactly the 130 the button showed.
    EXPECT_EQ(S().Card().Counters.TotalScore, total + 130);
}

} // namespace
} // namespace zorbalo::testing
