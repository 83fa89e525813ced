// SPDX-License-Identifier: GPL-3.0-or-later
// What the history says about the player: averages, rates, the trend and the spread of scores.
#pragma once

#include "FinishedGame.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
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

// Which games the statistics are over: a solo player's average is not mixed with games at a table.
enum class GameSet { Solo, WithOthers, All };

// The games of set, in their order.
std::vector<FinishedGame> GamesIn(const std::vector<FinishedGame>& games, GameSet set);

// The player's games against the computers of one strength: each computer at the table counts
// once, a win when the player's final score beat its score, a loss when below, a draw when equal.
struct ResultsAgainst {
    std::size_t Wins = 0;
    std::size_t Draws = 0;
    std::size_t Losses = 0;

    std::size_t Games() const { return Wins + Draws + Losses; }
    // Share of the games won, 0..1; none without games.
    std::optional<double> WinRate() const;
    bool operator==(const ResultsAgainst&) const = default;
};

// The results against each strength, in the order of StrengthNames.
std::array<ResultsAgainst, StrengthNames.size()>
ResultsByStrength(const std::vector<FinishedGame>& games);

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
