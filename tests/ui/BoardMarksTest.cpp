// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard's selection: arrows over the open categories, and where it goes after an entry,
// as the window keeps it beside a game.
#include "ui/BoardMarks.h"

#include "tests/engine/GameFixture.h"
#include "tests/support/CaseName.h"

#include <random>

namespace zorbalo::testing {
namespace {

using C = CategoryId;

// GameFixture supplies the game; each helper hands BoardMarks the current player's card, as the
// window does.
class SelectionTest : public GameFixture {
protected:
    void Fill(std::initializer_list<C> categories) {
        // Every category is filled with the same throw, 1 2 3 4 6; the points it scores do not
        // matter to the selection.
        for (auto c : categories)
            Turn({1, 2, 3, 4, 6}, c);
    }
    // What the window frames once it mirrors the game.
    std::int32_t Selected() {
        // KeepOpen comes first, so a selection left on a category that has just been filled is
        // moved before it is read.
        Marks.KeepOpen(S().Card());
        return Marks.Selected();
    }
    void Select(C c) { Marks.Select(c, S().Card()); }
    void Move(Direction d) { Marks.Move(d, S().Card()); }
    ui::BoardMarks Marks;
};

// One arrow row: the categories filled first, the selection to start from, the keys pressed in
// order and the id expected after them.
struct ArrowCase {
    const char* Name;
    std::vector<C> Filled;
    std::int32_t From; // 0: no selection yet
    std::vector<Direction> Keys;
    // An id rather than a category, so that 0 can stand for no selection.
    std::int32_t Expected;
};
// Prints only the row's name, so a failing case is reported by its name.
void PrintTo(const ArrowCase& row, std::ostream* out) {
    *out << row.Name;
}

constexpr auto Left = Direction::Left;
constexpr auto Right = Direction::Right;
constexpr auto Up = Direction::Up;
constexpr auto Down = Direction::Down;

// The id form of a category used by the selection; 0 is never one of them.
std::int32_t Id(C c) {
    return static_cast<std::int32_t>(c);
}

class ArrowTest : public SelectionTest, public ::testing::WithParamInterface<ArrowCase> {};

TEST_P(ArrowTest, MovesOverTheOpenCategories) {
    const auto& row = GetParam();
    StartGame();
    for (auto c : row.Filled)
        Fill({c});
    // A From of 0 leaves the selection empty, and the ASSERT confirms the starting point before
    // any key is pressed.
    if (row.From) Select(static_cast<C>(row.From));
    ASSERT_EQ(Selected(), row.From);
    for (auto key : row.Keys)
        Move(key);
    EXPECT_EQ(Selected(), row.Expected);
}

// Traced example: in WrapSkipsFilled, Down from Zorbalo finds Chance filled, wraps to the top,
// finds ThreeOfAKind filled too and stops on FourOfAKind. The first arrow on an empty selection
// only shows it, on the first open category.
INSTANTIATE_TEST_SUITE_P(
    Arrows, ArrowTest,
    ::testing::Values(
        ArrowCase{"FirstArrowShowsItOnOnes", {}, 0, {Down}, Id(C::Ones)},
        ArrowCase{"FirstArrowOnlyShowsIt", {}, 0, {Right}, Id(C::Ones)},
        ArrowCase{"FirstArrowSkipsFilled", {C::Ones, C::Twos}, 0, {Left}, Id(C::Threes)},
        ArrowCase{"DownStepsWithinTheColumn", {}, Id(C::Ones), {Down, Down}, Id(C::Threes)},
        ArrowCase{"DownSkipsFilled", {C::Twos, C::Threes}, Id(C::Ones), {Down}, Id(C::Fours)},
        ArrowCase{"DownFromTheBottomWrapsToTheTop", {}, Id(C::Sixes), {Down}, Id(C::Ones)},
        ArrowCase{"UpFromTheTopWrapsToTheBottom", {}, Id(C::Ones), {Up}, Id(C::Sixes)},
        ArrowCase{"UpWrapsInTheRightColumn", {}, Id(C::ThreeOfAKind), {Up}, Id(C::Chance)},
        ArrowCase{"WrapSkipsFilled",
                  {C::Chance, C::ThreeOfAKind},
                  Id(C::Zorbalo),
                  {Down},
                  Id(C::FourOfAKind)},
        ArrowCase{"UpAndDownStayWithNoOtherOpenInTheColumn",
                  {C::Ones, C::Twos, C::Threes, C::Fours, C::Fives},
                  Id(C::Sixes),
                  {Up, Down},
                  Id(C::Sixes)},
        ArrowCase{
            "RightFromOnesReachesThreeOfAKind", {}, Id(C::Ones), {Right}, Id(C::ThreeOfAKind)},
        ArrowCase{"LeftAlsoReachesTheOtherColumn", {}, Id(C::Ones), {Left}, Id(C::ThreeOfAKind)},
        ArrowCase{
            "LeftFromFourOfAKindReachesTwosBesideIt", {}, Id(C::FourOfAKind), {Left}, Id(C::Twos)},
        ArrowCase{"LeftFromChanceReachesSixes", {}, Id(C::Chance), {Left}, Id(C::Sixes)},
        ArrowCase{"SidewaysSkipsFilledToTheNearestRow",
                  {C::FourOfAKind},
                  Id(C::Twos),
                  {Right},
                  Id(C::FullHouse)},
        ArrowCase{"SidewaysThereAndBack", {}, Id(C::Fives), {Right, Left}, Id(C::Fives)},
        ArrowCase{"SidewaysStaysWhenTheOtherColumnIsFull",
                  {C::Ones, C::Twos, C::Threes, C::Fours, C::Fives, C::Sixes},
                  Id(C::Chance),
                  {Left, Right},
                  Id(C::Chance)}),
    CaseName());

// One entry row: the categories filled first, the one selected, the one then entered and the id
// expected afterwards.
struct AfterEntryCase {
    const char* Name;
    std::vector<C> Filled;
    C Selected;
    C Entered;
    std::int32_t Expected;
};
void PrintTo(const AfterEntryCase& row, std::ostream* out) {
    *out << row.Name;
}

class AfterEntryTest : public SelectionTest,
                       public ::testing::WithParamInterface<AfterEntryCase> {};

TEST_P(AfterEntryTest, NeverStaysOnAFilledCategory) {
    const auto& row = GetParam();
    StartGame();
    for (auto c : row.Filled)
        Fill({c});
    Select(row.Selected);
    Fill({row.Entered});
    EXPECT_EQ(Selected(), row.Expected);
}

// For example, in MovesToTheNearerOpenRow Threes is entered with Fours already filled, so Twos is
// the nearest open row; in MovesToTheRowBelowOnATie both neighbours are open and the row below
// wins.
INSTANTIATE_TEST_SUITE_P(
    Entries, AfterEntryTest,
    ::testing::Values(
        AfterEntryCase{"MovesToTheRowBelowOnATie", {}, C::Threes, C::Threes, Id(C::Fours)},
        AfterEntryCase{"MovesUpFromTheBottom", {}, C::Sixes, C::Sixes, Id(C::Fives)},
        AfterEntryCase{"MovesToTheNearerOpenRow", {C::Fours}, C::Threes, C::Threes, Id(C::Twos)},
        AfterEntryCase{"MovesToTheOtherColumnWhenItsOwnIsFull",
                       {C::Ones, C::Twos, C::Threes, C::Fives, C::Sixes},
                       C::Fours,
                       C::Fours,
                       Id(C::SmallStraight)},
        AfterEntryCase{"StaysWhenAnotherCategoryIsEntered", {}, C::Ones, C::Chance, Id(C::Ones)}),
    CaseName());

TEST_F(SelectionTest, TheLastEntryOfAGameClearsIt) {
    Dir.Write("khighs.dat", HighscoreBytes(ElevenPlaces(500)));
    G.ReadHighscoresAtStartUp();
    StartGame();
    for (std::size_t i = 0; i + 1 < Categories.size(); ++i)
        Fill({Categories[i].Id});
    // With only Chance open, this first arrow shows the selection there.
    Move(Down);
    EXPECT_EQ(Selected(), Id(C::Chance));
    Fill({C::Chance});
    // The last entry leaves nothing open, so the selection is cleared to 0.
    EXPECT_EQ(Selected(), 0);
    Move(Down); // nothing open: no selection appears
    EXPECT_EQ(Selected(), 0);
}

TEST_F(SelectionTest, FocusSelectsOnlyOpenCategoriesAndUndoLeavesItAlone) {
    StartGame();
    Fill({C::FullHouse});
    Select(C::Ones);
    Select(C::FullHouse); // a filled button takes no focus
    EXPECT_EQ(Selected(), Id(C::Ones));
    // Undo reopens FullHouse but leaves the selection where it was.
    G.Undo();
    EXPECT_EQ(Selected(), Id(C::Ones));
    Marks.Clear();
    EXPECT_EQ(Selected(), 0);
}

// Chance is selected on a fresh card, then the loaded card has it filled, so the selection moves
// to Zorbalo, the row above it.
TEST_F(SelectionTest, ALoadedCardMovesItOffAFilledCategory) {
    StartGame();
    Fill({C::Chance});
    G.SaveGame();
    G.NewGame();
    Select(C::Chance);
    G.LoadGame();
    ASSERT_TRUE(G.IsFilled(C::Chance));
    EXPECT_EQ(Selected(), Id(C::Zorbalo));
}

TEST_F(SelectionTest, APictureFailureOnEntryStillMovesIt) {
    StartGame();
    Select(C::Ones);
    Throw({1, 1, 2, 3, 4});
    Pictures.Failing.insert("black.bmp");
    // The entry throws PictureError, yet the selection still moves from the entered Ones to Twos.
    EXPECT_THROW(G.Enter(C::Ones), PictureError);
    EXPECT_EQ(Selected(), Id(C::Twos));
}

TEST_F(SelectionTest, FollowsTheTurnToAnOpenCategory) {
    // Three players; the selection is checked against the card of whoever's turn it is, not only
    // the card it was chosen on.
    G.NewGame({{"Ann", false, ""}, {"Bea", false, ""}, {"Cid", true, "perfect"}});
    Turn({5, 5, 5, 5, 1}, C::Fives);                            // Ann
    Turn({5, 5, 5, 5, 1}, C::Fours);                            // Bea
    Select(C::Fours);                                           // Cid's fours are open
    Turn({5, 5, 5, 5, 1}, C::Fives);                            // Cid
    EXPECT_EQ(Selected(), static_cast<std::int32_t>(C::Fours)); // Ann's are open too
    Select(C::Fives);                                           // not Ann's: filled
    EXPECT_EQ(Selected(), static_cast<std::int32_t>(C::Fours));
    Turn({5, 5, 5, 5, 1}, C::Chance); // Ann; Bea's fours are filled
    ASSERT_NE(Selected(), 0);
    EXPECT_NE(Selected(), static_cast<std::int32_t>(C::Fours));
    // Whatever category the selection moved to, it must be open on the card now playing.
    EXPECT_FALSE(G.IsFilled(static_cast<CategoryId>(Selected())));
}

// Random games with random arrows between the entries: once shown, the frame stays on an open
// category until none is left.
TEST_F(SelectionTest, RandomGamesNeverFrameAFilledCategory) {
    // The seed is fixed, so every run plays the same 200 games and a failure can be repeated.
    Dir.Write("khighs.dat", HighscoreBytes(ElevenPlaces(100000)));
    G.ReadHighscoresAtStartUp();
    std::mt19937 random{20261214};
    // Returns a uniform number from 0 to n - 1.
    const auto chance = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    // Stops after the first failure instead of repeating it for the remaining games.
    for (int game = 0; game < 200 && !HasFailure(); ++game) {
        StartGame();
        bool shown = false;
        while (S().Card().Counters.FilledCount < CategoryCount && !HasFailure()) {
            for (int k = chance(4); k > 0; --k) {
                // Maps 0 to 3 onto the four Direction values.
                Move(static_cast<Direction>(chance(4)));
                shown = true;
            }
            std::vector<C> open;
            for (const auto& category : Categories)
                if (!G.IsFilled(category.Id)) open.push_back(category.Id);
            // Five random dice entered into a randomly chosen open category, so every turn fills
            // exactly one category.
            Turn({1 + chance(6), 1 + chance(6), 1 + chance(6), 1 + chance(6), 1 + chance(6)},
                 open[static_cast<std::size_t>(chance(static_cast<int>(open.size())))]);
            const auto selected = Selected();
            EXPECT_TRUE(selected == 0 || !G.IsFilled(static_cast<C>(selected)));
            // Once an arrow has been pressed, the selection may be empty only when the card is
            // full.
            EXPECT_TRUE(!shown || S().Card().Counters.FilledCount >= CategoryCount ||
                        selected != 0);
        }
        EXPECT_EQ(Selected(), 0);
    }
}

} // namespace
} // namespace zorbalo::testing
