// SPDX-License-Identifier: GPL-3.0-or-later
// The running counts of a scorecard: one list for the game, its undo and its saved record.
#pragma once

#include <cstdint>

namespace zorbalo::store {

// In the saved record's order, so a snapshot reads the same in the game and in the file.
struct ScoreCounters {
    std::int32_t ExtraZorbaloCount = 0;
    bool ZorbaloScored = false; // the zorbalo category holds 50
    std::int32_t UpperSum = 0;
    std::int32_t TotalScore = 0;
    std::int32_t UpperFilledCount = 0;
    std::int32_t FilledCount = 0;
    bool UpperBonusGiven = false;

    bool operator==(const ScoreCounters&) const = default;
};

} // namespace zorbalo::store
