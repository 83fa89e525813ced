// SPDX-License-Identifier: GPL-3.0-or-later
// The table's order at the end of a game of several players.
#include "Ranking.h"

#include <algorithm>

namespace zorbalo {

// One standing per seat, full card or not; no cards give an empty list.
std::vector<Standing> Ranking(const std::vector<Scorecard>& cards) {
    std::vector<Standing> standings;
    standings.reserve(cards.size());
    for (std::size_t seat = 0; seat < cards.size(); ++seat)
        standings.push_back({.Seat = seat, .Score = cards[seat].Counters.TotalScore});
    // The stable sort keeps tied seats in seat order.
    std::stable_sort(standings.begin(), standings.end(),
                     [](const Standing& a, const Standing& b) { return a.Score > b.Score; });
    // A tie copies the previous rank, else the rank is place + 1: totals 90, 70, 70, 50 give 1, 2,
    // 2, 4.
    for (std::size_t place = 0; place < standings.size(); ++place)
        standings[place].Rank = place > 0 && standings[place].Score == standings[place - 1].Score
                                    ? standings[place - 1].Rank
                                    : place + 1;
    return standings;
}

} // namespace zorbalo
