// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's keys: each against its click, the selection they move, and keys a box takes.
#include "UiFixture.h"
#include "tests/support/CaseName.h"
#include "ui/CoachWindow.h"
#include "ui/HelpViewer.h"
#include "ui/Palette.h"

#include <QApplication>
#include <QMenu>

namespace zorbalo::testing {
namespace {

using C = CategoryId;

// One window played by clicks, with its own dice.
struct Player {
    // The window this player clicks.
    ui::MainWindow& Window;
    // Dice source whose queued faces the window's throws take.
    ScriptedDice& Dice;

    // Left click at the widget's centre with no modifiers, as a user would.
    void Click(QWidget* widget) {
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    }
    // Faces are queued before the click so the throw takes them. A throw with held dice takes
    // fewer: one held die leaves four to queue.
    void Throw(std::initializer_list<std::int32_t> faces) {
        Dice.Push(faces);
        Click(Window.Widgets().ThrowButton);
    }
    // Dice are numbered 1 to 5, as the digit keys are; n−1 indexes DiceImages.
    QWidget* Die(int n) { return Window.Widgets().DiceImages[static_cast<std::size_t>(n - 1)]; }
    // The category button for c, at its index in CategoryButtons.
    ui::Panel* Button(C c) { return Window.Widgets().CategoryButtons[IndexOf(c)]; }
};

// Before brings both windows to the same board, and the key with its modifiers goes to the
// fixture's window. Click then does the matching clicks on the other window.
struct KeyCase {
    const char* Name;
    std::function<void(Player&)> Before; // played by clicks on both windows
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
    std::function<void(Player&)> Click;
};
void PrintTo(const KeyCase& row, std::ostream* out) {
    *out << row.Name;
}

// Key helpers shared by the key tests: activation, delivery, and reading the selection and frames.
class KeysTest : public UiTest {
protected:
    // Keys reach the active window's focus widget, so the main window is activated and the test
    // stops at once if it never becomes active.
    void Activate() {
        Main->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Main));
    }
    // A key as the platform delivers it: to the focus widget of the active window.
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        // With no focus widget, the key falls back to the active window.
        QWidget* target = QApplication::focusWidget();
        QTest::keyClick(target ? target : QApplication::activeWindow(), key, modifiers);
    }
    // The category the main window's marks hold as selected, as an integer.
    std::int32_t Selected() const { return Main->Marks().Selected(); }
    // One flag per category button, in CategoryButtons order, telling whether it draws the
    // selection frame.
    std::vector<bool> Frames() const {
        std::vector<bool> frames;
        for (auto* button : Main->Widgets().CategoryButtons)
            frames.push_back(button->Selected());
        return frames;
    }
    // The expected frames when only c is framed.
    std::vector<bool> FrameOn(C c) const {
        std::vector<bool> frames(CategoryCount, false);
        frames[IndexOf(c)] = true;
        return frames;
    }
    // Pairs the fixture's window with the fixture's dice.
    Player Me() { return {*Main, Dice}; }
};

class KeyAgainstClickTest : public KeysTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyAgainstClickTest, LeavesTheSameBoardAsTheClick) {
    const auto& row = GetParam();
    Start();
    // A second main window with its own scripted dice is played only by clicks and serves as the
    // reference.
    ScriptedDice otherDice;
    ui::MainWindow other(&otherDice);
    other.show();
    Player byKey = Me();
    Player byClick{other, otherDice};
    // Both windows restart and run Before, so the assertion below proves they start from the same
    // state.
    for (Player* player : {&byKey, &byClick}) {
        player->Click(player->Window.Widgets().RestartPanel);
        row.Before(*player);
    }
    ASSERT_EQ(G().State(), other.CurrentGame().State());
    // Showing the second window may have taken activation; the key must reach Main.
    Activate();
    Press(row.Key, row.Modifiers);
    row.Click(byClick);
    // State, view, undo snapshot, leftover queued faces and throw counter must all match. Leftover
    // faces differ if one window threw and the other did not.
    EXPECT_EQ(G().State(), other.CurrentGame().State());
    EXPECT_EQ(G().View(), other.CurrentGame().View());
    EXPECT_EQ(G().UndoSnapshot(), other.CurrentGame().UndoSnapshot());
    EXPECT_EQ(Dice.Faces, otherDice.Faces);
    EXPECT_EQ(Main->Widgets().ThrowCounter->text(), other.Widgets().ThrowCounter->text());
    // Neither the key nor the click raised a modal the script did not expect.
    EXPECT_EQ(Script->Unexpected, 0);
}

// One throw of faces 1 to 5.
void Thrown(Player& p) {
    p.Throw({1, 2, 3, 4, 5});
}
// Used as Before when nothing is played first, and as Click when the key should match no click at
// all.
void Nothing(Player&) {}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyAgainstClickTest,
    ::testing::Values(
        KeyCase{"OneHoldsDieOne", Thrown, Qt::Key_1, {}, [](Player& p) { p.Click(p.Die(1)); }},
        KeyCase{"FiveReleasesAHeldDieFive",
                [](Player& p) {
                    // Die 5 is held by a click, so key 5 must release it.
                    Thrown(p);
                    p.Click(p.Die(5));
                },
                Qt::Key_5,
                {},
                [](Player& p) { p.Click(p.Die(5)); }},
        KeyCase{"ThreeOnTheNumberPad", Thrown, Qt::Key_3, Qt::KeypadModifier,
                [](Player& p) { p.Click(p.Die(3)); }},
        KeyCase{"DigitBeforeTheFirstThrowHoldsNothing",
                Nothing,
                Qt::Key_2,
                {},
                [](Player& p) { p.Click(p.Die(2)); }},
        KeyCase{"SixIsNoDie", Thrown, Qt::Key_6, {}, Nothing},
        KeyCase{"SpaceThrows",
                [](Player& p) {
                    // Faces are queued without a throw; the Space key and the click each throw
                    // them.
                    p.Dice.Push({6, 6, 2, 3, 1});
                },
                Qt::Key_Space,
                {},
                [](Player& p) { p.Click(p.Window.Widgets().ThrowButton); }},
        KeyCase{"SpaceThrowsOnlyTheDiceNotHeld",
                [](Player& p) {
                    // With die 2 held, only four faces are queued for the next throw.
                    Thrown(p);
                    p.Click(p.Die(2));
                    p.Dice.Push({6, 6, 6, 6});
                },
                Qt::Key_Space,
                {},
                [](Player& p) { p.Click(p.Window.Widgets().ThrowButton); }},
        KeyCase{"SpaceOnTheLockedButtonDoesNothing",
                [](Player& p) {
                    // After MaxThrows throws the button is locked. The faces queued for one more
                    // throw must stay unused on both windows.
                    for (int i = 0; i < MaxThrows; ++i)
                        Thrown(p);
                    p.Dice.Push({6, 6, 6, 6, 6});
                },
                Qt::Key_Space,
                {},
                [](Player& p) { p.Click(p.Window.Widgets().ThrowButton); }},
        KeyCase{"ReturnEntersTheSelectedCategory",
                [](Player& p) {
                    Thrown(p);
                    // The selection is set through the marks directly, since clicking the button
                    // would enter the category.
                    p.Window.Marks().Select(C::Fours, p.Window.CurrentGame().State().Card());
                },
                Qt::Key_Return,
                {},
                [](Player& p) { p.Click(p.Button(C::Fours)); }},
        KeyCase{"EnterOnTheNumberPad",
                [](Player& p) {
                    Thrown(p);
                    p.Window.Marks().Select(C::LargeStraight,
                                            p.Window.CurrentGame().State().Card());
                },
                Qt::Key_Enter, Qt::KeypadModifier,
                [](Player& p) { p.Click(p.Button(C::LargeStraight)); }},
        KeyCase{"ReturnBeforeAThrowEntersNothing",
                [](Player& p) {
                    // A selection exists, but nothing is thrown yet.
                    p.Window.Marks().Select(C::Ones, p.Window.CurrentGame().State().Card());
                },
                Qt::Key_Return,
                {},
                [](Player& p) { p.Click(p.Button(C::Ones)); }},
        KeyCase{"ReturnWithoutSelectionEntersNothing", Thrown, Qt::Key_Return, {}, Nothing},
        KeyCase{"CtrlZUndoesTheLastEntry",
                [](Player& p) {
                    // Chance is entered by click, so there is an entry to undo.
                    Thrown(p);
                    p.Click(p.Button(C::Chance));
                },
                Qt::Key_Z, Qt::ControlModifier,
                [](Player& p) { p.Click(p.Window.Widgets().UndoPanel); }}),
    CaseName());

// Two Ok answers are queued: one for the key's box, one for the menu action's. Both boxes must
// carry the same text.
TEST_F(KeysTest, CtrlZWithNothingToUndoShowsTheSameBoxAsTheMenu) {
    Start();
    Activate();
    Script->Press(QMessageBox::Ok);
    Script->Press(QMessageBox::Ok);
    Press(Qt::Key_Z, Qt::ControlModifier);
    Main->Widgets().UndoAction->trigger();
    ASSERT_EQ(Script->Seen.size(), 2u);
    EXPECT_EQ(Script->Seen[0].Text, "undo not possible!");
    EXPECT_EQ(Script->Seen[1].Text, Script->Seen[0].Text);
    EXPECT_EQ(Main->Widgets().UndoAction->text(),
              "&undo last entry"); // the menu shows the key beside it
    EXPECT_EQ(Main->Widgets().UndoAction->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
}

// Each key a desktop player expects does what its menu item does, and the item shows it.
TEST_F(KeysTest, DesktopKeysDoWhatTheirMenuItemsDo) {
    // action is a pointer to a member of the widgets struct, so one loop reaches each action.
    // answer is queued for the first box the item shows, and title is expected of that box.
    struct Row {
        const char* name;
        QAction* ui::MainWindowWidgets::*action;
        QKeySequence key;
        QMessageBox::StandardButton answer; // the box the item shows first
        const char* title;
    };
    const std::vector<Row> rows = {
        {"quit", &ui::MainWindowWidgets::QuitAction, QKeySequence(Qt::CTRL | Qt::Key_Q),
         QMessageBox::No, "QUIT"},
        {"save", &ui::MainWindowWidgets::SaveGameAction, QKeySequence(Qt::CTRL | Qt::Key_S),
         QMessageBox::Ok, "SAVE"},
        {"load", &ui::MainWindowWidgets::LoadGameAction, QKeySequence(Qt::CTRL | Qt::Key_O),
         QMessageBox::Ok, "LOAD"},
    };
    Start();
    Activate();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each action's shortcut is checked, then the same combination is pressed as a key with
        // the modifiers taken from the sequence's first part.
        QAction* action = Main->Widgets().*(row.action);
        EXPECT_EQ(action->shortcut(), row.key);
        // A box was active in between, so the main window is activated again on each pass.
        Activate();
        Script->Press(row.answer);
        Press(static_cast<Qt::Key>(row.key[0].key()), row.key[0].keyboardModifiers());
        // Done means the queued answer was used by the box the key opened.
        ASSERT_TRUE(Script->Done());
        EXPECT_EQ(Script->Seen.back().Title, row.title);
    }
    EXPECT_TRUE(Main->isVisible()); // No kept the game open

    // F1 opens the help viewer as a child of the main window.
    EXPECT_EQ(Main->Widgets().HelpAction->shortcut(), QKeySequence(Qt::Key_F1));
    Activate();
    Press(Qt::Key_F1);
    auto* help = Main->findChild<ui::HelpViewer*>();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
}

TEST_F(KeysTest, TheHandlingTopicLeadsToTheKeys) {
    Start();
    Main->Widgets().HandlingAction->trigger();
    auto* help = Main->findChild<ui::HelpViewer*>();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->Widgets().Browser->toHtml().contains("href=\"#Keys\""));
    // Emitting anchorClicked stands for clicking the link: the topic becomes "Keys" and its text
    // must name each key.
    emit help->Widgets().Browser->anchorClicked(QUrl("#Keys"));
    EXPECT_EQ(help->Topic(), "Keys");
    const QString text = help->Widgets().Browser->toPlainText();
    for (const char* key : {"1 to 5", "Space", "arrow keys", "Return or Enter", "Ctrl+Z", "H",
                            "Ctrl+S", "Ctrl+O", "F1", "Ctrl+Q", "Tab", "F2"})
        EXPECT_TRUE(text.contains(key)) << key;
}

TEST_F(KeysTest, ArrowsShowTheFrameAndTheMouseLeavesIt) {
    Start();
    Click(Main->Widgets().RestartPanel);
    Activate();
    EXPECT_EQ(Frames(), std::vector<bool>(CategoryCount, false));
    Press(Qt::Key_Down); // the first arrow only shows it
    EXPECT_EQ(Frames(), FrameOn(C::Ones));
    // Down again and Right reach four of a kind, and focus follows the frame.
    Press(Qt::Key_Down);
    Press(Qt::Key_Right);
    EXPECT_EQ(Selected(), static_cast<std::int32_t>(C::FourOfAKind));
    EXPECT_EQ(Frames(), FrameOn(C::FourOfAKind));
    EXPECT_EQ(Main->focusWidget(), Button(C::FourOfAKind));

    // Hover stays red captions; the frame stays where the keys put it.
    Move(Button(C::Chance));
    // Hover colours the hovered caption red while the framed button stays white.
    EXPECT_EQ(Button(C::Chance)->FontColor(), QColor(255, 0, 0));
    EXPECT_EQ(Button(C::FourOfAKind)->FontColor(), QColor(255, 255, 255));
    // A mouse entry on chance and a die click leave the frame and focus where the keys put them.
    Throw({2, 2, 2, 2, 5});
    Enter(C::Chance);
    Click(Main->Widgets().DiceImages[0]);
    EXPECT_EQ(Frames(), FrameOn(C::FourOfAKind));
    EXPECT_EQ(Main->focusWidget(), Button(C::FourOfAKind));

    // An entry moves it to the nearest open category, focus with it.
    Throw({2, 2, 2, 2, 5});
    // Return enters the framed four of a kind: 2+2+2+2+5 = 13. The frame then moves to full house.
    Press(Qt::Key_Return);
    EXPECT_EQ(Cell(C::FourOfAKind)->Caption(), "13");
    EXPECT_EQ(Frames(), FrameOn(C::FullHouse));
    EXPECT_EQ(Main->focusWidget(), Button(C::FullHouse));
    Press(Qt::Key_Up); // filled four of a kind is skipped
    EXPECT_EQ(Frames(), FrameOn(C::ThreeOfAKind));
    Press(Qt::Key_Up); // and wraps past chance, filled too
    EXPECT_EQ(Frames(), FrameOn(C::Zorbalo));
}

TEST_F(KeysTest, AMouseTurnLeavesNoFrameOnADie) {
    Start();
    Click(Main->Widgets().RestartPanel);
    Activate();
    // The third throw disables the button that held the focus; no die may take it and its frame.
    Throw({1, 2, 3, 4, 5});
    Throw({1, 2, 3, 4, 5});
    Throw({1, 2, 3, 4, 5});
    // Three throws lock the button.
    ASSERT_FALSE(Main->Widgets().ThrowButton->isEnabled());
    // When focus leaves the disabled button, no die may take it.
    for (auto* die : Main->Widgets().DiceImages)
        EXPECT_NE(Main->focusWidget(), die);
    EXPECT_EQ(Selected(), 0);
    // The next turn gives it back to the button, as at the start.
    Click(Button(C::Chance));
    EXPECT_EQ(Main->focusWidget(), Main->Widgets().ThrowButton);
}

TEST_F(KeysTest, TabbingIsTheSelection) {
    Start();
    Click(Main->Widgets().RestartPanel);
    // Ones is filled, and a throw makes the dice take focus.
    Turn({1, 1, 2, 3, 4}, C::Ones);
    Throw({2, 2, 3, 4, 6});
    Activate();
    // The start is the throw button, focused for a tab reason.
    Main->Widgets().ThrowButton->setFocus(Qt::TabFocusReason);
    std::vector<QWidget*> order;
    // Seven tabs: the five dice, then the first two open categories.
    for (int i = 0; i < 7; ++i) {
        Press(Qt::Key_Tab);
        order.push_back(QApplication::focusWidget());
    }
    const std::vector<QWidget*> expected{Main->Widgets().DiceImages[0],
                                         Main->Widgets().DiceImages[1],
                                         Main->Widgets().DiceImages[2],
                                         Main->Widgets().DiceImages[3],
                                         Main->Widgets().DiceImages[4],
                                         Button(C::Twos), // ones is filled
                                         Button(C::Threes)};
    EXPECT_EQ(order, expected);
    // Tabbing onto threes also selects it.
    EXPECT_EQ(Frames(), FrameOn(C::Threes));
    Press(Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), Button(C::Fours));
    // Three backtabs from fours go to threes, then twos, then die 5.
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), Main->Widgets().DiceImages[4]);
    EXPECT_EQ(Selected(), 0); // focus on a die: no category is selected
    EXPECT_EQ(Frames(), std::vector<bool>(CategoryCount, false));
}

// The throw button and the dice show their focus in the selection's yellow; dice not in play take
// none, so no frame is left round an empty place.
TEST_F(KeysTest, FocusShowsAsAYellowFrameAndOnlyOnWhatCanBeUsed) {
    // Counts pixels exactly equal to the selection frame colour in a grab of the widget.
    const auto yellowPixels = [](QWidget* widget) {
        const QImage image = widget->grab().toImage();
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += image.pixelColor(x, y) == ui::SelectionFrameColor;
        return count;
    };
    Start();
    Click(Main->Widgets().RestartPanel);
    Activate();
    auto* button = Main->Widgets().ThrowButton;
    auto* die = Main->Widgets().DiceImages[2];
    EXPECT_EQ(die->focusPolicy(), Qt::NoFocus); // nothing thrown yet
    button->setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(yellowPixels(button), 0); // it holds the focus from the start, unseen by clickers
    // Tabbing away and back makes the focus keyboard-driven, and only then does the yellow frame
    // show on the button.
    Press(Qt::Key_Tab);
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), button);
    EXPECT_GT(yellowPixels(button), 100);
    // After a throw, three tabs from the button pass dice 1 and 2 and land on die 3,
    // DiceImages[2].
    Throw({1, 2, 3, 4, 6});
    Press(Qt::Key_Tab);
    Press(Qt::Key_Tab);
    Press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), die);
    EXPECT_GT(yellowPixels(die), 100);
    EXPECT_EQ(yellowPixels(button), 0);

    // The last entry with a die focused: the focus goes back to the button.
    for (std::size_t i = 0; i + 1 < Categories.size(); ++i)
        Turn({1, 2, 3, 4, 6}, Categories[i].Id);
    // Two modals are queued for the end of the game.
    Script->Press(QMessageBox::Ok);
    Script->Then([](QDialog* box) { box->accept(); });
    Throw({1, 2, 3, 4, 6});
    // A die holds the focus when the last entry is made.
    die->setFocus(Qt::TabFocusReason);
    Enter(Categories.back().Id);
    ASSERT_TRUE(Script->Done());
    // After the game no die can take focus or shows a frame.
    for (auto* each : Main->Widgets().DiceImages) {
        EXPECT_EQ(each->focusPolicy(), Qt::NoFocus);
        EXPECT_EQ(yellowPixels(each), 0);
    }
    EXPECT_EQ(Main->focusWidget(), button); // the window's own, whichever window is active
}

TEST_F(KeysTest, AWholeGameByKeys) {
    Start();
    Activate();
    // Queued for the game's end: Ok on the first box, Return in the name field, then the table's
    // back button.
    Script->Then([](QDialog* box) { PressButton(box, QMessageBox::Ok); });
    Script->Then([this](QDialog* nameEntry) {
        EXPECT_EQ(nameEntry, NameEntry);
        QTest::keyClick(NameEntry->Widgets().NameEdit, Qt::Key_Return);
    });
    Script->Then([this](QDialog* highscores) {
        EXPECT_EQ(highscores, HighscoreWindow);
        Click(HighscoreWindow->Widgets().BackButton);
    });
    Dice.Push({1, 1, 1, 1, 1}); // the first Space after start-up throws straight away
    for (int turn = 0; turn < CategoryCount; ++turn) {
        // Each later turn queues five ones for its single Space throw.
        if (turn > 0) Dice.Push({1, 1, 1, 1, 1});
        if (turn == 0) {
            // Space throws five ones, and keys 1 and 2 hold dice 1 and 2. Faces 5, 6, 6 for dice 3
            // to 5 give 1,1,5,6,6. Releasing die 2 means four faces, 1,1,1,1, for dice 2 to 5.
            Press(Qt::Key_Space);
            Press(Qt::Key_1);
            Press(Qt::Key_2);
            Dice.Push({5, 6, 6});
            Press(Qt::Key_Space);
            EXPECT_EQ(G().State().Turn.Dice, (Dice5{1, 1, 5, 6, 6}));
            Press(Qt::Key_2); // released, so it rolls again
            Dice.Push({1, 1, 1, 1});
            Press(Qt::Key_Space);
            Press(Qt::Key_Space); // locked after the third throw
            EXPECT_EQ(G().State().Turn.ThrowCount, MaxThrows);
        } else {
            Press(Qt::Key_Space);
        }
        // Down, then Return, enters an open category. The filled count rising by one each turn
        // shows each Return took.
        Press(Qt::Key_Down);
        Press(Qt::Key_Return);
        EXPECT_EQ(G().State().Card().Counters.FilledCount, turn + 1);
    }
    EXPECT_TRUE(Script->Done());
    EXPECT_EQ(Script->Seen.at(0).Title, "Congratulation");
    // After the last entry every category button is disabled and nothing is selected.
    for (auto* button : Main->Widgets().CategoryButtons)
        EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(Selected(), 0);
}

// A key with its modifiers that must leave the board untouched.
struct InertCase {
    const char* Name;
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
};
void PrintTo(const InertCase& row, std::ostream* out) {
    *out << row.Name;
}

class InertKeysTest : public KeysTest, public ::testing::WithParamInterface<InertCase> {
protected:
    // A thrown turn with a selection: anything the key did in the board would show.
    void Prepare() {
        // The baseline is a thrown turn with ones selected, so any change by the key would show in
        // view or state.
        Start();
        Click(Main->Widgets().RestartPanel);
        Throw({1, 2, 3, 4, 5});
        Activate();
        Press(Qt::Key_Down);
        ASSERT_EQ(Selected(), static_cast<std::int32_t>(C::Ones));
        Before_ = G().View();
        BeforeState_ = G().State();
    }
    void ExpectUnchanged() {
        EXPECT_EQ(G().View(), Before_);
        EXPECT_EQ(G().State(), BeforeState_);
        // No coach window was opened by the key.
        EXPECT_EQ(Main->Coach(), nullptr);
    }
    Board Before_;
    GameState BeforeState_;
};

TEST_P(InertKeysTest, DoNothingInTheBoardWhileABoxIsOpen) {
    const auto& row = GetParam();
    Prepare();
    // Runs on the information box undo shows. The key goes to the box's focus widget and then
    // straight to Main. The key itself may close the box, so Ok is pressed only if it is still
    // visible.
    Script->Then([&](QDialog* box) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : box, row.Key,
                        row.Modifiers);
        QTest::keyClick(Main, row.Key, row.Modifiers);
        ExpectUnchanged();
        if (box->isVisible()) PressButton(box, QMessageBox::Ok);
    });
    Click(Main->Widgets().UndoPanel); // nothing to undo: an information box
    EXPECT_TRUE(Script->Done());
    ExpectUnchanged();
}

// Keys that pick no item of the options menu.
class InertInMenuTest : public InertKeysTest {};

TEST_P(InertInMenuTest, DoNothingInTheBoardWhileAMenuIsOpen) {
    const auto& row = GetParam();
    Prepare();
    // The options menu pops up at (40, 40) in window coordinates. After it is exposed, the key
    // goes to the active popup.
    Main->Widgets().OptionsMenu->popup(Main->mapToGlobal(QPoint(40, 40)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Main->Widgets().OptionsMenu));
    QTest::keyClick(QApplication::activePopupWidget(), row.Key, row.Modifiers);
    ExpectUnchanged();
    // The menu is closed so it does not stay open after the test.
    Main->Widgets().OptionsMenu->close();
}

// Every key here must do nothing while the undo box is open.
INSTANTIATE_TEST_SUITE_P(
    Keys, InertKeysTest,
    ::testing::Values(InertCase{"One", Qt::Key_1, {}}, InertCase{"Five", Qt::Key_5, {}},
                      InertCase{"Space", Qt::Key_Space, {}}, InertCase{"Left", Qt::Key_Left, {}},
                      InertCase{"Right", Qt::Key_Right, {}}, InertCase{"Up", Qt::Key_Up, {}},
                      InertCase{"Down", Qt::Key_Down, {}}, InertCase{"Return", Qt::Key_Return, {}},
                      InertCase{"Enter", Qt::Key_Enter, Qt::KeypadModifier},
                      InertCase{"Yes", Qt::Key_Y, {}}, InertCase{"No", Qt::Key_N, {}},
                      InertCase{"Escape", Qt::Key_Escape, {}},
                      InertCase{"CtrlZ", Qt::Key_Z, Qt::ControlModifier},
                      InertCase{"H", Qt::Key_H, {}}),
    CaseName());

// Only keys that pick no menu item are sent to the open menu.
INSTANTIATE_TEST_SUITE_P(
    Keys, InertInMenuTest,
    ::testing::Values(InertCase{"One", Qt::Key_1, {}}, InertCase{"Five", Qt::Key_5, {}},
                      InertCase{"Left", Qt::Key_Left, {}}, InertCase{"Right", Qt::Key_Right, {}},
                      InertCase{"Up", Qt::Key_Up, {}}, InertCase{"Down", Qt::Key_Down, {}},
                      InertCase{"Yes", Qt::Key_Y, {}}, InertCase{"Escape", Qt::Key_Escape, {}}),
    CaseName());

} // namespace
} // namespace zorbalo::testing
