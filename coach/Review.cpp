// SPDX-License-Identifier: GPL-3.0-or-later
// Valuing every recorded decision with the table and adding up skill and luck.
#include "Review.h"

#include <algorithm>

namespace zorbalo::coach {
namespace {

double ValueOf(const TurnValues& turn, const Decision& d, const Choice& choice) {
    return choice.IsEntry ? turn.Entry(d.Dice, choice.Category)
                          : turn.Hold(d.Dice, choice.HoldMask, d.ThrowsUsed);
}

} // namespace

GameReview Review(const ValueTable& table, const GameRecord& record) {
    GameReview review;
    bool first = true;
    for (const auto& recorded : record.Turns()) {
        for (const auto& played : recorded.Decisions) {
            const TurnValues turn(table, played.Before);
            if (first) {
                review.Start = played.ThrowsUsed == 1
                                   ? turn.BeforeThrow()
                                   : turn.Situation(played.Dice, played.ThrowsUsed);
                review.Series.push_back(review.Start);
                first = false;
            }
            DecisionReview r{played, BestChoice(turn, played.Dice, played.ThrowsUsed)};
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
