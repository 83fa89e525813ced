// SPDX-License-Identifier: GPL-3.0-or-later
// The columns of a finished game in the history: name, type, version and value, in one table.
#include "HistoryColumns.h"

#include "Highscores.h"
#include "Utf8.h"
#include "Windows1252.h"
#include "base/Rules.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <utility>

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
ColumnValue ValueOf(const std::optional<std::string>& text) {
    return text ? ColumnValue{*text} : ColumnValue{};
}

struct Range {
    std::int64_t Low;
    std::int64_t High;
};

// Each Assign writes only a value that fits, so that nothing is narrowed or made up.
bool Assign(std::int64_t& to, const ColumnValue& value, Range range) {
    const auto* number = std::get_if<std::int64_t>(&value);
    if (!number || *number < range.Low || *number > range.High) return false;
    to = *number;
    return true;
}
bool Assign(std::int32_t& to, const ColumnValue& value, Range range) {
    std::int64_t number = 0;
    if (!Assign(number, value, range) || !std::in_range<std::int32_t>(number)) return false;
    to = static_cast<std::int32_t>(number);
    return true;
}
bool Assign(bool& to, const ColumnValue& value, Range range) {
    std::int64_t number = 0;
    if (!Assign(number, value, range)) return false;
    to = number != 0;
    return true;
}
bool Assign(std::optional<bool>& to, const ColumnValue& value, Range range) {
    bool flag = false;
    if (std::holds_alternative<std::monostate>(value))
        to.reset();
    else if (Assign(flag, value, range))
        to = flag;
    else
        return false;
    return true;
}
bool Assign(std::optional<double>& to, const ColumnValue& value, Range) {
    const auto* number = std::get_if<double>(&value);
    if (number && std::isfinite(*number))
        to = *number;
    else if (std::holds_alternative<std::monostate>(value))
        to.reset();
    else
        return false;
    return true;
}

// A name the highscore file can hold as it is: valid UTF-8, no control, every character one the
// file keeps, at most its length.
bool IsHighscoreName(std::string_view name) {
    std::size_t characters = 0;
    for (std::size_t at = 0; at < name.size(); ++characters) {
        const auto c = DecodeUtf8(name, at);
        if (!c.Valid || IsControlCharacter(c.CodePoint) || !FitsWindows1252(c.CodePoint))
            return false;
        at += c.Length;
    }
    return characters <= NameLength;
}
bool Assign(std::optional<std::string>& to, const ColumnValue& value, Range) {
    const auto* text = std::get_if<std::string>(&value);
    if (text && IsHighscoreName(*text))
        to = *text;
    else if (std::holds_alternative<std::monostate>(value))
        to.reset();
    else
        return false;
    return true;
}

template <auto Member> ColumnValue Get(const FinishedGame& game) {
    return ValueOf(game.*Member);
}
template <auto Member, std::int64_t Low, std::int64_t High>
bool Set(FinishedGame& game, const ColumnValue& value) {
    return Assign(game.*Member, value, {Low, High});
}
// Low and High bound a whole number; a real number only has to be finite, a text be a name.
template <auto Member, std::int64_t Low, std::int64_t High>
constexpr GameColumn Column(std::string_view name, std::string_view sqlType, int since,
                            ColumnKind kind = ColumnKind::Integer) {
    return {name, sqlType, since, kind, &Get<Member>, &Set<Member, Low, High>};
}

// The points of one category, by its place on the scorecard; a finished game has them all.
template <std::size_t Category, std::int64_t High>
constexpr GameColumn Points(std::string_view name) {
    return {name,
            "INTEGER NOT NULL",
            1,
            ColumnKind::Integer,
            [](const FinishedGame& game) { return ValueOf(game.Points[Category]); },
            [](FinishedGame& game, const ColumnValue& value) {
                return Assign(game.Points[Category], value, {0, High});
            }};
}

// The highest points of each category, from the rules.
constexpr std::int64_t UpperHigh(std::int64_t face) {
    return DiceCount * face;
}
constexpr std::int64_t AllDice = DiceCount * 6;
constexpr std::int64_t CategoriesHigh = UpperHigh(1 + 2 + 3 + 4 + 5 + 6) + 3 * AllDice +
                                        FullHousePoints + SmallStraightPoints +
                                        LargeStraightPoints + ZorbaloPoints;
// A five of a kind earns the extra bonus in the upper categories, both of a kind and chance.
constexpr std::int64_t ExtraBonusPlaces = UpperCategoryCount + 3;
constexpr std::int64_t HighestScore =
    CategoriesHigh + UpperBonusPoints + ExtraBonusPlaces * ExtraZorbaloBonus;
// The last second of the year 9999, the last an ISO 8601 time writes with four digits.
constexpr std::int64_t LastTime = 253'402'300'799;

// The opponents as one text: for each, in turn order, its kind and final score joined by a colon,
// the kind "human" or a computer's strength; the opponents joined by commas, no spaces, and
// nothing for none. E.g. "casual:212,human:180".
constexpr std::string_view HumanKind = "human";

std::string OpponentsText(const std::vector<Opponent>& opponents) {
    std::string text;
    for (const auto& opponent : opponents) {
        if (!text.empty()) text += ',';
        text += opponent.Computer ? opponent.Strength : std::string(HumanKind);
        text += ':' + std::to_string(opponent.FinalScore);
    }
    return text;
}

// Read strictly, so that one game has one text: a known kind, a score in plain digits without a
// leading zero that a game can reach, and no more opponents than a table has room for.
std::optional<Opponent> OpponentFromText(std::string_view text) {
    const auto colon = text.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    const auto kind = text.substr(0, colon);
    const auto digits = text.substr(colon + 1);
    Opponent opponent;
    if (kind != HumanKind) {
        if (std::find(StrengthNames.begin(), StrengthNames.end(), kind) == StrengthNames.end())
            return std::nullopt;
        opponent.Computer = true;
        opponent.Strength = kind;
    }
    const bool plain =
        !digits.empty() && (digits.size() == 1 || digits.front() != '0') &&
        std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!plain || digits.size() > 9) return std::nullopt;
    std::int32_t score = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), score);
    if (score > HighestScore) return std::nullopt;
    opponent.FinalScore = score;
    return opponent;
}

std::optional<std::vector<Opponent>> OpponentsFromText(std::string_view text) {
    std::vector<Opponent> opponents;
    if (text.empty()) return opponents;
    for (std::size_t at = 0;;) {
        if (opponents.size() == MostPlayers - 1) return std::nullopt;
        const auto comma = std::min(text.find(',', at), text.size());
        const auto opponent = OpponentFromText(text.substr(at, comma - at));
        if (!opponent) return std::nullopt;
        opponents.push_back(*opponent);
        if (comma == text.size()) return opponents;
        at = comma + 1;
    }
}

constexpr GameColumn OpponentsColumn() {
    return {"opponents",
            "TEXT NOT NULL DEFAULT ''",
            4,
            ColumnKind::Text,
            [](const FinishedGame& game) { return ColumnValue{OpponentsText(game.Opponents)}; },
            [](FinishedGame& game, const ColumnValue& value) {
                const auto* text = std::get_if<std::string>(&value);
                const auto opponents = text ? OpponentsFromText(*text) : std::nullopt;
                if (!opponents) return false;
                game.Opponents = *opponents;
                return true;
            }};
}

} // namespace

const std::array<GameColumn, 24> GameColumns{
    Column<&FinishedGame::EndedAt, 0, LastTime>("ended_at", "INTEGER NOT NULL", 1,
                                                ColumnKind::Time),
    Column<&FinishedGame::FinalScore, 0, HighestScore>("final_score", "INTEGER NOT NULL", 1),
    Points<0, UpperHigh(1)>("ones"),
    Points<1, UpperHigh(2)>("twos"),
    Points<2, UpperHigh(3)>("threes"),
    Points<3, UpperHigh(4)>("fours"),
    Points<4, UpperHigh(5)>("fives"),
    Points<5, UpperHigh(6)>("sixes"),
    Points<6, AllDice>("three_of_a_kind"),
    Points<7, AllDice>("four_of_a_kind"),
    Points<8, FullHousePoints>("full_house"),
    Points<9, SmallStraightPoints>("small_straight"),
    Points<10, LargeStraightPoints>("large_straight"),
    Points<11, ZorbaloPoints>("zorbalo"),
    Points<12, AllDice>("chance"),
    Column<&FinishedGame::UpperBonus, 0, UpperBonusPoints>("upper_bonus", "INTEGER NOT NULL", 1),
    Column<&FinishedGame::ExtraBonuses, 0, ExtraBonusPlaces>("extra_bonuses", "INTEGER NOT NULL",
                                                             1),
    Column<&FinishedGame::LoadedFromSave, 0, 1>("loaded_from_save", "INTEGER NOT NULL", 1),
    // What the coach knew of a game; unknown for the games before.
    Column<&FinishedGame::CoachOpen, 0, 1>("coach_open", "INTEGER", 2),
    Column<&FinishedGame::PointsLost, 0, 0>("points_lost", "REAL", 2, ColumnKind::Real),
    // Offered as the name of the first highscore after a start.
    Column<&FinishedGame::HighscoreName, 0, 0>("highscore_name", "TEXT", 3, ColumnKind::Text),
    // The table: a solo game, and every game before, is one player's, first, against nobody.
    Column<&FinishedGame::Players, 1, MostPlayers>("players", "INTEGER NOT NULL DEFAULT 1", 4),
    Column<&FinishedGame::Rank, 1, MostPlayers>("rank", "INTEGER NOT NULL DEFAULT 1", 4),
    OpponentsColumn(),
};

bool FitsTogether(const FinishedGame& game) {
    const auto better =
        std::count_if(game.Opponents.begin(), game.Opponents.end(), [&](const Opponent& opponent) {
            return opponent.FinalScore > game.FinalScore;
        });
    return game.Opponents.size() == static_cast<std::size_t>(game.Players) - 1 &&
           game.Rank == better + 1;
}

std::optional<FinishedGame> GameFromRow(std::span<const ColumnValue> row) {
    if (row.size() != GameColumns.size()) return std::nullopt;
    FinishedGame game;
    for (std::size_t i = 0; i < row.size(); ++i)
        if (!GameColumns[i].Set(game, row[i])) return std::nullopt;
    if (!FitsTogether(game)) return std::nullopt;
    return game;
}

std::string JoinedGameColumns(std::string_view separator) {
    std::string joined;
    for (const auto& column : GameColumns) {
        if (!joined.empty()) joined += separator;
        joined += column.Name;
    }
    return joined;
}

} // namespace zorbalo::store
