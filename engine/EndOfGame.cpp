// SPDX-License-Identifier: GPL-3.0-or-later
// The end of a game and its record, the bonus report and the main window's highscore reset.
#include "Game.h"
#include "Int32.h"

namespace zorbalo {

static_assert(IndexOf(CategoryId::Zorbalo) == store::ZorbaloIndex);

void Game::EndOfGame() {
    const auto total = State_.Card().Counters.TotalScore;
    Ports_.Dialogs.Message("You achieved " + Decimal(total) + " points!", "Congratulation");
    State_.UndoAllowed = false;
    if (store::QualifiesForHighscores(HighscoreList_, total))
        Ports_.Windows.ShowNameEntry();
    else
        Ports_.Windows.ShowHighscores();
}

store::FinishedGame Game::Finished(std::int64_t endedAt) const {
    return Finished(endedAt, State_.Current);
}

store::FinishedGame Game::Finished(std::int64_t endedAt, std::size_t seat) const {
    const auto& card = State_.Cards.at(seat);
    store::FinishedGame finished;
    finished.EndedAt = endedAt;
    const auto& counters = card.Counters;
    finished.FinalScore = counters.TotalScore;
    finished.Points = card.Points;
    finished.UpperBonus = counters.UpperBonusGiven ? UpperBonusPoints : 0;
    finished.ExtraBonuses = counters.ExtraZorbaloCount;
    finished.LoadedFromSave = LoadedFromSave_;
    return finished;
}

void Game::ReportBonus() {
    const auto sum = State_.Card().Counters.UpperSum;
    if (sum >= UpperBonusThreshold)
        Ports_.Dialogs.Message("well done, with " + Decimal(sum) + " points you deserve a bonus!",
                               "BONUS !!!!");
    else if (State_.Card().Counters.UpperFilledCount < UpperCategoryCount)
        Ports_.Dialogs.Message("you still need " + Decimal(Sub(UpperBonusThreshold, sum)) +
                                   " points on the left side!",
                               "close...");
    else
        Ports_.Dialogs.Message("no bonus for " + Decimal(sum) + " points on the left side!",
                               "sorry!");
}

void Game::ResetHighscores() {
    if (!Ports_.Dialogs.AskYesNo("                 Really?", "reset highscores?")) return;
    Files_.ResetHighscores(HighscoreList_);
}

} // namespace zorbalo
