// SPDX-License-Identifier: GPL-3.0-or-later
// A played game against optimal play: what each decision cost, and how much was luck.
#pragma once

#include "GameRecord.h"

#include <vector>

namespace zorbalo::coach {

struct DecisionReview {
    Decision Played;
    Choice Best;
    double PlayedValue = 0; // expected final score after the player's choice
    double BestValue = 0;   // the same after the best choice
    double Loss = 0;        // BestValue - PlayedValue; an undone entry's does not count
};

// End = Start - SkillLoss + Luck, where
//   Start: the expected final score where the record starts (before the first throw of its first
//          turn, or with the dice showing when it starts after a later throw),
//   End: the final score when the game ended, else the expected final score after the last
//        decision,
//   SkillLoss: the points lost to decisions that stand,
//   Luck: the rest, what the dice gave above or below expectation.
struct GameReview {
    std::vector<DecisionReview> Decisions;
    double Start = 0;
    double End = 0;
    double SkillLoss = 0;
    double Luck = 0;
    bool Finished = false;
    // Start, then the expected final score after each decision that stands: a chart's points.
    std::vector<double> Series;
};

GameReview Review(const ValueTable& table, const GameRecord& record);

} // namespace zorbalo::coach
