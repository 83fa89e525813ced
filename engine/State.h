// SPDX-License-Identifier: GPL-3.0-or-later
// The game as values: the scorecard, the turn under way, and the snapshot that undo restores.
#pragma once

#include "Categories.h"
#include "store/ScoreCounters.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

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

// A place at the table. How well a computer plays is the windows' and the coach's business:
// the engine only keeps its name, so a saved table comes back with the same opponents.
struct Seat {
    std::string Name; // empty for the solo player
    bool Computer = false;
    std::string Strength; // a computer's, by name; empty for a human

    bool operator==(const Seat&) const = default;
};

// The seats in turn order with one card each, and whose turn it is; solo is one unnamed seat.
// Every rule reads and writes the current card, so one player's game is every player's.
struct GameState {
    std::vector<Seat> Seats{Seat{}};
    std::vector<Scorecard> Cards{Scorecard{}}; // by seat
    std::size_t Current = 0;
    TurnState Turn;
    bool UndoAllowed = false;

    Scorecard& Card() { return Cards[Current]; }
    const Scorecard& Card() const { return Cards[Current]; }
    const Seat& CurrentSeat() const { return Seats[Current]; }
    bool Solo() const { return Cards.size() == 1; }
    // A computer's turn at a table: no human may act until it has moved.
    bool ComputerToMove() const { return !Solo() && CurrentSeat().Computer && !AllCardsFull(); }
    // Whether a player may throw, hold, enter, move the keyboard's frame or start a new game.
    bool HumanMayAct() const { return !ComputerToMove(); }
    bool AnyEntry() const {
        return std::any_of(Cards.begin(), Cards.end(),
                           [](const Scorecard& card) { return card.Counters.FilledCount > 0; });
    }
    bool AllCardsFull() const {
        return std::all_of(Cards.begin(), Cards.end(), [](const Scorecard& card) {
            return card.Counters.FilledCount >= CategoryCount;
        });
    }

    bool operator==(const GameState&) const = default;
};

// What the last entry changed, so undo can give it back until the next throw.
struct UndoRecord {
    std::int32_t Category = 0; // 0 until the first entry: undo then restores nothing
    Dice5 Dice{};
    std::int32_t ThrowCount = 0;
    ScoreCounters Counters;
    std::array<bool, DiceCount> Rolled{};
    std::size_t EnteredBy = 0; // the seat: undo gives the turn back to it

    bool operator==(const UndoRecord&) const = default;
};

} // namespace zorbalo
