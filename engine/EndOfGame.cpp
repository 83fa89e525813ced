// SPDX-License-Identifier: GPL-3.0-or-later
// The end of a game and its record, the bonus report and the main window's highscore reset.
#include "Game.h"
#include "Int32.h"
#include "store/StoreError.h"

namespace zorbalo {

// The store locates the Zorbalo entry in a card's points by its own constant, and Finished copies
// Points across unchanged. The build fails if the engine's category order puts it elsewhere.
static_assert(IndexOf(CategoryId::Zorbalo) == store::ZorbaloIndex);

// Shows the final total, then switches off undo so the last entry stays. The highscore check then
// decides between asking for a name and only showing the list.
void Game::EndOfGame() {
    const auto total = State_.Card().Counters.TotalScore;
    Ports_.Dialogs.Message(
        {ZORBALO_TEXT_N("engine", "You achieved %1 points!"), {Text::Number(total)}},
        ZORBALO_TEXT("engine", "Congratulation"));
    State_.UndoAllowed = false;
    if (QualifiesForHighscores(total))
        Ports_.Windows.ShowNameEntry();
    else
        Ports_.Windows.ShowHighscores();
}

// Rereads the list from the file into HighscoreList_, which a later name entry or reset also uses.
bool Game::QualifiesForHighscores(std::int32_t score) {
    try {
        HighscoreList_ = Files_.ReadHighscores();
    } catch (const store::StoreError&) {
        // The list as last read decides, as a game always did when its file went missing.
    }
    return store::QualifiesForHighscores(HighscoreList_, score);
}

// The store hands back the list with the new name in it, and it becomes the cached list that a
// failed reread falls back to.
void Game::EnterHighscore(const std::string& name, std::int32_t score) {
    HighscoreList_ = Files_.EnterHighscore(name, score);
}

store::FinishedGame Game::Finished(std::int64_t endedAt) const {
    return Finished(endedAt, State_.Current);
}

// at() throws std::out_of_range for a seat past the table. The upper bonus is recorded as
// UpperBonusPoints only when the card was given it, and as 0 otherwise.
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

// Nothing comes back until every category of the solo card is filled, so a game still under way
// leaves no record.
std::optional<store::FinishedGame> Game::FinishedSoloGame(std::int64_t endedAt) const {
    // A computer playing alone plays no game of the player's.
    if (!State_.Solo() || State_.CurrentSeat().Computer ||
        State_.Card().Counters.FilledCount != CategoryCount)
        return std::nullopt;
    return Finished(endedAt);
}

// One record per human seat, and only once every card is full. Each record lists every other seat
// as an opponent in seat order, computers included with their strength, and Players counts all
// seats.
std::vector<std::pair<std::size_t, store::FinishedGame>>
Game::FinishedTableGames(std::int64_t endedAt) const {
    std::vector<std::pair<std::size_t, store::FinishedGame>> games;
    const auto& seats = State_.Seats;
    if (State_.Solo() || !State_.AllCardsFull()) return games;
    // Any seat that Ranking does not list keeps rank 1.
    std::vector<std::size_t> rank(seats.size(), 1);
    for (const auto& standing : Ranking())
        rank.at(standing.Seat) = standing.Rank;
    for (std::size_t seat = 0; seat < seats.size(); ++seat) {
        if (seats[seat].Computer) continue;
        auto finished = Finished(endedAt, seat);
        finished.Players = static_cast<std::int32_t>(seats.size());
        finished.Rank = static_cast<std::int32_t>(rank[seat]);
        for (std::size_t other = 0; other < seats.size(); ++other)
            if (other != seat)
                finished.Opponents.push_back({seats[other].Computer, seats[other].Strength,
                                              State_.Cards[other].Counters.TotalScore});
        games.emplace_back(seat, std::move(finished));
    }
    return games;
}

// The humans of a finished table in Ranking's order; empty for a solo game or while any card is
// still open.
std::vector<Standing> Game::HighscoreCandidates() const {
    std::vector<Standing> humans;
    if (State_.Solo() || !State_.AllCardsFull()) return humans;
    for (const auto& standing : Ranking())
        if (!State_.Seats.at(standing.Seat).Computer) humans.push_back(standing);
    return humans;
}

// Picks one of three messages by the upper sum: the bonus once the sum reaches
// UpperBonusThreshold, the points still missing while an upper category is open, or no bonus when
// all are filled below it.
void Game::ReportBonus() {
    const auto sum = State_.Card().Counters.UpperSum;
    if (sum >= UpperBonusThreshold)
        Ports_.Dialogs.Message(
            {ZORBALO_TEXT_N("engine", "well done, with %1 points you deserve a bonus!"),
             {Text::Number(sum)}},
            ZORBALO_TEXT("engine", "BONUS !!!!"));
    else if (State_.Card().Counters.UpperFilledCount < UpperCategoryCount)
        Ports_.Dialogs.Message(
            {ZORBALO_TEXT_N("engine", "you still need %1 points on the left side!"),
             {Text::Number(Sub(UpperBonusThreshold, sum))}},
            //: The title of the bonus report when the bonus is still within
            //: reach: the player is close to it.
            ZORBALO_TEXT("engine", "close..."));
    else
        Ports_.Dialogs.Message(
            {ZORBALO_TEXT_N("engine", "no bonus for %1 points on the left side!"),
             {Text::Number(sum)}},
            ZORBALO_TEXT("engine", "sorry!"));
}

// Nothing is reset unless the player answers yes.
void Game::ResetHighscores() {
    if (!Ports_.Dialogs.AskYesNo(ZORBALO_TEXT("engine", "                 Really?"),
                                 ZORBALO_TEXT("engine", "reset highscores?")))
        return;
    Files_.ResetHighscores(HighscoreList_);
}

} // namespace zorbalo
