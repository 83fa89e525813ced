// SPDX-License-Identifier: GPL-3.0-or-later
// The computers' turns stepped by hand: a table that cannot be had never stalls them.
#include "ui/ComputerTurns.h"

#include "coach/PlainPlay.h"
#include "tests/engine/GameFixture.h"
#include "tests/support/CaseName.h"
#include "ui/CoachTableSource.h"

#include <QSignalSpy>

namespace zorbalo::testing {
namespace {

// Steps when the test says so.
class HandClock : public ui::StepClock {
public:
    // Only the newest step is kept and its delay is ignored: a second After replaces the first, so
    // at most one step waits at any time.
    void After(std::chrono::milliseconds, std::function<void()> step) override {
        Step_ = std::move(step);
    }
    void Cancel() override { Step_ = nullptr; }
    bool Pending() const override { return static_cast<bool>(Step_); }
    // Runs the waiting step; false when none waits.
    bool Tick() {
        // std::exchange empties Step_ before the step runs, so a step that schedules the next one
        // through After stays waiting instead of being wiped once the call returns.
        auto step = std::exchange(Step_, nullptr);
        if (!step) return false;
        step();
        return true;
    }

private:
    std::function<void()> Step_;
};

// A table whose work always fails, as on a full disk or without memory.
class FailingTable : public QObject, public ui::CoachTableSource {
public:
    // Runs every failure callback handed to Follow so far, so each request for the table fails at
    // once; Starts counts the requests.
    void Start() override {
        ++Starts;
        for (const auto& failed : Failed)
            failed();
    }
    // The table is never available: every call returns nullptr.
    std::shared_ptr<const coach::ValueTable> Table() const override { return nullptr; }
    const std::filesystem::path& Cache() const override { return Cache_; }
    void Follow(QObject*, std::function<void(int)>, std::function<void()>,
                std::function<void()> failed) override {
        // Only the failure callback is kept; the progress and completion callbacks are dropped, so
        // they never fire.
        Failed.push_back(std::move(failed));
    }
    std::vector<std::function<void()>> Failed;
    int Starts = 0;

private:
    std::filesystem::path Cache_;
};

class ComputerTurnsTest : public GameFixture {
protected:
    ComputerTurnsTest() {
        Dice.Endless = true;
        // Turns follows the game before NewGame is called, so it already follows when the game
        // with the computer player starts.
        G.Follow(Turns);
        G.NewGame({{"Ann", false, ""}, {"computer 1", true, "perfect"}});
    }
    // Steps until a human has the turn; false when the computer would step for ever.
    bool StepTheComputer() {
        // Gives up after 20 ticks. Each pass returns true as soon as the computer no longer plays.
        // It returns false when the computer still plays but no step waits, because then it has
        // stalled.
        for (int step = 0; step < 20; ++step)
            if (!Turns.Playing() || !Clock.Tick()) return !Turns.Playing();
        return false;
    }

    HandClock Clock;
    FailingTable Table;
    // Declared after Clock and Table, so both are built before Turns and destroyed after it. The
    // getter returns the same Table on every call. The four callbacks throw, toggle a held die,
    // ignore a category and enter one.
    ui::ComputerTurns Turns{nullptr,
                            G,
                            [this]() -> ui::CoachTableSource& { return Table; },
                            {[this] { G.Throw(); }, [this](int die) { G.ToggleHold(die); },
                             [](CategoryId) {}, [this](CategoryId c) { G.Enter(c); }},
                            &Clock};
};

TEST_F(ComputerTurnsTest, WithoutItsTableTheComputerPlaysByThePlainRuleAndSaysSoOnce) {
    // Counts each TableFailed signal that Turns emits.
    QSignalSpy told(&Turns, &ui::ComputerTurns::TableFailed);
    // Ann enters Sixes, which ends her turn and hands it to computer 1.
    Turn({6, 6, 6, 1, 2}, CategoryId::Sixes); // Ann
    ASSERT_TRUE(Turns.Playing());
    ASSERT_TRUE(StepTheComputer());
    EXPECT_TRUE(Turns.PlayingPlainly());
    // Cards[1] is the computer's card: one filled category shows it finished a whole turn without
    // a table, and Current 0 shows the turn went back to Ann.
    EXPECT_EQ(S().Cards[1].Counters.FilledCount, 1);
    EXPECT_EQ(S().Current, 0u);
    EXPECT_EQ(told.count(), 1);
    Turn({1, 2, 3, 4, 5}, CategoryId::LargeStraight); // Ann again
    ASSERT_TRUE(StepTheComputer());
    EXPECT_EQ(S().Cards[1].Counters.FilledCount, 2);
    EXPECT_EQ(told.count(), 1) << "said once";
    // Start is called again on the computer's second turn, yet TableFailed stays at one emission.
    EXPECT_GE(Table.Starts, 2) << "each turn asks for the table again";
}

struct PlainCase {
    const char* Name;
    Dice5 Dice;
    int ThrowsUsed;
    coach::Choice Expected;
};
// Lets gtest name a failing row by its Name instead of dumping the row's bytes.
void PrintTo(const PlainCase& row, std::ostream* out) {
    *out << row.Name;
}

class PlainPlayTest : public ::testing::TestWithParam<PlainCase> {};

TEST_P(PlainPlayTest, KeepsTheMostCommonFaceThenEntersWhereMostIsNow) {
    const auto& row = GetParam();
    Scorecard card;
    // Every category is open, so the plain rule may choose any of them.
    card.Points = Scorecard::AllOpen();
    EXPECT_EQ(coach::ChoosePlainly(card, row.Dice, row.ThrowsUsed), row.Expected);
}

// Expected holds a flag, a category and a mask of held dice. In {2,5,2,1,6} the pair of 2s sits at
// indexes 0 and 2, giving 0b00101. In {2,5,2,5,6} the 5s at indexes 1 and 3 win the tie, giving
// 0b01010. The flag is true only in the rows that enter.
INSTANTIATE_TEST_SUITE_P(
    Rules, PlainPlayTest,
    ::testing::Values(
        PlainCase{"KeepsThePair", {2, 5, 2, 1, 6}, 1, {false, CategoryId::Chance, 0b00101u}},
        PlainCase{"OnATieTheHigherFace", {2, 5, 2, 5, 6}, 2, {false, CategoryId::Chance, 0b01010u}},
        PlainCase{"FiveAlikeAreEntered", {4, 4, 4, 4, 4}, 1, {true, CategoryId::Zorbalo, 0}},
        PlainCase{
            "TheLastThrowIsEntered", {1, 2, 3, 4, 5}, 3, {true, CategoryId::LargeStraight, 0}}),
    CaseName());

} // namespace
} // namespace zorbalo::testing
