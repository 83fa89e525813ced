// SPDX-License-Identifier: GPL-3.0-or-later
// The table's order at the end of a game of several players: best total first.
#pragma once

#include "State.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zorbalo {

struct Standing {
    std::size_t Seat = 0;
    std::int32_t Score = 0;
    std::size_t Rank = 1; // equal scores share a rank, and the next rank skips them: 1, 1, 3

    bool operator==(const Standing&) const = default;
};

// Every seat by its card's total, highest first; equal totals keep the seats' order.
std::vector<Standing> Ranking(const std::vector<Scorecard>& cards);

} // namespace zorbalo
