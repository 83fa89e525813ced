// SPDX-License-Identifier: GPL-3.0-or-later
// Valuing every recorded decision with the table and adding up skill and luck.
#include "Review.h"

#include <algorithm>

namespace zorbalo::coach {
namespace {

// A locked turn has no throw left, as after its third.
int ThrowsValued(int throwsUsed, bool throwLocked) {
    return throwLocked ? MaxThrows : throwsUsed;
}

double ValueOf(const TurnValues& turn, const Decision& d, const Choice& choice) {
    return choice.IsEntry ? turn.Entry(d.Dice, choice.Category)
                          : turn.Hold(d.Dice, choice.HoldMask, d.ThrowsUsed);
}

// Where the record starts: before its first throw, or with the dice showing when it starts after
// a throw, as a loaded game or a record begun later in a turn does.
double StartOf(const ValueTable& table, const GameRecord& record, const Decision& first) {
    if (const auto& opening = record.StartsWithDice())
        return TurnValues(table, opening->Before)
            .Situation(opening->Dice, ThrowsValued(opening->ThrowsUsed, opening->ThrowLocked));
    const TurnValues turn(table, first.Before);
    return first.ThrowsUsed == 1
               ? turn.BeforeThrow()
               : turn.Situation(first.Dice, ThrowsValued(first.ThrowsUsed, first.ThrowLocked));
}

} // namespace

GameReview Review(const ValueTable& table, const GameRecord& record) {
    GameReview review;
    bool first = true;
    for (const auto& recorded : record.Turns()) {
        for (const auto& played : recorded.Decisions) {
            const TurnValues turn(table, played.Before);
            if (first) {
                review.Start = StartOf(table, record, played);
                review.Series.push_back(review.Start);
                first = false;
            }
            DecisionReview r{
                played,
                BestChoice(turn, played.Dice, ThrowsValued(played.ThrowsUsed, played.ThrowLocked))};
            r.PlayedValue = ValueOf(turn, played, played.Chosen);
            r.BestValue = ValueOf(turn, played, r.Best);
            // An equally good choice can come out a rounding error above the best.
            r.Loss = std::max(0.0, r.BestValue - r.PlayedValue);
            if (!played.Undone) {
                review.SkillLoss += r.Loss;
                review.Series.push_back(r.PlayedValue);
                review.End = r.PlayedValue;
            }
            review.Decisions.push_back(r);
        }
    }
    review.Finished = record.Ended();
    review.Luck = review.End - review.Start + review.SkillLoss;
    return review;
}

} // namespace zorbalo::coach
