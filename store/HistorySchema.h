// SPDX-License-Identifier: GPL-3.0-or-later
// The history database's tables, version by version, and the columns of a finished game.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace zorbalo::store {

// Step n brings a database from version n to n + 1; an empty file is version 0.
extern const std::array<std::string_view, 2> HistoryMigrations;
inline constexpr int HistorySchemaVersion = static_cast<int>(HistoryMigrations.size());

// The points columns in the order of the scorecard, ones first.
extern const std::array<std::string_view, 13> CategoryColumns;

// Every column of a finished game in the order the history writes and exports them.
const std::vector<std::string_view>& GameColumnNames();

// The names joined by separator, for a statement or the CSV header.
std::string JoinedGameColumns(std::string_view separator);

} // namespace zorbalo::store
