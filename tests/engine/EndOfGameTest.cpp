// SPDX-License-Identifier: GPL-3.0-or-later
// The end of a game with its highscore hand-over, and the bonus report.
#include "GameFixture.h"
#include "tests/support/CaseName.h"

namespace zorbalo::testing {
namespace {

using C = CategoryId;

// Plays a whole game against a prepared highscore file and records what the end shows.
class EndOfGameTest : public GameFixture {
protected:
    // Twelve entries worth 0..: chance last makes the final score exactly the dice's sum.
    void PlayToTheEnd(std::vector<std::pair<std::string, int>> places, const Dice5& last) {
        // The file is written before the game reads it at start-up, so the places in effect come
        // from this call.
        Dir.Write("khighs.dat", HighscoreBytes(places));
        G.ReadHighscoresAtStartUp();
        StartGame();
        // Every category but the last in Categories gets 6 6 6 6 5, so the loop relies on chance
        // being that last one.
        for (std::size_t i = 0; i + 1 < Categories.size(); ++i)
            Turn({6, 6, 6, 6, 5}, Categories[i].Id);
        Dialogs.Calls.clear();
        // Clears earlier dialogs and checks, at the moment the message appears, that no window has
        // been shown yet.
        Dialogs.OnMessage = [this] { EXPECT_TRUE(Windows.Shown.empty()) << "message comes first"; };
        Turn(last, C::Chance);
    }
};

// 6-6-6-6-5 scores 24 + 5 in the upper section and 29 + 29 in both "of a kind": 87 before chance.
TEST_F(EndOfGameTest, OpensTheNameEntryForAScoreEqualToTheLowest) {
    auto places = ElevenPlaces(500);
    // 87 + 10 = 97, so the last place equals the score the game will end with.
    places.back().second = 87 + 10;
    PlayToTheEnd(places, {1, 2, 3, 2, 2});
    EXPECT_EQ(Dialogs.Calls,
              (std::vector<DialogCall>{{"message", "You achieved 97 points!", "Congratulation"}}));
    EXPECT_EQ(Windows.Shown, std::vector<std::string>{"name entry"});
    EXPECT_FALSE(S().UndoAllowed);
}

TEST_F(EndOfGameTest, OpensTheTableForAScoreOnePointLower) {
    auto places = ElevenPlaces(500);
    // 98 against a final 97: one point short shows only the table.
    places.back().second = 87 + 11;
    PlayToTheEnd(places, {1, 2, 3, 2, 2});
    EXPECT_EQ(Windows.Shown, std::vector<std::string>{"highscores"});
}

TEST_F(EndOfGameTest, LeavesTheGameOverWithEveryButtonDisabled) {
    PlayToTheEnd(ElevenPlaces(500), {1, 2, 3, 2, 2});
    EXPECT_EQ(S().Card().Counters.FilledCount, 13);
    EXPECT_EQ(S().Turn.ThrowCount, 0);
    for (const auto& button : B().Buttons)
        EXPECT_FALSE(button.Enabled);
    // Only the throw button stays usable after the last entry, with the cup glyph.
    EXPECT_TRUE(B().ThrowButtonEnabled);
    EXPECT_EQ(B().ThrowButtonGlyph.File, "becher.bmp");
}

TEST_F(EndOfGameTest, TheFinishedRecordHoldsEachCategorysPointsInScorecardOrder) {
    PlayToTheEnd(ElevenPlaces(500), {1, 2, 3, 2, 2});
    const auto finished = G.Finished(1'700'000'000);
    EXPECT_EQ(G.FinishedSoloGame(1'700'000'000), finished); // the game the history keeps
    EXPECT_EQ(finished.EndedAt, 1'700'000'000);
    EXPECT_EQ(finished.FinalScore, 97);
    // Fives 5 and sixes 24 from 6 6 6 6 5, 29 in each of a kind, chance 10 from 1 2 3 2 2 and
    // zeros elsewhere; an upper sum of 29 earns no upper bonus.
    EXPECT_EQ(finished.Points,
              (std::array<std::int32_t, 13>{0, 0, 0, 0, 5, 24, 29, 29, 0, 0, 0, 0, 10}));
    EXPECT_EQ(finished.UpperBonus, 0);
    EXPECT_EQ(finished.ExtraBonuses, 0);
    EXPECT_FALSE(finished.LoadedFromSave);
    EXPECT_FALSE(finished.CoachOpen.has_value());
}

TEST_F(EndOfGameTest, AMissingTableStopsBeforeEitherWindowButTheGameIsOver) {
    // An empty place list makes the final step throw, yet the score message has gone out, no
    // window opens, and the card stays full with undo off.
    EXPECT_THROW(PlayToTheEnd({}, {1, 2, 3, 2, 2}), std::exception);
    EXPECT_EQ(Dialogs.Calls.size(), 1u);
    EXPECT_TRUE(Windows.Shown.empty());
    EXPECT_FALSE(S().UndoAllowed);
    EXPECT_EQ(S().Card().Counters.FilledCount, 13);
}

TEST_F(EndOfGameTest, AScoreQualifiesAgainstTheFileAsItStandsAtTheEnd) {
    Dir.Write("khighs.dat", HighscoreBytes(ElevenPlaces(50)));
    G.ReadHighscoresAtStartUp();
    // The file changes between start-up and the end; thirteen turns of 6 6 6 6 5 make 87 + 29 =
    // 116, above 50 but below 900, and only the table opens, so the end reads the file again.
    Dir.Write("khighs.dat", HighscoreBytes(ElevenPlaces(900))); // another copy of the game wrote
    StartGame();
    for (const auto& category : Categories)
        Turn({6, 6, 6, 6, 5}, category.Id);
    EXPECT_EQ(Windows.Shown, std::vector<std::string>{"highscores"});
}

// The first game takes the last place, so the second, lower but above the place the first
// pushed out, is offered no entry that the file would not keep.
TEST_F(EndOfGameTest, TheSecondGameOfARunIsMeasuredAgainstTheFirstsEntry) {
    auto places = ElevenPlaces(500);
    places.back().second = 90;
    PlayToTheEnd(places, {1, 2, 3, 2, 2}); // 97
    ASSERT_EQ(Windows.Shown, std::vector<std::string>{"name entry"});
    // Entering the name puts Ann into the list the second game is measured against.
    G.EnterHighscore("Ann", 97);
    EXPECT_EQ(G.HighscoreList().at(20), "Ann");
    Windows.Shown.clear();
    StartGame();
    for (std::size_t i = 0; i + 1 < Categories.size(); ++i)
        Turn({6, 6, 6, 6, 5}, Categories[i].Id);
    // 87 + 7 = 94: above the 90 that was pushed out, yet only the table opens.
    Turn({1, 1, 2, 2, 1}, C::Chance); // 94
    EXPECT_EQ(Windows.Shown, std::vector<std::string>{"highscores"});
}

// A named list of entries to play and the one message the report must then show.
struct ReportRow {
    const char* Name;
    std::vector<std::pair<Dice5, CategoryId>> Entries;
    DialogCall Expected;
};

class BonusReportTest : public GameFixture, public ::testing::WithParamInterface<ReportRow> {};

// Worked rows: 24 + 20 + 12 + 3 + 4 is exactly 63; a ones entry of 3 leaves 62, 1 missing; a zero
// in twos closes the section at 62 with no bonus; 30 + 20 + 16 + 6 = 72 earns it with four filled.
TEST_P(BonusReportTest, AnswersWhereTheUpperSectionStands) {
    StartGame();
    for (const auto& [dice, category] : GetParam().Entries)
        Turn(dice, category);
    const auto state = S();
    const auto board = B();
    Dialogs.Calls.clear();
    G.ReportBonus();
    EXPECT_EQ(Dialogs.Calls, std::vector<DialogCall>{GetParam().Expected});
    // The report only shows a message: state and board are the same before and after.
    EXPECT_EQ(S(), state);
    EXPECT_EQ(B(), board);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Report, BonusReportTest, ::testing::Values(
    ReportRow{"new_game", {}, {"message", "you still need 63 points on the left side!", "close..."}},
    ReportRow{"exactly_63", {{{6, 6, 6, 6, 1}, C::Sixes}, {{5, 5, 5, 5, 1}, C::Fives}, {{4, 4, 4, 1, 1}, C::Fours}, {{3, 1, 1, 1, 2}, C::Threes}, {{1, 1, 1, 1, 2}, C::Ones}},
        {"message", "well done, with 63 points you deserve a bonus!", "BONUS !!!!"}},
    ReportRow{"one_point_missing", {{{6, 6, 6, 6, 1}, C::Sixes}, {{5, 5, 5, 5, 1}, C::Fives}, {{4, 4, 4, 1, 1}, C::Fours}, {{3, 1, 1, 1, 2}, C::Threes}, {{1, 1, 1, 2, 2}, C::Ones}},
        {"message", "you still need 1 points on the left side!", "close..."}},
    ReportRow{"all_six_below_63", {{{6, 6, 6, 6, 1}, C::Sixes}, {{5, 5, 5, 5, 1}, C::Fives}, {{4, 4, 4, 1, 1}, C::Fours}, {{3, 1, 1, 1, 2}, C::Threes}, {{1, 1, 1, 2, 2}, C::Ones}, {{3, 3, 3, 3, 3}, C::Twos}},
        {"message", "no bonus for 62 points on the left side!", "sorry!"}},
    ReportRow{"seventy_with_four_filled", {{{6, 6, 6, 6, 6}, C::Sixes}, {{5, 5, 5, 5, 1}, C::Fives}, {{4, 4, 4, 4, 1}, C::Fours}, {{3, 3, 1, 1, 2}, C::Threes}},
        {"message", "well done, with 72 points you deserve a bonus!", "BONUS !!!!"}}),
    CaseName());
// clang-format on

TEST_F(BonusReportTest, ReportsTheDeficitAgainAfterUndoingTheBonusEntry) {
    StartGame();
    Turn({6, 6, 6, 6, 6}, C::Sixes);
    Turn({5, 5, 5, 5, 5}, C::Fives);
    Turn({4, 4, 4, 4, 1}, C::Fours);
    // 30 + 25 + 16 = 71 earns the bonus; undoing the fours leaves 55, 8 short of 63.
    G.Undo();
    Dialogs.Calls.clear();
    G.ReportBonus();
    EXPECT_EQ(Dialogs.Calls,
              (std::vector<DialogCall>{
                  {"message", "you still need 8 points on the left side!", "close..."}}));
}

} // namespace
} // namespace zorbalo::testing
