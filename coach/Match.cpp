// SPDX-License-Identifier: GPL-3.0-or-later
// Independent games per player, compared by their final scores.
#include "Match.h"

#include "Autoplay.h"
#include "Parallel.h"

#include <algorithm>

namespace zorbalo::coach {

std::vector<double> WinShares(std::span<const std::int32_t> scores) {
    std::vector<double> shares(scores.size());
    if (scores.empty()) return shares;
    const auto top = *std::max_element(scores.begin(), scores.end());
    const auto sharing = std::count(scores.begin(), scores.end(), top);
    for (std::size_t p = 0; p < scores.size(); ++p)
        if (scores[p] == top) shares[p] = 1.0 / double(sharing);
    return shares;
}

std::vector<std::int32_t> PlayMatch(const ValueTable& table, std::span<const Strength> players,
                                    std::uint64_t seed) {
    std::vector<std::int32_t> scores;
    for (std::size_t p = 0; p < players.size(); ++p)
        scores.push_back(PlayGame(table, GameSeed(seed, ~std::uint64_t{p}), players[p]).Score);
    return scores;
}

MatchSummary SimulateMatch(const ValueTable& table, std::span<const Strength> players,
                           std::int64_t games, std::uint64_t seed, int threads) {
    std::vector<std::vector<std::int32_t>> scores(
        static_cast<std::size_t>(std::max<std::int64_t>(games, 0)));
    ForEachIndex(scores.size(), threads,
                 [&](std::size_t g) { scores[g] = PlayMatch(table, players, GameSeed(seed, g)); });

    MatchSummary summary;
    summary.Games = static_cast<std::int64_t>(scores.size());
    const auto shared = [](const auto& game) {
        const auto shares = WinShares(game);
        return double(!shares.empty() && *std::max_element(shares.begin(), shares.end()) < 1);
    };
    summary.SharedTopRate = EstimateOf(scores, shared).Mean;
    for (std::size_t p = 0; p < players.size(); ++p) {
        const auto score = [p](const auto& game) { return double(game[p]); };
        const auto win = [p](const auto& game) { return WinShares(game)[p]; };
        summary.Players.push_back({players[p], EstimateOf(scores, score), EstimateOf(scores, win)});
    }
    return summary;
}

} // namespace zorbalo::coach
