// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's accessible roles and names, as the board changes under clicks.
#include "UiFixture.h"
#include "tests/support/CaseName.h"

#include <QAccessible>

namespace zorbalo::testing {
namespace {

using C = CategoryId;

// What a test reads from an accessible interface; the defaulted == compares role, name and checked
// state together.
struct Accessible {
    QAccessible::Role Role;
    QString Name;
    bool Checked = false;
    bool operator==(const Accessible&) const = default;
};

void PrintTo(const Accessible& a, std::ostream* out) {
    *out << "role " << a.Role << " \"" << a.Name.toStdString() << "\""
         << (a.Checked ? " checked" : "");
}

// A function picks the widget because the window exists only after the test has started it.
struct ReadCase {
    const char* Name;
    std::function<QWidget*(ui::MainWindow&)> Widget;
    Accessible Expected;
};

void PrintTo(const ReadCase& row, std::ostream* out) {
    *out << row.Name;
}

class AccessibilityTest : public UiTest, public ::testing::WithParamInterface<ReadCase> {};

// Every row reads the same board: a full house entered, then a throw with die 3 held.
TEST_P(AccessibilityTest, ReadsTheBoard) {
    // These steps lead to every expected name. The full house of 3 3 5 5 5 scores 25. Die 3 then
    // shows five and is held, and the next throw gives four faces for the four free dice, so die 5
    // shows three and the throw button reads 2 of 3. The total reads 25 while the bonus still
    // needs 63.
    const auto& row = GetParam();
    Start();
    Click(Main->Widgets().RestartPanel);
    Turn({3, 3, 5, 5, 5}, C::FullHouse);
    Throw({2, 4, 5, 1, 6});
    Click(Main->Widgets().DiceImages[2]);
    Throw({3, 3, 3, 3});
    // The ASSERT stops the test before a null interface is used.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(row.Widget(*Main));
    ASSERT_NE(face, nullptr);
    // The checked state is reduced to a bool so that it compares with Expected.Checked.
    EXPECT_EQ((Accessible{face->role(), face->text(QAccessible::Name), face->state().checked != 0}),
              row.Expected);
}

// Decorations such as the pencil and the row triangles read as graphics named "decoration", not as
// board content.
INSTANTIATE_TEST_SUITE_P(
    Board, AccessibilityTest,
    ::testing::Values(
        ReadCase{"HeldDie",
                 [](ui::MainWindow& w) { return w.Widgets().DiceImages[2]; },
                 {QAccessible::CheckBox, "die 3: five, held", true}},
        ReadCase{"ThrownDie",
                 [](ui::MainWindow& w) { return w.Widgets().DiceImages[4]; },
                 {QAccessible::CheckBox, "die 5: three"}},
        ReadCase{"ThrowButton",
                 [](ui::MainWindow& w) { return w.Widgets().ThrowButton; },
                 {QAccessible::Button, "throw: 2 of 3 thrown"}},
        ReadCase{"OpenCategory",
                 [](ui::MainWindow& w) { return w.Widgets().CategoryButtons[IndexOf(C::Chance)]; },
                 {QAccessible::Button, "chance: open"}},
        ReadCase{
            "FilledCategory",
            [](ui::MainWindow& w) { return w.Widgets().CategoryButtons[IndexOf(C::FullHouse)]; },
            {QAccessible::Button, "full house: 25"}},
        ReadCase{"PointsCell",
                 [](ui::MainWindow& w) { return w.Widgets().PointsCells[IndexOf(C::FullHouse)]; },
                 {QAccessible::StaticText, "full house points: 25"}},
        ReadCase{"Total",
                 [](ui::MainWindow& w) { return w.Widgets().TotalCell; },
                 {QAccessible::StaticText, "total score: 25"}},
        ReadCase{"Bonus",
                 [](ui::MainWindow& w) { return w.Widgets().BonusCell; },
                 {QAccessible::StaticText, "bonus: need 63 more"}},
        ReadCase{"Pencil",
                 [](ui::MainWindow& w) { return w.Widgets().LeftPencil; },
                 {QAccessible::Graphic, "decoration"}},
        ReadCase{"RowTriangle",
                 [](ui::MainWindow& w) { return w.Widgets().Triangles[0]; },
                 {QAccessible::Graphic, "decoration"}},
        ReadCase{"UndoPanel",
                 [](ui::MainWindow& w) { return w.Widgets().UndoPanel; },
                 {QAccessible::Button, "undo last entry"}}),
    CaseName());

TEST_F(UiTest, APressOnAnAccessibleDieHoldsItAsAClickDoes) {
    Start();
    Click(Main->Widgets().RestartPanel);
    Throw({1, 2, 3, 4, 5});
    QAccessibleInterface* die =
        QAccessible::queryAccessibleInterface(Main->Widgets().DiceImages[1]);
    ASSERT_NE(die->actionInterface(), nullptr);
    // The toggle action works as a click does: die 2's Held flag in the game state and the
    // interface's checked state both change.
    die->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(G().State().Turn.Held[1]);
    EXPECT_TRUE(die->state().checked);
}

} // namespace
} // namespace zorbalo::testing
