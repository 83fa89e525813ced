// SPDX-License-Identifier: GPL-3.0-or-later
// What the history says about the player: averages, rates, the trend and the spread of scores.
#pragma once

#include "FinishedGame.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace zorbalo::store {

struct HistorySummary {
    std::size_t Games = 0;
    double Average = 0;
    std::int32_t Best = 0;
    std::vector<FinishedGame> Last;           // the latest games, newest first
    std::array<double, 13> CategoryAverage{}; // points per game, in the order of the scorecard
    double UpperBonusRate = 0;                // share of games with the upper bonus, 0..1
    double ZorbaloRate = 0;                   // share of games with points in zorbalo, 0..1
    double ExtraBonusesPerGame = 0;
};

// Games in the order recorded; the last lastCount of them in Last.
HistorySummary Summarize(const std::vector<FinishedGame>& games, std::size_t lastCount = 10);

// For each game, the mean final score of it and the window - 1 games before it (fewer at the
// start).
std::vector<double> MovingAverage(const std::vector<FinishedGame>& games, std::size_t window);

struct HistogramBin {
    std::int64_t From = 0; // the lowest score in the bin; the bin holds From .. From + width - 1
    std::size_t Count = 0;
    bool operator==(const HistogramBin&) const = default;
};

// However far apart the scores, there are no more bins than this.
inline constexpr std::size_t MaxHistogramBins = 1000;

// Bins of width points from the lowest to the highest score, empty bins between included. Where
// that would make more than MaxHistogramBins, the width is doubled until it does not.
std::vector<HistogramBin> Histogram(const std::vector<FinishedGame>& games, std::int32_t width);

} // namespace zorbalo::store
