// SPDX-License-Identifier: GPL-3.0-or-later
// The history as comma-separated values, one game a line, for spreadsheets.
#include "HistoryCsv.h"

#include "HistorySchema.h"

#include <cstdio>
#include <ctime>

namespace zorbalo::store {

namespace {

std::string IsoTime(std::int64_t seconds) {
    const auto time = static_cast<std::time_t>(seconds);
    std::tm utc{};
    gmtime_r(&time, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

std::string Fixed(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

} // namespace

std::string HistoryCsv(const std::vector<FinishedGame>& games) {
    std::string csv = JoinedGameColumns(",") + "\r\n";
    for (const auto& game : games) {
        csv += IsoTime(game.EndedAt) + "," + std::to_string(game.FinalScore);
        for (auto points : game.Points)
            csv += "," + std::to_string(points);
        csv += "," + std::to_string(game.UpperBonus) + "," + std::to_string(game.ExtraBonuses) +
               "," + (game.LoadedFromSave ? "1" : "0") + ",";
        if (game.CoachOpen) csv += *game.CoachOpen ? "1" : "0";
        csv += ",";
        if (game.PointsLost) csv += Fixed(*game.PointsLost);
        csv += "\r\n";
    }
    return csv;
}

} // namespace zorbalo::store
