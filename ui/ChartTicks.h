// SPDX-License-Identifier: GPL-3.0-or-later
// The step between a chart's ticks or bands, chosen from round numbers.
#pragma once

#include <span>

namespace zorbalo::ui {

// The first of steps (smallest first) that cuts span into at most parts, or the last of them
// when none does.
double TickStep(double span, int parts, std::span<const double> steps);

} // namespace zorbalo::ui
