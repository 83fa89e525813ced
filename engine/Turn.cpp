// SPDX-License-Identifier: GPL-3.0-or-later
// The turn outside scoring: new game, restart, throw, hold, and the board reset after an entry.
#include "Game.h"
#include "Int32.h"

namespace zorbalo {

void Game::NewGame() {
    State_.ThrowCount = 0;
    State_.ExtraZorbaloCount = 0;
    State_.ZorbaloScored = false;
    State_.UpperBonusGiven = false;
    State_.UndoAllowed = false;
    Board_.BitBtn1Enabled = true;
    Board_.StaticText1 = "--";
    Board_.Panel20 = "--";
    Board_.Panel37 = "--";
    State_.Dice = {};
    Board_.Image27Visible = true;
    State_.Held = {};
    for (auto& die : Board_.DiceImages)
        ShowPicture(die, "black.bmp");
    ShowPicture(Board_.BitBtn1Glyph, "becher.bmp");
    for (const auto& category : Categories) {
        OpenButton(category.Id, category.NewGameCaption);
        Board_.Cell(category.Id) = "--";
    }
    Board_.Panel4 = "--";
    State_.TotalScore = 0;
    State_.FilledCount = 0;
    State_.UpperSum = 0;
    State_.UpperFilledCount = 0;
}

void Game::jj1Click() {
    if (State_.FilledCount >= CategoryCount || State_.FilledCount <= 0) {
        NewGame();
        return;
    }
    if (Ports_.Dialogs.AskYesNo(
            "                     Attention ! \r\r  All achieved points will be "
            "lost.\r       Do you really want to proceed??",
            "RESTART"))
        NewGame();
}

void Game::BitBtn1Click() {
    State_.UndoAllowed = false;
    if (State_.FilledCount >= CategoryCount) {
        NewGame();
        return;
    }
    Board_.Image27Visible = false;
    State_.ThrowCount = Add(State_.ThrowCount, 1);
    if (State_.ThrowCount > MaxThrows) return;
    Board_.BitBtn1Caption.clear();
    Board_.StaticText1 = Decimal(State_.ThrowCount) + ".";
    Ports_.Dice.Reseed();
    for (int i = 0; i < DiceCount; ++i) {
        auto index = static_cast<std::size_t>(i);
        if (State_.Held[index]) continue;
        State_.Dice[index] = Ports_.Dice.Roll();
        ShowDie(i, false);
    }
    if (State_.ThrowCount == MaxThrows) {
        Board_.BitBtn1Enabled = false;
        ShowPicture(Board_.BitBtn1Glyph, "schloss.bmp");
    }
}

void Game::mark(int die) {
    if (State_.ThrowCount <= 0 || die < 1 || die > DiceCount) return;
    auto index = static_cast<std::size_t>(die - 1);
    bool hold = !State_.Held[index];
    ShowDie(die - 1, hold); // the flag follows only a picture that loaded
    State_.Held[index] = hold;
}

void Game::schwarz() {
    for (auto& die : Board_.DiceImages)
        ShowPicture(die, "black.bmp");
    ShowPicture(Board_.BitBtn1Glyph, "becher.bmp");
}

} // namespace zorbalo
