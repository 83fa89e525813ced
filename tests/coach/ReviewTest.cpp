// SPDX-License-Identifier: GPL-3.0-or-later
// Recording decisions by turn, and reviewing them: losses, skill, luck and the chart's series.
#include "coach/Review.h"

#include "SharedTable.h"

#include <gtest/gtest.h>

namespace zorbalo {
namespace {

using namespace zorbalo::testing;
using C = CategoryId;

// A hold and an entry in one turn, then the entry is undone, replaced, and a new turn begins.
TEST(CoachRecord, DecisionsGroupIntoTurnsAndUndoReopensOne) {
    coach::GameRecord record;
    const auto card = OpenOnly({C::Chance, C::Zorbalo});
    // Undo on an empty record changes nothing: two turns result in the end.
    record.UndoEntry(); // nothing to take back
    record.Hold(card, {1, 2, 3, 4, 5}, 1, 0b10000);
    record.Enter(card, {5, 5, 5, 5, 2}, 2, C::Chance);
    record.UndoEntry();
    // A second undo leaves the first undone entry as it was and adds no decision.
    record.UndoEntry(); // already taken back
    record.Enter(card, {5, 5, 5, 5, 2}, 2, C::Zorbalo);
    // The entry after a standing entry goes into a new turn.
    record.Enter({}, {1, 1, 1, 1, 1}, 1, C::Ones);

    const auto& turns = record.Turns();
    ASSERT_EQ(turns.size(), 2u);
    ASSERT_EQ(turns[0].Decisions.size(), 3u);
    EXPECT_FALSE(turns[0].Decisions[0].Chosen.IsEntry);
    EXPECT_TRUE(turns[0].Decisions[1].Undone);
    EXPECT_FALSE(turns[0].Decisions[2].Undone);
    EXPECT_EQ(turns[0].Decisions[2].Chosen.Category, C::Zorbalo);
    EXPECT_EQ(turns[1].Decisions.size(), 1u);
}

// The last two turns of a game: zorbalo and chance open, 200 points on the card.
class CoachReview : public ::testing::Test {
protected:
    const coach::ValueTable& Table = SharedTable();
    // Both lower categories open, the upper bonus already reached, and 200 on the card.
    const coach::Card Start = OpenOnly({C::Zorbalo, C::Chance}, 63, false, 200);
    const coach::TurnValues Turn{Table, Start};
    const Dice5 First{6, 6, 2, 6, 1};
    const Dice5 Second{6, 6, 4, 6, 6};

    // RankHolds lists holds best first, so the front is the best hold and the back the worst.
    unsigned BestHold(const Dice5& dice, int throwsUsed) {
        return coach::RankHolds(Turn, dice, throwsUsed).front().Mask;
    }
    unsigned WorstHold(const Dice5& dice, int throwsUsed) {
        return coach::RankHolds(Turn, dice, throwsUsed).back().Mask;
    }
};

TEST_F(CoachReview, BestChoicesLoseNothingAndLuckMakesUpTheRest) {
    coach::GameRecord record;
    record.Hold(Start, First, 1, BestHold(First, 1));
    record.Hold(Start, Second, 2, BestHold(Second, 2));
    // 6 + 6 + 3 + 6 + 6 = 27.
    record.Enter(Start, {6, 6, 3, 6, 6}, 3, C::Chance); // 27 points, the best entry
    auto last = Start;
    last.Filled |= coach::Bit(C::Chance);
    last.TotalScore = 227;
    record.Enter(last, {2, 2, 2, 2, 2}, 1, C::Zorbalo); // 50 points

    const auto review = coach::Review(Table, record);
    ASSERT_EQ(review.Decisions.size(), 4u);
    for (const auto& d : review.Decisions)
        EXPECT_EQ(d.Loss, 0.0);
    EXPECT_DOUBLE_EQ(review.Start, Table.ExpectedFinalScore(Start));
    EXPECT_TRUE(review.Finished);
    // 200 + 27 + 50.
    EXPECT_EQ(review.End, 277);
    EXPECT_EQ(review.SkillLoss, 0.0);
    // With no points lost to choices, all of the difference from the start is luck.
    EXPECT_DOUBLE_EQ(review.Luck, 277 - review.Start);
    // The start value plus one point per decision.
    EXPECT_EQ(review.Series.size(), 5u);
    EXPECT_EQ(review.Series.front(), review.Start);
    EXPECT_EQ(review.Series.back(), 277);
}

TEST_F(CoachReview, WorseChoicesLosePointsThatSkillAndLuckAccountFor) {
    coach::GameRecord record;
    record.Hold(Start, First, 1, WorstHold(First, 1));
    record.Hold(Start, Second, 2, BestHold(Second, 2));
    // These dice are not five alike, so entering them in Zorbalo scores 0.
    record.Enter(Start, {6, 6, 3, 6, 6}, 3, C::Zorbalo); // 0 points instead of 27 in chance

    const auto review = coach::Review(Table, record);
    ASSERT_EQ(review.Decisions.size(), 3u);
    EXPECT_GT(review.Decisions[0].Loss, 0.0);
    EXPECT_EQ(review.Decisions[1].Loss, 0.0);
    EXPECT_GT(review.Decisions[2].Loss, 0.0);
    EXPECT_EQ(review.Decisions[2].Best, (coach::Choice{true, C::Chance, 0}));
    for (const auto& d : review.Decisions)
        EXPECT_DOUBLE_EQ(d.Loss, d.BestValue - d.PlayedValue);
    EXPECT_DOUBLE_EQ(review.SkillLoss, review.Decisions[0].Loss + review.Decisions[2].Loss);
    EXPECT_FALSE(review.Finished);
    // Zorbalo scratched: the chance turn still to come.
    EXPECT_DOUBLE_EQ(review.End, 200 + 70.0 / 3);
    // End value, start value, skill loss and luck must balance.
    EXPECT_NEAR(review.End, review.Start - review.SkillLoss + review.Luck, 1e-9);
}

TEST_F(CoachReview, UndoneEntryIsShownButNotCounted) {
    coach::GameRecord record;
    // The Zorbalo entry is undone and replaced by Chance.
    record.Enter(Start, {6, 6, 3, 6, 6}, 3, C::Zorbalo);
    record.UndoEntry();
    record.Enter(Start, {6, 6, 3, 6, 6}, 3, C::Chance);

    const auto review = coach::Review(Table, record);
    ASSERT_EQ(review.Decisions.size(), 2u);
    EXPECT_TRUE(review.Decisions[0].Played.Undone);
    // The undone entry still gets a loss figure, but SkillLoss counts only the standing Chance
    // entry.
    EXPECT_GT(review.Decisions[0].Loss, 0.0);
    EXPECT_EQ(review.SkillLoss, 0.0);
    // The start value plus the one standing entry.
    EXPECT_EQ(review.Series.size(), 2u);
}

TEST_F(CoachReview, TheGameIsFinishedOnlyWhileTheEntryThatFilledTheCardStands) {
    auto last = Start;
    last.Filled |= coach::Bit(C::Chance);
    last.TotalScore = 227;
    coach::GameRecord record;
    // Chance is already filled, so this entry completes the card.
    record.Enter(last, {2, 2, 2, 2, 2}, 1, C::Zorbalo);
    EXPECT_TRUE(coach::Review(Table, record).Finished);
    record.UndoEntry();
    EXPECT_FALSE(coach::Review(Table, record).Finished);
    record.Enter(last, {2, 2, 2, 2, 2}, 1, C::Zorbalo);
    EXPECT_TRUE(coach::Review(Table, record).Finished);
}

TEST_F(CoachReview, RecordStartingAfterALaterThrowStartsFromThatSituation) {
    coach::GameRecord record;
    // The record starts after the third throw, so its start value is that situation's value.
    record.Enter(Start, {6, 6, 3, 6, 6}, 3, C::Chance);

    const auto review = coach::Review(Table, record);
    EXPECT_DOUBLE_EQ(review.Start, Turn.Situation({6, 6, 3, 6, 6}, 3));
    EXPECT_EQ(review.SkillLoss, 0.0);
    // The best entry is played from the first recorded situation on, so neither skill nor luck
    // changes anything.
    EXPECT_NEAR(review.Luck, 0.0, 1e-9);
}

// A game loaded after its first throw starts from the dice showing, not from before the throw.
TEST_F(CoachReview, RecordStartingWithDiceStartsFromThem) {
    // A locked throw is valued as if all MaxThrows had been used. An open throw is valued with one
    // throw used.
    for (const bool locked : {false, true}) {
        SCOPED_TRACE(locked ? "locked" : "open");
        coach::GameRecord record;
        record.StartWithDice({Start, First, 1, locked});
        record.Enter(Start, First, 1, C::Chance, locked);

        const auto review = coach::Review(Table, record);
        EXPECT_DOUBLE_EQ(review.Start, Turn.Situation(First, locked ? MaxThrows : 1));
        EXPECT_NE(review.Start, Turn.BeforeThrow());
    }
}

// After an undo the throw stays locked: only an entry is left to choose, as the live coach says.
TEST_F(CoachReview, ALockedTurnIsJudgedAmongTheEntriesOnly) {
    // With a throw left the best choice is a hold; locked, only entries remain.
    const Dice5 dice{6, 6, 6, 6, 1}; // a hold for zorbalo is best with a throw left
    ASSERT_FALSE(coach::BestChoice(Turn, dice, 2).IsEntry);
    const auto bestEntry = coach::RankEntries(Turn, dice).front();
    const auto worstEntry = coach::RankEntries(Turn, dice).back();

    struct Row {
        CategoryId Entered;
        double Loss;
    };
    // The best entry loses nothing. The worst loses the gap between the two entries' expected
    // finals.
    for (const Row& row :
         {Row{bestEntry.Category, 0.0},
          Row{worstEntry.Category, bestEntry.ExpectedFinal - worstEntry.ExpectedFinal}}) {
        coach::GameRecord record;
        record.Enter(Start, dice, 2, row.Entered, true);
        const auto review = coach::Review(Table, record);
        ASSERT_EQ(review.Decisions.size(), 1u);
        const auto& decision = review.Decisions[0];
        EXPECT_TRUE(decision.Best.IsEntry);
        EXPECT_EQ(decision.Best.Category, bestEntry.Category);
        EXPECT_NEAR(decision.Loss, row.Loss, 1e-9);
        EXPECT_NEAR(review.SkillLoss, row.Loss, 1e-9);
        EXPECT_DOUBLE_EQ(review.Start, Turn.Situation(dice, MaxThrows));
    }
}

// An empty record gives no decisions, no series and no luck.
TEST(CoachReviewEmpty, NothingRecordedNothingReviewed) {
    const auto review = coach::Review(SharedTable(), coach::GameRecord{});
    EXPECT_TRUE(review.Decisions.empty());
    EXPECT_TRUE(review.Series.empty());
    EXPECT_EQ(review.Luck, 0.0);
}

} // namespace
} // namespace zorbalo
