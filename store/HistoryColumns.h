// SPDX-License-Identifier: GPL-3.0-or-later
// The columns of a finished game in the history: name, type, version and value, in one table.
#pragma once

#include "FinishedGame.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace zorbalo::store {

// A column's value: none (NULL, unknown), a whole number, a real number or a text.
using ColumnValue = std::variant<std::monostate, std::int64_t, double, std::string>;

// How a column is stored and shown: a time is a whole number of seconds in the database and an
// ISO 8601 UTC time in the CSV.
enum class ColumnKind { Integer, Real, Time, Text };

struct GameColumn {
    std::string_view Name;    // in the database and as the CSV heading
    std::string_view SqlType; // with its constraint, as the table declares it
    int Since;                // the schema version that added it
    ColumnKind Kind;
    ColumnValue (*Get)(const FinishedGame& game);
    // False, leaving the game as it was, for a value no finished game can hold: out of range, of
    // the wrong kind, or unknown where it must be known.
    bool (*Set)(FinishedGame& game, const ColumnValue& value);
};

// Every column of a finished game in the order the history writes, reads and exports them.
// Rows are only ever added, with a new version: a player's file may stand at any earlier one.
extern const std::array<GameColumn, 24> GameColumns;

// Whether a game's values agree with each other as at a table: an opponent for each other player,
// and the rank its score has among theirs.
bool FitsTogether(const FinishedGame& game);

// The game of one row read back from the history, its values in the order of GameColumns; none
// when the row has another number of values, a value no finished game can hold, or values that do
// not fit together.
std::optional<FinishedGame> GameFromRow(std::span<const ColumnValue> row);

// The names joined by separator, for a statement or the CSV heading.
std::string JoinedGameColumns(std::string_view separator);

} // namespace zorbalo::store
