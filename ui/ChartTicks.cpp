// SPDX-License-Identifier: GPL-3.0-or-later
// The step between a chart's ticks or bands, chosen from round numbers.
#include "ChartTicks.h"

namespace zorbalo::ui {

double TickStep(double span, int parts, std::span<const double> steps) {
    for (double step : steps)
        if (span / parts <= step) return step;
    return steps.back();
}

} // namespace zorbalo::ui
