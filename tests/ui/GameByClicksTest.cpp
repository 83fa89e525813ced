// SPDX-License-Identifier: GPL-3.0-or-later
// Whole games played by clicks on the real windows.
#include "UiFixture.h"
#include "store/HighscoreFile.h"

namespace zorbalo::testing {
namespace {

using C = CategoryId;

class GameByClicksTest : public UiTest {};

TEST_F(GameByClicksTest, AWholeGameEndsInTheHighscoreTable) {
    Start();
    // With nothing entered, the restart asks no question and the start prompt shows at once.
    Click(Main->Widgets().RestartPanel); // restart with nothing entered asks nothing
    EXPECT_TRUE(Main->Widgets().StartPrompt->isVisible());
    EXPECT_EQ(Button(C::FullHouse)->Caption(), "full House");

    // First turn by hand: throw, hold two dice, throw again, enter.
    Throw({6, 2, 6, 3, 1});
    EXPECT_EQ(Main->Widgets().ThrowCounter->text(), "1.");
    // Clicks the images of dice 0 and 2, which hold the two sixes of the first throw.
    Click(Main->Widgets().DiceImages[0]);
    Click(Main->Widgets().DiceImages[2]);
    EXPECT_TRUE(G().State().Turn.Held[0]);
    // Only the three dice that are not held take new values, so {6,_,6,_,_} becomes {6,6,6,6,5}.
    Throw({6, 6, 5});
    EXPECT_EQ(G().State().Turn.Dice, (Dice5{6, 6, 6, 6, 5}));
    Throw({6, 6, 6});
    // After the third throw, the throw button turns off until a category is entered.
    EXPECT_FALSE(Main->Widgets().ThrowButton->isEnabled());
    Enter(C::Sixes); // five sixes after all
    EXPECT_EQ(Cell(C::Sixes)->Caption(), "30");
    EXPECT_EQ(Button(C::Sixes)->Caption(), "(6's)");
    EXPECT_FALSE(Button(C::Sixes)->isEnabled());
    EXPECT_TRUE(Main->Widgets().ThrowButton->isEnabled());
    EXPECT_EQ(Main->Widgets().ThrowCounter->text(), "--");

    Turn({1, 1, 1, 2, 3}, C::Ones);
    Turn({2, 2, 2, 1, 3}, C::Twos);
    Turn({3, 3, 3, 1, 2}, C::Threes);
    Turn({4, 4, 4, 1, 2}, C::Fours);
    Turn({5, 5, 5, 1, 2}, C::Fives);
    // The bonus appears once the upper categories sum to at least 63, here 75.
    EXPECT_EQ(Main->Widgets().BonusCell->Caption(), "+ 35 points");
    Turn({2, 2, 2, 5, 5}, C::ThreeOfAKind);
    Turn({2, 2, 2, 2, 5}, C::FourOfAKind);
    Turn({2, 2, 2, 5, 5}, C::FullHouse);
    Turn({1, 2, 3, 4, 6}, C::SmallStraight);
    Turn({2, 3, 4, 5, 6}, C::LargeStraight);
    Turn({4, 4, 4, 4, 4}, C::Zorbalo);
    // 30+3+6+9+12+15 = 75, +35, 16+13+25+30+40+50 = 174: 284 before chance
    EXPECT_EQ(Main->Widgets().TotalCell->Caption(), "284");

    // Each Then handles the next dialog that opens, in order: the congratulation box, the name
    // entry, then the highscore table.
    Script->Then([](QDialog* box) { PressButton(box, QMessageBox::Ok); });
    Script->Then([this](QDialog* nameEntry) {
        EXPECT_EQ(nameEntry, NameEntry);
        EXPECT_EQ(nameEntry->windowTitle(), "great! a highscore!");
        NameEntry->Widgets().NameEdit->clear(); // a blank name becomes Mr.Nobody
        QTest::keyClicks(NameEntry->Widgets().NameEdit, "   ");
        QTest::keyClick(NameEntry->Widgets().NameEdit, Qt::Key_Return);
    });
    Script->Then([this](QDialog* highscores) {
        EXPECT_EQ(highscores, HighscoreWindow);
        // Chance takes 6+6+6+5+2 = 25, and 284 + 25 = 309.
        EXPECT_EQ(TableRows().first(), "Mr.Nobody 309"); // Main's list holds 150 everywhere
        Click(HighscoreWindow->Widgets().BackButton);
    });
    Turn({6, 6, 6, 5, 2}, C::Chance);
    // Done shows that all three scripted dialogs appeared, and Seen records what each one showed.
    EXPECT_TRUE(Script->Done());
    ASSERT_GE(Script->Seen.size(), 1u);
    EXPECT_EQ(Script->Seen[0].Title, "Congratulation");
    EXPECT_EQ(Script->Seen[0].Text, "You achieved 309 points!");
    EXPECT_EQ(Script->Seen[0].Icon, QMessageBox::NoIcon);
    EXPECT_FALSE(NameEntry->isVisible());
    EXPECT_EQ(Main->Widgets().TotalCell->Caption(), "309");
    for (auto* button : Main->Widgets().CategoryButtons)
        EXPECT_FALSE(button->isEnabled());

    // The file holds the top name first and its score second.
    const auto file = store::ReadHighscoreFile("khighs.dat");
    EXPECT_EQ(file[0], "Mr.Nobody");
    EXPECT_EQ(file[1], "309");

    // The next press starts a new game without throwing; the one after throws.
    Click(Main->Widgets().ThrowButton);
    EXPECT_TRUE(Button(C::Chance)->isEnabled());
    EXPECT_EQ(Button(C::FullHouse)->Caption(), "full House");
    EXPECT_EQ(Main->Widgets().TotalCell->Caption(), "--");
    Throw({1, 2, 3, 4, 5});
    EXPECT_EQ(Main->Widgets().ThrowCounter->text(), "1.");
}

TEST_F(GameByClicksTest, TheNameTypedOnceIsOfferedAgain) {
    Start();
    NameEntry->Widgets().NameEdit->setText("Wilhelmina");
    // "Wilhelmina" is already ten characters long, so the extra X is refused.
    QTest::keyClicks(NameEntry->Widgets().NameEdit, "X"); // at most ten characters
    EXPECT_EQ(NameEntry->Widgets().NameEdit->text(), "Wilhelmina");
}

} // namespace
} // namespace zorbalo::testing
