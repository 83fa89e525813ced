// SPDX-License-Identifier: GPL-3.0-or-later
// The coach's idea of an entry against what the engine does with the same dice on the same card.
#include "coach/Position.h"
#include "engine/Game.h"
#include "tests/support/CaseName.h"
#include "tests/support/Fakes.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <vector>

namespace zorbalo {
namespace {

using namespace zorbalo::testing;
using C = CategoryId;

// One turn of the engine's game: the dice of its single throw and the category they go into.
struct Turn {
    Dice5 Dice;
    CategoryId Category;
};

struct EntryCase {
    const char* Name;
    std::vector<Turn> Before;
    Turn Last;
    std::int32_t Gain; // points and bonuses of the last entry
};

void PrintTo(const EntryCase& row, std::ostream* os) {
    *os << row.Name;
}

// Drives a real Game through faked ports, with a temporary directory for its files.
class AgreesWithEngine : public ::testing::TestWithParam<EntryCase>, protected FakePorts {
protected:
    // Queues the dice on the fake so that the next throw shows them, then enters them right after
    // that one throw.
    void Play(const Turn& turn) {
        Dice.Push({turn.Dice[0], turn.Dice[1], turn.Dice[2], turn.Dice[3], turn.Dice[4]});
        G.Throw();
        G.Enter(turn.Category);
    }
    TempDir Dir;
    Game G{Ports(), Dir.Path};
};

TEST_P(AgreesWithEngine, SameGainAndCard) {
    const auto& param = GetParam();
    // A new game, then the earlier turns played through the engine so the card reaches the case's
    // state.
    G.NewGame();
    for (const auto& turn : param.Before)
        Play(turn);
    const auto before = coach::CardOf(G);
    // The coach works out the entry from the card before the engine plays it, so the engine's
    // result cannot affect the coach's answer.
    const auto out = coach::Enter(coach::PositionOf(before), param.Last.Category, param.Last.Dice);
    Play(param.Last);
    const auto after = coach::CardOf(G);

    EXPECT_EQ(out.Gain(), param.Gain);
    // The coach's gain must equal the change in the engine's total.
    EXPECT_EQ(out.Gain(), after.TotalScore - before.TotalScore);
    // The coach's next position and the engine's position are both passed through Canonical before
    // comparing.
    EXPECT_EQ(coach::Canonical(out.Next), coach::Canonical(coach::PositionOf(after)));
}

// Worked numbers: 30 in Chance plus 100 gives 130. 30 + 25 + 8 reaches exactly 63, so that entry
// adds 35. In the last row 24 + 20 + 20 = 64, bringing 20 + 35 + 100.
INSTANTIATE_TEST_SUITE_P(
    CoachEntry, AgreesWithEngine,
    ::testing::Values(
        EntryCase{"FiveAlikeIntoZorbaloScores50", {}, {{2, 2, 2, 2, 2}, C::Zorbalo}, 50},
        EntryCase{"FiveAlikeIntoChanceAfterZorbaloHolds50",
                  {{{3, 3, 3, 3, 3}, C::Zorbalo}},
                  {{6, 6, 6, 6, 6}, C::Chance},
                  130},
        EntryCase{"FiveAlikeIntoFullHouseBringsNothing",
                  {{{3, 3, 3, 3, 3}, C::Zorbalo}},
                  {{6, 6, 6, 6, 6}, C::FullHouse},
                  0},
        EntryCase{"FiveAlikeIntoLargeStraightBringsNothing",
                  {{{3, 3, 3, 3, 3}, C::Zorbalo}},
                  {{6, 6, 6, 6, 6}, C::LargeStraight},
                  0},
        EntryCase{"ZorbaloScratchedEarnsNoExtraBonusLater",
                  {{{1, 2, 3, 4, 6}, C::Zorbalo}},
                  {{4, 4, 4, 4, 4}, C::FourOfAKind},
                  20},
        EntryCase{"FiveAlikeBeforeZorbaloEarnsNoExtraBonus", {}, {{5, 5, 5, 5, 5}, C::Chance}, 25},
        EntryCase{"UpperSumReaching63BringsTheBonus",
                  {{{6, 6, 6, 6, 6}, C::Sixes}, {{5, 5, 5, 5, 5}, C::Fives}},
                  {{4, 4, 1, 2, 3}, C::Fours},
                  8 + 35},
        EntryCase{
            "UpperBonusOnlyOnce",
            {{{6, 6, 6, 6, 6}, C::Sixes}, {{5, 5, 5, 5, 5}, C::Fives}, {{4, 4, 4, 2, 3}, C::Fours}},
            {{3, 3, 3, 1, 2}, C::Threes},
            9},
        EntryCase{"FiveAlikeUpperEntryWithEveryBonus",
                  {{{2, 2, 2, 2, 2}, C::Zorbalo},
                   {{6, 6, 6, 6, 1}, C::Sixes},
                   {{5, 5, 5, 5, 1}, C::Fives}},
                  {{4, 4, 4, 4, 4}, C::Fours},
                  20 + 35 + 100},
        EntryCase{"FullHouse", {}, {{3, 5, 3, 5, 3}, C::FullHouse}, 25},
        EntryCase{"OnesWithoutOnesScoreNothing", {}, {{2, 3, 4, 5, 6}, C::Ones}, 0}),
    CaseName());

} // namespace
} // namespace zorbalo
