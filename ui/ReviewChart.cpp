// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing the review's chart with QPainter: axes, ticks, the line and the final score.
#include "ReviewChart.h"

#include "ChartTicks.h"
#include "Palette.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>

namespace zorbalo::ui {
namespace {

// One, two or five times a power of ten; expected scores stay far below the last.
constexpr std::array<double, 15> Steps{0.2, 0.5, 1,   2,    5,    10,   20,   50,
                                       100, 200, 500, 1000, 2000, 5000, 10000};

} // namespace

// The minimum width leaves room for the axis labels and a usable plot.
ReviewChart::ReviewChart(QWidget* parent) : QWidget(parent) {
    // Its own height, whatever the panel's: the table of decisions above it takes the rest.
    setMinimumWidth(360);
    setFixedHeight(150);
}

// update only schedules a repaint; paintEvent reads the new series then.
void ReviewChart::SetSeries(std::vector<double> series, std::optional<double> finalScore) {
    Series_ = std::move(series);
    Final_ = finalScore;
    update();
}

void ReviewChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), Qt::white);
    // An empty series leaves a plain white area, with no axes or labels.
    if (Series_.empty()) return;

    // The range takes in the final score too, so its dashed line always lies inside the plot.
    double low = *std::min_element(Series_.begin(), Series_.end());
    double high = *std::max_element(Series_.begin(), Series_.end());
    if (Final_) {
        low = std::min(low, *Final_);
        high = std::max(high, *Final_);
    }
    // About four to six ticks.
    const double step = TickStep(high - low, 5, Steps);
    // Both ends are rounded outward to whole steps. The max keeps at least one step between them:
    // with a step of 10 and every value 200, low is 200 and high becomes 210, so y never divides
    // by zero.
    low = std::floor(low / step) * step;
    high = std::max(std::ceil(high / step) * step, low + step);

    const QFontMetrics metrics(font());
    // The left margin fits a four-digit tick label plus 10 pixels.
    const int left = metrics.horizontalAdvance("0000") + 10;
    // The bottom leaves room for two lines of text: the start and decision labels, then the
    // caption.
    const QRectF plot(left, 10, width() - left - 16, height() - 10 - metrics.height() * 2 - 8);
    const auto x = [&](std::size_t i) {
        // With a single point, last is 1 rather than 0, so the point sits at the left edge instead
        // of causing a division by zero.
        const auto last = std::max<std::size_t>(Series_.size() - 1, 1);
        return plot.left() + plot.width() * static_cast<double>(i) / static_cast<double>(last);
    };
    const auto y = [&](double v) {
        // Screen y grows downward, so higher values are drawn nearer the top.
        return plot.bottom() - plot.height() * (v - low) / (high - low);
    };

    painter.setFont(font());
    // The half-step slack keeps the top tick when adding the step again and again lands slightly
    // above high.
    for (double v = low; v <= high + step / 2; v += step) {
        painter.setPen(ReviewGridColor);
        painter.drawLine(QPointF(plot.left(), y(v)), QPointF(plot.right(), y(v)));
        painter.setPen(Qt::darkGray);
        painter.drawText(QRectF(0, y(v) - metrics.height() / 2.0, left - 6, metrics.height()),
                         Qt::AlignRight | Qt::AlignVCenter, QString::number(v, 'f', 0));
    }
    painter.setPen(Qt::darkGray);
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.drawLine(plot.bottomLeft(), plot.topLeft());
    painter.drawText(QRectF(plot.left(), plot.bottom() + 4, plot.width(), metrics.height()),
                     Qt::AlignLeft, tr("start"));
    // Index 0 is the start, so the last index is the number of decisions.
    painter.drawText(QRectF(plot.left(), plot.bottom() + 4, plot.width(), metrics.height()),
                     Qt::AlignRight, tr("decision %1").arg(Series_.size() - 1));
    painter.drawText(
        QRectF(plot.left(), plot.bottom() + 4 + metrics.height(), plot.width(), metrics.height()),
        Qt::AlignHCenter, tr("expected final score after each decision"));

    if (Final_) {
        QPen pen(ReviewFinalColor, 1.5, Qt::DashLine);
        painter.setPen(pen);
        painter.drawLine(QPointF(plot.left(), y(*Final_)), QPointF(plot.right(), y(*Final_)));
        // The line ends on the final score, so the label goes where the line is far from it.
        const bool startIsNear = std::abs(y(Series_.front()) - y(*Final_)) < metrics.height() * 2;
        painter.drawText(QRectF(plot.left() + 6, y(*Final_) - metrics.height() - 2,
                                plot.width() - 12, metrics.height()),
                         startIsNear ? Qt::AlignHCenter : Qt::AlignLeft,
                         tr("final score %1").arg(*Final_, 0, 'f', 0));
    }
    // The line and its dots are drawn last, over the grid and the dashed final line.
    QPainterPath line;
    line.moveTo(x(0), y(Series_.front()));
    for (std::size_t i = 1; i < Series_.size(); ++i)
        line.lineTo(x(i), y(Series_[i]));
    painter.setPen(QPen(ReviewLineColor, 2));
    painter.drawPath(line);
    painter.setBrush(ReviewLineColor);
    painter.setPen(Qt::NoPen);
    for (std::size_t i = 0; i < Series_.size(); ++i)
        painter.drawEllipse(QPointF(x(i), y(Series_[i])), 2.5, 2.5);
}

} // namespace zorbalo::ui
