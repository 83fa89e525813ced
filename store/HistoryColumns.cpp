// SPDX-License-Identifier: GPL-3.0-or-later
// The columns of a finished game in the history: name, type, version and value, in one table.
#include "HistoryColumns.h"

#include <optional>

namespace zorbalo::store {

namespace {

ColumnValue ValueOf(std::int64_t number) {
    return number;
}
ColumnValue ValueOf(std::int32_t number) {
    return std::int64_t{number};
}
ColumnValue ValueOf(bool flag) {
    return std::int64_t{flag ? 1 : 0};
}
ColumnValue ValueOf(std::optional<bool> flag) {
    return flag ? ValueOf(*flag) : ColumnValue{};
}
ColumnValue ValueOf(std::optional<double> number) {
    return number ? ColumnValue{*number} : ColumnValue{};
}

// A NULL in a column that may not hold one reads as 0, as SQLite's own conversion does.
std::int64_t WholeNumber(const ColumnValue& value) {
    return std::holds_alternative<std::int64_t>(value) ? std::get<std::int64_t>(value) : 0;
}

void Assign(std::int64_t& to, const ColumnValue& value) {
    to = WholeNumber(value);
}
// The low 32 bits, as SQLite reads a whole number into an int.
void Assign(std::int32_t& to, const ColumnValue& value) {
    to = static_cast<std::int32_t>(WholeNumber(value));
}
void Assign(bool& to, const ColumnValue& value) {
    std::int32_t number = 0;
    Assign(number, value);
    to = number != 0;
}
void Assign(std::optional<bool>& to, const ColumnValue& value) {
    to.reset();
    if (std::holds_alternative<std::monostate>(value)) return;
    Assign(to.emplace(), value);
}
void Assign(std::optional<double>& to, const ColumnValue& value) {
    to.reset();
    if (std::holds_alternative<double>(value)) to = std::get<double>(value);
}

template <auto Member> ColumnValue Get(const FinishedGame& game) {
    return ValueOf(game.*Member);
}
template <auto Member> void Set(FinishedGame& game, const ColumnValue& value) {
    Assign(game.*Member, value);
}
template <auto Member>
constexpr GameColumn Column(std::string_view name, std::string_view sqlType, int since,
                            ColumnKind kind = ColumnKind::Integer) {
    return {name, sqlType, since, kind, &Get<Member>, &Set<Member>};
}

// The points of one category, by its place on the scorecard.
template <std::size_t Category> constexpr GameColumn Points(std::string_view name) {
    return {
        name,
        "INTEGER NOT NULL",
        1,
        ColumnKind::Integer,
        [](const FinishedGame& game) { return ValueOf(game.Points[Category]); },
        [](FinishedGame& game, const ColumnValue& value) { Assign(game.Points[Category], value); }};
}

} // namespace

const std::array<GameColumn, 20> GameColumns{
    Column<&FinishedGame::EndedAt>("ended_at", "INTEGER NOT NULL", 1, ColumnKind::Time),
    Column<&FinishedGame::FinalScore>("final_score", "INTEGER NOT NULL", 1),
    Points<0>("ones"),
    Points<1>("twos"),
    Points<2>("threes"),
    Points<3>("fours"),
    Points<4>("fives"),
    Points<5>("sixes"),
    Points<6>("three_of_a_kind"),
    Points<7>("four_of_a_kind"),
    Points<8>("full_house"),
    Points<9>("small_straight"),
    Points<10>("large_straight"),
    Points<11>("zorbalo"),
    Points<12>("chance"),
    Column<&FinishedGame::UpperBonus>("upper_bonus", "INTEGER NOT NULL", 1),
    Column<&FinishedGame::ExtraBonuses>("extra_bonuses", "INTEGER NOT NULL", 1),
    Column<&FinishedGame::LoadedFromSave>("loaded_from_save", "INTEGER NOT NULL", 1),
    // What the coach knew of a game; unknown for the games before.
    Column<&FinishedGame::CoachOpen>("coach_open", "INTEGER", 2),
    Column<&FinishedGame::PointsLost>("points_lost", "REAL", 2, ColumnKind::Real),
};

std::string JoinedGameColumns(std::string_view separator) {
    std::string joined;
    for (const auto& column : GameColumns) {
        if (!joined.empty()) joined += separator;
        joined += column.Name;
    }
    return joined;
}

} // namespace zorbalo::store
