// SPDX-License-Identifier: GPL-3.0-or-later
// The chance of every roll through three throws, each throw's hold the coach's best.
#include "CoachTurn.h"

#include "Advice.h"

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

std::array<CoachEntry, RollCount> BestEntries(const double* table, const Position& p) {
    // Rolls that score alike in a category enter it alike: work out each level once.
    const auto& levels = Levels();
    std::array<std::vector<CoachEntry>, CategoryCount> byLevel;
    for (const auto& category : Categories) {
        if (p.Filled & Bit(category.Id)) continue;
        const auto c = IndexOf(category.Id);
        for (const auto& level : levels.Levels[c]) {
            const auto out = Enter(p, category.Id, level.Points, level.FiveOfAKind);
            byLevel[c].push_back({out, category.Id, out.Gain() + table[Pack(out.Next)]});
        }
    }
    std::array<CoachEntry, RollCount> best;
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

} // namespace

CoachTurn PlayedTurn(const double* table, const Position& p) {
    // The same stages as the coach's advice for this position.
    KeptValues<1> afterSecond;
    KeptValues<1> afterFirst;
    TurnStages(table, p, afterSecond, afterFirst);
    CoachTurn turn;
    turn.Entries = BestEntries(table, p);

    const auto& kept = KeptOf();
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
            if ((*holds)[best][0] > turn.Entries[r].Value + RethrowMargin)
                next[best] += chance[r];
            else
                turn.Chance[r] += chance[r];
        }
        Throw(next);
        chance = next;
    }
    for (std::size_t r = 0; r < RollCount; ++r)
        turn.Chance[r] += chance[r];
    return turn;
}

} // namespace zorbalo::coach
