// SPDX-License-Identifier: GPL-3.0-or-later
// The turn outside scoring: new game, restart, throw, hold, and the board reset after an entry.
#include "Game.h"
#include "Int32.h"

namespace zorbalo {

void Game::NewGame() {
    LoadedFromSave_ = false;
    State_.ThrowCount = 0;
    State_.ExtraZorbaloCount = 0;
    State_.ZorbaloScored = false;
    State_.UpperBonusGiven = false;
    State_.UndoAllowed = false;
    Board_.ThrowButtonEnabled = true;
    Board_.ThrowCounter = "--";
    Board_.TotalCell = "--";
    Board_.ExtraBonusCell = "--";
    State_.Dice = {};
    Board_.StartPromptVisible = true;
    State_.Held = {};
    for (auto& die : Board_.DiceImages)
        ShowPicture(die, "black.bmp");
    ShowPicture(Board_.ThrowButtonGlyph, "becher.bmp");
    for (const auto& category : Categories) {
        OpenButton(category.Id, category.NewGameCaption);
        Board_.Cell(category.Id) = "--";
    }
    Board_.BonusCell = "--";
    State_.TotalScore = 0;
    State_.FilledCount = 0;
    State_.UpperSum = 0;
    State_.UpperFilledCount = 0;
}

void Game::Restart() {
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

void Game::Throw() {
    State_.UndoAllowed = false;
    if (State_.FilledCount >= CategoryCount) {
        NewGame();
        return;
    }
    Board_.StartPromptVisible = false;
    State_.ThrowCount = Add(State_.ThrowCount, 1);
    if (State_.ThrowCount > MaxThrows) return;
    Board_.ThrowButtonCaption.clear();
    Board_.ThrowCounter = Decimal(State_.ThrowCount) + ".";
    Ports_.Dice.Reseed();
    for (int i = 0; i < DiceCount; ++i) {
        auto index = static_cast<std::size_t>(i);
        if (State_.Held[index]) continue;
        State_.Dice[index] = Ports_.Dice.Roll();
        ShowDie(i, false);
    }
    if (State_.ThrowCount == MaxThrows) {
        Board_.ThrowButtonEnabled = false;
        ShowPicture(Board_.ThrowButtonGlyph, "schloss.bmp");
    }
}

void Game::ToggleHold(int die) {
    if (State_.ThrowCount <= 0 || die < 1 || die > DiceCount) return;
    auto index = static_cast<std::size_t>(die - 1);
    bool hold = !State_.Held[index];
    ShowDie(die - 1, hold); // the flag follows only a picture that loaded
    State_.Held[index] = hold;
}

void Game::ClearTray() {
    for (auto& die : Board_.DiceImages)
        ShowPicture(die, "black.bmp");
    ShowPicture(Board_.ThrowButtonGlyph, "becher.bmp");
}

} // namespace zorbalo
