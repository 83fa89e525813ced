// SPDX-License-Identifier: GPL-3.0-or-later
// The coach in the game: the record of decisions, the advice window, its board marks and the
// review.
#include "UiFixture.h"
#include "store/History.h"
#include "tests/support/CaseName.h"
#include "ui/CoachWindow.h"
#include "ui/ReviewChart.h"

#include <QApplication>
#include <QGroupBox>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>

namespace zorbalo::testing {
namespace {

using C = CategoryId;

// A record as text: "<dice>/<throw> <choice>", turns apart by " | ".
std::string Describe(const coach::GameRecord& record) {
    // Describe builds the text turn by turn and puts " | " before a turn only when the text is not
    // empty yet, so a first turn with no decisions adds nothing and the turn after it gets no
    // separator either.
    std::string text;
    for (const auto& turn : record.Turns()) {
        if (!text.empty()) text += " | ";
        // first is reset for each turn, so decisions within a turn are joined by ", " while turns
        // are joined by " | ".
        bool first = true;
        for (const auto& d : turn.Decisions) {
            if (!first) text += ", ";
            first = false;
            // Faces are written back to back with no separator: faces 6, 6, 6, 2, 1 become
            // "66621".
            for (auto face : d.Dice)
                text += std::to_string(face);
            text += "/" + std::to_string(d.ThrowsUsed) + " ";
            // An entry is written as its category's text and any other decision as the hold text
            // for those dice and that mask; either way the English() form is appended.
            text += (d.Chosen.IsEntry ? ui::EntryText(d.Chosen.Category)
                                      : ui::HoldText(d.Dice, d.Chosen.HoldMask))
                        .English();
            // Undone decisions stay in the record and only gain the " undone" suffix, which the
            // undo case below expects.
            if (d.Undone) text += " undone";
        }
    }
    return text;
}

// The fixture adds, on top of UiTest, the helpers and mark readers that the parameterised cases
// and the single tests below share.
class CoachTest : public UiTest {
public:
    // For the cases' scripts.
    using UiTest::Click;
    using UiTest::Enter;
    using UiTest::Throw;
    using UiTest::Turn;
    // Boxes and Window hand the lambdas the fixture's modal script and main window, which the
    // fixture holds by pointer.
    ModalScript& Boxes() { return *Script; }
    ui::MainWindow& Window() { return *Main; }
    // Dice are numbered from 1 as in the hold texts' "keys", and each number is turned into an
    // index by subtracting one: Hold({1, 2, 3}) clicks images 0, 1 and 2.
    void Hold(std::initializer_list<int> dice) {
        for (int die : dice)
            Click(Main->Widgets().DiceImages[static_cast<std::size_t>(die - 1)]);
    }

protected:
    // Every test calls this first: it starts the fixture's game and then clicks the restart panel.
    void Begin() {
        Start();
        Click(Main->Widgets().RestartPanel);
    }
    // Opens the coach and waits for its table: read from the tests' shared cache once per run.
    ui::CoachWindow* OpenCoach() {
        // The wait allows up to 120000 ms. On a timeout the EXPECT records a failure, but the
        // pointer is still returned and the caller goes on with a coach that may have no table.
        Main->OpenCoach();
        auto* coach = Main->Coach();
        EXPECT_TRUE(QTest::qWaitFor([&] { return coach->Table() != nullptr; }, 120000));
        return coach;
    }
    // A whole game of the same dice in every category, to the coach's review of it.
    bool PlayToTheReview(ui::CoachWindow* coach) {
        // The condition is written as i + 1 < size, so the loop stops one category short and an
        // empty list cannot wrap around below zero. The last category is played after the script
        // is loaded.
        for (std::size_t i = 0; i + 1 < Categories.size(); ++i)
            Turn({1, 2, 3, 5, 5}, Categories[i].Id);
        // The boxes are scripted before the last entry because that entry raises them. Ok answers
        // the end-of-game message, and the Then callback leaves the highscore window by its back
        // button.
        Script->Press(QMessageBox::Ok);
        Script->Then([&](QDialog*) { Click(HighscoreWindow->Widgets().BackButton); });
        Turn({1, 2, 3, 5, 5}, Categories.back().Id);
        // This returns true only when every scripted box was answered and the coach then switched
        // to its review page. qWaitFor uses its default timeout here.
        return Script->Done() && QTest::qWaitFor([&] {
                   return coach->Widgets().Pages->currentWidget() == coach->Widgets().ReviewPage;
               });
    }
    // Gives one flag per die image, in the images' order, taken from each die's coach mark.
    std::vector<bool> DiceMarks() const {
        std::vector<bool> marks;
        for (auto* die : Main->Widgets().DiceImages)
            marks.push_back(die->CoachMark());
        return marks;
    }
    // Gives one flag per category button, in the buttons' order, so it can be compared with MarkOn
    // or with an all-false vector.
    std::vector<bool> CategoryMarks() const {
        std::vector<bool> marks;
        for (auto* button : Main->Widgets().CategoryButtons)
            marks.push_back(button->CoachMark());
        return marks;
    }
    // Builds the expected category marks: CategoryCount flags, all false except the one at
    // IndexOf(c).
    static std::vector<bool> MarkOn(C c) {
        std::vector<bool> marks(CategoryCount, false);
        marks[IndexOf(c)] = true;
        return marks;
    }
    // Empty labels are skipped, so the list's size is the number of lines actually shown and
    // value(0) is the first shown text, or an empty string when none is shown.
    static QStringList Lines(const std::array<QLabel*, ui::AdviceShown>& names) {
        QStringList lines;
        for (auto* label : names)
            if (!label->text().isEmpty()) lines << label->text();
        return lines;
    }
};

// What the handlers write into the record; no table is needed for it.
struct RecordCase {
    // Name names the case and is printed on failure, Play drives the game through the fixture, and
    // Record is the expected Describe text.
    const char* Name;
    std::function<void(CoachTest&)> Play;
    std::string Record;
};
// With this overload gtest prints a failing case by its name rather than dumping the struct's
// bytes.
void PrintTo(const RecordCase& row, std::ostream* out) {
    *out << row.Name;
}

class CoachRecordTest : public CoachTest, public ::testing::WithParamInterface<RecordCase> {};

TEST_P(CoachRecordTest, FollowsTheHandlers) {
    const auto& row = GetParam();
    Begin();
    // The cache path is set inside the test's own directory, so the last check can show that no
    // table was written while only the record was kept.
    Main->CoachCachePath = Dir.Path / "cache" / "coach-table.bin";
    row.Play(*this);
    EXPECT_TRUE(Script->Done());
    // The record is read straight from the coaching state, because no coach window is opened in
    // these cases.
    EXPECT_EQ(Describe(Main->Coaching().Record()), row.Record);
    // Nothing of this opened the coach or solved anything.
    EXPECT_EQ(Main->Coach(), nullptr);
    EXPECT_FALSE(Main->Coaching().WasOpenDuringGame());
    EXPECT_FALSE(std::filesystem::exists(Main->CoachCachePath));
}

using T = CoachTest;
INSTANTIATE_TEST_SUITE_P(
    Coach, CoachRecordTest,
    ::testing::Values(
        RecordCase{"HoldIsRecordedWhenThrowingAgain",
                   [](T& play) {
                       // The hold is recorded when the next throw is made, against the dice and
                       // throw count it was made on; the faces of the second throw appear nowhere
                       // in the record.
                       play.Throw({6, 6, 6, 2, 1});
                       play.Hold({1, 2, 3});
                       play.Throw({6, 5});
                   },
                   "66621/1 keep the 6 6 6 (keys 1 2 3)"},
        RecordCase{"NoHoldBeforeTheFirstThrow",
                   [](T& play) {
                       // A throw that is not followed by any hold, throw or entry records nothing,
                       // so the expected text is empty.
                       play.Throw({1, 2, 3, 4, 5});
                   },
                   ""},
        RecordCase{"ThrowingAllAgainIsAHoldOfNothing",
                   [](T& play) {
                       // Throwing again without holding anything is recorded as a hold of no dice.
                       // The third decision is the chance entry, made on throw 3.
                       play.Throw({1, 2, 3, 4, 6});
                       play.Throw({2, 2, 3, 4, 6});
                       play.Throw({3, 2, 3, 4, 6});
                       play.Enter(C::Chance);
                   },
                   "12346/1 throw all five again, 22346/2 throw all five again, 32346/3 chance"},
        RecordCase{"EntriesMakeTurns",
                   [](T& play) {
                       // Each entry ends a turn, so the two Turn calls give two parts joined by "
                       // | ".
                       play.Turn({1, 2, 3, 4, 5}, C::LargeStraight);
                       play.Turn({6, 6, 6, 6, 6}, C::Zorbalo);
                   },
                   "12345/1 large straight | 66666/1 zorbalo"},
        RecordCase{"UndoneEntryStaysMarkedAndTheTurnGoesOn",
                   [](T& play) {
                       // The undone entry and the later chance entry share the dice and throw
                       // count, since undoing does not throw again.
                       play.Throw({6, 6, 6, 6, 5});
                       play.Enter(C::FourOfAKind);
                       play.Click(play.Window().Widgets().UndoPanel);
                       play.Enter(C::Chance);
                   },
                   "66665/1 four of a kind undone, 66665/1 chance"},
        RecordCase{"RefusedUndoRecordsNothing",
                   [](T& play) {
                       // The box is scripted before the click that raises it, because the modal
                       // box would otherwise block the test. The record keeps only the first turn.
                       play.Turn({1, 2, 3, 4, 5}, C::LargeStraight);
                       play.Throw({1, 1, 1, 1, 1});
                       play.Boxes().Press(QMessageBox::Ok); // undo not possible
                       play.Click(play.Window().Widgets().UndoPanel);
                   },
                   "12345/1 large straight"},
        RecordCase{"FilledCategoryTakesNoEntry",
                   [](T& play) {
                       // The second large straight goes onto a filled category and adds nothing to
                       // the record.
                       play.Turn({1, 2, 3, 4, 5}, C::LargeStraight);
                       play.Turn({1, 2, 3, 4, 5}, C::LargeStraight);
                   },
                   "12345/1 large straight"},
        RecordCase{"NewGameStartsAgain",
                   [](T& play) {
                       // Yes answers the restart question, and the new game starts with an empty
                       // record.
                       play.Turn({1, 2, 3, 4, 5}, C::LargeStraight);
                       play.Boxes().Press(QMessageBox::Yes);
                       play.Click(play.Window().Widgets().RestartPanel);
                   },
                   ""},
        RecordCase{"RefusedNewGameKeepsTheRecord",
                   [](T& play) {
                       // No refuses the restart, so the game and its record stay as they were.
                       play.Turn({1, 2, 3, 4, 5}, C::LargeStraight);
                       play.Boxes().Press(QMessageBox::No);
                       play.Click(play.Window().Widgets().RestartPanel);
                   },
                   "12345/1 large straight"},
        RecordCase{"LoadStartsAgainFromTheLoadedGame",
                   [](T& play) {
                       // After the load, the record holds only decisions made from the loaded game
                       // on. The large straight before the save and the fours entry after it are
                       // both gone, and the saved throw 44412 with its three-of-a-kind entry
                       // remains.
                       play.Turn({1, 2, 3, 4, 5}, C::LargeStraight);
                       play.Throw({4, 4, 4, 1, 2});
                       play.Boxes().Press(QMessageBox::Ok); // game saved
                       play.Window().SaveGame();
                       play.Enter(C::Fours);
                       play.Boxes().Press(QMessageBox::Yes); // give up the game under way
                       play.Boxes().Press(QMessageBox::Ok);  // game loaded
                       play.Window().LoadGame();
                       play.Enter(C::ThreeOfAKind);
                   },
                   "44412/1 three of a kind"},
        RecordCase{"FailedLoadKeepsTheRecord",
                   [](T& play) {
                       // The load fails with a box, and the record made before it stays untouched.
                       play.Turn({1, 2, 3, 4, 5}, C::LargeStraight);
                       play.Boxes().Press(QMessageBox::Ok); // no saved game
                       play.Window().LoadGame();
                   },
                   "12345/1 large straight"}),
    CaseName());

// The advice for scripted positions, and the marks it puts on the board.
struct AdviceCase {
    // DiceMarks is the expected mark on each die, and CategoryMark is the single category expected
    // to be marked, or none.
    const char* Name;
    std::function<void(CoachTest&)> Play;
    std::vector<bool> DiceMarks;
    std::optional<C> CategoryMark;
    QString FirstHold;  // empty: no holds shown
    QString FirstEntry; // empty: no categories shown
};
void PrintTo(const AdviceCase& row, std::ostream* out) {
    *out << row.Name;
}

class CoachAdviceTest : public CoachTest, public ::testing::WithParamInterface<AdviceCase> {};

TEST_P(CoachAdviceTest, ShowsTheBestMovesAndMarksThem) {
    const auto& row = GetParam();
    Begin();
    auto* coach = OpenCoach();
    row.Play(*this);
    // This is an ASSERT because the checks below read advice labels, which mean nothing if the
    // loading or review page is shown.
    ASSERT_EQ(coach->Widgets().Pages->currentWidget(), coach->Widgets().AdvicePage);
    EXPECT_EQ(DiceMarks(), row.DiceMarks);
    // When no category is expected, every category button must be unmarked.
    EXPECT_EQ(CategoryMarks(), row.CategoryMark ? MarkOn(*row.CategoryMark)
                                                : std::vector<bool>(CategoryCount, false));
    const auto holds = Lines(coach->Widgets().HoldNames);
    const auto entries = Lines(coach->Widgets().EntryNames);
    // isVisibleTo(coach) checks visibility relative to the coach window, so the result does not
    // depend on whether the dock is on screen.
    EXPECT_EQ(coach->Widgets().HoldBox->isVisibleTo(coach), !row.FirstHold.isEmpty());
    EXPECT_EQ(coach->Widgets().EntryBox->isVisibleTo(coach), !row.FirstEntry.isEmpty());
    EXPECT_EQ(holds.value(0), row.FirstHold);
    EXPECT_EQ(entries.value(0), row.FirstEntry);
    // At most three ranked lines may be shown in each list.
    EXPECT_LE(holds.size(), 3);
    EXPECT_LE(entries.size(), 3);
    // The first box under the sentence names the best kind of move.
    const auto* layout = coach->Widgets().AdvicePage->layout();
    // The entry box comes before the hold box exactly when a category is marked. Five sixes mark
    // zorbalo, so entries come first; three sixes mark nothing, so holds come first.
    EXPECT_EQ(layout->indexOf(coach->Widgets().EntryBox) <
                  layout->indexOf(coach->Widgets().HoldBox),
              row.CategoryMark.has_value());
    // Ranked best first; the expected score is the best line's.
    const auto& values =
        row.FirstEntry.isEmpty() ? coach->Widgets().HoldValues : coach->Widgets().EntryValues;
    // The loop stops at the first empty value, so only the shown lines are compared, each no
    // higher than the line above it.
    for (std::size_t i = 1; i < values.size() && !values[i]->text().isEmpty(); ++i)
        EXPECT_GE(values[i - 1]->text().toDouble(), values[i]->text().toDouble());
    // Before the first throw both lists are empty, so values[0] is empty and the expected score is
    // not compared.
    if (!values[0]->text().isEmpty()) {
        EXPECT_EQ(coach->Widgets().ExpectedValue->text(), values[0]->text());
    }
}

using A = CoachTest;
// This is the all-false die marks that most advice cases and the open test expect.
const std::vector<bool> NoDice(DiceCount, false);
INSTANTIATE_TEST_SUITE_P(
    Coach, CoachAdviceTest,
    ::testing::Values(AdviceCase{"FreshCardBeforeTheFirstThrow", [](A&) {}, NoDice, std::nullopt,
                                 "", ""},
                      AdviceCase{"FiveSixesGoIntoZorbalo",
                                 [](A& play) {
                                     // With five sixes the best entry is zorbalo for 50 points, so
                                     // zorbalo is marked and its box comes first, while no die is
                                     // marked.
                                     play.Throw({6, 6, 6, 6, 6});
                                 },
                                 NoDice, C::Zorbalo, "keep all five", "zorbalo, 50 points"},
                      AdviceCase{"ThreeSixesAreKept",
                                 [](A& play) {
                                     // The sixes stand on dice 1, 3 and 5, which are the marked
                                     // dice and the keys in the hold text.
                                     play.Throw({6, 2, 6, 1, 6});
                                 },
                                 {true, false, true, false, true},
                                 std::nullopt,
                                 "keep the 6 6 6 (keys 1 3 5)",
                                 ""},
                      AdviceCase{"AfterTheThirdThrowOnlyCategories",
                                 [](A& play) {
                                     // Once the third throw is made no holds remain, so only the
                                     // sixes entry, worth 18 points, is offered and marked.
                                     play.Throw({6, 2, 6, 1, 6});
                                     play.Throw({6, 2, 6, 1, 6});
                                     play.Throw({6, 6, 6, 1, 2});
                                 },
                                 NoDice, C::Sixes, "", "sixes, 18 points"},
                      AdviceCase{"AfterAnUndoOnlyCategories",
                                 [](A& play) {
                                     // After chance is entered and then undone, the advice offers
                                     // only categories, although only one throw was made.
                                     play.Throw({6, 6, 6, 6, 6});
                                     play.Enter(C::Chance);
                                     play.Click(play.Window().Widgets().UndoPanel);
                                 },
                                 NoDice, C::Zorbalo, "", "zorbalo, 50 points"}),
    CaseName());

TEST(CoachWords, ALossIsShownUnlessTheChoiceWasAsGoodAsTheBest) {
    struct Row {
        double Loss;
        std::optional<std::string> Shown;
    };
    // Losses of 0 and 1e-12 show nothing. Below 0.005 the text is "< 0.01", and from 0.005 up the
    // loss is shown with two decimals, so 0.005 gives "0.01" and 11.9 gives "11.90".
    for (const Row& row : {Row{0.0, std::nullopt}, Row{1e-12, std::nullopt}, Row{0.001, "< 0.01"},
                           Row{0.0049, "< 0.01"}, Row{0.005, "0.01"}, Row{11.9, "11.90"}}) {
        // The rows share one loop, so the trace puts the loss into any failure message.
        SCOPED_TRACE(row.Loss);
        EXPECT_EQ(ui::LossText(row.Loss), row.Shown);
    }
}

TEST_F(CoachTest, FreshCardIsWorthTheSolvedValue) {
    Begin();
    auto* coach = OpenCoach();
    EXPECT_EQ(Main->CoachDock()->windowTitle(), "zorbalo coach");
    // The expected value of an empty card is compared as its exact two-decimal text.
    EXPECT_EQ(coach->Widgets().ExpectedValue->text(), "253.83");
}

struct OpenCase {
    const char* Name;
    // Open opens the coach in one of the ways a player can: key H, or the options menu's item.
    std::function<void(ui::MainWindow&)> Open;
};
void PrintTo(const OpenCase& row, std::ostream* out) {
    *out << row.Name;
}
class CoachOpenTest : public CoachTest, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(CoachOpenTest, MarksComeWithTheWindowAndGoWithIt) {
    Begin();
    Throw({6, 6, 6, 6, 6});
    // The window is activated and waited for before each opening, so the key clicks in the cases
    // reach it.
    Main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Main));
    GetParam().Open(*Main);
    ASSERT_NE(Main->Coach(), nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Main->Coach()->Table() != nullptr; }, 120000));
    EXPECT_TRUE(Main->Coach()->isVisible());
    // The five sixes thrown before opening are enough to mark zorbalo once the table is there.
    EXPECT_EQ(CategoryMarks(), MarkOn(C::Zorbalo));
    EXPECT_TRUE(Main->Coaching().WasOpenDuringGame());

    // Closing the coach removes every mark, both on categories and on dice.
    Main->CloseCoach();
    EXPECT_EQ(CategoryMarks(), std::vector<bool>(CategoryCount, false));
    EXPECT_EQ(DiceMarks(), NoDice);
    // The game goes on as before, with the window closed.
    Enter(C::Zorbalo);
    EXPECT_EQ(Cell(C::Zorbalo)->Caption(), "50");
    // A throw made with the coach closed marks no dice.
    Throw({6, 2, 6, 1, 6});
    EXPECT_EQ(DiceMarks(), NoDice);

    Main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Main));
    GetParam().Open(*Main);
    // There is no wait for the table here: reopening must mark dice 1, 3 and 5 for the throw made
    // while the coach was closed.
    EXPECT_EQ(DiceMarks(), (std::vector<bool>{true, false, true, false, true}));
}

INSTANTIATE_TEST_SUITE_P(
    Coach, CoachOpenTest,
    ::testing::Values(OpenCase{"KeyH",
                               [](ui::MainWindow& main) {
                                   // H goes to whichever widget has focus, or to the main window
                                   // when none has.
                                   QWidget* target = QApplication::focusWidget();
                                   QTest::keyClick(target ? target : &main, Qt::Key_H);
                               }},
                      // Once a second binding of H made the key ambiguous after the menu
                      // had been open.
                      OpenCase{"KeyHAfterTheOptionsMenuWasOpen",
                               [](ui::MainWindow& main) {
                                   // Opened from the menu bar and closed by Escape, as a
                                   // player does.
                                   auto* bar = main.menuBar();
                                   auto* menu = main.Widgets().OptionsMenu;
                                   // The menu is opened by a mouse click at the centre of its
                                   // title's place in the menu bar.
                                   const QRect item = bar->actionGeometry(menu->menuAction());
                                   QTest::mouseClick(bar, Qt::LeftButton, {}, item.center());
                                   // An ASSERT inside this void lambda returns only from the
                                   // lambda; the failure is recorded and the test goes on.
                                   ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
                                   QTest::keyClick(menu, Qt::Key_Escape);
                                   // If Escape left the menu open, it is closed directly, so the
                                   // following H key does not go to the menu.
                                   if (menu->isVisible()) menu->close();
                                   QWidget* target = QApplication::focusWidget();
                                   QTest::keyClick(target ? target : &main, Qt::Key_H);
                               }},
                      OpenCase{"OptionsMenuItem",
                               [](ui::MainWindow& main) {
                                   EXPECT_EQ(main.Widgets().CoachAction->text(), "coach...");
                                   // The action must belong to the options menu, not only carry
                                   // the right text.
                                   EXPECT_EQ(main.Widgets().CoachAction->parent(),
                                             main.Widgets().OptionsMenu);
                                   // trigger() runs the action without going through the menu.
                                   main.Widgets().CoachAction->trigger();
                               }}),
    CaseName());

TEST_F(CoachTest, ReviewFollowsTheEndOfGameBoxes) {
    Begin();
    auto* coach = OpenCoach();
    // The first turn repeats the record cases: a hold of three sixes, four of a kind entered and
    // undone, then chance.
    Throw({6, 6, 6, 2, 1});
    Hold({1, 2, 3});
    Throw({6, 5});
    Enter(C::FourOfAKind);
    Click(Main->Widgets().UndoPanel);
    Enter(C::Chance);
    // Eleven more turns with 12355 leave only zorbalo, which ends the game.
    for (auto c : {C::Ones, C::Twos, C::Threes, C::Fours, C::Fives, C::Sixes, C::ThreeOfAKind,
                   C::FourOfAKind, C::FullHouse, C::SmallStraight, C::LargeStraight})
        Turn({1, 2, 3, 5, 5}, c);
    // A low score: the message, then the highscore table; the review waits for both.
    Script->Press(QMessageBox::Ok);
    // The callback runs when the highscore window appears. At that moment the review must not be
    // shown yet, and leaving the window lets it come.
    Script->Then([&](QDialog*) {
        EXPECT_NE(coach->Widgets().Pages->currentWidget(), coach->Widgets().ReviewPage);
        Click(HighscoreWindow->Widgets().BackButton);
    });
    Turn({1, 2, 3, 5, 5}, C::Zorbalo);
    ASSERT_TRUE(Script->Done());

    EXPECT_EQ(coach->Widgets().Pages->currentWidget(), coach->Widgets().ReviewPage);
    const auto* table = coach->Widgets().ReviewTable;
    // The 13 entries are chance, the eleven loop turns and zorbalo.
    ASSERT_EQ(table->rowCount(), 15); // a hold, an undone entry, then thirteen entries
    // Column 0 is the turn, 1 the throw, 2 the dice, 3 the choice, 4 the best move (or "same" when
    // the choice was best) and 5 the loss.
    const auto row = [&](int r) {
        QStringList cells;
        for (int column = 0; column < table->columnCount(); ++column)
            cells << table->item(r, column)->text();
        return cells;
    };
    EXPECT_EQ(row(0).mid(0, 4), (QStringList{"1", "1", "6 6 6 2 1", "keep 6 6 6"}));
    // The undone entry is shown on throw 2, the throw after the hold.
    EXPECT_EQ(row(1).mid(0, 4),
              (QStringList{"1", "2", "6 6 6 6 5", "four of a kind (taken back)"}));
    EXPECT_EQ(row(2).mid(0, 4), (QStringList{"1", "2", "6 6 6 6 5", "chance"}));
    EXPECT_EQ(row(14).mid(0, 4), (QStringList{"13", "1", "1 2 3 5 5", "zorbalo"}));
    // Keeping three sixes was best; a zero in zorbalo at once threw away two throws at it.
    EXPECT_EQ(row(0).mid(4), (QStringList{"same", ""}));
    // With 12355 on turn 13 the best move was to keep the fives and throw again, so this row's
    // loss is above zero.
    EXPECT_EQ(row(14)[4], "keep 5 5");
    EXPECT_GT(row(14)[5].toDouble(), 0);

    const auto lost = Main->Coaching().PointsLost();
    ASSERT_TRUE(lost.has_value());
    EXPECT_GT(*lost, 0);
    double lostByRows = 0;
    // Row 1, the taken-back entry, is left out of the sum. Every shown loss is rounded to 0.01, so
    // the tolerance is 0.01 per row, here 0.15.
    for (int r = 0; r < table->rowCount(); ++r)
        if (r != 1) lostByRows += table->item(r, 5)->text().toDouble();
    EXPECT_NEAR(*lost, lostByRows, 0.01 * table->rowCount());
    EXPECT_TRUE(Main->Coaching().WasOpenDuringGame());
    // The history keeps both facts with the game.
    const auto games = store::History(store::HistoryFileName).ReadAll();
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(games[0].CoachOpen, true);
    ASSERT_TRUE(games[0].PointsLost.has_value());
    EXPECT_DOUBLE_EQ(*games[0].PointsLost, *lost);
    const QString final = Main->Widgets().TotalCell->Caption();
    // The summary opens with the final total exactly as the total cell shows it.
    EXPECT_TRUE(coach->Widgets().ReviewSummary->text().startsWith("Final score " + final + "."))
        << coach->Widgets().ReviewSummary->text().toStdString();
    // The total loss appears in the summary with two decimals.
    EXPECT_TRUE(coach->Widgets().ReviewSummary->text().contains(QString::number(*lost, 'f', 2)));
    // Start, then the fourteen decisions that stand; the line ends at the final score.
    ASSERT_EQ(coach->Widgets().Chart->Series().size(), 15u);
    // The chart's last point is the final score itself.
    EXPECT_DOUBLE_EQ(coach->Widgets().Chart->Series().back(), final.toDouble());

    // The next game's first throw leaves the review for the advice.
    Throw({1, 2, 3, 4, 5});
    EXPECT_EQ(coach->Widgets().Pages->currentWidget(), coach->Widgets().AdvicePage);
    // The next game's first throw also clears the record of the reviewed game.
    EXPECT_TRUE(Main->Coaching().Record().Turns().empty());
}

TEST_F(CoachTest, ALoadedGameIsReviewedFromTheLoadOnWithItsOwnTurnNumbers) {
    Begin();
    auto* coach = OpenCoach();
    // Twelve turns are played, then 12355 is thrown, so the saved game stands on its 13th turn
    // after one throw.
    for (auto c : {C::Ones, C::Twos, C::Threes, C::Fours, C::Fives, C::Sixes, C::ThreeOfAKind,
                   C::FourOfAKind, C::FullHouse, C::SmallStraight, C::LargeStraight, C::Chance})
        Turn({1, 2, 3, 5, 5}, c);
    Throw({1, 2, 3, 5, 5});
    Script->Press(QMessageBox::Ok); // game saved!
    Main->SaveGame();
    // Yes is needed because entries have been made, and the restart asks first.
    Script->Press(QMessageBox::Yes); // restart
    Click(Main->Widgets().RestartPanel);
    Script->Press(QMessageBox::Ok); // game loaded!
    Main->LoadGame();
    // These boxes answer the end of the game that the zorbalo entry causes.
    Script->Press(QMessageBox::Ok);
    Script->Then([&](QDialog*) { Click(HighscoreWindow->Widgets().BackButton); });
    Enter(C::Zorbalo);
    ASSERT_TRUE(Script->Done());
    ASSERT_EQ(coach->Widgets().Pages->currentWidget(), coach->Widgets().ReviewPage);
    // The review has a single row, for the only decision made after the load.
    ASSERT_EQ(coach->Widgets().ReviewTable->rowCount(), 1);
    EXPECT_EQ(coach->Widgets().ReviewTable->item(0, 0)->text(),
              "13"); // the card's last turn, not its first
    EXPECT_EQ(coach->Widgets().ReviewTable->item(0, 3)->text(), "zorbalo");
}

// A picture that fails during a throw stops the throw there: the dice after it show no face,
// and the throw button is not locked after a third throw, as the game always had it.
struct BrokenTurnCase {
    const char* Name;
    // Each case's last step is the broken turn's entry, after which the test fills the rest of the
    // card.
    std::function<void(CoachTest&)> Play; // ends with the broken turn's entry
};
void PrintTo(const BrokenTurnCase& row, std::ostream* out) {
    *out << row.Name;
}

class CoachBrokenTurnTest : public CoachTest,
                            public ::testing::WithParamInterface<BrokenTurnCase> {};

TEST_P(CoachBrokenTurnTest, GivesNoAdviceOrReviewAndTheGameGoesOnToItsRecord) {
    Begin();
    auto* coach = OpenCoach();
    // The picture file is removed from the working directory before the cases play; each case
    // scripts an Ok for the box that the failed picture raises.
    std::filesystem::remove("wurf3.bmp");
    GetParam().Play(*this);
    // A broken turn leaves no dice marked.
    EXPECT_EQ(DiceMarks(), std::vector<bool>(DiceCount, false));
    // Categories the case already filled are skipped, so the loop never enters twice into one
    // category.
    for (auto c : {C::Ones, C::Twos, C::Threes, C::Fours, C::Fives, C::Sixes, C::ThreeOfAKind,
                   C::FourOfAKind, C::FullHouse, C::SmallStraight, C::LargeStraight})
        if (!Main->CurrentGame().IsFilled(c)) Turn({1, 2, 4, 5, 5}, c);
    Script->Press(QMessageBox::Ok);
    Script->Then([&](QDialog*) { Click(HighscoreWindow->Widgets().BackButton); });
    Turn({1, 2, 4, 5, 5}, C::Zorbalo);
    ASSERT_TRUE(Script->Done());

    // The coach could not value the broken turn, so it reviews nothing and counts no loss.
    EXPECT_EQ(coach->Widgets().Pages->currentWidget(), coach->Widgets().AdvicePage);
    // The coach stays on its advice page and shows only that the card is full.
    EXPECT_EQ(coach->Widgets().Situation->text(), "The card is full.");
    EXPECT_FALSE(Main->Coaching().PointsLost().has_value());
    const auto games = store::History(store::HistoryFileName).ReadAll();
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(games[0].CoachOpen, true);
    // Without a valued turn, the history stores no points lost, even though the coach was open.
    EXPECT_EQ(games[0].PointsLost, std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(
    , CoachBrokenTurnTest,
    ::testing::Values(
        BrokenTurnCase{"FirstThrowLeavesDiceWithoutFaces",
                       [](T& play) {
                           // Ok is scripted before the throw whose picture fails.
                           play.Boxes().Press(QMessageBox::Ok); // wurf3.bmp
                           // Only two faces are given, because the throw stops after the second
                           // die.
                           play.Throw({1, 3});                  // dice 3 to 5 not thrown
                           EXPECT_EQ(play.Window().Coach()->Widgets().Situation->text(),
                                     "No advice for these dice: a picture of the turn failed.");
                           play.Enter(C::Chance);
                       }},
        // Dice 3 to 5 still show the last turn's faces, which are no throw of this turn.
        BrokenTurnCase{"FirstThrowLeavesTheLastTurnsDice",
                       [](T& play) {
                           // A whole turn is played first, so dice 3 to 5 still show faces from
                           // that turn.
                           play.Turn({1, 2, 4, 5, 5}, C::Chance);
                           play.Boxes().Press(QMessageBox::Ok); // wurf3.bmp
                           play.Throw({6, 3});
                           EXPECT_EQ(play.Window().Coach()->Widgets().Situation->text(),
                                     "No advice for these dice: a picture of the turn failed.");
                           play.Enter(C::Ones);
                       }},
        BrokenTurnCase{"ThirdThrowLetsAFourthThrough",
                       [](T& play) {
                           // Two full throws come first, so the failing throw is the third.
                           play.Throw({1, 2, 4, 5, 5});
                           play.Throw({1, 2, 4, 5, 5});
                           play.Boxes().Press(QMessageBox::Ok); // wurf3.bmp
                           play.Throw({1, 3});
                           // Not locked: the click counts a fourth throw and throws nothing.
                           play.Click(play.Window().Widgets().ThrowButton);
                           // The click after the broken third throw raises the throw count to 4.
                           ASSERT_EQ(play.Window().CurrentGame().State().Turn.ThrowCount, 4);
                           EXPECT_EQ(play.Window().Coach()->Widgets().Situation->text(),
                                     "No advice for these dice: a picture of the turn failed.");
                           play.Enter(C::Chance);
                       }}),
    CaseName());

// The coach is never opened here, so nothing is solved and no loss can be counted.
TEST_F(CoachTest, WithoutTheCoachNoPointsAreCounted) {
    Begin();
    for (auto c : {C::Ones, C::Twos, C::Threes, C::Fours, C::Fives, C::Sixes, C::ThreeOfAKind,
                   C::FourOfAKind, C::FullHouse, C::SmallStraight, C::LargeStraight, C::Chance})
        Turn({1, 2, 3, 5, 5}, c);
    Script->Press(QMessageBox::Ok);
    Script->Then([&](QDialog*) { Click(HighscoreWindow->Widgets().BackButton); });
    Turn({1, 2, 3, 5, 5}, C::Zorbalo);
    ASSERT_TRUE(Script->Done());
    EXPECT_TRUE(Main->Coaching().GameEnded());
    EXPECT_FALSE(Main->Coaching().WasOpenDuringGame());
    EXPECT_FALSE(Main->Coaching().PointsLost().has_value());
    // No coach window was ever created.
    EXPECT_EQ(Main->Coach(), nullptr);
    const auto games = store::History(store::HistoryFileName).ReadAll();
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(games[0].CoachOpen, false);
    EXPECT_EQ(games[0].PointsLost, std::nullopt);
}

// A game left on the boxes that announce its end, and then killed, is kept.
TEST_F(CoachTest, AFinishedGameIsRecordedBeforeTheBoxesThatAnnounceIt) {
    Begin();
    for (auto c : {C::Ones, C::Twos, C::Threes, C::Fours, C::Fives, C::Sixes, C::ThreeOfAKind,
                   C::FourOfAKind, C::FullHouse, C::SmallStraight, C::LargeStraight, C::Chance})
        Turn({1, 2, 3, 5, 5}, c);
    // The first box is the end message. While it is up, the history already holds the finished
    // game, and Ok is pressed on it directly.
    Script->Then([&](QDialog* box) {
        EXPECT_EQ(store::History(store::HistoryFileName).ReadAll().size(), 1u);
        PressButton(box, QMessageBox::Ok);
    });
    Script->Then([&](QDialog*) { Click(HighscoreWindow->Widgets().BackButton); });
    Turn({1, 2, 3, 5, 5}, C::Zorbalo);
    ASSERT_TRUE(Script->Done());
    // Leaving the boxes does not add the game a second time.
    EXPECT_EQ(store::History(store::HistoryFileName).ReadAll().size(), 1u);
}

// The coach is a panel beside the board: the window widens by it and keeps its height, the board
// keeps its place and size, and with the coach closed the window is as before.
TEST_F(CoachTest, ThePanelDocksBesideTheBoardAndTheReviewStaysWithinIt) {
    Begin();
    const QSize closed = Main->size();
    const QRect board = Main->centralWidget()->geometry();
    // The board's place on screen is kept as well as its geometry, since widening the window could
    // move it.
    const auto boardOnScreen = Main->centralWidget()->mapToGlobal(QPoint(0, 0));
    auto* coach = OpenCoach();
    auto* dock = Main->CoachDock();
    ASSERT_NE(dock, nullptr);
    EXPECT_EQ(dock->windowTitle(), "zorbalo coach");
    EXPECT_EQ(Main->dockWidgetArea(dock), Qt::RightDockWidgetArea);
    EXPECT_FALSE(dock->isFloating());
    // The dock can't float, so it always stays beside the board.
    EXPECT_FALSE(dock->features() & QDockWidget::DockWidgetFloatable);
    EXPECT_EQ(Main->height(), closed.height());
    // The window must widen by at least the panel's width.
    EXPECT_GE(Main->width(), closed.width() + ui::CoachPanelWidth);
    EXPECT_EQ(Main->centralWidget()->geometry(), board);
    EXPECT_EQ(Main->centralWidget()->mapToGlobal(QPoint(0, 0)), boardOnScreen);
    // The dock starts at or right of the board's right edge.
    EXPECT_GE(dock->geometry().left(), board.right());
    EXPECT_EQ(coach->width(), ui::CoachPanelWidth);

    // A whole game: the review shows in the panel, no taller than the board beside it.
    ASSERT_TRUE(PlayToTheReview(coach));
    EXPECT_EQ(Main->height(), closed.height());
    // The review page must be no taller than the board beside it, and the table must scroll for
    // the rest.
    EXPECT_LE(coach->Widgets().ReviewPage->height(), board.height());
    EXPECT_GT(coach->Widgets().ReviewTable->verticalScrollBar()->maximum(), 0); // it scrolls

    Main->CloseCoach();
    EXPECT_FALSE(coach->isVisible());
    // Closing the coach gives back the exact window size from before.
    EXPECT_EQ(Main->size(), closed);
    EXPECT_EQ(Main->centralWidget()->geometry(), board);
}

// At 100 %, and at 150 % and 200 % in their own test runs, the review of a whole game stays in
// the panel beside the board: the window keeps its height and the board its place and size, the
// chart shows whole and the table of decisions a good part of the game.
TEST_F(CoachTest, TheReviewFitsThePanelAtEveryScale) {
    Begin();
    const QSize closed = Main->size();
    const QRect board = Main->centralWidget()->geometry();
    auto* coach = OpenCoach();
    ASSERT_TRUE(PlayToTheReview(coach));
    // Pending events are processed so the layouts settle before anything is measured.
    QCoreApplication::processEvents();

    EXPECT_EQ(Main->height(), closed.height());
    EXPECT_EQ(Main->centralWidget()->geometry(), board);
    // The whole dock lies inside the window's rectangle.
    EXPECT_TRUE(Main->rect().contains(Main->CoachDock()->geometry()));
    // Maps a widget's top-left corner into the coach's coordinates and pairs it with the widget's
    // size.
    const auto inPanel = [&](const QWidget* widget) {
        return QRect(widget->mapTo(coach, QPoint(0, 0)), widget->size());
    };
    const auto& shown = coach->Widgets();
    EXPECT_LE(shown.ReviewPage->height(), board.height());
    for (const QWidget* part :
         std::initializer_list<const QWidget*>{shown.ReviewSummary, shown.ReviewTable, shown.Chart})
        EXPECT_TRUE(coach->rect().contains(inPanel(part))) << part->objectName().toStdString();
    EXPECT_GE(shown.Chart->height(), 150);
    const auto* table = shown.ReviewTable;
    // At least eight rows fit in view: the viewport height divided by the first row's height.
    EXPECT_GE(table->viewport()->height() / table->rowHeight(0), 8);
    EXPECT_GT(table->verticalScrollBar()->maximum(), 0); // the rest scrolls
}

TEST_F(CoachTest, OpenDuringGameBelongsToTheGameItWasOpenIn) {
    Begin();
    // The coach is opened and closed again before anything is entered in this game.
    OpenCoach();
    Main->CloseCoach();
    Turn({1, 2, 3, 4, 5}, C::LargeStraight);
    EXPECT_TRUE(Main->Coaching().WasOpenDuringGame()); // closed since, but seen in this game
    Script->Press(QMessageBox::Yes);
    Click(Main->Widgets().RestartPanel);
    // Yes answers the restart question, and the new game begins with the coach closed.
    EXPECT_FALSE(Main->Coaching().WasOpenDuringGame()); // a new game with the coach closed
    // No wait for the table is needed: only the open flag is checked.
    Main->OpenCoach();
    Click(Main->Widgets().RestartPanel); // nothing entered yet: no question
    Turn({1, 2, 3, 4, 5}, C::LargeStraight);
    // The coach was opened before this game began, and that counts for it.
    EXPECT_TRUE(Main->Coaching().WasOpenDuringGame()); // open when the game began
    EXPECT_TRUE(Script->Done());
}

TEST_F(CoachTest, ClosingTheGameStopsTheSolveUnderWay) {
    // No cache file: the table has to be solved, and the window goes before that ends.
    ScriptedDice dice;
    // A fresh window is built with its own scripted dice, with no cache file under the path set
    // next.
    auto window = std::make_unique<ui::MainWindow>(&dice);
    window->CoachCachePath = Dir.Path / "cache" / "coach-table.bin";
    window->show();
    window->OpenCoach();
    auto* coach = window->Coach();
    // With no cached table, the coach shows its loading page and its progress bar while solving.
    EXPECT_EQ(coach->Widgets().Pages->currentWidget(), coach->Widgets().LoadingPage);
    EXPECT_TRUE(coach->Widgets().SolveProgress->isVisibleTo(coach));
    window.reset(); // must stop and join the solving thread, not wait for it or leave it running
    // The solve never finished, so no table file was written to the cache.
    EXPECT_FALSE(std::filesystem::exists(Dir.Path / "cache" / "coach-table.bin"));
}

} // namespace
} // namespace zorbalo::testing
