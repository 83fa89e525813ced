// SPDX-License-Identifier: GPL-3.0-or-later
// The history as comma-separated values, one game a line, for spreadsheets.
#pragma once

#include "FinishedGame.h"

#include <string>
#include <vector>

namespace zorbalo::store {

// A header line with the database's column names, then one line per game; the end of a game in
// ISO 8601 UTC, an unknown coach value as an empty field. Lines end in CR LF.
std::string HistoryCsv(const std::vector<FinishedGame>& games);

} // namespace zorbalo::store
