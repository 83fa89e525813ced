// SPDX-License-Identifier: GPL-3.0-or-later
// The value of every situation, hold and entry of one turn, worked out once for a card.
#pragma once

#include "TurnMath.h"
#include "ValueTable.h"
#include "engine/State.h"

namespace zorbalo::coach {

// Whether a turn's situation has a value: after throw 1, 2 or 3, with a face of 1 to 6 on every
// die. A picture that fails during a throw can leave the game outside that.
bool HasValue(const Dice5& dice, int throwsUsed);
// The same for a turn under way, whose dice must all come from its own throws.
bool HasValue(const TurnState& turn);

// All values are expected final scores: the card's total plus the expected points to come.
class TurnValues {
public:
    TurnValues(const ValueTable& table, const Card& card);

    const Card& Scorecard() const { return Card_; }
    bool GameOver() const { return Card_.Filled == AllFilled; }

    // Before the first throw of the turn.
    double BeforeThrow() const;
    // With the dice showing after throw throwsUsed (1..3), playing on as well as possible.
    double Situation(const Dice5& dice, int throwsUsed) const;
    // Keeping the dice in mask (bit i: die i) and throwing the others; throwsUsed 1 or 2.
    double Hold(const Dice5& dice, unsigned mask, int throwsUsed) const;
    // Entering the dice into c now; c must be open.
    double Entry(const Dice5& dice, CategoryId c) const;
    EntryOutcome Outcome(const Dice5& dice, CategoryId c) const;

private:
    const ValueTable* Table_;
    Card Card_;
    KeptValues<1> AfterSecond_; // holds after the second throw; rolls: their best entry
    KeptValues<1> AfterFirst_;  // holds after the first throw; rolls: best after the second
    KeptValues<1> FirstBest_;   // rolls: best after the first throw
};

} // namespace zorbalo::coach
