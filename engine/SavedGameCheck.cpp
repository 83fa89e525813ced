// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a saved-game record describes a state that play can reach.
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

} // namespace

bool IsReachableRecord(const store::SaveRecord& record) {
    if (record.ThrowCount < 0 || record.ThrowCount > MaxThrows || !DiceFit(record)) return false;
    // The third throw locks the button; an open one would count a fourth.
    if (record.ThrowCount == MaxThrows && record.ThrowEnabled) return false;

    std::int32_t filled = 0, upperFilled = 0, upperSum = 0, sum = 0, extraPlaces = 0;
    for (const auto& category : Categories) {
        const auto points = record.Points[IndexOf(category.Id)];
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
    const auto zorbaloPoints = record.Points[IndexOf(CategoryId::Zorbalo)];
    const bool bonus = upperSum >= UpperBonusThreshold;
    const auto& counters = record.Counters;
    const auto extra = counters.ExtraZorbaloCount;

    // After the last entry the turn is over: the next throw starts a new game.
    if (filled == CategoryCount && record.ThrowCount != 0) return false;
    return counters.FilledCount == filled && counters.UpperFilledCount == upperFilled &&
           counters.UpperSum == upperSum && counters.UpperBonusGiven == bonus &&
           counters.ZorbaloScored == (zorbaloPoints == ZorbaloPoints) && extra >= 0 &&
           extra <= extraPlaces && (extra == 0 || counters.ZorbaloScored) &&
           counters.TotalScore == sum + (bonus ? UpperBonusPoints : 0) + extra * ExtraZorbaloBonus;
}

} // namespace zorbalo
