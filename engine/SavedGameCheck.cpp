// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a saved game describes a state that play can reach.
#include "SavedGameCheck.h"

#include "Categories.h"
#include "State.h"

#include <algorithm>
#include <bitset>

namespace zorbalo {

namespace {

constexpr std::int32_t NotFilled = OpenPoints;
constexpr std::int32_t MaxPoints = ZorbaloPoints; // no category scores more

// For each category, which points some five dice score there, read off its own rule.
const std::array<std::bitset<MaxPoints + 1>, CategoryCount>& ScorablePoints() {
    static const auto table = [] {
        std::array<std::bitset<MaxPoints + 1>, CategoryCount> points{};
        Dice5 dice{};
        for (int throwIndex = 0; throwIndex < 6 * 6 * 6 * 6 * 6; ++throwIndex) {
            int rest = throwIndex;
            for (auto& face : dice) {
                face = rest % 6 + 1;
                rest /= 6;
            }
            for (const auto& category : Categories)
                points[IndexOf(category.Id)].set(static_cast<std::size_t>(category.Score(dice)));
        }
        return points;
    }();
    return table;
}

bool DiceFit(const store::SaveRecord& record) {
    const auto& dice = record.Dice;
    if (record.ThrowCount == 0)
        return std::all_of(dice.begin(), dice.end(), [](auto face) { return face == -1; });
    return std::all_of(dice.begin(), dice.end(), [](auto face) { return face >= 1 && face <= 6; });
}

bool NoneSet(const std::array<bool, DiceCount>& flags) {
    return std::none_of(flags.begin(), flags.end(), [](bool flag) { return flag; });
}

// The turn as throws, holds, entries and undo leave it. Before the first throw of a turn nothing
// is held, rolled or locked, and the dice are the last turn's faces, or none at a game's start.
bool TurnFits(const TurnState& turn, bool anyEntry) {
    const auto& dice = turn.Dice;
    const bool faces =
        std::all_of(dice.begin(), dice.end(), [](auto face) { return face >= 1 && face <= 6; });
    if (turn.ThrowCount < 0 || turn.ThrowCount > MaxThrows) return false;
    // The third throw locks the button; an open one would count a fourth.
    if (turn.ThrowCount == MaxThrows && !turn.ThrowLocked) return false;
    if (turn.ThrowCount > 0) return faces;
    const bool blank = std::all_of(dice.begin(), dice.end(), [](auto face) { return face == 0; });
    return NoneSet(turn.Held) && NoneSet(turn.Rolled) && !turn.ThrowLocked &&
           (faces || (blank && !anyEntry));
}

} // namespace

bool IsReachableCard(const Scorecard& card) {
    std::int32_t filled = 0, upperFilled = 0, upperSum = 0, sum = 0, extraPlaces = 0;
    for (const auto& category : Categories) {
        const auto points = card.PointsOf(category.Id);
        if (points == NotFilled) continue;
        if (points < 0 || points > MaxPoints ||
            !ScorablePoints()[IndexOf(category.Id)].test(static_cast<std::size_t>(points)))
            return false;
        ++filled;
        sum += points;
        if (category.Upper) {
            ++upperFilled;
            upperSum += points;
        }
        if (category.ExtraBonus) ++extraPlaces;
    }
    const bool bonus = upperSum >= UpperBonusThreshold;
    const auto& counters = card.Counters;
    const auto extra = counters.ExtraZorbaloCount;
    return counters.FilledCount == filled && counters.UpperFilledCount == upperFilled &&
           counters.UpperSum == upperSum && counters.UpperBonusGiven == bonus &&
           counters.ZorbaloScored == (card.PointsOf(CategoryId::Zorbalo) == ZorbaloPoints) &&
           extra >= 0 && extra <= extraPlaces && (extra == 0 || counters.ZorbaloScored) &&
           counters.TotalScore == sum + (bonus ? UpperBonusPoints : 0) + extra * ExtraZorbaloBonus;
}

bool IsReachableRecord(const store::SaveRecord& record) {
    if (record.ThrowCount < 0 || record.ThrowCount > MaxThrows || !DiceFit(record)) return false;
    // The third throw locks the button; an open one would count a fourth.
    if (record.ThrowCount == MaxThrows && record.ThrowEnabled) return false;
    const Scorecard card{record.Points, record.Counters};
    // After the last entry the turn is over: the next throw starts a new game.
    if (card.Counters.FilledCount == CategoryCount && record.ThrowCount != 0) return false;
    return IsReachableCard(card);
}

bool IsReachableTable(const GameState& state) {
    const auto seats = state.Seats.size();
    if (seats == 0 || seats > MaxSeats || state.Cards.size() != seats || state.Current >= seats)
        return false;
    for (const auto& seat : state.Seats)
        if (seat.Computer == seat.Strength.empty()) return false;
    if (!std::all_of(state.Cards.begin(), state.Cards.end(), IsReachableCard)) return false;
    if (!TurnFits(state.Turn, state.AnyEntry())) return false;

    // After the last entry the game is over, with the turn where it ended: at the last seat.
    if (state.AllCardsFull()) return state.Current == seats - 1 && state.Turn.ThrowCount == 0;
    const auto entries = state.Card().Counters.FilledCount;
    for (std::size_t seat = 0; seat < seats; ++seat) {
        const auto made = state.Cards[seat].Counters.FilledCount;
        if (made != entries + (seat < state.Current ? 1 : 0)) return false;
    }
    // With its card full the current seat could not throw; the turn would have passed.
    return entries < CategoryCount;
}

} // namespace zorbalo
