// SPDX-License-Identifier: GPL-3.0-or-later
// The end of a game, the bonus report and the main window's highscore reset.
#include "Game.h"
#include "Int32.h"

namespace zorbalo {

void Game::EndOfGame() {
    Ports_.Dialogs.Message("You achieved " + Decimal(State_.TotalScore) + " points!",
                           "Congratulation");
    State_.UndoAllowed = false;
    if (store::QualifiesForHighscores(HighscoreList_, State_.TotalScore))
        Ports_.Windows.ShowNameEntry();
    else
        Ports_.Windows.ShowHighscores();
}

void Game::ReportBonus() {
    const auto sum = State_.UpperSum;
    if (sum >= UpperBonusThreshold)
        Ports_.Dialogs.Message("well done, with " + Decimal(sum) + " points you deserve a bonus!",
                               "BONUS !!!!");
    else if (State_.UpperFilledCount < UpperCategoryCount)
        Ports_.Dialogs.Message("you still need " + Decimal(Sub(UpperBonusThreshold, sum)) +
                                   " points on the left side!",
                               "close...");
    else
        Ports_.Dialogs.Message("no bonus for " + Decimal(sum) + " points on the left side!",
                               "sorry!");
}

void Game::ResetHighscores() {
    if (!Ports_.Dialogs.AskYesNo("                 Really?", "reset highscores?")) return;
    store::ResetHighscores(HighscoreList_, store::DefaultHighscoresMain, HighscoreFile());
}

} // namespace zorbalo
