// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up, new game, restart, the throw and the hold toggles.
#include "GameFixture.h"

namespace zorbalo::testing {
namespace {

using C = CategoryId;

class TurnTest : public GameFixture {};

TEST_F(TurnTest, ProgramStartShowsTheWindowsOwnLook) {
    Dir.Write("khighs.dat", HighscoreBytes(ElevenPlaces(150)));
    G.ReadHighscoresAtStartUp();
    // Reading the highscores leaves the game state as it was built.
    EXPECT_EQ(S(), GameState{});
    EXPECT_EQ(G.HighscoreList().size(), 22u);
    const auto& b = B();
    EXPECT_EQ(b.Button(C::FullHouse).Caption, "full house");
    // The ones and chance buttons start with different font sizes before any new game.
    EXPECT_EQ(b.Button(C::Ones).Font, (FontSize{17, false}));
    EXPECT_EQ(b.Button(C::Chance).Font, (FontSize{15, false}));
    EXPECT_EQ(b.Button(C::Chance).Color, DarkRed);
    for (const auto& cell : b.PointsCells)
        EXPECT_EQ(cell, "--");
    for (const auto& die : b.DiceImages)
        EXPECT_EQ(die.File, "");
    EXPECT_TRUE(b.StartPromptVisible);
    EXPECT_EQ(b.ThrowButtonCaption, " ");
    EXPECT_EQ(b.ThrowButtonGlyph.File, "");
    EXPECT_TRUE(b.ThrowButtonEnabled);
    EXPECT_EQ(b.ThrowCounter, "--");
    // Bonus, total and extra bonus each show "--", six dashes together.
    EXPECT_EQ(b.BonusCell.English() + b.TotalCell + b.ExtraBonusCell.English(), "------");
    EXPECT_TRUE(Pictures.Loaded.empty()); // no new game at start-up
}

TEST_F(TurnTest, StartUpWithoutHighscoreFileReportsItAndStillStarts) {
    // The missing file is reported by throwing, and the game can still start afterwards.
    EXPECT_THROW(G.ReadHighscoresAtStartUp(), std::exception);
    EXPECT_TRUE(G.HighscoreList().empty());
    EXPECT_EQ(S(), GameState{});
}

TEST_F(TurnTest, NewGameResetsStateAndBoard) {
    // Plays into a game and holds a die, so the new game has something to reset.
    Turn({6, 6, 6, 6, 6}, C::Zorbalo);
    Throw({1, 2, 3, 4, 5});
    G.ToggleHold(2);
    G.NewGame();
    EXPECT_EQ(S(), GameState{});
    const auto& b = B();
    for (const auto& category : Categories) {
        const auto& button = b.Button(category.Id);
        EXPECT_TRUE(button.Enabled);
        EXPECT_EQ(button.Color, DarkRed);
        EXPECT_EQ(button.Font, (FontSize{11, true}));
        EXPECT_FALSE(button.StrikeOut);
        EXPECT_EQ(button.Caption, category.NewGameCaption);
        EXPECT_EQ(b.Cell(category.Id), "--");
    }
    // Full house is the one caption whose new-game form has a capital letter in the middle.
    EXPECT_EQ(b.Button(C::FullHouse).Caption, "full House");
    // All five dice show the blank picture.
    EXPECT_EQ(DieFiles(), std::vector<std::string>(5, "black.bmp"));
    EXPECT_EQ(b.ThrowButtonGlyph.File, "becher.bmp");
    EXPECT_TRUE(b.ThrowButtonEnabled);
    EXPECT_TRUE(b.StartPromptVisible);
    EXPECT_EQ(b.ThrowCounter + b.BonusCell.English() + b.TotalCell + b.ExtraBonusCell.English(),
              "--------");
    EXPECT_EQ(b.ThrowButtonCaption, ""); // never restored once a throw cleared it
}

TEST_F(TurnTest, ThreeThrowsAdvanceTheCounterAndLockTheButton) {
    StartGame();
    Throw({1, 2, 3, 4, 5});
    EXPECT_EQ(S().Turn.ThrowCount, 1);
    EXPECT_EQ(B().ThrowCounter, "1.");
    EXPECT_EQ(B().ThrowButtonCaption, "");
    EXPECT_FALSE(B().StartPromptVisible);
    EXPECT_EQ(S().Turn.Dice, (Dice5{1, 2, 3, 4, 5}));
    EXPECT_EQ(DieFiles(), (std::vector<std::string>{"wurf1.bmp", "wurf2.bmp", "wurf3.bmp",
                                                    "wurf4.bmp", "wurf5.bmp"}));
    EXPECT_EQ(B().ThrowButtonGlyph.File, "becher.bmp");

    Throw({6, 6, 6, 6, 6});
    EXPECT_EQ(B().ThrowCounter, "2.");
    EXPECT_TRUE(B().ThrowButtonEnabled);

    Throw({2, 2, 2, 2, 2});
    EXPECT_EQ(B().ThrowCounter, "3.");
    EXPECT_FALSE(B().ThrowButtonEnabled);
    EXPECT_EQ(B().ThrowButtonGlyph.File, "schloss.bmp");
    // One reseed for each of the three throws.
    EXPECT_EQ(Dice.Reseeds, 3);

    G.ToggleHold(1); // holds still toggle after the third throw
    EXPECT_TRUE(S().Turn.Held[0]);
    EXPECT_EQ(B().DiceImages[0].File, "wurfx2.bmp");
}

TEST_F(TurnTest, HeldDiceKeepTheirFaceAndPictureOverThrows) {
    StartGame();
    Throw({1, 2, 3, 4, 5});
    G.ToggleHold(2);
    G.ToggleHold(4);
    EXPECT_EQ(DieFiles(), (std::vector<std::string>{"wurf1.bmp", "wurfx2.bmp", "wurf3.bmp",
                                                    "wurfx4.bmp", "wurf5.bmp"}));
    // Free dice take the scripted faces in order, so dice 1, 3 and 5 become 6.
    Throw({6, 6, 6}); // only the three free dice roll
    EXPECT_EQ(S().Turn.Dice, (Dice5{6, 2, 6, 4, 6}));
    EXPECT_EQ(B().DiceImages[1].File, "wurfx2.bmp");
    G.ToggleHold(2);
    EXPECT_FALSE(S().Turn.Held[1]);
    // Releasing the hold brings back the plain picture of the same face.
    EXPECT_EQ(B().DiceImages[1].File, "wurf2.bmp");
}

TEST_F(TurnTest, AllDiceHeldStillCountsAndLocks) {
    StartGame();
    Throw({1, 2, 3, 4, 5});
    for (int die = 1; die <= 5; ++die)
        G.ToggleHold(die);
    // With every die held a throw rolls nothing, yet it still counts.
    Throw({});
    Throw({});
    EXPECT_EQ(S().Turn.Dice, (Dice5{1, 2, 3, 4, 5}));
    EXPECT_EQ(B().ThrowCounter, "3.");
    EXPECT_FALSE(B().ThrowButtonEnabled);
    EXPECT_EQ(B().ThrowButtonGlyph.File, "schloss.bmp");
}

// The board says so too: the window offers no die to hold then.
TEST_F(TurnTest, HoldIsRefusedBeforeTheFirstThrowOfATurn) {
    StartGame();
    // DiceInPlay is false before the first throw and again after an entry.
    EXPECT_FALSE(B().DiceInPlay);
    G.ToggleHold(3);
    EXPECT_FALSE(S().Turn.Held[2]);
    // A refused hold loads no picture.
    EXPECT_TRUE(Pictures.Loaded.empty());
    Throw({1, 2, 3, 4, 5});
    EXPECT_TRUE(B().DiceInPlay);
    G.Enter(C::Chance);
    EXPECT_FALSE(B().DiceInPlay);
    Pictures.Loaded.clear();
    G.ToggleHold(3);
    EXPECT_FALSE(S().Turn.Held[2]);
    EXPECT_TRUE(Pictures.Loaded.empty());
}

TEST_F(TurnTest, ThrowAfterTheLastEntryStartsANewGameWithoutThrowing) {
    Dir.Write("khighs.dat", HighscoreBytes(ElevenPlaces(1000)));
    G.ReadHighscoresAtStartUp();
    StartGame();
    for (const auto& category : Categories)
        Turn({1, 2, 3, 4, 5}, category.Id);
    // 13 is every category of a solo card.
    ASSERT_EQ(S().Card().Counters.FilledCount, 13);
    G.Throw(); // the script is empty: a throw would fail
    // The throw started a new game: the card is empty and no throw is counted.
    EXPECT_EQ(S().Card().Counters.FilledCount, 0);
    EXPECT_EQ(S().Turn.ThrowCount, 0);
    EXPECT_TRUE(B().Button(C::Chance).Enabled);
    // The next throw is the first of the new game.
    Throw({1, 1, 1, 1, 1});
    EXPECT_EQ(B().ThrowCounter, "1.");
}

TEST_F(TurnTest, RestartAsksOnlyWhileAGameIsUnderWay) {
    const std::string question =
        "                     Attention ! \r\r  All achieved points will be "
        "lost.\r       Do you really want to proceed??";
    struct Row {
        const char* Name;
        int Entries;
        bool Asks;
    };
    // A throw alone and a full card both count as no game under way; one or twelve entries do.
    for (auto row : {Row{"thrown but nothing entered", 0, false}, Row{"one entry", 1, true},
                     Row{"twelve entries", 12, true}, Row{"game over", 13, false}}) {
        SCOPED_TRACE(row.Name);
        Dir.Write("khighs.dat", HighscoreBytes(ElevenPlaces(1000)));
        G.ReadHighscoresAtStartUp();
        StartGame();
        // Each row starts with no faces left scripted.
        Dice.Faces.clear();
        for (int i = 0; i < row.Entries; ++i)
            Turn({2, 2, 3, 4, 5}, Categories[static_cast<std::size_t>(i)].Id);
        // A throw in every row but the full one, so the row with no entries still has a turn
        // started.
        if (row.Entries < CategoryCount) Throw({1, 1, 1, 1, 1});
        Dialogs.Calls.clear();
        Dialogs.Answers = {true};
        // Answered yes where it asks; either way the game restarts.
        G.Restart();
        if (row.Asks)
            EXPECT_EQ(Dialogs.Calls, (std::vector<DialogCall>{{"ask", question, "RESTART"}}));
        else
            EXPECT_TRUE(Dialogs.Calls.empty());
        EXPECT_EQ(S().Card().Counters.FilledCount, 0);
        EXPECT_EQ(S().Turn.ThrowCount, 0);
        Dialogs.Answers.clear();
    }
}

TEST_F(TurnTest, RestartAnsweredNoChangesNothing) {
    StartGame();
    Turn({6, 6, 6, 1, 2}, C::Sixes);
    Throw({1, 2, 3, 4, 5});
    G.ToggleHold(1);
    // The state and board are taken after a hold, so a restart that was refused must keep even
    // that.
    const auto state = S();
    const auto board = B();
    Dialogs.Answers = {false};
    G.Restart();
    EXPECT_EQ(S(), state);
    EXPECT_EQ(B(), board);
}

} // namespace
} // namespace zorbalo::testing
