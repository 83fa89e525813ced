// SPDX-License-Identifier: GPL-3.0-or-later
// The players window edits the lineup through its widgets and keeps it only on OK.
#include "ui/PlayersDialog.h"

#include "ScopedEnv.h"
#include "UiFixture.h"
#include "ui/LineupSettings.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QLabel>

namespace zorbalo::ui {
// Googletest finds this overload by argument-dependent lookup in the lineup's own namespace, so a
// failed comparison of two lineups prints their players rather than raw bytes.
void PrintTo(const PlayerLineup& lineup, std::ostream* out); // in PlayerLineupTest.cpp
}

namespace zorbalo::testing {
namespace {

using coach::Strength;
using ui::Player;
using ui::PlayerLineup;
using ui::PlaySpeed;

// Each test runs with XDG_CONFIG_HOME pointed at its own temporary folder, so saving and loading
// the lineup never touches the user's settings; each test opens the dialog itself through Open.
class PlayersDialogTest : public ::testing::Test {
protected:
    // Builds a parentless dialog from the given lineup (an empty lineup by default), then shows
    // and activates it. The assert waits until the window is really active, because the key clicks
    // and focus checks that follow go nowhere otherwise. A failing ASSERT here ends only this
    // helper, not the calling test.
    void Open(const PlayerLineup& lineup = {}) {
        Dialog = std::make_unique<ui::PlayersDialog>(nullptr, lineup);
        Dialog->show();
        Dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Dialog.get()));
    }
    // Only valid after Open, since Dialog is null until then.
    const ui::PlayersDialogWidgets& W() const { return Dialog->Widgets(); }
    // A real mouse press and release, so the button goes through its pressed state as it would for
    // a user, unlike QAbstractButton::click.
    void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    // Sets the current row directly, without keys.
    void Choose(int row) { W().PlayerList->setCurrentRow(row); }
    // Moves one item per arrow key until the target is current, so the dialog sees each item in
    // between become current too. For example, from item 0 to item 2 it sends Down twice. The box
    // must be enabled and contain the text, or the helper stops with a failed assert.
    void Pick(QComboBox* box, const QString& text) {
        ASSERT_TRUE(box->isEnabled());
        const int index = box->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        box->setFocus();
        // As a player does it: the keyboard moves through the items.
        while (box->currentIndex() != index)
            QTest::keyClick(box, box->currentIndex() < index ? Qt::Key_Down : Qt::Key_Up);
    }
    // Selecting everything first makes the typed keys replace the field's text instead of adding
    // to it.
    void TypeName(const QString& text) {
        W().NameEdit->selectAll();
        QTest::keyClicks(W().NameEdit, text);
    }
    // Each row's visible text, top to bottom, in the "N. name (kind or strength)" form the tests
    // compare against.
    QStringList ListTexts() const {
        QStringList texts;
        for (int row = 0; row < W().PlayerList->count(); ++row)
            texts << W().PlayerList->item(row)->text();
        return texts;
    }
    QAbstractButton* Ok() const { return W().Buttons->button(QDialogButtonBox::Ok); }
    QAbstractButton* Cancel() const { return W().Buttons->button(QDialogButtonBox::Cancel); }

    // Must stay declared before ConfigHome, whose value is taken from Dir.Path. Members are
    // destroyed in reverse order, so the variable is restored before the folder goes.
    TempDir Dir;
    ScopedEnv ConfigHome{"XDG_CONFIG_HOME", QByteArray::fromStdString(Dir.Path.string())};
    // Answers the modal boxes the dialog opens; a test queues the answer before the click that
    // raises the box.
    std::unique_ptr<ModalScript> Script = std::make_unique<ModalScript>();
    // Declared last so the dialog is destroyed first, while the temporary config folder and
    // variable still exist.
    std::unique_ptr<ui::PlayersDialog> Dialog;
};

TEST_F(PlayersDialogTest, EditsTheLineupThroughItsWidgets) {
    Open();
    EXPECT_EQ(Dialog->windowTitle(), "players");
    EXPECT_EQ(ListTexts(), QStringList{"1. player 1 (human)"});
    TypeName("ann");
    Click(W().AddButton); // a computer joins at the end, chosen
    // The new computer is current, so the following Pick changes its strength.
    EXPECT_EQ(W().PlayerList->currentRow(), 1);
    Pick(W().StrengthBox, "strong");
    // This second Add also creates a computer; choosing "human" and typing "bo" turn it into a
    // named human.
    Click(W().AddButton);
    Pick(W().KindBox, "human");
    TypeName("bo");
    Click(W().AddButton);
    Pick(W().StrengthBox, "perfect");
    // Computers are numbered by their order among computers, not by row.
    EXPECT_EQ(ListTexts(), (QStringList{"1. ann (human)", "2. computer 1 (strong)", "3. bo (human)",
                                        "4. computer 2 (perfect)"}));
    // The last computer moves to the front and takes the first computer's name.
    Click(W().UpButton);
    Click(W().UpButton);
    Click(W().UpButton);
    // The selection follows the moved player.
    EXPECT_EQ(W().PlayerList->currentRow(), 0);
    EXPECT_EQ(W().NameEdit->text(), "computer 1") << "a computer's field shows its name";
    // A computer's name can't be edited.
    EXPECT_FALSE(W().NameEdit->isEnabled());
    // Swaps the perfect computer back to row 1, leaving ann, perfect, strong, bo; row 2 is then
    // the strong computer.
    Click(W().DownButton);
    Choose(2);
    Click(W().RemoveButton); // the strong computer
    // After the removal, row 2 holds bo.
    Choose(2);
    EXPECT_EQ(W().NameEdit->text(), "bo");
    TypeName("cy");
    Pick(W().SpeedBox, "instant");
    // Lineup reflects each widget edit at once, before OK; lineups compare by their players and
    // their speed.
    EXPECT_EQ(Dialog->Lineup(),
              PlayerLineup(
                  {Player::Human("ann"), Player::Computer(Strength::Perfect), Player::Human("cy")},
                  PlaySpeed::Instant));
    EXPECT_EQ(ListTexts(),
              (QStringList{"1. ann (human)", "2. computer 1 (perfect)", "3. cy (human)"}));
    // Kind and back: a computer turned human starts without a name.
    Choose(1);
    Pick(W().KindBox, "human");
    EXPECT_TRUE(W().NameEdit->isEnabled());
    EXPECT_FALSE(W().StrengthBox->isEnabled());
    EXPECT_EQ(W().NameEdit->text(), "");
    // The empty name falls back to the row's default, "player" followed by its position.
    EXPECT_EQ(ListTexts()[1], "2. player 2 (human)");
}

TEST_F(PlayersDialogTest, ShowsTheLineupItIsGiven) {
    const PlayerLineup lineup({Player::Computer(Strength::Beginner), Player::Human("dee")},
                              PlaySpeed::Fast);
    Open(lineup);
    // The first row is current on opening, so the kind and strength boxes show the beginner
    // computer.
    EXPECT_EQ(ListTexts(), (QStringList{"1. computer 1 (beginner)", "2. dee (human)"}));
    EXPECT_EQ(W().KindBox->currentText(), "computer");
    EXPECT_EQ(W().StrengthBox->currentText(), "beginner");
    EXPECT_EQ(W().SpeedBox->currentText(), "fast");
    EXPECT_EQ(Dialog->Lineup(), lineup) << "showing changes nothing";
}

TEST_F(PlayersDialogTest, TheButtonsStopAtOneAndSixPlayersAndAtTheEnds) {
    Open();
    EXPECT_FALSE(W().RemoveButton->isEnabled());
    EXPECT_FALSE(W().UpButton->isEnabled());
    EXPECT_FALSE(W().DownButton->isEnabled());
    // Starts at 2 because a new dialog already holds one player, so Add is clicked MaxPlayers
    // minus one times.
    for (int count = 2; count <= ui::MaxPlayers; ++count) {
        ASSERT_TRUE(W().AddButton->isEnabled()) << count;
        Click(W().AddButton);
    }
    EXPECT_EQ(Dialog->Lineup().Count(), ui::MaxPlayers);
    EXPECT_FALSE(W().AddButton->isEnabled());
    // The last player added is current and at the bottom, so only Up can move it.
    EXPECT_TRUE(W().UpButton->isEnabled());
    EXPECT_FALSE(W().DownButton->isEnabled());
    Choose(0);
    EXPECT_FALSE(W().UpButton->isEnabled());
    EXPECT_TRUE(W().DownButton->isEnabled());
    // Stops once the dialog disables Remove; the checks below pin that point at one player.
    while (W().RemoveButton->isEnabled())
        Click(W().RemoveButton);
    EXPECT_EQ(Dialog->Lineup().Count(), 1);
    EXPECT_TRUE(W().AddButton->isEnabled());
    EXPECT_EQ(W().PlayerList->count(), 1);
}

TEST_F(PlayersDialogTest, CleansNamesAsTheNameFieldDoes) {
    Open();
    // Sixteen letters typed, only the first ten kept.
    TypeName("abcdefghijklmnop");
    EXPECT_EQ(W().NameEdit->text(), "abcdefghij");
    W().NameEdit->clear();
    // insert puts the whole string in at once, the way a paste does, not key by key. The CR LF
    // pair becomes one space and the tab another.
    W().NameEdit->insert("a\r\nb\tc"); // as a paste arrives
    EXPECT_EQ(W().NameEdit->text(), "a b c");
    // The cleaned name is also what the lineup holds.
    EXPECT_EQ(Dialog->Lineup().At(0).Name, "a b c");
}

TEST_F(PlayersDialogTest, OkSavesTheLineup) {
    Open();
    Click(W().AddButton);
    Pick(W().SpeedBox, "fast");
    // Taken before OK, so the comparison below checks the file against exactly what was edited.
    const PlayerLineup edited = Dialog->Lineup();
    Click(Ok());
    EXPECT_EQ(Dialog->result(), QDialog::Accepted);
    EXPECT_FALSE(Dialog->isVisible());
    EXPECT_EQ(ui::LoadLineup(), edited);
}

TEST_F(PlayersDialogTest, CancelAndEscapeLeaveTheFileAsItWas) {
    const PlayerLineup saved({Player::Human("ann")}, PlaySpeed::Instant);
    ASSERT_TRUE(ui::SaveLineup(saved));
    // Both ways start from the same saved lineup. Each pass calls Open again, and replacing the
    // unique_ptr destroys the previous dialog.
    for (const bool escape : {false, true}) {
        Open(saved);
        Click(W().AddButton);
        if (escape)
            QTest::keyClick(W().PlayerList, Qt::Key_Escape);
        else
            Click(Cancel());
        EXPECT_EQ(Dialog->result(), QDialog::Rejected) << escape;
        EXPECT_FALSE(Dialog->isVisible()) << escape;
        EXPECT_EQ(ui::LoadLineup(), saved) << escape;
    }
}

TEST_F(PlayersDialogTest, AFileThatCannotBeWrittenIsReportedAndTheWindowStays) {
    // A plain file named "zorbalo" in the config folder blocks the save from creating its folder
    // there.
    Dir.Write("zorbalo", "a file where the folder would be");
    Open();
    Script->Press(QMessageBox::Ok);
    Click(Ok());
    EXPECT_TRUE(Script->Done());
    ASSERT_EQ(Script->Seen.size(), 1u);
    EXPECT_EQ(Script->Seen[0].Icon, QMessageBox::Warning);
    // The warning names the settings file it could not write.
    EXPECT_TRUE(Script->Seen[0].Text.contains(ui::SettingsFile()));
    EXPECT_TRUE(Dialog->isVisible());
}

// Each control a player reaches by Tab, in the window's order, with a name to be read out.
TEST_F(PlayersDialogTest, EveryControlHasANameAndTakesFocusByTab) {
    Open(PlayerLineup({Player::Human("ann"), Player::Computer(Strength::Strong)},
                      PlaySpeed::Normal));
    // Row 0 is the human and row 1 the computer. The expected chain changes with the row because
    // disabled widgets drop out of Tab order: on the first row Up is disabled, on the last row
    // Down is, and only one of the name field and the strength box is enabled.
    for (const bool computer : {false, true}) {
        Choose(computer ? 1 : 0);
        std::vector<QWidget*> expected{W().PlayerList, W().AddButton, W().RemoveButton};
        expected.push_back(computer ? W().UpButton : W().DownButton);
        expected.push_back(W().KindBox);
        expected.push_back(computer ? static_cast<QWidget*>(W().StrengthBox) : W().NameEdit);
        for (QWidget* widget : {static_cast<QWidget*>(W().SpeedBox), static_cast<QWidget*>(Ok()),
                                static_cast<QWidget*>(Cancel())})
            expected.push_back(widget);

        W().PlayerList->setFocus();
        std::vector<QWidget*> reached{QApplication::focusWidget()};
        // The first widget is already recorded, so one Tab fewer than the expected count reaches
        // the end of the chain.
        for (std::size_t step = 1; step < expected.size(); ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            reached.push_back(QApplication::focusWidget());
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), W().PlayerList) << "round to the start";
        // Compared only after the walk, so a wrong order reports every position, not just the
        // first.
        for (std::size_t i = 0; i < expected.size(); ++i)
            EXPECT_EQ(reached[i], expected[i])
                << i << ": " << (reached[i] ? reached[i]->objectName().toStdString() : "none");
    }
    // Every visible child that Tab can reach, other than labels, must also carry an accessible
    // name.
    for (QWidget* widget : Dialog->findChildren<QWidget*>()) {
        if (!(widget->focusPolicy() & Qt::TabFocus) || qobject_cast<QLabel*>(widget)) continue;
        if (!widget->isVisibleTo(Dialog.get())) continue;
        const auto* accessible = QAccessible::queryAccessibleInterface(widget);
        ASSERT_NE(accessible, nullptr) << widget->objectName().toStdString();
        EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty())
            << widget->metaObject()->className() << " " << widget->objectName().toStdString();
    }
}

TEST_F(PlayersDialogTest, MnemonicsReachTheFields) {
    const PlayerLineup start({Player::Computer(Strength::Strong), Player::Human("bo")},
                             PlaySpeed::Normal);
    Open(start);
    // Alt+S reaches the strength box because the computer in row 0 is current. Alt+L comes last
    // again to show the list is reached from elsewhere too.
    const std::vector<std::pair<Qt::Key, QWidget*>> keys{{Qt::Key_L, W().PlayerList},
                                                         {Qt::Key_K, W().KindBox},
                                                         {Qt::Key_S, W().StrengthBox},
                                                         {Qt::Key_P, W().SpeedBox},
                                                         {Qt::Key_L, W().PlayerList}};
    for (const auto& [key, widget] : keys) {
        QTest::keyClick(Dialog.get(), key, Qt::AltModifier);
        EXPECT_EQ(QApplication::focusWidget(), widget) << widget->objectName().toStdString();
    }
    // A button's key presses it as a click would, after its moment pressed down.
    const auto press = [this](Qt::Key key, int count) {
        QTest::keyClick(Dialog.get(), key, Qt::AltModifier);
        EXPECT_TRUE(QTest::qWaitFor([&] { return Dialog->Lineup().Count() == count; }));
    };
    // Alt+A adds a computer as row 2; making it human enables the name field that Alt+N targets.
    press(Qt::Key_A, 3);
    Pick(W().KindBox, "human");
    QTest::keyClick(Dialog.get(), Qt::Key_N, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), W().NameEdit);
    // Alt+U moves the new human up to row 1, pushing bo to row 2.
    QTest::keyClick(Dialog.get(), Qt::Key_U, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([this] {
        return Dialog->Lineup().At(1).Kind == ui::PlayerKind::Human &&
               Dialog->Lineup().At(2).Name == "bo";
    }));
    // Alt+R removes the moved human, which is still current, bringing the lineup back to where it
    // started.
    press(Qt::Key_R, 2);
    EXPECT_EQ(Dialog->Lineup(), start);
}

// A player alone cannot be made a computer: it would have no one to play against.
TEST_F(PlayersDialogTest, APlayerAloneStaysHuman) {
    Open(PlayerLineup({Player::Human("ann"), Player::Computer(Strength::Strong)},
                      PlaySpeed::Normal));
    EXPECT_TRUE(W().KindBox->isEnabled());
    // Removing ann leaves the computer alone. The dialog then makes it human and locks the kind
    // box.
    W().PlayerList->setCurrentRow(0);
    W().RemoveButton->click();
    EXPECT_EQ(Dialog->Lineup().At(0).Kind, ui::PlayerKind::Human);
    EXPECT_FALSE(W().KindBox->isEnabled());
    EXPECT_EQ(W().KindBox->currentText(), "human");
}

// The window opens with the saved choice; OK keeps the new one and starts a game for it, which a
// game without an entry needs no question for.
class PlayersMenuTest : public UiTest {
protected:
    TempDir ConfigDir;
    ScopedEnv ConfigHome{"XDG_CONFIG_HOME", QByteArray::fromStdString(ConfigDir.Path.string())};
};

TEST_F(PlayersMenuTest, OpensTheWindowWithTheSavedChoice) {
    const PlayerLineup saved({Player::Human("ann"), Player::Computer(Strength::Casual)},
                             PlaySpeed::Fast);
    ASSERT_TRUE(ui::SaveLineup(saved));
    Start();
    EXPECT_EQ(G().State().Seats.size(), 2u);
    Throw({1, 2, 3, 4, 5});
    const QString title = Main->windowTitle();
    PlayerLineup shown;
    Script->Then([&](QDialog* dialog) {
        auto* players = qobject_cast<ui::PlayersDialog*>(dialog);
        ASSERT_NE(players, nullptr);
        shown = players->Lineup();
        players->Widgets().PlayerList->setCurrentRow(1);
        QTest::mouseClick(players->Widgets().RemoveButton, Qt::LeftButton);
        players->Widgets().Buttons->button(QDialogButtonBox::Ok)->click();
    });
    Main->ChoosePlayers();
    EXPECT_TRUE(Script->Done());
    EXPECT_EQ(shown, saved);
    EXPECT_EQ(ui::LoadLineup(), PlayerLineup({Player::Human("ann")}, PlaySpeed::Fast));
    EXPECT_EQ(Main->windowTitle(), title);
    EXPECT_EQ(G().State(), GameState{});
    EXPECT_EQ(G().View().ThrowCounter, "--");
}

} // namespace
} // namespace zorbalo::testing
