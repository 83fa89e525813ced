// SPDX-License-Identifier: GPL-3.0-or-later
// Many random complete games through the public operations, checking the scorecard after each step.
#include "GameFixture.h"

#include <charconv>
#include <functional>
#include <random>

namespace zorbalo::testing {
namespace {

// Fixture that drives random play through the public game operations and checks the engine's
// counters against what the board shows.
class PropertyTest : public GameFixture {
protected:
    // Sums the numbers shown in the points cells, skipping empty cells shown as "--", and with
    // upperOnly skipping the lower categories too; from_chars leaves value at 0 when a cell's text
    // does not parse, so such a cell adds nothing.
    std::int32_t CellSum(bool upperOnly) const {
        std::int32_t sum = 0;
        for (const auto& category : Categories) {
            const auto& cell = B().Cell(category.Id);
            if (cell == "--" || (upperOnly && !category.Upper)) continue;
            std::int32_t value = 0;
            std::from_chars(cell.data(), cell.data() + cell.size(), value);
            sum += value;
        }
        return sum;
    }
    // Checks that the counters agree with the board: the total is the sum of the cells, plus the
    // upper bonus when given, plus ExtraZorbaloBonus for each extra zorbalo; the upper sum matches
    // the upper cells; each filled category is one disabled button; the bonus flag is set exactly
    // when the upper sum reaches the threshold.
    void CheckScorecard() {
        const auto& s = S().Card().Counters;
        EXPECT_EQ(s.TotalScore, CellSum(false) + (s.UpperBonusGiven ? UpperBonusPoints : 0) +
                                    ExtraZorbaloBonus * s.ExtraZorbaloCount);
        EXPECT_EQ(s.UpperSum, CellSum(true));
        std::int32_t disabled = 0;
        for (const auto& button : B().Buttons)
            disabled += button.Enabled ? 0 : 1;
        EXPECT_EQ(s.FilledCount, disabled);
        EXPECT_EQ(s.UpperBonusGiven, s.UpperSum >= UpperBonusThreshold);
    }
    // Uniform integer in [0, n-1], so Chance(3) gives 0, 1 or 2; n must be at least 1.
    int Chance(int n) { return std::uniform_int_distribution<int>(0, n - 1)(Random); }
    // One to three throws of the dice not held, with random holds after each; step runs after
    // every throw and hold.
    void RandomThrows(const std::function<void()>& step = [] {}) {
        const int throws = 1 + Chance(3);
        for (int t = 0; t < throws; ++t) {
            for (int die = 0; die < DiceCount; ++die)
                if (!S().Turn.Held[static_cast<std::size_t>(die)]) Dice.Push({1 + Chance(6)});
            G.Throw();
            step();
            // ToggleHold numbers dice from 1, while Held is indexed from 0; each die flips its
            // hold with a chance of one in three.
            for (int die = 1; die <= DiceCount; ++die)
                if (Chance(3) == 0) {
                    G.ToggleHold(die);
                    step();
                }
        }
    }
    // Picks uniformly among the categories not yet filled; callers only reach it while the card
    // has an open category, so open is never empty there.
    CategoryId RandomOpenCategory() {
        std::vector<CategoryId> open;
        for (const auto& category : Categories)
            if (!G.IsFilled(category.Id)) open.push_back(category.Id);
        return open[static_cast<std::size_t>(Chance(static_cast<int>(open.size())))];
    }

    // A fixed seed makes every run replay the same games and dice.
    std::mt19937 Random{20261213};
};

TEST_F(PropertyTest, RandomGamesKeepTheScorecardConsistent) {
    Dir.Write("khighs.dat", HighscoreBytes(ElevenPlaces(100000)));
    G.ReadHighscoresAtStartUp();
    constexpr int Games = 10000;
    // The loop stops at the first failure so that one fault does not repeat across thousands of
    // games.
    for (int game = 0; game < Games && !HasFailure(); ++game) {
        if (game == 0)
            G.NewGame();
        else
            G.Throw(); // after the last entry this starts a new game
        int entries = 0;
        while (S().Card().Counters.FilledCount < CategoryCount && !HasFailure()) {
            RandomThrows();
            const auto pick = RandomOpenCategory();

            // One entry in four is first made and undone; the last open category is skipped
            // because its entry ends the game, after which undo is not allowed.
            if (Chance(4) == 0 && S().Card().Counters.FilledCount < CategoryCount - 1) {
                const auto stateBefore = S();
                auto boardBefore = B();
                G.Enter(pick);
                CheckScorecard();
                G.Undo();
                // Undo must restore the state from before the entry exactly, except that holds are
                // released and the throw button is locked.
                auto expected = stateBefore;
                expected.Turn.Held = {};
                expected.Turn.ThrowLocked = true;
                EXPECT_EQ(S(), expected);
                EXPECT_EQ(B().PointsCells, boardBefore.PointsCells);
                // The undone category's button goes back to its starting caption rather than the
                // caption it showed for the current dice; every other button must be unchanged.
                boardBefore.Button(pick).Caption = CategoryOf(pick).StartCaption;
                EXPECT_EQ(B().Buttons, boardBefore.Buttons);
            }
            G.Enter(pick);
            ++entries;
            CheckScorecard();
        }
        // Each category is entered exactly once per game; a trial entry that was undone does not
        // count.
        EXPECT_EQ(entries, CategoryCount);
        EXPECT_FALSE(S().UndoAllowed);
    }
    // Every face queued during all the games was consumed by a throw.
    EXPECT_TRUE(Dice.Faces.empty());
}

// Every record the game writes loads back into the same game, whatever moment it was saved at.
TEST_F(PropertyTest, RecordsFromPlayedGamesLoadAsTheyWereSaved) {
    Dir.Write("khighs.dat", HighscoreBytes(ElevenPlaces(100000)));
    G.ReadHighscoresAtStartUp();
    // At one call in four, saves and reloads, queuing Yes for the replace prompt when a save file
    // exists and for the load prompt while a game is under way.
    auto saveAndLoad = [&] {
        if (Chance(4) != 0) return;
        if (std::filesystem::exists(G.SaveFile())) Dialogs.Answers.push_back(true);
        auto expected = S();
        const auto board = B();
        G.SaveGame();
        // Clearing here leaves the load's dialogs at the back of the list.
        Dialogs.Calls.clear();
        if (G.IsUnderWay()) Dialogs.Answers.push_back(true);
        G.LoadGame();
        ASSERT_EQ(Dialogs.Calls.back(), (DialogCall{"message", "game loaded!", "LOAD"}));
        // A load releases holds and disables undo; before the first throw of a turn the faces are
        // not kept, so they come back empty.
        expected.Turn.Held = {};
        expected.UndoAllowed = false;
        if (expected.Turn.ThrowCount == 0)
            expected.Turn.Dice = {}; // faces are kept only within a turn
        EXPECT_EQ(S(), expected);
        EXPECT_EQ(B().PointsCells, board.PointsCells);
        // Filled buttons must come back identical; for an open category the only check is that the
        // board had its button enabled before saving.
        for (const auto& category : Categories) // open buttons take the new game's captions
            if (G.IsFilled(category.Id))
                EXPECT_EQ(B().Button(category.Id), board.Button(category.Id));
            else
                EXPECT_FALSE(!board.Button(category.Id).Enabled);
        EXPECT_EQ(B().TotalCell, std::to_string(S().Card().Counters.TotalScore));
    };
    G.NewGame();
    // saveAndLoad also runs as the step of RandomThrows, so saves happen between throws and hold
    // changes, not just between entries.
    for (int game = 0; game < 150 && !HasFailure(); ++game) {
        saveAndLoad();
        while (S().Card().Counters.FilledCount < CategoryCount && !HasFailure()) {
            RandomThrows(saveAndLoad);
            const auto pick = RandomOpenCategory();
            G.Enter(pick);
            saveAndLoad();
            // One entry in five, when undo is allowed, is undone, saved and loaded in that undone
            // state, then made again with the same category.
            if (Chance(5) == 0 && S().UndoAllowed) {
                G.Undo();
                saveAndLoad();
                G.Enter(pick);
            }
        }
        G.Throw(); // a new game
    }
}

} // namespace
} // namespace zorbalo::testing
