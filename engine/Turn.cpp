// SPDX-License-Identifier: GPL-3.0-or-later
// The turn outside scoring: new game, restart, throw, hold, and the board reset after an entry.
#include "AtExit.h"
#include "Game.h"
#include "Int32.h"

#include <stdexcept>
#include <string>

namespace zorbalo {

void Game::NewGame() {
    NewGame({Seat{}});
}

void Game::NewGame(std::vector<Seat> seats) {
    if (seats.empty() || seats.size() > MaxSeats)
        throw std::invalid_argument("a game takes 1 to " + std::to_string(MaxSeats) + " seats");
    AtExit tell([this] { Tell([this](GameEvents& f) { f.GameStarted(*this); }); });
    ClearForNewGame(std::move(seats));
}

// In this order: a picture that fails stops the new game with the card and its total still there.
void Game::ClearForNewGame(std::vector<Seat> seats) {
    auto& counters = State_.Card().Counters;
    auto& turn = State_.Turn;
    LoadedFromSave_ = false;
    turn.ThrowCount = 0;
    counters.ExtraZorbaloCount = 0;
    counters.ZorbaloScored = false;
    counters.UpperBonusGiven = false;
    State_.UndoAllowed = false;
    turn.ThrowLocked = false;
    Looks_.ThrowCounterShown = 0;
    Looks_.TotalShown = false;
    Looks_.ExtraBonusShown = false;
    turn.Dice = {};
    turn.Rolled = {};
    Looks_.StartPromptVisible = true;
    turn.Held = {};
    for (auto& die : Looks_.DiceImages)
        ShowPicture(die, "black.bmp");
    ShowPicture(Looks_.ThrowButtonGlyph, "becher.bmp");
    // Every card open with its counts cleared, the first seat to play.
    State_.Cards.assign(seats.size(), Scorecard{});
    State_.Seats = std::move(seats);
    State_.Current = 0;
    Looks_.Opened.fill(OpenedBy::NewGame);
    Looks_.Bonus = BonusText::NotShown;
}

void Game::Restart() {
    Restart(State_.Seats);
}

void Game::Restart(std::vector<Seat> seats) {
    if (State_.AllCardsFull() || !State_.AnyEntry()) {
        NewGame(std::move(seats));
        return;
    }
    if (Ports_.Dialogs.AskYesNo(
            ZORBALO_TEXT("engine",
                         "                     Attention ! \r\r  All achieved points will "
                         "be lost.\r       Do you really want to proceed??"),
            ZORBALO_TEXT("engine", "RESTART")))
        NewGame(std::move(seats));
}

void Game::Throw() {
    auto& turn = State_.Turn;
    if (turn.ThrowLocked) return;
    State_.UndoAllowed = false;
    if (State_.AllCardsFull()) {
        NewGame(State_.Seats);
        return;
    }
    const GameState before = State_;
    AtExit tell([&] { Tell([&](GameEvents& f) { f.Thrown(*this, before); }); });
    Looks_.StartPromptVisible = false;
    turn.ThrowCount = Add(turn.ThrowCount, 1);
    // Only a picture that failed during the third throw leaves the throw open for a fourth.
    if (turn.ThrowCount > MaxThrows) return;
    Looks_.ThrowCaptionCleared = true;
    Looks_.ThrowCounterShown = turn.ThrowCount;
    Ports_.Dice.Reseed();
    for (int i = 0; i < DiceCount; ++i) {
        auto index = static_cast<std::size_t>(i);
        if (turn.Held[index]) continue;
        turn.Dice[index] = Ports_.Dice.Roll();
        turn.Rolled[index] = true;
        ShowDie(i, false);
    }
    if (turn.ThrowCount == MaxThrows) {
        turn.ThrowLocked = true;
        ShowPicture(Looks_.ThrowButtonGlyph, "schloss.bmp");
    }
}

void Game::ToggleHold(int die) {
    auto& turn = State_.Turn;
    if (turn.ThrowCount <= 0 || die < 1 || die > DiceCount) return;
    auto index = static_cast<std::size_t>(die - 1);
    bool hold = !turn.Held[index];
    ShowDie(die - 1, hold); // the flag follows only a picture that loaded
    turn.Held[index] = hold;
    Tell([&](GameEvents& f) { f.HoldToggled(*this, die, hold); });
}

void Game::ClearTray() {
    for (auto& die : Looks_.DiceImages)
        ShowPicture(die, "black.bmp");
    ShowPicture(Looks_.ThrowButtonGlyph, "becher.bmp");
}

} // namespace zorbalo
