// SPDX-License-Identifier: GPL-3.0-or-later
// The history database's table, version by version, built from the columns of a finished game.
#pragma once

#include <string>

namespace zorbalo::store {

// Step n brings a database from version n to n + 1; an empty file is version 0.
inline constexpr int HistorySchemaVersion = 4;

// The SQL of step n: the table with the first version's columns, then the columns each later
// version added.
std::string HistoryMigration(int step);

} // namespace zorbalo::store
