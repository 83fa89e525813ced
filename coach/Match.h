// SPDX-License-Identifier: GPL-3.0-or-later
// Computer players of given strengths against each other, over many seeded games.
#pragma once

#include "Estimate.h"
#include "Strength.h"
#include "ValueTable.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zorbalo::coach {

// A player of a match: a strength, and whether it plays to win in the exact endgame (WinPlay.h)
// instead of for the most points.
struct MatchPlayer {
    Strength Level = Strength::Perfect;
    bool PlaysToWin = false;
    bool operator==(const MatchPlayer&) const = default;
};
inline constexpr MatchPlayer PerfectToWin{Strength::Perfect, true};

// A strength's name, or "perfect-win" for perfect play to win.
std::string NameOf(const MatchPlayer& player);
// Nothing for any other name.
std::optional<MatchPlayer> PlayerNamed(std::string_view name);

struct PlayerSummary {
    Strength Level = Strength::Perfect;
    bool PlaysToWin = false;
    Estimate Score;
    Estimate Wins; // of the win shares
};

struct MatchSummary {
    std::int64_t Games = 0;
    std::vector<PlayerSummary> Players; // in the order given
    double SharedTopRate = 0;           // games in which several players share the top score
};

// Each player's share of one game's win: 1 for the top score alone, 1/k for each of k players
// sharing it, 0 below it.
std::vector<double> WinShares(std::span<const std::int32_t> scores);

// The final scores of one game: each player on a card of its own with dice of its own, all drawn
// from seed, in the order given. Players do not meet in play; only their scores are compared.
// They take turns in seat order starting with player first, so that one playing to win sees
// the others' cards as they stand at its turn.
std::vector<std::int32_t> PlayMatch(const ValueTable& table, std::span<const MatchPlayer> players,
                                    std::uint64_t seed, std::size_t first = 0);
std::vector<std::int32_t> PlayMatch(const ValueTable& table, std::span<const Strength> players,
                                    std::uint64_t seed);

// Games 0..games-1 seeded from seed, spread over threads (0: one per core); the result does not
// depend on the number of threads. Game g begins with player g modulo the number of players, so
// no player keeps the advantage or disadvantage of a seat.
MatchSummary SimulateMatch(const ValueTable& table, std::span<const MatchPlayer> players,
                           std::int64_t games, std::uint64_t seed, int threads = 0);
MatchSummary SimulateMatch(const ValueTable& table, std::span<const Strength> players,
                           std::int64_t games, std::uint64_t seed, int threads = 0);

} // namespace zorbalo::coach
