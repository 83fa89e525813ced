// SPDX-License-Identifier: GPL-3.0-or-later
// The variables of one game and the snapshot that undo restores.
#pragma once

#include "Categories.h"

#include <array>
#include <cstdint>

namespace zorbalo {

struct GameState {
    Dice5 Dice{}; // faces of dice 1..5 at index 0..4; 0 before the first throw of a game
    std::array<bool, DiceCount> Held{};
    std::int32_t ThrowCount = 0;
    std::int32_t FilledCount = 0;
    std::int32_t TotalScore = 0;
    std::int32_t UpperSum = 0;
    std::int32_t UpperFilledCount = 0;
    bool UpperBonusGiven = false;
    bool ZorbaloScored = false;
    std::int32_t ExtraZorbaloCount = 0;
    bool UndoAllowed = false;

    bool operator==(const GameState&) const = default;
};

struct UndoRecord {
    std::int32_t Category = 0; // 0 until the first entry: undo then restores nothing
    Dice5 Dice{};
    std::int32_t ThrowCount = 0;
    std::int32_t ExtraZorbaloCount = 0;
    bool ZorbaloScored = false;
    std::int32_t UpperSum = 0;
    std::int32_t TotalScore = 0;
    std::int32_t UpperFilledCount = 0;
    std::int32_t FilledCount = 0;
    bool UpperBonusGiven = false;

    bool operator==(const UndoRecord&) const = default;
};

// The scorecard's counters, the one list that the entry's snapshot, the undo, the saved game and
// the load all copy. The dice are not among them: each of those treats them in its own way.
template <typename From, typename To> void CopyScorecardCounters(const From& from, To& to) {
    to.ThrowCount = from.ThrowCount;
    to.ExtraZorbaloCount = from.ExtraZorbaloCount;
    to.ZorbaloScored = from.ZorbaloScored;
    to.UpperSum = from.UpperSum;
    to.TotalScore = from.TotalScore;
    to.UpperFilledCount = from.UpperFilledCount;
    to.FilledCount = from.FilledCount;
    to.UpperBonusGiven = from.UpperBonusGiven;
}

} // namespace zorbalo
