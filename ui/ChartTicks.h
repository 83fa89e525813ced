// SPDX-License-Identifier: GPL-3.0-or-later
// The step between a chart's ticks or bands, chosen from round numbers.
#pragma once

#include <span>

namespace zorbalo::ui {

// The first of steps (smallest first) that cuts span into at most parts; when none does, the
// first of them times ten, a hundred and so on that does. A span no finite step cuts, such as
// infinity or not-a-number, gets the last of steps.
double TickStep(double span, int parts, std::span<const double> steps);

} // namespace zorbalo::ui
