// SPDX-License-Identifier: GPL-3.0-or-later
// The others' final totals forwards, then the player's turns backwards with its total as part of
// the position, valued by the chance of finishing on top.
#include "WinPlay.h"

#include "CoachTurn.h"
#include "ComputerPlayer.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace zorbalo::coach {
namespace {

// dst[i + shift] += weight * src[i].
void AddShifted(std::vector<double>& dst, const std::vector<double>& src, std::int32_t shift,
                double weight) {
    const auto offset = static_cast<std::size_t>(shift);
    if (dst.size() < src.size() + offset) dst.resize(src.size() + offset, 0.0);
    for (std::size_t i = 0; i < src.size(); ++i)
        dst[i + offset] += weight * src[i];
}

int OpenCount(const Scorecard& card) {
    return CategoryCount - CardOf(card).FilledCount();
}

// The most an entry into each category can bring, bonuses included: no total beyond the sum of
// the open ones' can come.
const std::array<std::int32_t, CategoryCount>& MostGain() {
    static const auto most = [] {
        std::array<std::int32_t, CategoryCount> gain{};
        for (const auto& category : Categories) {
            const auto c = IndexOf(category.Id);
            for (const auto& level : Levels().Levels[c])
                gain[c] = std::max(gain[c], level.Points);
            gain[c] += (category.ExtraBonus ? ExtraZorbaloBonus : 0) +
                       (category.Upper ? UpperBonusPoints : 0);
        }
        return gain;
    }();
    return most;
}

std::int32_t MostToCome(const Position& p) {
    std::int32_t most = 0;
    for (const auto& category : Categories)
        if (!(p.Filled & Bit(category.Id))) most += MostGain()[IndexOf(category.Id)];
    return most;
}

std::vector<ScoreDistribution> OthersFinalScores(const ValueTable& table,
                                                 std::span<const Scorecard> cards, std::size_t me) {
    std::vector<ScoreDistribution> others;
    for (std::size_t seat = 0; seat < cards.size(); ++seat)
        if (seat != me) others.push_back(FinalScores(table, CardOf(cards[seat])));
    return others;
}

const Scorecard& Checked(std::span<const Scorecard> cards, std::size_t me) {
    if (!InWinEndgame(cards, me)) throw std::invalid_argument("not in the exact endgame");
    return cards[me];
}

// Chances this close come from the same outcomes summed in another order.
constexpr double SameChance = 1e-9;

} // namespace

ScoreDistribution FinalScores(const ValueTable& table, const Card& card) {
    // The chance of each number of points gained so far, by position reached; an entry only
    // adds to a position's packed index, so the lowest one left is never reached again.
    std::map<std::uint32_t, std::vector<double>> reach;
    reach[Pack(PositionOf(card))] = {1.0};
    std::vector<double> gained;
    while (!reach.empty()) {
        auto node = reach.extract(reach.begin());
        const auto p = Unpack(node.key());
        const auto& before = node.mapped();
        if (p.Filled == AllFilled) {
            AddShifted(gained, before, 0, 1.0);
            continue;
        }
        const auto turn = PlayedTurn(table.Data(), p);
        // Most rolls lead to one of a few outcomes: shift each distribution once per outcome.
        std::map<std::pair<std::uint32_t, std::int32_t>, double> outcomes;
        for (std::size_t r = 0; r < RollCount; ++r)
            if (turn.Chance[r] > 0) {
                const auto& out = turn.Entries[r].Outcome;
                outcomes[{Pack(out.Next), out.Gain()}] += turn.Chance[r];
            }
        for (const auto& [outcome, chance] : outcomes)
            AddShifted(reach[outcome.first], before, outcome.second, chance);
    }
    return {card.TotalScore, std::move(gained)};
}

WinChance::WinChance(std::span<const ScoreDistribution> others) {
    if (others.empty()) return;
    std::int32_t highest = others.front().Lowest;
    Lowest_ = highest;
    for (const auto& other : others) {
        Lowest_ = std::min(Lowest_, other.Lowest);
        highest = std::max(highest, other.Lowest + static_cast<std::int32_t>(other.Chance.size()));
    }
    // Each other's chance of ending below and at each total.
    std::vector<std::vector<double>> below(others.size());
    for (std::size_t o = 0; o < others.size(); ++o) {
        auto& cdf = below[o];
        cdf.assign(static_cast<std::size_t>(highest - Lowest_ + 1), 0.0);
        const auto from = static_cast<std::size_t>(others[o].Lowest - Lowest_);
        for (std::size_t i = 0; i + 1 < cdf.size(); ++i) {
            const double at =
                i >= from && i - from < others[o].Chance.size() ? others[o].Chance[i - from] : 0.0;
            cdf[i + 1] = cdf[i] + at;
        }
    }
    for (std::size_t i = 0; i + 1 < below.front().size(); ++i) {
        // ties[k]: exactly k others on this total and all the rest below it.
        std::vector<double> ties{1.0};
        for (const auto& cdf : below) {
            const double under = cdf[i];
            const double equal = cdf[i + 1] - cdf[i];
            std::vector<double> next(ties.size() + 1, 0.0);
            for (std::size_t k = 0; k < ties.size(); ++k) {
                next[k] += ties[k] * under;
                next[k + 1] += ties[k] * equal;
            }
            ties = std::move(next);
        }
        double share = 0;
        for (std::size_t k = 0; k < ties.size(); ++k)
            share += ties[k] / static_cast<double>(k + 1);
        Share_.push_back(share);
    }
}

double WinChance::At(std::int32_t total) const {
    if (total < Lowest_) return 0.0;
    const auto i = static_cast<std::size_t>(total - Lowest_);
    return i < Share_.size() ? Share_[i] : 1.0;
}

bool InWinEndgame(std::span<const Scorecard> cards, std::size_t me) {
    if (me >= cards.size() || cards.size() < 2) return false;
    const int mine = OpenCount(cards[me]);
    if (mine < 1 || mine > WinPlayOpen) return false;
    return std::all_of(cards.begin(), cards.end(),
                       [](const Scorecard& card) { return OpenCount(card) <= WinPlayOpen; });
}

WinTurn::WinTurn(const ValueTable& table, std::span<const Scorecard> cards, std::size_t me)
    : Card_(CardOf(Checked(cards, me))), Win_(OthersFinalScores(table, cards, me)) {
    BeforeThrow_ = Turn(PositionOf(Card_), Card_.TotalScore, true);
    Memo_ = {}; // the later turns' values serve only this one's
}

double WinTurn::Value(const Position& p, std::int32_t total) {
    if (p.Filled == AllFilled) return Win_.At(total);
    const auto key = std::uint64_t{Pack(p)} << 32 | static_cast<std::uint32_t>(total);
    if (const auto it = Memo_.find(key); it != Memo_.end()) return it->second;
    // Nothing left at stake: every total still possible wins the same share.
    const double now = Win_.At(total);
    const double value = now == Win_.At(total + MostToCome(p)) ? now : Turn(p, total, false);
    Memo_.emplace(key, value);
    return value;
}

double WinTurn::Turn(const Position& p, std::int32_t total, bool keep) {
    const auto& levels = Levels();
    std::array<std::vector<double>, CategoryCount> byLevel;
    std::array<std::size_t, CategoryCount> open{};
    std::size_t openCount = 0;
    for (const auto& category : Categories) {
        if (p.Filled & Bit(category.Id)) continue;
        const auto c = IndexOf(category.Id);
        open[openCount++] = c;
        for (const auto& level : levels.Levels[c]) {
            const auto out = Enter(p, category.Id, level.Points, level.FiveOfAKind);
            byLevel[c].push_back(Value(out.Next, total + out.Gain()));
        }
    }
    // The same stages as the coach's turn, with chances of winning for expected points.
    KeptValues<1> afterSecond;
    for (std::size_t r = 0; r < RollCount; ++r) {
        double best = byLevel[open[0]][levels.LevelOf[r][open[0]]];
        for (std::size_t i = 1; i < openCount; ++i)
            best = std::max(best, byLevel[open[i]][levels.LevelOf[r][open[i]]]);
        afterSecond[r][0] = best;
    }
    Expect<1>(afterSecond);
    KeptValues<1> afterFirst = afterSecond;
    Best<1>(afterFirst);
    Expect<1>(afterFirst);
    KeptValues<1> firstBest = afterFirst;
    Best<1>(firstBest);
    if (keep) {
        AfterSecond_ = afterSecond;
        AfterFirst_ = afterFirst;
        EntryChance_ = std::move(byLevel);
    }
    return ExpectFresh<1>(firstBest)[0];
}

double WinTurn::BeforeThrow() const {
    return BeforeThrow_;
}

double WinTurn::Hold(const Dice5& dice, unsigned mask, int throwsUsed) const {
    if (throwsUsed < 1 || throwsUsed >= MaxThrows)
        throw std::invalid_argument("no throw left to hold for");
    const auto kept = static_cast<std::size_t>(Sets().IndexOf(CountsOf(dice, mask)));
    return (throwsUsed == 1 ? AfterFirst_ : AfterSecond_)[kept][0];
}

double WinTurn::Entry(const Dice5& dice, CategoryId c) const {
    if (Card_.IsFilled(c)) throw std::invalid_argument("the category is filled");
    const auto r = static_cast<std::size_t>(Sets().IndexOf(CountsOf(dice)));
    return EntryChance_[IndexOf(c)][Levels().LevelOf[r][IndexOf(c)]];
}

Choice WinTurn::Choose(const TurnValues& mine, const Dice5& dice, int throwsUsed) const {
    if (!(mine.Scorecard() == Card_)) throw std::invalid_argument("the turn is for another card");
    const auto chanceOf = [&](const Choice& choice) {
        return choice.IsEntry ? Entry(dice, choice.Category)
                              : Hold(dice, choice.HoldMask, throwsUsed);
    };
    // The coach's order, best first: the first choice that wins as often as any is taken.
    const auto options = OddsOf(Strength::Perfect, mine, dice, throwsUsed);
    double best = 0;
    for (const auto& option : options)
        best = std::max(best, chanceOf(option.Move));
    for (const auto& option : options)
        if (chanceOf(option.Move) >= best - SameChance) return option.Move;
    return options.front().Move;
}

std::optional<Choice> ChooseToWin(const ValueTable& table, const TurnValues& mine,
                                  std::span<const Scorecard> cards, std::size_t me,
                                  const Dice5& dice, int throwsUsed) {
    if (!InWinEndgame(cards, me)) return std::nullopt;
    return WinTurn(table, cards, me).Choose(mine, dice, throwsUsed);
}

} // namespace zorbalo::coach
