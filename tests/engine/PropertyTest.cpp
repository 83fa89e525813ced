// SPDX-License-Identifier: GPL-3.0-or-later
// Many random complete games through the public operations, checking the scorecard after each step.
#include "GameFixture.h"

#include <charconv>
#include <random>

namespace zorbalo::testing {
namespace {

class PropertyTest : public GameFixture {
protected:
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
    void CheckScorecard() {
        const auto& s = S();
        EXPECT_EQ(s.TotalScore, CellSum(false) + (s.UpperBonusGiven ? UpperBonusPoints : 0) +
                                    ExtraZorbaloBonus * s.ExtraZorbaloCount);
        EXPECT_EQ(s.UpperSum, CellSum(true));
        std::int32_t disabled = 0;
        for (const auto& button : B().Buttons)
            disabled += button.Enabled ? 0 : 1;
        EXPECT_EQ(s.FilledCount, disabled);
        EXPECT_EQ(s.UpperBonusGiven, s.UpperSum >= UpperBonusThreshold);
    }
};

TEST_F(PropertyTest, RandomGamesKeepTheScorecardConsistent) {
    Dir.Write("khighs.dat", HighscoreBytes(ElevenPlaces(100000)));
    G.ReadHighscoresAtStartUp();
    std::mt19937 random(20261213);
    auto chance = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    constexpr int Games = 10000;
    for (int game = 0; game < Games && !HasFailure(); ++game) {
        if (game == 0)
            G.NewGame();
        else
            G.Throw(); // after the last entry this starts a new game
        int entries = 0;
        while (S().FilledCount < CategoryCount && !HasFailure()) {
            const int throws = 1 + chance(3);
            for (int t = 0; t < throws; ++t) {
                for (int die = 0; die < DiceCount; ++die)
                    if (!S().Held[static_cast<std::size_t>(die)]) Dice.Push({1 + chance(6)});
                G.Throw();
                for (int die = 1; die <= DiceCount; ++die)
                    if (chance(3) == 0) G.ToggleHold(die);
            }
            std::vector<CategoryId> open;
            for (const auto& category : Categories)
                if (B().Button(category.Id).Enabled) open.push_back(category.Id);
            const auto pick = open[static_cast<std::size_t>(chance(static_cast<int>(open.size())))];

            if (chance(4) == 0 && S().FilledCount < CategoryCount - 1) {
                const auto stateBefore = S();
                auto boardBefore = B();
                G.Enter(pick);
                CheckScorecard();
                G.Undo();
                auto expected = stateBefore;
                expected.Held = {};
                EXPECT_EQ(S(), expected);
                EXPECT_EQ(B().PointsCells, boardBefore.PointsCells);
                boardBefore.Button(pick).Caption = std::string(CategoryOf(pick).StartCaption);
                EXPECT_EQ(B().Buttons, boardBefore.Buttons);
            }
            G.Enter(pick);
            ++entries;
            CheckScorecard();
        }
        EXPECT_EQ(entries, CategoryCount);
        EXPECT_FALSE(S().UndoAllowed);
    }
    EXPECT_TRUE(Dice.Faces.empty());
}

} // namespace
} // namespace zorbalo::testing
