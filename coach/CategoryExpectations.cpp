// SPDX-License-Identifier: GPL-3.0-or-later
// One pass forwards over the positions between turns, each turn played out by chance.
#include "CategoryExpectations.h"

#include "CoachTurn.h"

#include <numeric>

namespace zorbalo::coach {
namespace {

// The positions that share one set of filled categories lie side by side in the index.
constexpr std::uint32_t PositionsPerFilled = 1u << (UpperBits + 1);

class Forward {
public:
    explicit Forward(const ValueTable& table) : Table_(table.Data()), Reach_(PositionCount, 0.0) {}

    bool Run(const Card& card, const std::stop_token& stop,
             const std::function<void(double)>& progress) {
        const auto start = Pack(PositionOf(card));
        Reach_[start] = 1;
        // An entry fills one more category, so every position comes after those leading to it.
        for (std::uint32_t index = start; index < PositionCount; ++index) {
            // Once for each set of filled categories: the work is spread evenly enough over them.
            if (progress && (index == start || index % PositionsPerFilled == 0))
                progress(static_cast<double>(index - start) / (PositionCount - start));
            if (Reach_[index] == 0) continue;
            const auto p = Unpack(index);
            if (p.Filled == AllFilled) continue;
            if (stop.stop_requested()) return false;
            Turn(p, Reach_[index]);
        }
        if (progress) progress(1.0);
        return true;
    }

    CategoryExpectations Result;

private:
    void Turn(const Position& p, double reach) {
        const auto turn = PlayedTurn(Table_, p);
        for (std::size_t r = 0; r < RollCount; ++r) {
            const double weight = reach * turn.Chance[r];
            if (weight == 0) continue;
            const auto& out = turn.Entries[r].Outcome;
            Result.Points[IndexOf(turn.Entries[r].Category)] += weight * out.Points;
            Result.UpperBonus += weight * out.UpperBonus;
            Result.ExtraBonus += weight * out.ExtraBonus;
            Reach_[Pack(out.Next)] += weight;
        }
    }

    const double* Table_;
    std::vector<double> Reach_; // chance of reaching each position, by packed index
};

} // namespace

double CategoryExpectations::Total() const {
    return std::accumulate(Points.begin(), Points.end(), 0.0) + UpperBonus + ExtraBonus;
}

double CategoryExpectations::UpperBonusRate() const {
    return UpperBonus / UpperBonusPoints;
}

double CategoryExpectations::ZorbaloRate() const {
    return Points[IndexOf(CategoryId::Zorbalo)] / ZorbaloPoints;
}

std::optional<CategoryExpectations> ExpectedPoints(const ValueTable& table, const Card& card,
                                                   std::stop_token stop,
                                                   const std::function<void(double)>& progress) {
    Forward forward(table);
    if (!forward.Run(card, stop, progress)) return std::nullopt;
    return forward.Result;
}

} // namespace zorbalo::coach
