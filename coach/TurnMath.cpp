// SPDX-License-Identifier: GPL-3.0-or-later
// One turn backwards: best entry per roll, then twice the best hold and its expectation.
#include "TurnMath.h"

#include <algorithm>
#include <limits>
#include <map>
#include <stdexcept>

namespace zorbalo::coach {
namespace {

constexpr std::size_t MaxLevels = 64;

// Groups each category's rolls by the pair of score and five-of-a-kind; levels are numbered in the
// order their pair first appears over the roll indices, and LevelOf[r][c] is the level roll r
// falls into.
EntryLevels BuildLevels() {
    EntryLevels levels;
    const auto& sets = Sets();
    for (const auto& category : Categories) {
        const auto c = IndexOf(category.Id);
        std::map<std::pair<std::int32_t, bool>, std::uint8_t> seen;
        for (std::size_t r = 0; r < RollCount; ++r) {
            const auto& dice = sets.Dice[r];
            std::pair key{category.Score(dice), IsFiveOfAKind(dice)};
            // The new level's index is the list's size before the push, so a new pair gets the
            // next number and a repeated pair keeps the one it first got.
            auto [it, added] =
                seen.try_emplace(key, static_cast<std::uint8_t>(levels.Levels[c].size()));
            if (added) levels.Levels[c].push_back({key.first, key.second});
            levels.LevelOf[r][c] = it->second;
        }
        // FillEntries keeps MaxLevels gains per category, so a category with more levels would
        // overrun its row.
        if (levels.Levels[c].size() > MaxLevels)
            throw std::logic_error("a category scores in too many ways");
    }
    return levels;
}

} // namespace

// Built on the first call and shared by every later one.
const EntryLevels& Levels() {
    static const EntryLevels levels = BuildLevels();
    return levels;
}

// Raises best to other, lane by lane.
template <std::size_t Lanes> void Raise(Lane<Lanes>& best, const Lane<Lanes> other) {
    for (std::size_t lane = 0; lane < Lanes; ++lane)
        best[lane] = best[lane] < other[lane] ? other[lane] : best[lane];
}

// All lanes are taken to share p[0].Filled. The gains are computed once per open category and
// level, then each roll picks its best category by looking up its level, so reading the table
// costs one lookup per level rather than per roll.
template <std::size_t Lanes>
void FillEntries(const double* table, const std::array<Position, Lanes>& p,
                 KeptValues<Lanes>& values) {
    const auto& levels = Levels();
    const auto filled = p[0].Filled;
    // Gains of the open categories by level.
    std::array<std::array<Lane<Lanes>, MaxLevels>, CategoryCount> gain;
    std::array<std::uint8_t, CategoryCount> open{};
    std::size_t openCount = 0;
    for (const auto& category : Categories) {
        if (filled & Bit(category.Id)) continue;
        const auto c = IndexOf(category.Id);
        auto& row = gain[openCount];
        open[openCount++] = static_cast<std::uint8_t>(c);
        const auto& list = levels.Levels[c];
        for (std::size_t lane = 0; lane < Lanes; ++lane) {
            // Most levels lead to the same next position; look it up only when it changes.
            Position lastNext;
            double lastValue = 0;
            bool looked = false;
            for (std::size_t l = 0; l < list.size(); ++l) {
                auto out = Enter(p[lane], category.Id, list[l].Points, list[l].FiveOfAKind);
                // Only consecutive levels are compared; looked makes the first level always read
                // the table, whatever a default Position compares equal to.
                if (!looked || !(out.Next == lastNext)) {
                    lastNext = out.Next;
                    lastValue = table[Pack(out.Next)];
                    looked = true;
                }
                row[l][lane] = out.Gain() + lastValue;
            }
        }
    }
    // gain[0] must have been filled, so at least one category has to be open.
    for (std::size_t r = 0; r < RollCount; ++r) {
        const auto& levelOf = levels.LevelOf[r];
        Lane<Lanes> best = gain[0][levelOf[open[0]]];
        for (std::size_t i = 1; i < openCount; ++i)
            Raise<Lanes>(best, gain[i][levelOf[open[i]]]);
        values[r] = best;
    }
}

// Each hold averages the entries of child[i], each weighted 1/FaceCount. The index goes up, so
// every child read must be a roll or a hold already averaged.
template <std::size_t Lanes> void Expect(KeptValues<Lanes>& values) {
    const auto& child = Sets().Child;
    for (std::size_t i = RollCount; i < KeptCount; ++i) {
        Lane<Lanes> sum{};
        for (auto next : child[i])
            for (std::size_t lane = 0; lane < Lanes; ++lane)
                sum[lane] += values[next][lane];
        for (std::size_t lane = 0; lane < Lanes; ++lane)
            values[i][lane] = sum[lane] * (1.0 / FaceCount);
    }
}

// The index goes down from just below EmptyKept, so every entry of parent[i] must already hold its
// best. A roll here ends with the larger of its own value and the best hold it contains.
template <std::size_t Lanes> void Best(KeptValues<Lanes>& values) {
    const auto& parent = Sets().Parent;
    for (std::size_t i = EmptyKept; i-- > 0;) {
        const auto& less = parent[i];
        Lane<Lanes> best = values[i];
        // Counted, not a range-for: only so does g++ 12 compare the lanes in one instruction.
        for (std::size_t d = 0; d < DiceCount; ++d)
            Raise<Lanes>(best, values[less[d]]);
        values[i] = best;
    }
}

// Weights each roll by its chance of coming up when all five dice are thrown.
template <std::size_t Lanes> Lane<Lanes> ExpectFresh(const KeptValues<Lanes>& values) {
    const auto& chance = Sets().Chance;
    Lane<Lanes> sum{};
    for (std::size_t r = 0; r < RollCount; ++r)
        for (std::size_t lane = 0; lane < Lanes; ++lane)
            sum[lane] += chance[r] * values[r][lane];
    return sum;
}

// Each Best makes a roll worth the better of stopping there and holding, and the following Expect
// builds on that. That is why the rolls' values alternate between entering and throwing again.
Lane<SolverLanes> SolvePositions(const double* table, const std::array<Position, SolverLanes>& p,
                                 KeptValues<SolverLanes>& scratch) {
    constexpr auto L = SolverLanes;
    FillEntries<L>(table, p, scratch); // rolls: enter now
    Expect<L>(scratch);                // holds after the second throw
    Best<L>(scratch);                  // rolls: after the second throw
    Expect<L>(scratch);                // holds after the first throw
    Best<L>(scratch);                  // rolls: after the first throw
    return ExpectFresh<L>(scratch);
}

void TurnStages(const double* table, const Position& p, KeptValues<1>& afterSecond,
                KeptValues<1>& afterFirst) {
    FillEntries<1>(table, {p}, afterSecond);
    Expect<1>(afterSecond);
    // Copied before Best, so afterSecond keeps the rolls' entry values. afterFirst gets no final
    // Best; TurnValues applies that itself.
    afterFirst = afterSecond;
    Best<1>(afterFirst);
    Expect<1>(afterFirst);
}

// One-lane instantiations for the callers that work on a single position; the SolverLanes ones
// come from SolvePositions.
template void FillEntries<1>(const double*, const std::array<Position, 1>&, KeptValues<1>&);
template void Expect<1>(KeptValues<1>&);
template void Best<1>(KeptValues<1>&);
template Lane<1> ExpectFresh<1>(const KeptValues<1>&);

} // namespace zorbalo::coach
