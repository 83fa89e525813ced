// SPDX-License-Identifier: GPL-3.0-or-later
// What the history says about the player: averages, rates, the trend and the spread of scores.
#include "HistoryStatistics.h"

#include <algorithm>
#include <iterator>

namespace zorbalo::store {

namespace {

// The bin a score falls in, rounding down also below zero.
// In 64 bits: the bin below the lowest score may lie below what 32 bits hold.
std::int64_t BinStart(std::int64_t score, std::int64_t width) {
    // Division truncates toward zero, so a negative score with a remainder steps down one more:
    // score -7, width 5 gives -7 / 5 = -1, remainder -2, quotient -2 and start -10, the bin -10 ..
    // -6.
    const std::int64_t quotient = score / width - (score % width < 0 ? 1 : 0);
    return quotient * width;
}

} // namespace

std::vector<FinishedGame> GamesIn(const std::vector<FinishedGame>& games, GameSet set) {
    std::vector<FinishedGame> chosen;
    std::copy_if(games.begin(), games.end(), std::back_inserter(chosen), [&](const auto& game) {
        // All keeps every game; otherwise a game with more than one player belongs to WithOthers
        // and a game with one player to Solo.
        return set == GameSet::All || (game.Players > 1) == (set == GameSet::WithOthers);
    });
    return chosen;
}

std::optional<double> ResultsAgainst::WinRate() const {
    // Without games there is no rate to give, and dividing would mean dividing by zero.
    if (Games() == 0) return std::nullopt;
    return static_cast<double>(Wins) / static_cast<double>(Games());
}

std::array<ResultsAgainst, StrengthNames.size()>
ResultsByStrength(const std::vector<FinishedGame>& games) {
    std::array<ResultsAgainst, StrengthNames.size()> results{};
    for (const auto& game : games)
        for (const auto& opponent : game.Opponents) {
            const auto strength =
                std::find(StrengthNames.begin(), StrengthNames.end(), opponent.Strength);
            // Human opponents and computers whose strength is not in StrengthNames are skipped.
            if (!opponent.Computer || strength == StrengthNames.end()) continue;
            // The position in StrengthNames is the index into results, so the array follows that
            // order.
            auto& against = results[static_cast<std::size_t>(strength - StrengthNames.begin())];
            if (game.FinalScore > opponent.FinalScore)
                ++against.Wins;
            else if (game.FinalScore < opponent.FinalScore)
                ++against.Losses;
            else
                ++against.Draws;
        }
    return results;
}

HistorySummary Summarize(const std::vector<FinishedGame>& games, std::size_t lastCount) {
    HistorySummary summary;
    summary.Games = games.size();
    if (games.empty()) return summary;
    double total = 0, bonuses = 0, zorbalos = 0, extras = 0;
    summary.Best = games.front().FinalScore;
    for (const auto& game : games) {
        total += game.FinalScore;
        summary.Best = std::max(summary.Best, game.FinalScore);
        // Category points are summed here and divided by the game count after the loop.
        for (std::size_t i = 0; i < game.Points.size(); ++i)
            summary.CategoryAverage[i] += game.Points[i];
        if (game.UpperBonus > 0) ++bonuses;
        if (game.Points[ZorbaloIndex] > 0) ++zorbalos;
        extras += game.ExtraBonuses;
    }
    const auto count = static_cast<double>(games.size());
    summary.Average = total / count;
    for (auto& average : summary.CategoryAverage)
        average /= count;
    summary.UpperBonusRate = bonuses / count;
    summary.ZorbaloRate = zorbalos / count;
    summary.ExtraBonusesPerGame = extras / count;
    // The min stops Last from running past the start: with 3 games and lastCount 10, all 3 are
    // taken, newest first.
    const auto shown = std::min(lastCount, games.size());
    summary.Last.assign(games.rbegin(), games.rbegin() + static_cast<std::ptrdiff_t>(shown));
    return summary;
}

std::vector<double> MovingAverage(const std::vector<FinishedGame>& games, std::size_t window) {
    std::vector<double> averages;
    averages.reserve(games.size());
    double sum = 0;
    for (std::size_t i = 0; i < games.size(); ++i) {
        sum += games[i].FinalScore;
        // The game that has left the window is taken out of the running sum.
        if (i >= window) sum -= games[i - window].FinalScore;
        // Fewer games than window at the start: with window 3, index 1 divides the sum of two
        // games by 2.
        averages.push_back(sum / static_cast<double>(std::min(i + 1, window)));
    }
    return averages;
}

std::vector<HistogramBin> Histogram(const std::vector<FinishedGame>& games, std::int32_t width) {
    // A width of zero would divide by zero in BinStart.
    if (games.empty() || width <= 0) return {};
    const auto extremes =
        std::minmax_element(games.begin(), games.end(), [](const auto& a, const auto& b) {
            return a.FinalScore < b.FinalScore;
        });
    const std::int64_t lowest = extremes.first->FinalScore;
    const std::int64_t highest = extremes.second->FinalScore;
    std::int64_t wide = width;
    // The count is taken with the current width, so it shrinks as wide grows.
    const auto count = [&] {
        return static_cast<std::size_t>((BinStart(highest, wide) - BinStart(lowest, wide)) / wide +
                                        1);
    };
    // Scores 0 .. 2999 at width 1 make 3000 bins; width 2 makes 1500 and width 4 makes 750, which
    // is within the limit.
    while (count() > MaxHistogramBins)
        wide *= 2;
    // Starting at the lowest score's bin keeps every game's bin index zero or more.
    const std::int64_t first = BinStart(lowest, wide);
    std::vector<HistogramBin> bins(count());
    for (std::size_t i = 0; i < bins.size(); ++i)
        bins[i].From = first + static_cast<std::int64_t>(i) * wide;
    for (const auto& game : games)
        ++bins[static_cast<std::size_t>((BinStart(game.FinalScore, wide) - first) / wide)].Count;
    return bins;
}

} // namespace zorbalo::store
