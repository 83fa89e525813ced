// SPDX-License-Identifier: GPL-3.0-or-later
// One finished game as the history keeps it.
#pragma once

#include "base/Rules.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorbalo::store {

// Where zorbalo, the five of a kind, stands among the points of a finished game.
inline constexpr std::size_t ZorbaloIndex = 11;

// The most seats at a table, the player's included.
inline constexpr auto MostPlayers = static_cast<std::int32_t>(MaxSeats);

// Another seat at the table of a finished game.
struct Opponent {
    bool Computer = false;
    std::string Strength; // a computer's, one of StrengthNames; empty for a human
    std::int32_t FinalScore = 0;

    bool operator==(const Opponent&) const = default;
};

struct FinishedGame {
    std::int64_t EndedAt = 0; // seconds since 1970-01-01 UTC
    std::int32_t FinalScore = 0;
    std::array<std::int32_t, 13> Points{}; // in the order of the scorecard, ones first
    std::int32_t UpperBonus = 0;           // the bonus points, 0 when missed
    std::int32_t ExtraBonuses = 0;         // extra five-of-a-kind bonuses
    bool LoadedFromSave = false;
    std::optional<bool> CoachOpen;    // unknown for games before the coach
    std::optional<double> PointsLost; // the coach's expected loss, where it was ready
    // The name the game went into the highscore table under, in UTF-8; none when it made no
    // highscore, and for games before names were kept.
    std::optional<std::string> HighscoreName;
    // The seats at the table, the player's included: 1 for a solo game.
    std::int32_t Players = 1;
    // 1 for the best total; equal totals share the better rank and the next skips: 1, 1, 3.
    std::int32_t Rank = 1;
    std::vector<Opponent> Opponents; // the other seats in turn order; none in a solo game

    bool operator==(const FinishedGame&) const = default;
};

} // namespace zorbalo::store
