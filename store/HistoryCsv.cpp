// SPDX-License-Identifier: GPL-3.0-or-later
// The history as comma-separated values, one game a line, for spreadsheets.
#include "HistoryCsv.h"

#include "HistoryColumns.h"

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

// Any finite number the file holds, whole: the largest has 309 digits before the point.
std::string Fixed(double value) {
    const int length = std::snprintf(nullptr, 0, "%.2f", value);
    std::string text(static_cast<std::size_t>(length), '\0');
    std::snprintf(text.data(), text.size() + 1, "%.2f", value);
    return text;
}

// Always quoted, the quotes within doubled, so that a comma or quote in a name keeps its field.
std::string Quoted(const std::string& text) {
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

// Unknown as an empty field, a real number to two places.
std::string Field(const GameColumn& column, const ColumnValue& value) {
    if (const auto* number = std::get_if<double>(&value)) return Fixed(*number);
    if (const auto* text = std::get_if<std::string>(&value)) return Quoted(*text);
    const auto* whole = std::get_if<std::int64_t>(&value);
    if (!whole) return "";
    return column.Kind == ColumnKind::Time ? IsoTime(*whole) : std::to_string(*whole);
}

} // namespace

std::string HistoryCsv(const std::vector<FinishedGame>& games) {
    std::string csv = JoinedGameColumns(",") + "\r\n";
    for (const auto& game : games) {
        const char* separator = "";
        for (const auto& column : GameColumns) {
            csv += separator + Field(column, column.Get(game));
            separator = ",";
        }
        csv += "\r\n";
    }
    return csv;
}

} // namespace zorbalo::store
