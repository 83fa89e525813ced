// SPDX-License-Identifier: GPL-3.0-or-later
// The points each category receives per game, on average, when every choice is the best one.
#pragma once

#include "ValueTable.h"

#include <array>
#include <functional>
#include <optional>
#include <stop_token>

namespace zorbalo::coach {

struct CategoryExpectations {
    std::array<double, CategoryCount> Points{}; // by IndexOf
    double UpperBonus = 0;
    double ExtraBonus = 0;

    double Total() const;
    // Chance of the upper bonus and of zorbalo scored 50.
    double UpperBonusRate() const;
    double ZorbaloRate() const;
};

// The points still to come from card on. Exact: follows the chance of every position between
// turns, and within each turn the chance of every roll, hold and entry the coach's best choices
// lead to, with ties broken as the coach breaks them. Nothing when stopped. progress hears the
// share done, 0..1, from the calling thread, a few thousand times in all.
std::optional<CategoryExpectations>
ExpectedPoints(const ValueTable& table, const Card& card = {}, std::stop_token stop = {},
               const std::function<void(double)>& progress = {});

} // namespace zorbalo::coach
