// SPDX-License-Identifier: GPL-3.0-or-later
// One pass forwards over the positions between turns, each turn played out by chance.
#include "CategoryExpectations.h"

#include "Advice.h"
#include "TurnMath.h"

#include <numeric>

namespace zorbalo::coach {
namespace {

// The kept multiset of every roll and mask of dice, so a hold costs one look-up.
using KeptByMask = std::array<std::array<std::uint16_t, 1u << DiceCount>, RollCount>;

const KeptByMask& KeptOf() {
    static const auto kept = [] {
        KeptByMask all{};
        const auto& sets = Sets();
        for (std::size_t r = 0; r < RollCount; ++r)
            for (unsigned mask = 0; mask < 1u << DiceCount; ++mask)
                all[r][mask] =
                    static_cast<std::uint16_t>(sets.IndexOf(CountsOf(sets.Dice[r], mask)));
        return all;
    }();
    return kept;
}

// The entry the coach makes with each roll: the first category with the best value.
struct Entry {
    EntryOutcome Outcome;
    CategoryId Category = CategoryId::Chance;
    double Value = 0;
};

std::array<Entry, RollCount> BestEntries(const double* table, const Position& p) {
    // Rolls that score alike in a category enter it alike: work out each level once.
    const auto& levels = Levels();
    std::array<std::vector<Entry>, CategoryCount> byLevel;
    for (const auto& category : Categories) {
        if (p.Filled & Bit(category.Id)) continue;
        const auto c = IndexOf(category.Id);
        for (const auto& level : levels.Levels[c]) {
            const auto out = Enter(p, category.Id, level.Points, level.FiveOfAKind);
            byLevel[c].push_back({out, category.Id, out.Gain() + table[Pack(out.Next)]});
        }
    }
    std::array<Entry, RollCount> best;
    for (std::size_t r = 0; r < RollCount; ++r) {
        bool any = false;
        for (std::size_t c = 0; c < CategoryCount; ++c) {
            if (byLevel[c].empty()) continue;
            const auto& entry = byLevel[c][levels.LevelOf[r][c]];
            if (!any || entry.Value > best[r].Value) best[r] = entry;
            any = true;
        }
    }
    return best;
}

// The chance of each roll after the throw, from the chance of each hold before it.
void Throw(std::array<double, KeptCount>& chance) {
    const auto& child = Sets().Child;
    for (std::size_t i = EmptyKept; i >= RollCount; --i) {
        const double share = chance[i] / FaceCount;
        chance[i] = 0;
        for (auto next : child[i])
            chance[next] += share;
    }
}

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
        // The same stages as the coach's advice for this position.
        KeptValues<1> afterSecond;
        KeptValues<1> afterFirst;
        TurnStages(Table_, p, afterSecond, afterFirst);
        const auto entries = BestEntries(Table_, p);

        const auto& kept = KeptOf();
        std::array<double, RollCount> entered{};
        std::array<double, KeptCount> chance{};
        std::copy(Sets().Chance.begin(), Sets().Chance.end(), chance.begin());
        for (const auto* holds : {&afterFirst, &afterSecond}) {
            std::array<double, KeptCount> next{};
            for (std::size_t r = 0; r < RollCount; ++r) {
                if (chance[r] == 0) continue;
                std::size_t best = kept[r][0];
                for (auto k : kept[r])
                    if ((*holds)[k][0] > (*holds)[best][0]) best = k;
                // Another throw only when it is really better than entering, as the advice says.
                if ((*holds)[best][0] > entries[r].Value + RethrowMargin)
                    next[best] += chance[r];
                else
                    entered[r] += chance[r];
            }
            Throw(next);
            chance = next;
        }
        for (std::size_t r = 0; r < RollCount; ++r) {
            const double weight = reach * (entered[r] + chance[r]);
            if (weight == 0) continue;
            const auto& out = entries[r].Outcome;
            Result.Points[IndexOf(entries[r].Category)] += weight * out.Points;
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
