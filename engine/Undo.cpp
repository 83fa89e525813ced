// SPDX-License-Identifier: GPL-3.0-or-later
// Taking back the last entry, with every bonus it brought, until the next throw.
#include "Game.h"
#include "Int32.h"

namespace zorbalo {

void Game::Undo() {
    if (!State_.UndoAllowed) {
        Ports_.Dialogs.Information("undo not possible!");
        return;
    }
    State_.UndoAllowed = false;
    const auto& snapshot = UndoSnapshot_;
    if (snapshot.Category < 1 || snapshot.Category > CategoryCount) return;
    auto c = static_cast<CategoryId>(snapshot.Category);

    State_.Dice = snapshot.Dice;
    CopyScorecardCounters(snapshot, State_);

    OpenButton(c, CategoryOf(c).StartCaption);
    Board_.Cell(c) = "--";
    Board_.TotalCell = Decimal(State_.TotalScore);
    Board_.BonusCell = UpperBonusText(false);
    Board_.ExtraBonusCell = Decimal(State_.ExtraZorbaloCount) + "x";
    Board_.ThrowButtonEnabled = false;
    ShowPicture(Board_.ThrowButtonGlyph, "schloss.bmp");
    for (int i = 0; i < DiceCount; ++i)
        ShowDie(i, false);
}

} // namespace zorbalo
