// SPDX-License-Identifier: GPL-3.0-or-later
// The holds and entries of a turn ranked by the expected final score they lead to.
#pragma once

#include "TurnValues.h"

#include <vector>

namespace zorbalo::coach {

// The faces of the dice in mask (bit i: die i), ascending.
std::vector<std::int32_t> KeptFaces(const Dice5& dice, unsigned mask);

struct HoldAdvice {
    unsigned Mask = 0;              // bit i: die i stays
    std::vector<std::int32_t> Kept; // the faces kept, ascending
    double ExpectedFinal = 0;
};

struct EntryAdvice {
    CategoryId Category = CategoryId::Chance;
    std::int32_t Points = 0;
    std::int32_t UpperBonus = 0;
    std::int32_t ExtraBonus = 0;
    double ExpectedFinal = 0;
};

// One hold per distinct multiset of kept faces, best first; none after the third throw.
std::vector<HoldAdvice> RankHolds(const TurnValues& turn, const Dice5& dice, int throwsUsed);
std::vector<HoldAdvice> RankHolds(const ValueTable& table, const Card& card, const Dice5& dice,
                                  int throwsUsed);

// Every open category, best first.
std::vector<EntryAdvice> RankEntries(const TurnValues& turn, const Dice5& dice);
std::vector<EntryAdvice> RankEntries(const ValueTable& table, const Card& card, const Dice5& dice);

// What to do with the dice showing after throw throwsUsed: enter (when no hold is better) or
// hold and throw again.
struct Choice {
    bool IsEntry = true;
    CategoryId Category = CategoryId::Chance; // when IsEntry
    unsigned HoldMask = 0;                    // otherwise
    bool operator==(const Choice&) const = default;
};
Choice BestChoice(const TurnValues& turn, const Dice5& dice, int throwsUsed);

// Keeping all five and throwing again is always worth at least the best entry; only a hold
// better by more than this is worth another throw.
inline constexpr double RethrowMargin = 1e-9;

} // namespace zorbalo::coach
