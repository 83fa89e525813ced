// SPDX-License-Identifier: GPL-3.0-or-later
// The names a screen reader says for the board, as the game goes on.
#include "engine/Spoken.h"

#include "GameFixture.h"
#include "tests/support/CaseName.h"

#include <functional>

namespace zorbalo::testing {
namespace {

using C = CategoryId;

// A game to play a row's moves on.
class Table : public GameFixture {
public:
    // An empty body lets Table be built directly inside a parameterized test, and the
    // using-declarations open the protected fixture members to the row lambdas.
    void TestBody() override {}
    using GameFixture::Dir;
    using GameFixture::G;
    using GameFixture::Pictures;
    using GameFixture::StartGame;
    using GameFixture::Throw;
    using GameFixture::Turn;
};

// One row: the moves to play after a solo start, the spoken name to read and the English it must
// give.
struct SpokenCase {
    const char* Name;
    std::function<void(Table&)> Play;
    std::function<std::string(const SpokenBoard&)> Read;
    std::string Expected;
};
void PrintTo(const SpokenCase& row, std::ostream* out) {
    *out << row.Name;
}

class SpokenNames : public ::testing::TestWithParam<SpokenCase> {};

TEST_P(SpokenNames, TellTheState) {
    const auto& row = GetParam();
    // A fresh game for each row, so no row sees another's moves.
    Table game;
    game.StartGame();
    row.Play(game);
    // The spoken board is built from the game's state and its look together.
    EXPECT_EQ(row.Read(Speak(game.G.State(), game.G.Look())), row.Expected);
}

auto Die(int n) {
    // Dice are numbered from 1 in the rows and from 0 in the spoken board, so Die(3) reads index
    // 2.
    return [n](const SpokenBoard& s) { return s.Dice[static_cast<std::size_t>(n - 1)].English(); };
}
auto Button(C c) {
    // Buttons and points cells are found by the category's index.
    return [c](const SpokenBoard& s) { return s.CategoryButtons[IndexOf(c)].English(); };
}
auto Cell(C c) {
    return [c](const SpokenBoard& s) { return s.PointsCells[IndexOf(c)].English(); };
}
std::string ThrowButton(const SpokenBoard& s) {
    return s.ThrowButton.English();
}
std::string Counter(const SpokenBoard& s) {
    return s.ThrowCounter.English();
}
std::string Total(const SpokenBoard& s) {
    return s.Total.English();
}
std::string Bonus(const SpokenBoard& s) {
    return s.Bonus.English();
}
std::string Extra(const SpokenBoard& s) {
    return s.ExtraBonus.English();
}
// For rows that read the board as it is right after the start.
void Nothing(Table&) {}

INSTANTIATE_TEST_SUITE_P(
    Board, SpokenNames,
    ::testing::Values(
        SpokenCase{"DieBeforeTheFirstThrow", Nothing, Die(3), "die 3: not thrown"},
        SpokenCase{"DieAfterAThrow",
                   [](Table& table) {
                       table.Throw({1, 2, 5, 4, 6});
                   },
                   Die(3), "die 3: five"},
        SpokenCase{"HeldDie",
                   [](Table& table) {
                       table.Throw({1, 2, 5, 4, 6});
                       // Holds the fifth die, which shows 6.
                       table.G.ToggleHold(5);
                   },
                   Die(5), "die 5: six, held"},
        // The board keeps the picture it had; the screen reader says what the board shows.
        SpokenCase{"DieWhosePictureFailedToLoad",
                   [](Table& table) {
                       table.Throw({1, 2, 5, 4, 6});
                       // A throw of five threes needs this picture, so the throw fails partway.
                       table.Pictures.Failing.insert("wurf3.bmp");
                       EXPECT_THROW(table.Throw({3, 3, 3, 3, 3}), PictureError);
                   },
                   Die(1), "die 1: one"},
        SpokenCase{"DieAfterAnEntry",
                   [](Table& table) {
                       // After an entry the dice read as not thrown again.
                       table.Turn({1, 2, 5, 4, 6}, C::Chance);
                   },
                   Die(1), "die 1: not thrown"},
        SpokenCase{"ThrowButtonBeforeATurn", Nothing, ThrowButton, "throw: 0 of 3 thrown"},
        SpokenCase{"ThrowButtonCountsThrows",
                   [](Table& table) {
                       table.Throw({1, 2, 5, 4, 6});
                       table.Throw({1, 2, 5, 4, 6});
                   },
                   ThrowButton, "throw: 2 of 3 thrown"},
        SpokenCase{"ThrowCounter",
                   [](Table& table) {
                       table.Throw({1, 2, 5, 4, 6});
                   },
                   Counter, "thrown: 1"},
        SpokenCase{"OpenCategory", Nothing, Button(C::FullHouse), "full house: open"},
        SpokenCase{"FilledCategory",
                   [](Table& table) {
                       table.Turn({3, 3, 5, 5, 5}, C::FullHouse);
                   },
                   Button(C::FullHouse), "full house: 25"},
        SpokenCase{"CategoryFilledWithNothing",
                   [](Table& table) {
                       // 3, 3, 5, 5, 5 is no small straight, so the entry scores 0 but still fills
                       // the category.
                       table.Turn({3, 3, 5, 5, 5}, C::SmallStraight);
                   },
                   Button(C::SmallStraight), "small straight: 0"},
        SpokenCase{"UndoneCategoryIsOpenAgain",
                   [](Table& table) {
                       table.Turn({3, 3, 5, 5, 5}, C::FullHouse);
                       // Undo opens the category again.
                       table.G.Undo();
                   },
                   Button(C::FullHouse), "full house: open"},
        SpokenCase{"EmptyPointsCell", Nothing, Cell(C::Fours), "fours points: none"},
        SpokenCase{"PointsCell",
                   [](Table& table) {
                       // Three fours count 12.
                       table.Turn({4, 4, 5, 4, 1}, C::Fours);
                   },
                   Cell(C::Fours), "fours points: 12"},
        SpokenCase{"TotalBeforeAnyEntry", Nothing, Total, "total score: none"},
        SpokenCase{"Total",
                   [](Table& table) {
                       table.Turn({4, 4, 5, 4, 1}, C::Fours);
                       // 12 for the fours plus 40 for the large straight gives 52.
                       table.Turn({2, 3, 4, 5, 6}, C::LargeStraight);
                   },
                   Total, "total score: 52"},
        SpokenCase{"BonusNeeded",
                   [](Table& table) {
                       // Five fives are 20, and 43 more reach the 63 that the bonus needs.
                       table.Turn({5, 5, 5, 5, 1}, C::Fives);
                   },
                   Bonus, "bonus: need 43 more"},
        SpokenCase{"BonusReached",
                   [](Table& table) {
                       // 30 + 25 + 20 is 75, past 63, so the bonus of 35 is given.
                       table.Turn({6, 6, 6, 6, 6}, C::Sixes);
                       table.Turn({5, 5, 5, 5, 5}, C::Fives);
                       table.Turn({4, 4, 4, 4, 4}, C::Fours);
                   },
                   Bonus, "bonus: 35 points"},
        SpokenCase{"BonusMissed",
                   [](Table& table) {
                       // Each upper category scores only its own face from 1 to 5, so the six sum
                       // to 15, and with all six filled the bonus is missed.
                       for (auto c : {C::Ones, C::Twos, C::Threes, C::Fours, C::Fives, C::Sixes})
                           table.Turn({1, 2, 3, 4, 5}, c);
                   },
                   Bonus, "bonus: missed"},
        SpokenCase{"NoExtraBonus", Nothing, Extra, "extra zorbalo bonus: none"},
        SpokenCase{"ExtraBonusOnce",
                   [](Table& table) {
                       // A zorbalo of twos, then five threes entered in chance, counts the extra
                       // bonus once.
                       table.Turn({2, 2, 2, 2, 2}, C::Zorbalo);
                       table.Turn({3, 3, 3, 3, 3}, C::Chance);
                   },
                   Extra, "extra zorbalo bonus: 1 time"}),
    CaseName());

TEST(SpokenEndTest, AfterTheLastEntryTheThrowButtonStartsANewGame) {
    Table game;
    // The game is played to its end, so a highscore file is read first, as in the other
    // end-of-game tests.
    game.Dir.Write("khighs.dat", HighscoreBytes(ElevenPlaces(500)));
    game.G.ReadHighscoresAtStartUp();
    game.StartGame();
    for (const auto& category : Categories)
        game.Turn({1, 2, 3, 4, 5}, category.Id);
    // Once the last category is filled, the throw button speaks as a new game.
    EXPECT_EQ(Speak(game.G.State(), game.G.Look()).ThrowButton, "throw: new game");
}

} // namespace
} // namespace zorbalo::testing
