// SPDX-License-Identifier: GPL-3.0-or-later
// The charts' round steps: the rule that picks them, and the ticks and bands the statistics show.
#include "ui/ChartTicks.h"

#include "store/FinishedGame.h"
#include "ui/history/StatisticsCharts.h"

#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QValueAxis>
#include <array>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <vector>

namespace zorbalo::testing {
namespace {

// TickStep returns the first of the steps, times a power of ten, that cuts the span into at most
// Parts parts. Traces: 5.5 / 1 = 5.5 is more than 5, so 2; 26 / 5 = 5.2, so the next power, 10;
// 4.3e9 / 1e9 = 4.3 is within 8. With an infinite span, the last step, 5, is returned.
TEST(TickStep, TakesTheFirstStepThatCutsTheSpanIntoAtMostSoManyParts) {
    constexpr std::array<double, 3> steps{1, 2, 5};
    struct Row {
        const char* Name;
        double Span;
        int Parts;
        double Step;
    };
    const std::vector<Row> rows{
        {"no span takes the first step", 0, 5, 1},
        {"exactly five parts of the first step", 5, 5, 1},
        {"a little more takes the next step", 5.5, 5, 2},
        {"fewer parts take a larger step", 5, 2, 5},
        {"exactly five parts of the last step", 25, 5, 5},
        {"beyond every step ten times a step", 26, 5, 10},
        {"far beyond, a step times a power of ten", 4.3e9, 8, 1e9},
        {"no finite step cuts infinity", std::numeric_limits<double>::infinity(), 5, 5},
    };
    for (const auto& row : rows)
        EXPECT_EQ(ui::TickStep(row.Span, row.Parts, steps), row.Step) << row.Name;
}

// Builds games one hour apart from a fixed end time, setting only the end time and the final
// score.
std::vector<store::FinishedGame> Scores(std::initializer_list<std::int32_t> scores) {
    std::vector<store::FinishedGame> games;
    for (auto score : scores) {
        games.emplace_back();
        games.back().EndedAt = 1'797'000'000 + static_cast<std::int64_t>(games.size()) * 3600;
        games.back().FinalScore = score;
    }
    return games;
}

// Gives -1 unless the chart has exactly one vertical axis and that axis is a value axis, so a
// wrong chart fails the comparison instead of crashing.
double TickInterval(QChart& chart) {
    const auto axes = chart.axes(Qt::Vertical);
    const auto* axis = axes.size() == 1 ? qobject_cast<QValueAxis*>(axes[0]) : nullptr;
    return axis ? axis->tickInterval() : -1;
}

// The histogram's unlabelled axis of bands, and its axis of points labelled at band edges.
template <typename Axis> Axis* HorizontalAxis(QChart& chart) {
    // The first horizontal axis of the wanted type, or null if there is none.
    for (auto* axis : chart.axes(Qt::Horizontal))
        if (auto* found = qobject_cast<Axis*>(axis)) return found;
    return nullptr;
}

TEST(HistogramSteps, BandsKeepToSixteenAndCountsToSixTicks) {
    struct Row {
        const char* Name;
        std::vector<store::FinishedGame> Games;
        int BandWidth;
        double CountStep;
        double EdgeStep; // points between labelled band edges: round, at most six steps
    };
    // Traces: 100 to 259 covers 160 scores, exactly sixteen bands of 10, while 260 makes 161 and
    // needs 20. Twelve games in the lowest band count in twos (six ticks), and thirteen need
    // fives.
    const std::vector<Row> rows{
        {"160 scores fit sixteen bands of 10", Scores({100, 259}), 10, 1, 50},
        {"161 scores need bands of 20", Scores({100, 260}), 20, 1, 60},
        {"400 scores fit bands of 25", Scores({0, 399}), 25, 1, 100},
        {"401 scores need bands of 50", Scores({0, 400}), 50, 1, 100},
        {"six bands are each labelled", Scores({100, 159}), 10, 1, 10},
        {"12 games in a band count in twos",
         Scores({100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 100, 101, 300}), 20, 2, 60},
        {"13 games in a band count in fives",
         Scores({100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 100, 101, 102, 300}), 20, 5, 60},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        std::unique_ptr<QChart> chart(ui::HistogramOf(row.Games));
        const auto* bands = HorizontalAxis<QBarCategoryAxis>(*chart);
        ASSERT_NE(bands, nullptr);
        ASSERT_GE(bands->count(), 2);
        // The band width is read from the first two band labels, which is why at least two bands
        // are required.
        EXPECT_EQ(bands->at(1).toInt() - bands->at(0).toInt(), row.BandWidth);
        EXPECT_EQ(TickInterval(*chart), row.CountStep);
        // The points span the bands exactly, so that each edge label stands between two bars.
        const auto* points = HorizontalAxis<QValueAxis>(*chart);
        ASSERT_NE(points, nullptr);
        EXPECT_EQ(points->min(), bands->at(0).toDouble());
        EXPECT_EQ(points->max(), bands->at(0).toDouble() + bands->count() * row.BandWidth);
        EXPECT_EQ(points->tickAnchor(), points->min());
        EXPECT_EQ(points->tickInterval(), row.EdgeStep);
    }
}

TEST(ScoreChartSteps, PointsTickAtRoundStepsWithAtMostEight) {
    struct Row {
        const char* Name;
        std::int32_t Highest;
        double Step;
    };
    const std::vector<Row> rows{
        {"eight steps of 25 reach 200", 200, 25},
        {"201 needs steps of 50", 201, 50},
        {"eight steps of 250 reach 2000", 2000, 250},
    };
    for (const auto& row : rows) {
        // Charts a low score of 5 and the row's highest; for example 200 / 8 = 25 per step.
        std::unique_ptr<QChart> chart(ui::ScoreChartOf(Scores({5, row.Highest})));
        EXPECT_EQ(TickInterval(*chart), row.Step) << row.Name;
    }
}

TEST(ChartSteps, ScoresFarApartKeepTicksAndBandsFew) {
    constexpr auto lowest = std::numeric_limits<std::int32_t>::min();
    constexpr auto highest = std::numeric_limits<std::int32_t>::max();
    // Int32 extremes make a span of about 4.29e9, so the tests check that ticks and bands stay
    // few.
    const auto games = Scores({lowest, 0, highest});
    std::unique_ptr<QChart> scores(ui::ScoreChartOf(games));
    // At most eight steps cover the span up to the highest score.
    EXPECT_GE(TickInterval(*scores), highest / 8.0);
    std::unique_ptr<QChart> histogram(ui::HistogramOf(games));
    const auto* bands = HorizontalAxis<QBarCategoryAxis>(*histogram);
    ASSERT_NE(bands, nullptr);
    EXPECT_LE(bands->count(), 17);
    // The first band starts at or below the lowest score, so no game falls below the bands.
    EXPECT_LE(bands->at(0).toLongLong(), lowest);
}

} // namespace
} // namespace zorbalo::testing
