// SPDX-License-Identifier: GPL-3.0-or-later
// Taking back the last entry, with every bonus it brought, until the next throw.
#include "Game.h"

namespace zorbalo {

void Game::Undo() {
    if (!State_.UndoAllowed) {
        Ports_.Dialogs.Information(ZORBALO_TEXT("engine", "undo not possible!"));
        return;
    }
    State_.UndoAllowed = false;
    const auto& snapshot = UndoSnapshot_;
    if (snapshot.Category < 1 || snapshot.Category > CategoryCount) return;
    if (snapshot.EnteredBy >= State_.Cards.size()) return;
    auto c = static_cast<CategoryId>(snapshot.Category);

    // The turn goes back to whoever made the entry, with the dice they entered.
    const auto from = State_.Current;
    State_.Current = snapshot.EnteredBy;
    auto& turn = State_.Turn;
    turn.Dice = snapshot.Dice;
    turn.ThrowCount = snapshot.ThrowCount;
    turn.Rolled = snapshot.Rolled;
    State_.Card().Counters = snapshot.Counters;
    State_.Card().Points[IndexOf(c)] = OpenPoints;
    Looks_.Opened[IndexOf(c)] = OpenedBy::Undo;
    Looks_.TotalShown = true;
    Looks_.Bonus = BonusText::Shown;
    Looks_.ExtraBonusShown = true;
    // The throws of the turn are back, but only an entry may follow.
    turn.ThrowLocked = true;
    const bool turnBack = from != State_.Current;
    Tell([&](GameEvents& f) { f.Undone(*this, c); });
    if (turnBack) Tell([&](GameEvents& f) { f.TurnPassed(*this, from); });
    ShowPicture(Looks_.ThrowButtonGlyph, "schloss.bmp");
    for (int i = 0; i < DiceCount; ++i)
        ShowDie(i, false);
}

} // namespace zorbalo
