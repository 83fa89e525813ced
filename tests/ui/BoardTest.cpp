// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's board by clicks: start-up, undo, bonus report, restart, save and load,
// hover highlighting and a missing picture.
#include "UiFixture.h"

#include <set>

namespace zorbalo::testing {
namespace {

using C = CategoryId;
// The font colour of a hovered category.
const QColor Red(255, 0, 0);
// The font colour of a category that is not hovered.
const QColor White(255, 255, 255);

class BoardTest : public UiTest {};

TEST_F(BoardTest, StartsInTheLookStoredInTheWindow) {
    Start();
    EXPECT_EQ(Main->windowTitle(), "zorbalo v2.1");
    EXPECT_EQ(Main->centralWidget()->size(), QSize(615, 441));
    EXPECT_EQ(Button(C::FullHouse)->Caption(), "full house");
    EXPECT_EQ(Button(C::Ones)->font().pixelSize(), 17);
    EXPECT_EQ(Button(C::Chance)->font().pixelSize(), 15);
    EXPECT_EQ(Button(C::Ones)->toolTip(), "total just 1's");
    for (auto* cell : Main->Widgets().PointsCells)
        EXPECT_EQ(cell->Caption(), "--");
    for (auto* die : Main->Widgets().DiceImages)
        EXPECT_TRUE(die->Picture().isNull());
    EXPECT_TRUE(Main->Widgets().StartPrompt->isVisible());
    EXPECT_EQ(Main->Widgets().ThrowButton->text(), " ");
    EXPECT_FALSE(Main->Widgets().ThrowButton->icon().isNull());
    EXPECT_EQ(Main->findChild<QWidget*>("Panel33"), Button(C::Zorbalo));

    Click(Main->Widgets().StartPrompt); // the prompt lies over the dice and does nothing
    EXPECT_EQ(G().State().Turn.ThrowCount, 0);
    // Clicking the restart panel starts a game, which fills the dice and shrinks the buttons'
    // font.
    Click(Main->Widgets().RestartPanel);
    EXPECT_EQ(Button(C::Ones)->font().pixelSize(), 15); // 11 points after a new game
    EXPECT_EQ(Main->Widgets().DiceImages[0]->Picture().size(), QSize(50, 50));
}

TEST_F(BoardTest, TiesEveryCategoryToItsOwnWidgets) {
    Start();
    const auto& widgets = Main->Widgets();
    std::set<QString> names;
    for (std::size_t i = 0; i < CategoryCount; ++i)
        for (QWidget* widget : std::initializer_list<QWidget*>{
                 widgets.CategoryButtons[i], widgets.PointsCells[i], widgets.Triangles[i]}) {
            names.insert(widget->objectName());
            // On the board, tests and outside tools find each one by its name alone.
            EXPECT_EQ(Main->centralWidget()->findChildren<QWidget*>(widget->objectName()).size(), 1)
                << widget->objectName().toStdString();
        }
    // The 3 * CategoryCount names are all different, so no widget serves two categories or two
    // roles.
    EXPECT_EQ(names.size(), 3u * CategoryCount);
    // The first and the last row, so the table cannot slip by a category.
    for (const auto& [c, button, cell, triangle] :
         {std::tuple{C::Ones, "Panel5", "Panel14", "Label2"},
          std::tuple{C::Chance, "Panel34", "Panel35", "Label13"}}) {
        EXPECT_EQ(Button(c)->objectName(), button);
        EXPECT_EQ(Cell(c)->objectName(), cell);
        EXPECT_EQ(widgets.Triangles[IndexOf(c)]->objectName(), triangle);
    }
}

TEST_F(BoardTest, UndoBySidePanelAndByMenu) {
    Start();
    Click(Main->Widgets().RestartPanel);
    Turn({2, 4, 4, 6, 1}, C::Fours);
    Click(Main->Widgets().UndoCaption);
    // Undoing the Fours entry puts back the state before it: the cell shows "--", the button is
    // enabled again, the throw button is disabled and the extra bonus is 0x.
    EXPECT_EQ(Cell(C::Fours)->Caption(), "--");
    EXPECT_TRUE(Button(C::Fours)->isEnabled());
    EXPECT_FALSE(Main->Widgets().ThrowButton->isEnabled());
    EXPECT_EQ(Main->Widgets().ExtraBonusCell->Caption(), "0x");

    Enter(C::Chance);
    Main->Widgets().UndoAction->trigger();
    EXPECT_EQ(Cell(C::Chance)->Caption(), "--");

    // The script answers the next dialog with Ok; a second undo in a row is refused with an
    // information box.
    Script->Then([](QDialog* box) { PressButton(box, QMessageBox::Ok); });
    Click(Main->Widgets().UndoPicture);
    ASSERT_EQ(Script->Seen.size(), 1u);
    EXPECT_EQ(Script->Seen[0].Title, "Informationen");
    EXPECT_EQ(Script->Seen[0].Text, "undo not possible!");
    EXPECT_EQ(Script->Seen[0].Icon, QMessageBox::Information);
}

TEST_F(BoardTest, BonusReportFromTheBonusBoxAndItsValueOnly) {
    Start();
    Click(Main->Widgets().RestartPanel);
    Turn({5, 5, 5, 5, 1}, C::Fives);
    // Two Ok answers are queued; out of the five clicks below, exactly two must open a report.
    Script->Press(QMessageBox::Ok);
    Script->Press(QMessageBox::Ok);
    Click(Main->Widgets().BonusBox);
    Click(Main->Widgets().BonusCell);
    Click(Main->Widgets().TotalCell);
    Click(Main->Widgets().TotalBox);
    Click(Main->Widgets().ExtraBonusCell);
    ASSERT_EQ(Script->Seen.size(), 2u);
    for (const auto& seen : Script->Seen) {
        EXPECT_EQ(seen.Title, "close...");
        // The four fives score 20, and 20 + 43 = 63 is the total the message counts toward on the
        // left side.
        EXPECT_EQ(seen.Text, "you still need 43 points on the left side!");
        EXPECT_EQ(seen.Icon, QMessageBox::NoIcon);
    }
}

TEST_F(BoardTest, RestartAsksOnlyWithEntriesOnTheCard) {
    Start();
    Click(Main->Widgets().RestartPanel);
    Throw({1, 2, 3, 4, 5});
    Click(Main->Widgets().RestartCaption); // dice thrown, nothing entered: no question
    // A ThrowCount of 0 shows that the restart happened without a question.
    EXPECT_EQ(G().State().Turn.ThrowCount, 0);

    Turn({1, 2, 3, 4, 5}, C::Chance);
    Script->Press(QMessageBox::No);
    Click(Main->Widgets().RestartPicture);
    // With No the card is kept, so Chance still shows 1 + 2 + 3 + 4 + 5 = 15.
    EXPECT_EQ(Cell(C::Chance)->Caption(), "15");
    ASSERT_EQ(Script->Seen.size(), 1u);
    EXPECT_EQ(Script->Seen[0].Title, "RESTART");
    EXPECT_TRUE(Script->Seen[0].Text.startsWith("                     Attention ! \n\n  All"));

    Script->Press(QMessageBox::Yes);
    Main->Widgets().NewGameAction->trigger();
    EXPECT_EQ(Cell(C::Chance)->Caption(), "--");
}

// A category's tooltip keeps its rule and adds, below it, what an entry would bring now.
TEST_F(BoardTest, TooltipsSayWhatAnEntryWouldBringNow) {
    Start();
    Click(Main->Widgets().RestartPanel);
    EXPECT_EQ(Button(C::Fives)->toolTip(), "total just 5's");
    Throw({5, 5, 5, 1, 2});
    // Three fives are worth 15 now, and this throw is no full house, so that button offers 0.
    EXPECT_EQ(Button(C::Fives)->toolTip(), "total just 5's\nnow: 15 points");
    EXPECT_EQ(Button(C::FullHouse)->toolTip(), "25 points\nnow: 0 points");
    Enter(C::Fives);
    EXPECT_EQ(Button(C::Fives)->toolTip(), "total just 5's");
    // After the entry no throw is under way, so the tooltips show only their rules again.
    EXPECT_EQ(Button(C::Chance)->toolTip(), "total all dices");
}

TEST_F(BoardTest, SaveAndLoadThroughTheMenu) {
    Start();
    Click(Main->Widgets().RestartPanel);
    Turn({3, 3, 3, 5, 5}, C::FullHouse);
    Throw({1, 2, 3, 4, 6});
    // The answer is queued before the menu action, which shows the confirmation at once.
    Script->Press(QMessageBox::Ok);
    Main->Widgets().SaveGameAction->trigger();
    EXPECT_EQ(Script->Seen.back().Title, "SAVE");
    EXPECT_EQ(Script->Seen.back().Text, "game saved!");

    Enter(C::SmallStraight);
    // The game under way is given up only on Yes.
    Script->Press(QMessageBox::No);
    Main->Widgets().LoadGameAction->trigger();
    EXPECT_EQ(Script->Seen.back().Title, "LOAD");
    EXPECT_EQ(Script->Seen.back().Text, "The game under way will be lost.\nLoad the saved game?");
    // After the No answer the game under way is kept, with 30 still in SmallStraight.
    EXPECT_EQ(Cell(C::SmallStraight)->Caption(), "30");
    Script->Press(QMessageBox::Yes);
    Script->Press(QMessageBox::Ok);
    Main->Widgets().LoadGameAction->trigger();
    EXPECT_EQ(Script->Seen.back().Title, "LOAD");
    EXPECT_EQ(Script->Seen.back().Text, "game loaded!");
    // The loaded save is the state before SmallStraight was entered: FullHouse 25, the saved
    // throw's dice shown and the throw counter at "1.".
    EXPECT_EQ(Cell(C::SmallStraight)->Caption(), "--");
    EXPECT_EQ(Cell(C::FullHouse)->Caption(), "25");
    EXPECT_EQ(Button(C::FullHouse)->Caption(), "(full house)");
    EXPECT_EQ(Main->Widgets().ThrowCounter->text(), "1.");
    EXPECT_FALSE(Main->Widgets().StartPrompt->isVisible());
    EXPECT_FALSE(Main->Widgets().DiceImages[4]->Picture().isNull());

    Script->Press(QMessageBox::No);
    Main->Widgets().SaveGameAction->trigger(); // replacing asks; No writes nothing
    EXPECT_EQ(Script->Seen.back().Title, "ATTENTION!");
    EXPECT_EQ(Script->Seen.back().Text, "replace saved game?");

    // With the save file gone, loading ends in an error box.
    std::filesystem::remove("save.dat");
    Script->Press(QMessageBox::Ok);
    Main->Widgets().LoadGameAction->trigger();
    EXPECT_EQ(Script->Seen.back().Title, "ERROR");
    EXPECT_EQ(Script->Seen.back().Text, "no saved game available!");
}

TEST_F(BoardTest, HoverTurnsTheCategoryRedAndTheLinkBlue) {
    Start();
    Click(Main->Widgets().RestartPanel);
    Move(Button(C::Ones));
    EXPECT_EQ(Button(C::Ones)->FontColor(), Red);
    Move(Button(C::FullHouse));
    EXPECT_EQ(Button(C::FullHouse)->FontColor(), Red);
    EXPECT_EQ(Button(C::Ones)->FontColor(), White);
    // Hovering these widgets leaves FullHouse red.
    Move(Cell(C::FullHouse)); // points cells and triangles keep the colours
    Move(Main->Widgets().Triangles[IndexOf(C::FullHouse)]);
    Move(Main->Widgets().ThrowButton);
    EXPECT_EQ(Button(C::FullHouse)->FontColor(), Red);
    // Moving onto the scorecard's bare area clears the red.
    QTest::mouseMove(Main->Widgets().Scorecard, QPoint(5, 5));
    EXPECT_EQ(Button(C::FullHouse)->FontColor(), White);

    Move(Main->Widgets().LinkLabel);
    EXPECT_EQ(Main->Widgets().LinkLabel->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_TRUE(Main->Widgets().LinkLabel->font().underline());
    QTest::mouseMove(Main->Widgets().Tray, QPoint(3, 3)); // the tray does not restore the link
    EXPECT_TRUE(Main->Widgets().LinkLabel->font().underline());
    // The logo puts the link back to plain; the frame below does not.
    Move(Main->Widgets().LogoPicture);
    EXPECT_FALSE(Main->Widgets().LinkLabel->font().underline());
    Move(Main->Widgets().LinkLabel);
    QTest::mouseMove(Main->Widgets().Frame, QPoint(4, 4));
    EXPECT_FALSE(Main->Widgets().LinkLabel->font().underline());

    Throw({1, 2, 3, 4, 5});
    Move(Button(C::Chance));
    Enter(C::Chance);
    EXPECT_EQ(Button(C::Chance)->FontColor(), Red);    // struck out in the red of the click
    QTest::mouseMove(Button(C::Chance), QPoint(8, 8)); // a filled button counts as the bare board
    EXPECT_EQ(Button(C::Chance)->FontColor(), White);
}

TEST_F(BoardTest, ADoubleClickActsOnce) {
    Start();
    Click(Main->Widgets().RestartPanel);
    Throw({1, 2, 3, 4, 5});
    // Through the window, as the platform delivers it: press, release, then the double click.
    auto doubleClick = [this](QWidget* widget) {
        QTest::mouseDClick(Main->windowHandle(), Qt::LeftButton, {},
                           widget->mapTo(Main, widget->rect().center()));
    };
    doubleClick(Main->Widgets().DiceImages[2]);
    // The die is held once; a second toggle from the double click would have released it again.
    EXPECT_TRUE(G().State().Turn.Held[2]);
    Enter(C::Chance);
    doubleClick(Main->Widgets().UndoPanel); // one undo, no "undo not possible!"
    EXPECT_EQ(Cell(C::Chance)->Caption(), "--");
    EXPECT_TRUE(Script->Seen.empty());
}

TEST_F(BoardTest, AMissingPictureShowsTheErrorBoxAndTheGameGoesOn) {
    Start();
    Click(Main->Widgets().RestartPanel);
    Throw({2, 3, 4, 5, 6});
    // The picture drawn on entry is removed, so entering this category raises the error box.
    std::filesystem::remove("black.bmp");
    Script->Press(QMessageBox::Ok);
    Enter(C::LargeStraight);
    ASSERT_EQ(Script->Seen.size(), 1u);
    EXPECT_EQ(Script->Seen[0].Title, "zorbalo v2.1");
    EXPECT_TRUE(Script->Seen[0].Text.contains("black.bmp"));
    EXPECT_EQ(Script->Seen[0].Icon, QMessageBox::Critical);
    // The entry still counts despite the error: 40 in the cell and in the total.
    EXPECT_EQ(Cell(C::LargeStraight)->Caption(), "40");
    EXPECT_EQ(Main->Widgets().TotalCell->Caption(), "40");
    EXPECT_FALSE(
        Main->Widgets().DiceImages[0]->Picture().isNull()); // the faces of the last throw stay
    Throw({1, 1, 1, 1, 1});
    // The next throw works, so the game goes on after the error.
    EXPECT_EQ(Main->Widgets().ThrowCounter->text(), "1.");
}

TEST_F(BoardTest, AMissingHighscoreFileIsReportedTwiceAndTheGameRuns) {
    std::filesystem::remove("khighs.dat");
    // One Ok is queued for each of the two boxes reporting the missing file.
    Script->Press(QMessageBox::Ok);
    Script->Press(QMessageBox::Ok);
    Start();
    ASSERT_EQ(Script->Seen.size(), 2u);
    for (const auto& seen : Script->Seen) {
        EXPECT_EQ(seen.Title, "zorbalo v2.1");
        EXPECT_TRUE(seen.Text.contains("khighs.dat"));
        // before the main window is shown: in the middle of the screen, not in its corner
        EXPECT_LE((seen.Place.center() - seen.Screen.center()).manhattanLength(), 16);
    }
    Click(Main->Widgets().RestartPanel);
    Throw({1, 2, 3, 4, 5});
    // The game still runs with no highscore file.
    EXPECT_EQ(Main->Widgets().ThrowCounter->text(), "1.");
}

} // namespace
} // namespace zorbalo::testing
