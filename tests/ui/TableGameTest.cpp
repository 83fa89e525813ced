// SPDX-License-Identifier: GPL-3.0-or-later
// A game of several players in the real windows: the computers' turns on the board, the players
// panel, the results and the humans' highscores.
#include "ScopedEnv.h"
#include "UiFixture.h"
#include "store/HighscoreFile.h"
#include "store/History.h"
#include "ui/CoachWindow.h"
#include "ui/ComputerTurns.h"
#include "ui/LineupSettings.h"
#include "ui/MainWindow.h"
#include "ui/NameEntryDialog.h"
#include "ui/PlayersDialog.h"
#include "ui/PlayersPanel.h"
#include "ui/SeatNames.h"

#include <QAccessible>
#include <QApplication>
#include <QDockWidget>
#include <QLineEdit>
#include <QPushButton>

namespace zorbalo::testing {
namespace {

using C = CategoryId;
using coach::Strength;
using ui::Player;
using ui::PlayerLineup;
using ui::PlaySpeed;

class TableGameTest : public UiTest {
protected:
    TableGameTest() { Dice.Endless = true; }

    // Ann, a perfect computer and Ben, at the given speed, chosen before the start.
    void StartTable(PlaySpeed speed) {
        ASSERT_TRUE(ui::SaveLineup(PlayerLineup(
            {Player::Human("Ann"), Player::Computer(Strength::Perfect), Player::Human("Ben")},
            speed)));
        Start();
    }
    // Until the computer has given the turn on, or the game is over.
    bool WaitForHuman() {
        return QTest::qWaitFor([this] { return !Main->Computers().Playing(); }, 20000);
    }
    const GameState& S() const { return G().State(); }

    TempDir ConfigDir;
    ScopedEnv ConfigHome{"XDG_CONFIG_HOME", QByteArray::fromStdString(ConfigDir.Path.string())};
};

TEST_F(TableGameTest, TheSavedPlayersStartAGameAtTheTable) {
    StartTable(PlaySpeed::Instant);
    ASSERT_EQ(S().Seats.size(), 3u);
    EXPECT_EQ(S().Seats[0], (Seat{"Ann", false, ""}));
    EXPECT_EQ(S().Seats[1], (Seat{"computer 1", true, "perfect"}));
    EXPECT_EQ(S().Seats[2], (Seat{"Ben", false, ""}));
    EXPECT_EQ(Main->Computers().Speed(), PlaySpeed::Instant);
    ASSERT_NE(Main->PlayersDock(), nullptr);
    EXPECT_FALSE(Main->PlayersDock()->isHidden());
    EXPECT_FALSE(Main->Widgets().Motto->isVisibleTo(Main));
    EXPECT_EQ(Main->Widgets().TurnLabel->text(), "Ann's turn");
    EXPECT_EQ(Main->Widgets().TurnLabel->accessibleName(), "Ann's turn");
    // The panel docks beside the board and never covers it.
    const QRect board = Main->centralWidget()->geometry();
    EXPECT_FALSE(board.intersects(Main->PlayersDock()->geometry()));
    EXPECT_GE(Main->width(), board.width() + Main->PlayersDock()->width());
}

TEST_F(TableGameTest, TheComputerPlaysItsTurnAndGivesTheTurnOn) {
    StartTable(PlaySpeed::Instant);
    Turn({6, 6, 6, 1, 2}, C::Sixes);
    ASSERT_TRUE(WaitForHuman());
    EXPECT_EQ(S().Current, 2u);
    EXPECT_EQ(S().Cards[1].Counters.FilledCount, 1);
    EXPECT_EQ(S().Cards[0].PointsOf(C::Sixes), 18);
    EXPECT_EQ(Main->Widgets().TurnLabel->text(), "Ben's turn");
    // The panel shows every card, the current one marked.
    auto* table = Main->Players()->Table();
    EXPECT_EQ(table->item(IndexOf(C::Sixes), 0)->text(), "18");
    EXPECT_EQ(table->item(ui::PlayersPanel::TotalRow, 1)->text(),
              QString::number(S().Cards[1].Counters.TotalScore));
    EXPECT_TRUE(table->horizontalHeaderItem(2)->text().endsWith("Ben"));
    EXPECT_NE(table->horizontalHeaderItem(2)->text(), "Ben");
    EXPECT_EQ(table->horizontalHeaderItem(0)->text(), "Ann");
    // The panel is reached by Tab from the board, and its cells read by name.
    EXPECT_EQ(table->model()->index(ui::PlayersPanel::TotalRow, 1).data(Qt::AccessibleTextRole),
              QString("computer 1, total score: %1").arg(S().Cards[1].Counters.TotalScore));
    Main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Main));
    Main->Widgets().ThrowButton->setFocus();
    for (int press = 0; press < 30 && QApplication::focusWidget() != table; ++press)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), table);
}

// While the computer plays, clicks and keys on the board change nothing; the menus still work.
TEST_F(TableGameTest, TheBoardTakesNoInputDuringAComputersTurn) {
    // The normal pace: the checks below are done long before the computer's first step.
    StartTable(PlaySpeed::Normal);
    // The coach opens beside the players panel, as a tab, and the window fits both.
    Main->OpenCoach();
    EXPECT_FALSE(Main->CoachDock()->isHidden());
    EXPECT_FALSE(Main->PlayersDock()->isHidden());
    EXPECT_GE(Main->width(), Main->centralWidget()->width() + Main->CoachDock()->width());
    ASSERT_TRUE(QTest::qWaitFor([this] { return Main->Coach()->Table() != nullptr; }, 20000));
    Turn({6, 6, 6, 1, 2}, C::Sixes);
    ASSERT_TRUE(Main->Computers().Playing());
    // The coach waits while the computer plays, and no mark shows on the board.
    EXPECT_TRUE(Main->Coach()->Widgets().Situation->text().startsWith("computer 1 is playing."))
        << Main->Coach()->Widgets().Situation->text().toStdString();
    for (auto* button : Main->Widgets().CategoryButtons)
        EXPECT_FALSE(button->CoachMark());
    const auto state = S();
    Throw({1, 1, 1, 1, 1});
    QTest::keyClick(Main, Qt::Key_Space);
    Enter(C::Chance);
    QTest::keyClick(Main, Qt::Key_Down);
    QTest::keyClick(Main, Qt::Key_Return);
    Click(Main->Widgets().RestartPanel);
    Main->Widgets().NewGameAction->trigger(); // the menu's new game asks the same gate
    Click(Main->Widgets().BonusCell);
    EXPECT_EQ(S(), state);
    EXPECT_TRUE(Script->Seen.empty()) << "no question, no bonus report";
    EXPECT_FALSE(Main->Widgets().ThrowButton->isEnabled());
    Dice.Faces.clear();
    EXPECT_TRUE(WaitForHuman());
    EXPECT_EQ(S().Current, 2u);
    EXPECT_TRUE(Main->Widgets().ThrowButton->isEnabled());
    // Ben's turn: the coach advises him, marking the board again.
    Throw({5, 5, 5, 2, 3});
    EXPECT_TRUE(std::any_of(Main->Widgets().DiceImages.begin(), Main->Widgets().DiceImages.end(),
                            [](auto* die) { return die->CoachMark(); }) ||
                std::any_of(Main->Widgets().CategoryButtons.begin(),
                            Main->Widgets().CategoryButtons.end(),
                            [](auto* button) { return button->CoachMark(); }));
    EXPECT_TRUE(Main->Coaching().Record().Turns().empty()) << "a table's game has no review";
}

// Undo gives the human back the entry while the computer waits for its first step; once it has
// thrown, the entry stays.
TEST_F(TableGameTest, UndoWorksUntilTheComputersFirstThrow) {
    StartTable(PlaySpeed::Normal);
    Turn({6, 6, 6, 1, 2}, C::Sixes);
    ASSERT_EQ(S().Current, 1u);
    Click(Main->Widgets().UndoPanel);
    EXPECT_EQ(S().Current, 0u);
    EXPECT_FALSE(S().Cards[0].IsFilled(C::Sixes));
    EXPECT_EQ(Main->Widgets().TurnLabel->text(), "Ann's turn");
    QTest::qWait(500);
    EXPECT_EQ(S().Cards[1].Counters.FilledCount, 0) << "the computer played in Ann's turn";
    Enter(C::Threes);
    ASSERT_TRUE(QTest::qWaitFor([this] { return S().Turn.ThrowCount > 0; }, 5000));
    Script->Press(QMessageBox::Ok);
    Click(Main->Widgets().UndoPanel);
    EXPECT_TRUE(Script->Done());
    EXPECT_TRUE(S().Cards[0].IsFilled(C::Threes));
    EXPECT_EQ(S().Current, 1u);
}

// A whole game: the results box ranks everyone, then each human whose score makes the table
// enters it in finishing order, the name field holding their name.
TEST_F(TableGameTest, AWholeGameEndsWithTheResultsAndTheHumansHighscores) {
    // Every score makes a table of zeros.
    store::HighscoreLines zeros;
    for (int place = 0; place < 11; ++place)
        zeros.insert(zeros.end(), {"nobody", "0"});
    store::WriteHighscoreFile(Dir.Path / "khighs.dat", zeros);
    StartTable(PlaySpeed::Instant);
    QString results;
    QStringList offered;
    std::vector<std::size_t> order;
    Script->Then([&](QDialog* box) {
        results = qobject_cast<QMessageBox*>(box)->text();
        EXPECT_EQ(box->windowTitle(), "results");
        for (const auto& standing : G().Ranking())
            if (!S().Seats[standing.Seat].Computer) order.push_back(standing.Seat);
        PressButton(box, QMessageBox::Ok);
    });
    for (int human = 0; human < 2; ++human) {
        Script->Then([&](QDialog* dialog) {
            auto* entry = qobject_cast<ui::NameEntryDialog*>(dialog);
            ASSERT_NE(entry, nullptr);
            offered << entry->Widgets().NameEdit->text();
            entry->Widgets().DoneButton->click();
        });
        Script->Then([](QDialog* table) { table->reject(); });
    }
    for (int round = 0; round < CategoryCount; ++round) {
        for (std::size_t seat : {0u, 2u}) {
            ASSERT_EQ(S().Current, seat);
            const auto open = static_cast<C>(13 - round);
            Turn({1, 2, 3, 4, 5}, open);
            ASSERT_TRUE(WaitForHuman());
        }
    }
    ASSERT_TRUE(S().AllCardsFull());
    ASSERT_TRUE(QTest::qWaitFor([this] { return Script->Done(); }, 5000));
    const auto ranking = G().Ranking();
    QStringList lines;
    for (const auto& standing : ranking)
        lines << QString("%1. %2: %3 points")
                     .arg(standing.Rank)
                     .arg(ui::PlayerTitle(S(), standing.Seat))
                     .arg(standing.Score);
    EXPECT_EQ(results, lines.join('\n'));
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(offered, QStringList({QString::fromStdString(S().Seats[order[0]].Name),
                                    QString::fromStdString(S().Seats[order[1]].Name)}));
    const auto file = store::ReadHighscoreFile(Dir.Path / "khighs.dat");
    EXPECT_EQ(store::HighscorePlace(file, S().Cards[order[0]].Counters.TotalScore), 1);
    EXPECT_EQ(Main->Widgets().TurnLabel->text(), "game over");
    // The history holds each human's game, under the name they entered.
    const auto games = store::History(Dir.Path / store::HistoryFileName).ReadAll();
    ASSERT_EQ(games.size(), 2u);
    for (const auto& game : games) {
        EXPECT_EQ(game.Players, 3);
        ASSERT_TRUE(game.HighscoreName.has_value());
        EXPECT_TRUE(*game.HighscoreName == "Ann" || *game.HighscoreName == "Ben");
        EXPECT_EQ(game.Opponents.size(), 2u);
    }
}

// New players while a game is under way ask first, as a restart does; No keeps the game and the
// saved choice, and the same players again need no question.
TEST_F(TableGameTest, NewPlayersAskBeforeTheGameUnderWayIsLost) {
    StartTable(PlaySpeed::Instant);
    Turn({6, 6, 6, 1, 2}, C::Sixes);
    ASSERT_TRUE(WaitForHuman());
    const auto state = S();
    auto withoutBen = [](QDialog* dialog) {
        auto* players = qobject_cast<ui::PlayersDialog*>(dialog);
        ASSERT_NE(players, nullptr);
        players->Widgets().PlayerList->setCurrentRow(2);
        players->Widgets().RemoveButton->click();
        players->accept();
    };
    Script->Then(withoutBen);
    Script->Press(QMessageBox::No);
    Main->ChoosePlayers();
    EXPECT_TRUE(Script->Done());
    EXPECT_EQ(S(), state);
    EXPECT_EQ(ui::LoadLineup().Count(), 3) << "No keeps the choice the game is played with";
    Script->Then(withoutBen);
    Script->Press(QMessageBox::Yes);
    Main->ChoosePlayers();
    EXPECT_TRUE(Script->Done());
    EXPECT_EQ(S().Seats.size(), 2u);
    EXPECT_FALSE(S().AnyEntry());
    EXPECT_EQ(Main->Players()->Table()->columnCount(), 2);
    // One player again is the solo game, panel and turn line gone, the motto back.
    ASSERT_TRUE(ui::SaveLineup(PlayerLineup({Player::Human("Ann")}, PlaySpeed::Instant)));
    Script->Then([](QDialog* dialog) { dialog->accept(); });
    Main->ChoosePlayers();
    EXPECT_TRUE(Script->Done());
    EXPECT_EQ(S(), GameState{});
    EXPECT_TRUE(Main->PlayersDock()->isHidden());
    EXPECT_TRUE(Main->Widgets().Motto->isVisibleTo(Main));
    EXPECT_FALSE(Main->Widgets().TurnLabel->isVisibleTo(Main));
}
// A table saved in Ben's turn comes back with its players, the panel and the computer, which
// plays again after Ann: the solo saved game is not written.
TEST_F(TableGameTest, ASavedTableComesBackWithItsComputer) {
    StartTable(PlaySpeed::Instant);
    Turn({6, 6, 6, 1, 2}, C::Sixes);
    ASSERT_TRUE(WaitForHuman());
    Throw({5, 5, 5, 2, 3});
    Script->Press(QMessageBox::Ok);
    Main->SaveGame();
    EXPECT_TRUE(Script->Done());
    EXPECT_FALSE(std::filesystem::exists(Dir.Path / "save.dat"));
    const auto saved = S();
    ASSERT_TRUE(ui::SaveLineup(PlayerLineup({Player::Human("Ann")}, PlaySpeed::Instant)));
    Script->Then([](QDialog* dialog) { dialog->accept(); });
    Script->Press(QMessageBox::Yes);
    Main->ChoosePlayers();
    ASSERT_TRUE(S().Solo());
    Script->Press(QMessageBox::Ok);
    Main->LoadGame();
    EXPECT_TRUE(Script->Done());
    EXPECT_EQ(S().Seats, saved.Seats);
    EXPECT_EQ(S().Cards, saved.Cards);
    EXPECT_EQ(S().Turn.Dice, saved.Turn.Dice);
    EXPECT_FALSE(Main->PlayersDock()->isHidden());
    EXPECT_EQ(Main->Widgets().TurnLabel->text(), "Ben's turn");
    Enter(C::Fives);
    EXPECT_EQ(S().Cards[2].PointsOf(C::Fives), 15);
    EXPECT_EQ(S().Current, 0u);
    Turn({1, 1, 2, 2, 3}, C::Ones);
    EXPECT_TRUE(Main->Computers().Playing());
    ASSERT_TRUE(WaitForHuman());
    EXPECT_EQ(S().Cards[1].Counters.FilledCount, 2);
}

} // namespace
} // namespace zorbalo::testing
