// SPDX-License-Identifier: GPL-3.0-or-later
// The game as values: the scorecard, the turn under way, and the snapshot that undo restores.
#pragma once

#include "Categories.h"
#include "store/ScoreCounters.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace zorbalo {

using store::ScoreCounters;

// The points of a category that takes no entry yet, as the saved record writes it.
inline constexpr std::int32_t OpenPoints = -1;

// One player's scorecard: each category's points, or open, and the running counts.
struct Scorecard {
    std::array<std::int32_t, CategoryCount> Points = AllOpen();
    ScoreCounters Counters;

    bool IsFilled(CategoryId c) const { return Points[IndexOf(c)] != OpenPoints; }
    std::int32_t PointsOf(CategoryId c) const { return Points[IndexOf(c)]; }

    static constexpr std::array<std::int32_t, CategoryCount> AllOpen() {
        std::array<std::int32_t, CategoryCount> points{};
        points.fill(OpenPoints);
        return points;
    }
    bool operator==(const Scorecard&) const = default;
};

// The dice on the table and the throws of the turn under way.
struct TurnState {
    Dice5 Dice{}; // faces of dice 1..5 at index 0..4; 0 before the first throw of a game
    std::array<bool, DiceCount> Held{};
    std::int32_t ThrowCount = 0;
    // No further throw this turn: after the third, and after an undo until the next entry.
    bool ThrowLocked = false;
    // The dice thrown in this turn. A picture that fails stops a throw at its die, and leaves
    // the dice after it as an earlier throw, or an earlier turn, left them.
    std::array<bool, DiceCount> Rolled{};

    bool AllRolled() const {
        return std::all_of(Rolled.begin(), Rolled.end(), [](bool rolled) { return rolled; });
    }
    bool operator==(const TurnState&) const = default;
};

struct GameState {
    Scorecard Card;
    TurnState Turn;
    bool UndoAllowed = false;

    bool operator==(const GameState&) const = default;
};

// What the last entry changed, so undo can give it back until the next throw.
struct UndoRecord {
    std::int32_t Category = 0; // 0 until the first entry: undo then restores nothing
    Dice5 Dice{};
    std::int32_t ThrowCount = 0;
    ScoreCounters Counters;
    std::array<bool, DiceCount> Rolled{};

    bool operator==(const UndoRecord&) const = default;
};

} // namespace zorbalo
