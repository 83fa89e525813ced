// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's board by clicks: start-up, undo, bonus report, restart, save and load,
// hover highlighting and a missing picture.
#include "UiFixture.h"

namespace zorbalo::testing {
namespace {

using C = CategoryId;
const QColor Red(255, 0, 0);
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
    for (auto* cell : Main->PointsCells)
        EXPECT_EQ(cell->Caption(), "--");
    for (auto* die : Main->Dice)
        EXPECT_TRUE(die->Picture().isNull());
    EXPECT_TRUE(Main->Image27->isVisible());
    EXPECT_EQ(Main->BitBtn1->text(), " ");
    EXPECT_FALSE(Main->BitBtn1->icon().isNull());
    EXPECT_EQ(Main->findChild<QWidget*>("Panel33"), Button(C::Zorbalo));

    Click(Main->Image27); // the prompt lies over the dice and does nothing
    EXPECT_EQ(G().State().ThrowCount, 0);
    Click(Main->Panel36);
    EXPECT_EQ(Button(C::Ones)->font().pixelSize(), 15); // 11 points after a new game
    EXPECT_EQ(Main->Dice[0]->Picture().size(), QSize(50, 50));
}

TEST_F(BoardTest, UndoBySidePanelAndByMenu) {
    Start();
    Click(Main->Panel36);
    Turn({2, 4, 4, 6, 1}, C::Fours);
    Click(Main->Label17);
    EXPECT_EQ(Cell(C::Fours)->Caption(), "--");
    EXPECT_TRUE(Button(C::Fours)->isEnabled());
    EXPECT_FALSE(Main->BitBtn1->isEnabled());
    EXPECT_EQ(Main->Panel37->Caption(), "0x");

    Enter(C::Chance);
    Main->Eintragrckgngig1->trigger();
    EXPECT_EQ(Cell(C::Chance)->Caption(), "--");

    Script->Then([](QDialog* box) { PressButton(box, QMessageBox::Ok); });
    Click(Main->Image10);
    ASSERT_EQ(Script->Seen.size(), 1u);
    EXPECT_EQ(Script->Seen[0].Title, "Informationen");
    EXPECT_EQ(Script->Seen[0].Text, "undo not possible!");
    EXPECT_EQ(Script->Seen[0].Icon, QMessageBox::Information);
}

TEST_F(BoardTest, BonusReportFromTheBonusBoxAndItsValueOnly) {
    Start();
    Click(Main->Panel36);
    Turn({5, 5, 5, 5, 1}, C::Fives);
    Script->Press(QMessageBox::Ok);
    Script->Press(QMessageBox::Ok);
    Click(Main->GroupBox1);
    Click(Main->Panel4);
    Click(Main->Panel20);
    Click(Main->GroupBox2);
    Click(Main->Panel37);
    ASSERT_EQ(Script->Seen.size(), 2u);
    for (const auto& seen : Script->Seen) {
        EXPECT_EQ(seen.Title, "close...");
        EXPECT_EQ(seen.Text, "you still need 43 points on the left side!");
        EXPECT_EQ(seen.Icon, QMessageBox::NoIcon);
    }
}

TEST_F(BoardTest, RestartAsksOnlyWithEntriesOnTheCard) {
    Start();
    Click(Main->Panel36);
    Throw({1, 2, 3, 4, 5});
    Click(Main->Label16); // dice thrown, nothing entered: no question
    EXPECT_EQ(G().State().ThrowCount, 0);

    Turn({1, 2, 3, 4, 5}, C::Chance);
    Script->Press(QMessageBox::No);
    Click(Main->Image25);
    EXPECT_EQ(Cell(C::Chance)->Caption(), "15");
    ASSERT_EQ(Script->Seen.size(), 1u);
    EXPECT_EQ(Script->Seen[0].Title, "RESTART");
    EXPECT_TRUE(Script->Seen[0].Text.startsWith("                     Attention ! \n\n  All"));

    Script->Press(QMessageBox::Yes);
    Main->jj1->trigger();
    EXPECT_EQ(Cell(C::Chance)->Caption(), "--");
}

TEST_F(BoardTest, SaveAndLoadThroughTheMenu) {
    Start();
    Click(Main->Panel36);
    Turn({3, 3, 3, 5, 5}, C::FullHouse);
    Throw({1, 2, 3, 4, 6});
    Script->Press(QMessageBox::Ok);
    Main->Spielspeichern1->trigger();
    EXPECT_EQ(Script->Seen.back().Title, "SAVE");
    EXPECT_EQ(Script->Seen.back().Text, "game saved!");

    Enter(C::SmallStraight);
    Script->Press(QMessageBox::Ok);
    Main->Spielladen1->trigger();
    EXPECT_EQ(Script->Seen.back().Title, "LOAD");
    EXPECT_EQ(Cell(C::SmallStraight)->Caption(), "--");
    EXPECT_EQ(Cell(C::FullHouse)->Caption(), "25");
    EXPECT_EQ(Button(C::FullHouse)->Caption(), "(full house)");
    EXPECT_EQ(Main->StaticText1->text(), "1.");
    EXPECT_FALSE(Main->Image27->isVisible());
    EXPECT_FALSE(Main->Dice[4]->Picture().isNull());

    Script->Press(QMessageBox::No);
    Main->Spielspeichern1->trigger(); // replacing asks; No writes nothing
    EXPECT_EQ(Script->Seen.back().Title, "ATTENTION!");
    EXPECT_EQ(Script->Seen.back().Text, "replace saved game?");

    std::filesystem::remove("save.dat");
    Script->Press(QMessageBox::Ok);
    Main->Spielladen1->trigger();
    EXPECT_EQ(Script->Seen.back().Title, "ERROR");
    EXPECT_EQ(Script->Seen.back().Text, "no saved game available!");
}

TEST_F(BoardTest, HoverTurnsTheCategoryRedAndTheLinkBlue) {
    Start();
    Click(Main->Panel36);
    Move(Button(C::Ones));
    EXPECT_EQ(Button(C::Ones)->FontColor(), Red);
    Move(Button(C::FullHouse));
    EXPECT_EQ(Button(C::FullHouse)->FontColor(), Red);
    EXPECT_EQ(Button(C::Ones)->FontColor(), White);
    Move(Cell(C::FullHouse)); // points cells and triangles keep the colours
    Move(Main->Triangles[IndexOf(C::FullHouse)]);
    Move(Main->BitBtn1);
    EXPECT_EQ(Button(C::FullHouse)->FontColor(), Red);
    QTest::mouseMove(Main->Panel3, QPoint(5, 5));
    EXPECT_EQ(Button(C::FullHouse)->FontColor(), White);

    Move(Main->Label20);
    EXPECT_EQ(Main->Label20->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_TRUE(Main->Label20->font().underline());
    QTest::mouseMove(Main->Panel2, QPoint(3, 3)); // the tray does not restore the link
    EXPECT_TRUE(Main->Label20->font().underline());
    Move(Main->Image12);
    EXPECT_FALSE(Main->Label20->font().underline());
    Move(Main->Label20);
    QTest::mouseMove(Main->Panel1, QPoint(4, 4));
    EXPECT_FALSE(Main->Label20->font().underline());

    Throw({1, 2, 3, 4, 5});
    Move(Button(C::Chance));
    Enter(C::Chance);
    EXPECT_EQ(Button(C::Chance)->FontColor(), Red);    // struck out in the red of the click
    QTest::mouseMove(Button(C::Chance), QPoint(8, 8)); // a filled button counts as the bare board
    EXPECT_EQ(Button(C::Chance)->FontColor(), White);
}

TEST_F(BoardTest, ADoubleClickActsOnce) {
    Start();
    Click(Main->Panel36);
    Throw({1, 2, 3, 4, 5});
    // Through the window, as the platform delivers it: press, release, then the double click.
    auto doubleClick = [this](QWidget* widget) {
        QTest::mouseDClick(Main->windowHandle(), Qt::LeftButton, {},
                           widget->mapTo(Main.get(), widget->rect().center()));
    };
    doubleClick(Main->Dice[2]);
    EXPECT_TRUE(G().State().Held[2]);
    Enter(C::Chance);
    doubleClick(Main->Panel12); // one undo, no "undo not possible!"
    EXPECT_EQ(Cell(C::Chance)->Caption(), "--");
    EXPECT_TRUE(Script->Seen.empty());
}

TEST_F(BoardTest, AMissingPictureShowsTheErrorBoxAndTheGameGoesOn) {
    Start();
    Click(Main->Panel36);
    Throw({2, 3, 4, 5, 6});
    std::filesystem::remove("black.bmp");
    Script->Press(QMessageBox::Ok);
    Enter(C::LargeStraight);
    ASSERT_EQ(Script->Seen.size(), 1u);
    EXPECT_EQ(Script->Seen[0].Title, "zorbalo v2.1");
    EXPECT_TRUE(Script->Seen[0].Text.contains("black.bmp"));
    EXPECT_EQ(Script->Seen[0].Icon, QMessageBox::Critical);
    EXPECT_EQ(Cell(C::LargeStraight)->Caption(), "40");
    EXPECT_EQ(Main->Panel20->Caption(), "40");
    EXPECT_FALSE(Main->Dice[0]->Picture().isNull()); // the faces of the last throw stay
    Throw({1, 1, 1, 1, 1});
    EXPECT_EQ(Main->StaticText1->text(), "1.");
}

TEST_F(BoardTest, AMissingHighscoreFileIsReportedTwiceAndTheGameRuns) {
    std::filesystem::remove("khighs.dat");
    Script->Press(QMessageBox::Ok);
    Script->Press(QMessageBox::Ok);
    Start();
    ASSERT_EQ(Script->Seen.size(), 2u);
    for (const auto& seen : Script->Seen) {
        EXPECT_EQ(seen.Title, "zorbalo v2.1");
        EXPECT_TRUE(seen.Text.contains("khighs.dat"));
    }
    Click(Main->Panel36);
    Throw({1, 2, 3, 4, 5});
    EXPECT_EQ(Main->StaticText1->text(), "1.");
}

} // namespace
} // namespace zorbalo::testing
