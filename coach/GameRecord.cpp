// SPDX-License-Identifier: GPL-3.0-or-later
// Recording decisions into turns.
#include "GameRecord.h"

namespace zorbalo::coach {

// Opens a new turn only when none is open; a hold leaves the turn open and an entry closes it.
// Hold, Hold, Enter thus make one turn of three decisions, and the next decision starts a second
// turn.
void GameRecord::Add(Decision decision) {
    if (!TurnOpen_) Turns_.emplace_back();
    TurnOpen_ = !decision.Chosen.IsEntry;
    Turns_.back().Decisions.push_back(decision);
}

void GameRecord::Hold(const Card& before, const Dice5& dice, int throwsUsed, unsigned keepMask) {
    // Only the low five bits of keepMask are kept, one per die.
    Add({before, dice, throwsUsed, {false, CategoryId::Chance, keepMask & 0x1fu}, false});
}

void GameRecord::Enter(const Card& before, const Dice5& dice, int throwsUsed, CategoryId c,
                       bool throwLocked) {
    Add({before, dice, throwsUsed, {true, c, 0}, false, throwLocked});
}

void GameRecord::StartWithDice(const Opening& opening) {
    // Ignored once any decision has been recorded, so the opening can only describe where the
    // record starts.
    if (Turns_.empty()) Opening_ = opening;
}

void GameRecord::UndoEntry() {
    // With the turn closed and turns present, the last decision is the entry that closed it. A
    // second undo of the same entry changes nothing. Reopening the turn makes the next entry land
    // in the same turn.
    if (TurnOpen_ || Turns_.empty()) return;
    auto& last = Turns_.back().Decisions.back();
    if (!last.Chosen.IsEntry || last.Undone) return;
    last.Undone = true;
    TurnOpen_ = true;
}

bool GameRecord::Ended() const {
    if (Turns_.empty()) return false;
    const auto& last = Turns_.back().Decisions.back();
    // Before is the card ahead of the entry, so CategoryCount - 1 filled there means this entry
    // filled the last category.
    return last.Chosen.IsEntry && !last.Undone && last.Before.FilledCount() == CategoryCount - 1;
}

} // namespace zorbalo::coach
