// SPDX-License-Identifier: GPL-3.0-or-later
// The history database's tables, version by version, and the columns of a finished game.
#include "HistorySchema.h"

namespace zorbalo::store {

const std::array<std::string_view, 13> CategoryColumns{
    "ones",       "twos",           "threes",          "fours",
    "fives",      "sixes",          "three_of_a_kind", "four_of_a_kind",
    "full_house", "small_straight", "large_straight",  "zorbalo",
    "chance",
};

// Published steps never change: a player's file may stand at any of them.
const std::array<std::string_view, 2> HistoryMigrations{
    R"(CREATE TABLE games (
        id INTEGER PRIMARY KEY,
        ended_at INTEGER NOT NULL,
        final_score INTEGER NOT NULL,
        ones INTEGER NOT NULL,
        twos INTEGER NOT NULL,
        threes INTEGER NOT NULL,
        fours INTEGER NOT NULL,
        fives INTEGER NOT NULL,
        sixes INTEGER NOT NULL,
        three_of_a_kind INTEGER NOT NULL,
        four_of_a_kind INTEGER NOT NULL,
        full_house INTEGER NOT NULL,
        small_straight INTEGER NOT NULL,
        large_straight INTEGER NOT NULL,
        zorbalo INTEGER NOT NULL,
        chance INTEGER NOT NULL,
        upper_bonus INTEGER NOT NULL,
        extra_bonuses INTEGER NOT NULL,
        loaded_from_save INTEGER NOT NULL);)",
    // What the coach knew of a game; unknown (NULL) for the games before.
    R"(ALTER TABLE games ADD COLUMN coach_open INTEGER;
       ALTER TABLE games ADD COLUMN points_lost REAL;)",
};

const std::vector<std::string_view>& GameColumnNames() {
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> all{"ended_at", "final_score"};
        all.insert(all.end(), CategoryColumns.begin(), CategoryColumns.end());
        for (std::string_view rest :
             {"upper_bonus", "extra_bonuses", "loaded_from_save", "coach_open", "points_lost"})
            all.push_back(rest);
        return all;
    }();
    return names;
}

std::string JoinedGameColumns(std::string_view separator) {
    std::string joined;
    for (const auto name : GameColumnNames()) {
        if (!joined.empty()) joined += separator;
        joined += name;
    }
    return joined;
}

} // namespace zorbalo::store
