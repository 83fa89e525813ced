// SPDX-License-Identifier: GPL-3.0-or-later
// Taking back the last entry, with every bonus it brought, until the next throw.
#include "Game.h"
#include "Int32.h"

namespace zorbalo {

void Game::Image26Click() {
    if (!State_.UndoAllowed) {
        Ports_.Dialogs.Information("undo not possible!");
        return;
    }
    State_.UndoAllowed = false;
    const auto& snapshot = UndoSnapshot_;
    if (snapshot.Category < 1 || snapshot.Category > CategoryCount) return;
    auto c = static_cast<CategoryId>(snapshot.Category);

    State_.Dice = snapshot.Dice;
    State_.ThrowCount = snapshot.ThrowCount;
    State_.FilledCount = snapshot.FilledCount;
    State_.UpperFilledCount = snapshot.UpperFilledCount;
    State_.UpperSum = snapshot.UpperSum;
    State_.TotalScore = snapshot.TotalScore;
    State_.UpperBonusGiven = snapshot.UpperBonusGiven;
    State_.ZorbaloScored = snapshot.ZorbaloScored;
    State_.ExtraZorbaloCount = snapshot.ExtraZorbaloCount;

    OpenButton(c, CategoryOf(c).FormCaption);
    Board_.Cell(c) = "--";
    Board_.Panel20 = Decimal(State_.TotalScore);
    Board_.Panel4 = UpperBonusText(false);
    Board_.Panel37 = Decimal(State_.ExtraZorbaloCount) + "x";
    Board_.BitBtn1Enabled = false;
    ShowPicture(Board_.BitBtn1Glyph, "schloss.bmp");
    for (int i = 0; i < DiceCount; ++i)
        ShowDie(i, false);
}

} // namespace zorbalo
