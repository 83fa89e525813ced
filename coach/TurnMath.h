// SPDX-License-Identifier: GPL-3.0-or-later
// The arithmetic of one turn over the kept multisets, shared by the solver and the advice.
#pragma once

#include "DiceSets.h"
#include "Position.h"

#include <array>
#include <vector>

namespace zorbalo::coach {

// Values by kept multiset (see DiceSets), the first RollCount being the rolls. The solver works
// on several positions with the same filled categories at once, one lane each, so that every
// step reads its links once for all lanes and the lanes go through the vector unit together.
template <std::size_t Lanes> using Lane = std::array<double, Lanes>;
template <std::size_t Lanes> using KeptValues = std::array<Lane<Lanes>, KeptCount>;
inline constexpr std::size_t SolverLanes = 4;

// Each category's rolls grouped by what entering them does: the same points and the same
// five-alike-ness lead to the same outcome, so the table is read once per group, not per roll.
struct EntryLevel {
    std::int32_t Points = 0;
    bool FiveOfAKind = false;
};
struct EntryLevels {
    std::array<std::vector<EntryLevel>, CategoryCount> Levels;
    // By roll, then category: the rolls are the outer loop of the entry values.
    std::array<std::array<std::uint8_t, CategoryCount>, RollCount> LevelOf{};
};
const EntryLevels& Levels();

// Sets the rolls to the value of their best entry: points, bonuses and the table's value of the
// position after it. All positions share their filled categories, and at least one is open.
template <std::size_t Lanes>
void FillEntries(const double* table, const std::array<Position, Lanes>& p,
                 KeptValues<Lanes>& values);

// From the values of the rolls, the value of holding each smaller multiset and throwing the rest.
template <std::size_t Lanes> void Expect(KeptValues<Lanes>& values);

// Each multiset's value becomes the best over everything it contains: the best hold.
template <std::size_t Lanes> void Best(KeptValues<Lanes>& values);

// The value of throwing all five dice, from the values of the rolls.
template <std::size_t Lanes> Lane<Lanes> ExpectFresh(const KeptValues<Lanes>& values);

// The same steps for one position with each stage kept, as the advice needs them: afterSecond
// holds the holds after the second throw (its rolls: entering now), afterFirst the holds after
// the first throw (its rolls: the best after the second throw).
void TurnStages(const double* table, const Position& p, KeptValues<1>& afterSecond,
                KeptValues<1>& afterFirst);

// The values of positions between turns from the values of the positions after them.
Lane<SolverLanes> SolvePositions(const double* table, const std::array<Position, SolverLanes>& p,
                                 KeptValues<SolverLanes>& scratch);

} // namespace zorbalo::coach
