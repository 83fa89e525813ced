// SPDX-License-Identifier: GPL-3.0-or-later
// One turn for one card, the same steps as the solver's, with every stage kept.
#include "TurnValues.h"

#include <algorithm>
#include <stdexcept>

namespace zorbalo::coach {
namespace {

// The roll's index among the kept multisets, which is how the stages are indexed.
std::size_t RollOf(const Dice5& dice) {
    return static_cast<std::size_t>(Sets().IndexOf(CountsOf(dice)));
}

void CheckThrows(int throwsUsed, int last) {
    if (throwsUsed < 1 || throwsUsed > last)
        throw std::invalid_argument("no such throw: " + std::to_string(throwsUsed));
}

} // namespace

// Unlike Situation, this never throws on an out-of-range throw or face.
bool HasValue(const Dice5& dice, int throwsUsed) {
    return throwsUsed >= 1 && throwsUsed <= MaxThrows &&
           std::all_of(dice.begin(), dice.end(), [](auto face) { return face >= 1 && face <= 6; });
}

bool HasValue(const TurnState& turn) {
    return turn.AllRolled() && HasValue(turn.Dice, turn.ThrowCount);
}

TurnValues::TurnValues(const ValueTable& table, const Card& card)
    : Table_(&table), Card_(card), AfterSecond_{}, AfterFirst_{}, FirstBest_{} {
    // With the card full, the stages stay all zero, so BeforeThrow returns just TotalScore.
    if (GameOver()) return;
    TurnStages(table.Data(), PositionOf(card), AfterSecond_, AfterFirst_);
    // Best over AfterFirst_ makes each roll after the first throw the better of playing on from it
    // and holding part of it.
    FirstBest_ = AfterFirst_;
    Best<1>(FirstBest_);
}

double TurnValues::BeforeThrow() const {
    return Card_.TotalScore + ExpectFresh<1>(FirstBest_)[0];
}

double TurnValues::Situation(const Dice5& dice, int throwsUsed) const {
    CheckThrows(throwsUsed, MaxThrows);
    const auto r = RollOf(dice);
    // Throw 3 leaves only entering, which AfterSecond_'s rolls hold.
    const auto& stage = throwsUsed == 1 ? FirstBest_ : throwsUsed == 2 ? AfterFirst_ : AfterSecond_;
    return Card_.TotalScore + stage[r][0];
}

double TurnValues::Hold(const Dice5& dice, unsigned mask, int throwsUsed) const {
    // After the third throw nothing can be held.
    CheckThrows(throwsUsed, MaxThrows - 1);
    const auto kept = static_cast<std::size_t>(Sets().IndexOf(CountsOf(dice, mask)));
    const auto& stage = throwsUsed == 1 ? AfterFirst_ : AfterSecond_;
    return Card_.TotalScore + stage[kept][0];
}

EntryOutcome TurnValues::Outcome(const Dice5& dice, CategoryId c) const {
    if (Card_.IsFilled(c)) throw std::invalid_argument("the category is filled");
    // Called only for its check; the counts are thrown away.
    CountsOf(dice); // faces 1..6 only
    return Enter(PositionOf(Card_), c, dice);
}

double TurnValues::Entry(const Dice5& dice, CategoryId c) const {
    const auto out = Outcome(dice, c);
    return Card_.TotalScore + out.Gain() + Table_->Future(out.Next);
}

} // namespace zorbalo::coach
