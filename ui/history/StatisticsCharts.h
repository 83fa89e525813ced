// SPDX-License-Identifier: GPL-3.0-or-later
// The two charts of the statistics window, drawn in the game's colours.
#pragma once

#include "store/FinishedGame.h"

#include <QtCharts/QChart>
#include <vector>

namespace zorbalo::ui {

// The games in the order played, the moving average of the last MovingAverageWindow with them.
inline constexpr std::size_t MovingAverageWindow = 20;

// Each final score over the time it was reached, with the moving average as a line.
QChart* ScoreChartOf(const std::vector<store::FinishedGame>& games);
// How many games ended in each band of scores, at most sixteen bands; the points are labelled at
// a few of the bands' edges, so that the labels fit at every scale.
QChart* HistogramOf(const std::vector<store::FinishedGame>& games);

} // namespace zorbalo::ui
