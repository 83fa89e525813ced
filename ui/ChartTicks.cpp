// SPDX-License-Identifier: GPL-3.0-or-later
// The step between a chart's ticks or bands, chosen from round numbers.
#include "ChartTicks.h"

#include <cmath>

namespace zorbalo::ui {

double TickStep(double span, int parts, std::span<const double> steps) {
    // Ten times each round step is round too; the scale stops where doubles end.
    for (double scale = 1; std::isfinite(scale * steps.back()); scale *= 10)
        for (double step : steps)
            if (span / parts <= step * scale) return step * scale;
    return steps.back();
}

} // namespace zorbalo::ui
