// SPDX-License-Identifier: GPL-3.0-or-later
// The two charts of the statistics window, drawn in the game's colours.
#include "StatisticsCharts.h"

#include "store/HistoryStatistics.h"
#include "ui/ChartTicks.h"
#include "ui/Fonts.h"
#include "ui/Palette.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFontMetricsF>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QDateTimeAxis>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>
#include <algorithm>
#include <array>
#include <cmath>

namespace zorbalo::ui {

namespace {

QString Words(const char* text) {
    return QCoreApplication::translate("StatisticsCharts", text);
}

QChart* GameChart(const QString& title) {
    auto* chart = new QChart;
    chart->setBackgroundBrush(ChartBackground);
    chart->setBackgroundRoundness(0);
    chart->setMargins(QMargins(4, 4, 4, 4));
    chart->setTitle(title);
    chart->setTitleBrush(Qt::white);
    chart->setTitleFont(BoardFont(14, true));
    chart->legend()->setLabelColor(Qt::white);
    chart->legend()->setFont(BoardFont(12));
    chart->setAnimationOptions(QChart::NoAnimation);
    return chart;
}

void Attach(QChart* chart, QAbstractAxis* axis, Qt::Alignment side,
            const QList<QAbstractSeries*>& series, const QString& title) {
    axis->setLabelsBrush(Qt::white);
    axis->setLabelsFont(BoardFont(11));
    axis->setTitleText(title);
    axis->setTitleBrush(Qt::white);
    axis->setTitleFont(BoardFont(12));
    axis->setGridLineColor(ChartGrid);
    axis->setLinePenColor(Qt::gray);
    chart->addAxis(axis, side);
    for (auto* one : series)
        one->attachAxis(axis);
}

// Whole numbers only, as the axes label them.
constexpr std::array<double, 15> CountSteps{1,   2,   5,   10,   20,   25,   50,   100,
                                            200, 250, 500, 1000, 2000, 5000, 10000};
constexpr std::array<double, 10> BandSteps{10, 20, 25, 50, 100, 200, 250, 500, 1000, 2000};

// A value axis from 0 with room above high, its ticks at round numbers, at most ticks steps up to
// high.
QValueAxis* CountAxis(double high, int ticks) {
    const double step = TickStep(high, ticks, CountSteps);
    auto* axis = new QValueAxis;
    axis->setRange(0, std::max(step, std::ceil((high + 1) / step) * step));
    axis->setLabelFormat("%d");
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(0);
    axis->setTickInterval(step);
    return axis;
}

// The width of the histogram's bands for scores from low to high: the high - low + 1 scores in at
// most sixteen widths.
std::int32_t BandWidth(std::int32_t low, std::int32_t high) {
    const double scores = static_cast<double>(high) - low + 1;
    return static_cast<std::int32_t>(TickStep(scores, 16, BandSteps));
}

} // namespace

QChart* ScoreChartOf(const std::vector<store::FinishedGame>& games) {
    // Axes without a game would only show made-up ranges.
    if (games.empty())
        return GameChart(
            Words(QT_TRANSLATE_NOOP("StatisticsCharts", "final scores over time: no games yet")));
    auto* chart = GameChart(Words(QT_TRANSLATE_NOOP("StatisticsCharts", "final scores over time")));
    // Dots of a line series without its line: a scatter series makes an item of every dot and
    // takes seconds for thousands of games.
    auto* scores = new QLineSeries;
    scores->setName(Words(QT_TRANSLATE_NOOP("StatisticsCharts", "final score")));
    QPen dots(ChartDots, 1);
    dots.setStyle(Qt::NoPen);
    scores->setPen(dots);
    scores->setPointsVisible(true);
    scores->setMarkerSize(3);
    auto* average = new QLineSeries;
    average->setName(Words(QT_TRANSLATE_NOOP("StatisticsCharts", "average of %1 games"))
                         .arg(MovingAverageWindow));
    average->setPen(QPen(ChartLine, 2.5));

    const auto moving = store::MovingAverage(games, MovingAverageWindow);
    QList<QPointF> scorePoints, averagePoints;
    scorePoints.reserve(static_cast<qsizetype>(games.size()));
    averagePoints.reserve(static_cast<qsizetype>(games.size()));
    std::int32_t high = 0;
    for (std::size_t i = 0; i < games.size(); ++i) {
        const double at = static_cast<double>(games[i].EndedAt) * 1000.0;
        scorePoints.append({at, static_cast<double>(games[i].FinalScore)});
        averagePoints.append({at, moving[i]});
        high = std::max(high, games[i].FinalScore);
    }
    scores->replace(scorePoints);
    average->replace(averagePoints);
    chart->addSeries(scores);
    chart->addSeries(average);
    chart->legend()->setMarkerShape(QLegend::MarkerShapeCircle);

    auto* time = new QDateTimeAxis;
    const QDateTime first = QDateTime::fromSecsSinceEpoch(games.front().EndedAt);
    const QDateTime last = QDateTime::fromSecsSinceEpoch(games.back().EndedAt);
    // A twentieth of the time on either side, and at least half an hour, keeps the first and
    // last game off the border; games of one evening are not squeezed into a line.
    const qint64 pad = std::max<qint64>(first.secsTo(last) / 20, 30 * 60);
    const QDateTime from = first.addSecs(-pad);
    const QDateTime to = last.addSecs(pad);
    const qint64 hours = from.secsTo(to) / 3600;
    time->setRange(from, to);
    time->setFormat(hours > 180 * 24 ? "MMM yyyy"
                    : hours > 4 * 24 ? "dd MMM"
                    : hours > 20     ? "dd MMM hh:mm"
                                     : "hh:mm");
    Attach(chart, time, Qt::AlignBottom, {scores, average}, {});
    // Up to seven dates, as many as fit the plot's width, so that none is cut short.
    const auto fit = [time](const QRectF& plot) {
        const QFontMetricsF metrics(time->labelsFont());
        const double label =
            std::max(metrics.horizontalAdvance(time->min().toString(time->format())),
                     metrics.horizontalAdvance(time->max().toString(time->format())));
        const int ticks = std::clamp(static_cast<int>(plot.width() / (label + 24)), 2, 7);
        if (time->tickCount() != ticks) time->setTickCount(ticks);
    };
    fit(QRectF(0, 0, 7 * 1000, 1)); // seven until the chart is laid out
    QObject::connect(chart, &QChart::plotAreaChanged, time, fit);

    Attach(chart, CountAxis(high, 8), Qt::AlignLeft, {scores, average},
           Words(QT_TRANSLATE_NOOP("StatisticsCharts", "points")));
    return chart;
}

QChart* HistogramOf(const std::vector<store::FinishedGame>& games) {
    if (games.empty())
        return GameChart(
            Words(QT_TRANSLATE_NOOP("StatisticsCharts", "final scores: no games yet")));
    auto* chart = GameChart(Words(QT_TRANSLATE_NOOP("StatisticsCharts", "final scores")));
    chart->legend()->hide();
    const auto [lowest, highest] =
        std::minmax_element(games.begin(), games.end(), [](const auto& a, const auto& b) {
            return a.FinalScore < b.FinalScore;
        });
    const auto width = BandWidth(lowest->FinalScore, highest->FinalScore);
    const auto bins = store::Histogram(games, width);
    // Where scores lie too far apart for its bins, the histogram widens the bands.
    const double band = static_cast<double>(bins.size() > 1 ? bins[1].From - bins[0].From : width);

    auto* set = new QBarSet(Words(QT_TRANSLATE_NOOP("StatisticsCharts", "games")));
    set->setColor(ChartBars);
    set->setBorderColor(ChartLine);
    QStringList labels;
    std::size_t most = 0;
    for (const auto& bin : bins) {
        set->append(static_cast<double>(bin.Count));
        labels << QString::number(bin.From);
        most = std::max(most, bin.Count);
    }
    auto* series = new QBarSeries;
    series->append(set);
    series->setBarWidth(0.9);
    chart->addSeries(series);

    // The bars stand on a category axis of their own, unlabelled; the points are labelled on a
    // value axis of the same width, at band edges and few enough to fit at every scale and width.
    // Its empty series gives that axis a range of its own.
    auto* bands = new QBarCategoryAxis;
    bands->append(labels);
    bands->setVisible(false);
    Attach(chart, bands, Qt::AlignBottom, {series}, {});
    auto* edges = new QLineSeries;
    chart->addSeries(edges);
    auto* points = new QValueAxis;
    const double from = static_cast<double>(bins.front().From);
    const double span = band * static_cast<double>(bins.size());
    points->setRange(from, from + span);
    points->setLabelFormat("%d");
    points->setTickType(QValueAxis::TicksDynamic);
    points->setTickAnchor(from);
    // A round step, at most six of them, on band edges.
    points->setTickInterval(std::ceil(TickStep(span, 6, BandSteps) / band) * band);
    Attach(chart, points, Qt::AlignBottom, {edges},
           Words(QT_TRANSLATE_NOOP("StatisticsCharts", "points")));
    Attach(chart, CountAxis(static_cast<double>(most), 6), Qt::AlignLeft, {series, edges},
           Words(QT_TRANSLATE_NOOP("StatisticsCharts", "games")));
    return chart;
}

} // namespace zorbalo::ui
