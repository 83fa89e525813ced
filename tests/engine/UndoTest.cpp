// SPDX-License-Identifier: GPL-3.0-or-later
// Undo of the last entry: what comes back, what the board shows, and when it is refused.
#include "GameFixture.h"

namespace zorbalo::testing {
namespace {

using C = CategoryId;
// The single dialog a refused undo shows; the refusal cases compare the whole list of dialog calls
// against exactly this one entry.
const DialogCall NotPossible{"information", "undo not possible!", "Informationen"};

class UndoTest : public GameFixture {
protected:
    // Each test starts from a freshly started game, so any undo here can only reach back to
    // entries the test itself makes.
    void SetUp() override { StartGame(); }
};

TEST_F(UndoTest, BringsBackTheDiceLockedAndReopensTheCategory) {
    Throw({2, 4, 4, 6, 1});
    // Snapshot after the throw but before the entry: undo must bring back this state, except that
    // undo is no longer allowed and the throw is locked.
    const auto before = S();
    G.Enter(C::Fours);
    G.Undo();

    EXPECT_EQ(S(), [&] {
        auto expected = before;
        expected.UndoAllowed = false;
        // With the throw locked, the restored dice can only be entered again, not thrown again.
        expected.Turn.ThrowLocked = true;
        return expected;
    }());
    EXPECT_EQ(DieFiles(), (std::vector<std::string>{"wurf2.bmp", "wurf4.bmp", "wurf4.bmp",
                                                    "wurf6.bmp", "wurf1.bmp"}));
    // The throw counter still shows "--", as the entry wrote it.
    EXPECT_EQ(B().ThrowCounter, "--"); // left as the entry wrote it
    EXPECT_FALSE(B().ThrowButtonEnabled);
    EXPECT_EQ(B().ThrowButtonGlyph.File, "schloss.bmp");
    const auto& button = B().Button(C::Fours);
    EXPECT_TRUE(button.Enabled);
    EXPECT_EQ(button.Color, DarkRed);
    EXPECT_EQ(button.Font, (FontSize{11, true}));
    EXPECT_FALSE(button.StrikeOut);
    EXPECT_EQ(button.Caption, "4's");
    EXPECT_EQ(B().Cell(C::Fours), "--");
    // the first entry of a game undone: totals show numbers where they showed "--"
    EXPECT_EQ(B().TotalCell, "0");
    // With the upper section empty again, the whole 63 points are needed.
    EXPECT_EQ(B().BonusCell, "(need 63P.)");
    EXPECT_EQ(B().ExtraBonusCell, "0x");

    // Chance sums the restored dice: 2+4+4+6+1 = 17, and entering them unlocks the throw button.
    G.Enter(C::Chance); // the same dice, elsewhere
    EXPECT_EQ(B().Cell(C::Chance), "17");
    EXPECT_TRUE(B().ThrowButtonEnabled);
}

TEST_F(UndoTest, IsRefusedWhenNothingCanBeTakenBack) {
    struct Row {
        const char* Name;
        std::function<void()> Setup;
    };
    std::vector<Row> rows{
        {"right after start", [] {}},
        {"second undo in a row",
         [&] {
             Turn({1, 2, 3, 4, 5}, C::Chance);
             G.Undo();
         }},
        {"a throw after the entry",
         [&] {
             Turn({1, 2, 3, 4, 5}, C::Chance);
             Throw({1, 1, 1, 1, 1});
         }},
        {"a new game after the entry",
         [&] {
             Turn({1, 2, 3, 4, 5}, C::Chance);
             G.NewGame();
         }},
    };
    // Each row starts a new game and snapshots the state and the board after its setup, so the
    // refused undo is shown to change neither.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        StartGame();
        Dice.Faces.clear();
        row.Setup();
        const auto state = S();
        const auto board = B();
        // Dialogs from the setup are dropped, so only the dialog from this undo is compared.
        Dialogs.Calls.clear();
        G.Undo();
        EXPECT_EQ(Dialogs.Calls, std::vector<DialogCall>{NotPossible});
        EXPECT_EQ(S(), state);
        EXPECT_EQ(B(), board);
    }
}

TEST_F(UndoTest, TakesBackTheUpperBonusWithTheEntry) {
    Turn({6, 6, 6, 6, 1}, C::Sixes);
    Turn({5, 5, 5, 5, 1}, C::Fives);
    // Sixes 24 + Fives 20 + Fours 12 = 56; Ones then adds 2, giving 58.
    Turn({4, 4, 4, 1, 1}, C::Fours); // 56
    Turn({1, 1, 2, 3, 3}, C::Ones);  // 58
    // Threes adds 15, giving 73 and crossing 63, so the 35-point bonus is added; undoing it leaves
    // 58, which is 5 short.
    Turn({3, 3, 3, 3, 3}, C::Threes);
    ASSERT_TRUE(S().Card().Counters.UpperBonusGiven);
    ASSERT_EQ(S().Card().Counters.TotalScore, 73 + 35);
    G.Undo();
    EXPECT_FALSE(S().Card().Counters.UpperBonusGiven);
    EXPECT_EQ(S().Card().Counters.UpperSum, 58);
    EXPECT_EQ(S().Card().Counters.TotalScore, 58);
    EXPECT_EQ(B().BonusCell, "(need 5P.)");
    EXPECT_EQ(B().TotalCell, "58");
    G.Enter(C::Threes); // reaching 63 again adds the bonus again
    EXPECT_EQ(S().Card().Counters.TotalScore, 73 + 35);
}

TEST_F(UndoTest, TakesBackTheExtraBonusWithTheEntry) {
    // Zorbalo scores 50; a second five of a kind entered in Chance adds 15 plus one extra bonus.
    Turn({2, 2, 2, 2, 2}, C::Zorbalo);
    Turn({3, 3, 3, 3, 3}, C::Chance);
    ASSERT_EQ(B().ExtraBonusCell, "1x");
    G.Undo();
    EXPECT_EQ(S().Card().Counters.ExtraZorbaloCount, 0);
    EXPECT_EQ(B().ExtraBonusCell, "0x");
    EXPECT_EQ(S().Card().Counters.TotalScore, 50);
    // The same dice in Three of a Kind add 15 + 100, so the extra bonus is earned again.
    G.Enter(C::ThreeOfAKind);
    EXPECT_EQ(S().Card().Counters.TotalScore, 50 + 15 + 100);
    EXPECT_EQ(B().ExtraBonusCell, "1x");
}

TEST_F(UndoTest, ZorbaloUndoneClearsItsFlag) {
    Turn({2, 2, 2, 2, 2}, C::Zorbalo);
    G.Undo();
    EXPECT_FALSE(S().Card().Counters.ZorbaloScored);
    EXPECT_EQ(S().Card().Counters.TotalScore, 0);
    EXPECT_TRUE(B().Button(C::Zorbalo).Enabled);
}

TEST_F(UndoTest, WritesNoBonusWhenAllUpperAreFilledBelow63) {
    // Upper entries total 12+10+8+6+4+2 = 42, and with every upper category filled the bonus is
    // out of reach.
    Turn({6, 6, 1, 2, 3}, C::Sixes);
    Turn({5, 5, 1, 2, 3}, C::Fives);
    Turn({4, 4, 1, 2, 3}, C::Fours);
    Turn({3, 3, 1, 2, 4}, C::Threes);
    Turn({2, 2, 1, 3, 4}, C::Twos);
    Turn({1, 1, 2, 3, 4}, C::Ones);
    ASSERT_EQ(B().BonusCell, "no bonus");
    Turn({1, 1, 2, 3, 4}, C::Chance);
    // Undoing a lower entry must not bring back a "need" text.
    G.Undo();
    EXPECT_EQ(B().BonusCell, "no bonus");
}

TEST_F(UndoTest, WritesTheCapitalPAlsoForOnes) {
    Turn({1, 1, 1, 2, 3}, C::Ones);
    Turn({1, 2, 3, 4, 5}, C::Chance);
    // Before the undo the cell shows a small "p."; after the undo it shows a capital "P.". The
    // test pins both spellings.
    ASSERT_EQ(B().BonusCell, "(need 60p.)");
    G.Undo();
    EXPECT_EQ(B().BonusCell, "(need 60P.)");
}

TEST_F(UndoTest, FullHouseComesBackWithASmallH) {
    Turn({2, 2, 3, 3, 3}, C::FullHouse);
    G.Undo();
    EXPECT_EQ(B().Button(C::FullHouse).Caption, "full house");
}

TEST_F(UndoTest, HoldsToggleAfterUndoButNoThrowFollows) {
    Turn({2, 4, 4, 6, 1}, C::Chance);
    G.Undo();
    // ToggleHold counts dice from 1, while Held counts from 0: die 3 is Held[2], which holds a 4.
    G.ToggleHold(3);
    EXPECT_TRUE(S().Turn.Held[2]);
    EXPECT_EQ(B().DiceImages[2].File, "wurfx4.bmp");
    EXPECT_FALSE(B().ThrowButtonEnabled);
    G.Enter(C::Fours);
    // Entering the dice clears every hold.
    EXPECT_EQ(S().Turn.Held, (std::array<bool, 5>{}));
}

TEST_F(UndoTest, TheThirteenthEntryCannotBeUndone) {
    // A highscore table is read first, so the game end reached by the thirteenth entry has one to
    // compare against.
    Dir.Write("khighs.dat", HighscoreBytes(ElevenPlaces(1000)));
    G.ReadHighscoresAtStartUp();
    for (const auto& category : Categories)
        Turn({1, 2, 3, 4, 5}, category.Id);
    Dialogs.Calls.clear();
    G.Undo();
    EXPECT_EQ(Dialogs.Calls, std::vector<DialogCall>{NotPossible});
    // The card stays full, with all 13 categories filled.
    EXPECT_EQ(S().Card().Counters.FilledCount, 13);
}

} // namespace
} // namespace zorbalo::testing
