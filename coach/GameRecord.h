// SPDX-License-Identifier: GPL-3.0-or-later
// The decisions of a game as it is played, turn by turn, for the review afterwards.
#pragma once

#include "Advice.h"

#include <optional>
#include <vector>

namespace zorbalo::coach {

// After a throw: the hold the player threw again with, or the entry made.
struct Decision {
    Card Before;        // the card at the time of the decision
    Dice5 Dice{};       // the dice showing
    int ThrowsUsed = 1; // 1..3
    Choice Chosen;
    bool Undone = false; // an entry taken back; the turn went on with another entry
    // No throw was left: after an undo the turn goes on with an entry only.
    bool ThrowLocked = false;
    bool operator==(const Decision&) const = default;
};

// Where a record starts with dice on the table, as a game loaded after a throw does.
struct Opening {
    Card Before;
    Dice5 Dice{};
    int ThrowsUsed = 1;
    bool ThrowLocked = false;
};

struct TurnRecord {
    std::vector<Decision> Decisions; // holds, then one entry (after any undone ones)
};

// A record may start anywhere in a game, for example with a loaded saved game.
class GameRecord {
public:
    void Hold(const Card& before, const Dice5& dice, int throwsUsed, unsigned keepMask);
    void Enter(const Card& before, const Dice5& dice, int throwsUsed, CategoryId c,
               bool throwLocked = false);
    // Before any decision: the record starts after a throw, from the dice showing.
    void StartWithDice(const Opening& opening);
    const std::optional<Opening>& StartsWithDice() const { return Opening_; }
    // Marks the last entry as taken back and reopens its turn; nothing without an entry.
    void UndoEntry();

    const std::vector<TurnRecord>& Turns() const { return Turns_; }
    // The last decision is an entry that stands and filled the card.
    bool Ended() const;

private:
    void Add(Decision decision);
    std::vector<TurnRecord> Turns_;
    std::optional<Opening> Opening_;
    bool TurnOpen_ = false;
};

} // namespace zorbalo::coach
