// SPDX-License-Identifier: GPL-3.0-or-later
// Listing and ranking the holds and entries of a turn.
#include "Advice.h"

#include <algorithm>
#include <set>
#include <stdexcept>

namespace zorbalo::coach {

// Bit i of mask keeps die i. Dice {2, 5, 5, 3, 6} with mask 0b00110 keep {5, 5}.
std::vector<std::int32_t> KeptFaces(const Dice5& dice, unsigned mask) {
    std::vector<std::int32_t> kept;
    for (std::size_t i = 0; i < dice.size(); ++i)
        if (mask >> i & 1u) kept.push_back(dice[i]);
    std::sort(kept.begin(), kept.end());
    return kept;
}

std::vector<HoldAdvice> RankHolds(const TurnValues& turn, const Dice5& dice, int throwsUsed) {
    std::vector<HoldAdvice> holds;
    turn.Situation(dice, throwsUsed); // checks the dice and the throw
    // After the last throw, or with the card full, no hold is possible and the list is empty.
    if (turn.GameOver() || throwsUsed == MaxThrows) return holds;
    std::set<int> seen;
    for (unsigned mask = 0; mask < 1u << DiceCount; ++mask) {
        // The 32 masks often keep the same faces; only the first mask for each set of kept faces
        // is listed. With {2, 5, 5, 3, 6}, masks 0b00010 and 0b00100 both keep one 5, so only
        // 0b00010 appears.
        if (!seen.insert(Sets().IndexOf(CountsOf(dice, mask))).second) continue;
        holds.push_back({mask, KeptFaces(dice, mask), turn.Hold(dice, mask, throwsUsed)});
    }
    // The stable sort leaves the lower mask first among equal values.
    std::stable_sort(holds.begin(), holds.end(), [](const auto& a, const auto& b) {
        return a.ExpectedFinal > b.ExpectedFinal;
    });
    return holds;
}

std::vector<HoldAdvice> RankHolds(const ValueTable& table, const Card& card, const Dice5& dice,
                                  int throwsUsed) {
    return RankHolds(TurnValues(table, card), dice, throwsUsed);
}

std::vector<EntryAdvice> RankEntries(const TurnValues& turn, const Dice5& dice) {
    std::vector<EntryAdvice> entries;
    // Lists only unfilled categories; ties stay in the order of Categories.
    for (const auto& category : Categories) {
        if (turn.Scorecard().IsFilled(category.Id)) continue;
        const auto out = turn.Outcome(dice, category.Id);
        entries.push_back({category.Id, out.Points, out.UpperBonus, out.ExtraBonus,
                           turn.Entry(dice, category.Id)});
    }
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        return a.ExpectedFinal > b.ExpectedFinal;
    });
    return entries;
}

std::vector<EntryAdvice> RankEntries(const ValueTable& table, const Card& card, const Dice5& dice) {
    return RankEntries(TurnValues(table, card), dice);
}

// Entering is the default, and holding wins only when the best hold beats the best entry by more
// than RethrowMargin. The game-over check guarantees at least one entry. Mask 0 is always listed,
// so holds is never empty here.
Choice BestChoice(const TurnValues& turn, const Dice5& dice, int throwsUsed) {
    if (turn.GameOver()) throw std::invalid_argument("the game is over");
    const auto entries = RankEntries(turn, dice);
    Choice choice{true, entries.front().Category, 0};
    if (throwsUsed == MaxThrows) return choice;
    const auto holds = RankHolds(turn, dice, throwsUsed);
    if (holds.front().ExpectedFinal > entries.front().ExpectedFinal + RethrowMargin)
        choice = {false, CategoryId::Chance, holds.front().Mask};
    return choice;
}

} // namespace zorbalo::coach
