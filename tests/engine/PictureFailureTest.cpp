// SPDX-License-Identifier: GPL-3.0-or-later
// A picture file that cannot be loaded stops the operation at that step and names the file.
#include "GameFixture.h"

namespace zorbalo::testing {
namespace {

using C = CategoryId;

class PictureFailureTest : public GameFixture {
protected:
    // StartGame clears the record of loaded pictures.
    void SetUp() override { StartGame(); }
    // Runs action and returns the message of the picture error it must raise.
    template <typename Action> std::string FailureOf(Action action) {
        try {
            action();
        } catch (const PictureError& error) {
            return error.what();
        }
        ADD_FAILURE() << "no picture error";
        return {};
    }
};

TEST_F(PictureFailureTest, ThrowStopsAtTheDieWhosePictureIsMissing) {
    // Faces {1, 3, 5, 6, 6}: die 1 shows face 1, die 2 fails on the picture for 3, and dice 3 to 5
    // stay 0 and blank. The count and the counter already read 1, so both rise before any picture
    // is drawn.
    Pictures.Failing = {"wurf3.bmp"};
    Dice.Push({1, 3, 5, 6, 6});
    auto message = FailureOf([&] { G.Throw(); });
    EXPECT_NE(message.find("wurf3.bmp"), std::string::npos);
    EXPECT_EQ(S().Turn.ThrowCount, 1);
    EXPECT_EQ(S().Turn.Dice, (Dice5{1, 3, 0, 0, 0})); // die 2 is drawn, the rest not
    EXPECT_EQ(DieFiles(), (std::vector<std::string>{"wurf1.bmp", "black.bmp", "black.bmp",
                                                    "black.bmp", "black.bmp"}));
    EXPECT_EQ(B().ThrowCounter, "1.");
}

TEST_F(PictureFailureTest, HoldWithoutItsPictureLeavesTheDieFree) {
    Throw({3, 1, 2, 4, 5});
    // Die 1 shows face 3, so holding it needs wurfx3.bmp; the hold does not take and its plain
    // picture stays.
    Pictures.Failing = {"wurfx3.bmp"};
    auto message = FailureOf([&] { G.ToggleHold(1); });
    EXPECT_NE(message.find("wurfx3.bmp"), std::string::npos);
    EXPECT_FALSE(S().Turn.Held[0]);
    EXPECT_EQ(B().DiceImages[0].File, "wurf3.bmp");
    G.ToggleHold(2); // every other die still holds
    EXPECT_TRUE(S().Turn.Held[1]);
}

TEST_F(PictureFailureTest, EntryScoresFullyBeforeTheBlankPictureFails) {
    // Three sixes and two twos score 25 as a full house, which is also the whole total.
    Throw({6, 6, 6, 2, 2});
    Pictures.Failing = {"black.bmp"};
    auto message = FailureOf([&] { G.Enter(C::FullHouse); });
    EXPECT_NE(message.find("black.bmp"), std::string::npos);
    EXPECT_EQ(B().Cell(C::FullHouse), "25");
    EXPECT_EQ(B().TotalCell, "25");
    EXPECT_EQ(S().Card().Counters.TotalScore, 25);
    EXPECT_EQ(S().Card().Counters.FilledCount, 1);
    EXPECT_FALSE(B().Button(C::FullHouse).Enabled);
    EXPECT_TRUE(S().UndoAllowed);
    EXPECT_EQ(B().DiceImages[0].File, "wurf6.bmp"); // the faces of the last throw stay
}

TEST_F(PictureFailureTest, TheLastEntryEndsTheGameEvenWithoutTheBlankPicture) {
    Dir.Write("khighs.dat", HighscoreBytes(ElevenPlaces(1000)));
    G.ReadHighscoresAtStartUp();
    for (const auto& category : Categories)
        if (category.Id != C::Chance) Turn({1, 2, 3, 4, 5}, category.Id);
    // Chance is the only open category on the card.
    Throw({6, 6, 6, 6, 5});
    Pictures.Failing = {"black.bmp"};
    // Clears the earlier calls so front() is the first box the last entry raises.
    Dialogs.Calls.clear();
    auto message = FailureOf([&] { G.Enter(C::Chance); });
    EXPECT_NE(message.find("black.bmp"), std::string::npos);
    EXPECT_EQ(S().Card().Counters.FilledCount, 13);
    ASSERT_FALSE(Dialogs.Calls.empty());
    EXPECT_EQ(Dialogs.Calls.front().Title, "Congratulation");
    EXPECT_EQ(Windows.Shown, std::vector<std::string>{"highscores"}); // 139 does not qualify
    EXPECT_FALSE(S().UndoAllowed);
}

TEST_F(PictureFailureTest, UndoRestoresEverythingBeforeThePictures) {
    Turn({6, 6, 6, 2, 2}, C::FullHouse);
    // The undo's picture fails, yet the button, the total and the locked throw are all back, so
    // the card is restored before any picture.
    Pictures.Failing = {"schloss.bmp"};
    FailureOf([&] { G.Undo(); });
    EXPECT_TRUE(B().Button(C::FullHouse).Enabled);
    EXPECT_EQ(S().Card().Counters.TotalScore, 0);
    EXPECT_EQ(B().TotalCell, "0");
    EXPECT_FALSE(B().ThrowButtonEnabled);
}

} // namespace
} // namespace zorbalo::testing
