// SPDX-License-Identifier: GPL-3.0-or-later
// The mean of a figure over simulated games, and how far it may be off.
#pragma once

#include <cmath>
#include <cstddef>

namespace zorbalo::coach {

struct Estimate {
    double Mean = 0;
    double StandardError = 0; // of the mean
};

// figure(item) for every item of items; zero error with fewer than two.
template <typename Items, typename Figure>
Estimate EstimateOf(const Items& items, const Figure& figure) {
    if (items.empty()) return {};
    const double n = static_cast<double>(items.size());
    double sum = 0;
    for (const auto& item : items)
        sum += figure(item);
    const double mean = sum / n;
    double squares = 0;
    for (const auto& item : items)
        squares += (figure(item) - mean) * (figure(item) - mean);
    return {mean, items.size() > 1 ? std::sqrt(squares / (n - 1) / n) : 0.0};
}

} // namespace zorbalo::coach
