// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: the history's rows as read back, turned into games by the reader's own GameFromRow,
// then summed up, averaged, binned and exported as the statistics window does. No SQLite, no disk.
//
// The input, from its start:
//   1 byte    a histogram width (0 stands for 1) and, modulo 32 plus 1, a moving average window
//   the rest  values, GameColumns.size() to a row, a cut-off last row given to the reader as it
//             is; each value a tag byte, its low 3 bits:
//             0     NULL
//             1     a whole number, 8 bytes little-endian
//             2     a real number, 8 bytes little-endian
//             3     a text: a length byte and that many bytes; outside a text column the
//                   reader sees it, like a blob, as not-a-number
//             4..7  a whole number 0..255, 1 byte
//             after MaxRows rows, the rest is left unread: more games run no other code, and a
//             few keep each run fast
// As the reader does, a whole number in a real column is read as a real number.
//
// An accepted row is its game's values exactly and reads back the same; a refused value changes
// nothing, and a row of values that do not fit together is refused. The summary, the sets, the
// results against the computers, the moving averages, the bins and the CSV lines hold what the
// games do.
#include "store/HistoryColumns.h"
#include "store/HistoryCsv.h"
#include "store/HistoryStatistics.h"
#include "tests/fuzz/Require.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace zorbalo::store;

using zorbalo::testing::Require;

class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : Data_(data), Size_(size) {}
    bool Empty() const { return Size_ == 0; }
    std::uint8_t Byte() { return Size_ ? (--Size_, *Data_++) : 0; }
    std::uint64_t Word() {
        std::uint64_t word = 0;
        for (int i = 0; i < 8; ++i)
            word |= std::uint64_t{Byte()} << (8 * i);
        return word;
    }

private:
    const std::uint8_t* Data_;
    std::size_t Size_;
};

ColumnValue NextValue(Input& input, ColumnKind kind) {
    const int tag = input.Byte() & 7;
    ColumnValue value;
    if (tag == 1) value = static_cast<std::int64_t>(input.Word());
    if (tag == 2) value = std::bit_cast<double>(input.Word());
    if (tag == 3) {
        std::string text(input.Byte(), '\0');
        for (auto& c : text)
            c = static_cast<char>(input.Byte());
        if (kind == ColumnKind::Text)
            value = std::move(text);
        else
            value = std::numeric_limits<double>::quiet_NaN();
    }
    if (tag >= 4) value = std::int64_t{input.Byte()};
    if (const auto* whole = std::get_if<std::int64_t>(&value); whole && kind == ColumnKind::Real)
        value = static_cast<double>(*whole);
    return value;
}

// More than a moving average's window and a summary's last games.
constexpr std::size_t MaxRows = 24;

// A row, in place: no allocation for each of many small rows keeps the target fast.
using Row = std::array<ColumnValue, GameColumns.size()>;

// The game refused values are set on: the last one accepted, and its values.
struct Before {
    FinishedGame Game;
    Row Values;
};

// Each value set on a game lands in its own column, and a refused one changes nothing; GameFromRow
// refuses exactly the rows with one, and an accepted game's values, through Get, are its row's:
// written back, they read as the same game. Seen through Get, which shows every member of a game.
void CheckRow(std::span<const ColumnValue> row, Before& before, std::vector<FinishedGame>& games) {
    const auto game = GameFromRow(row);
    bool fits = row.size() == GameColumns.size();
    FinishedGame changed = before.Game;
    for (std::size_t i = 0; i < GameColumns.size(); ++i) {
        const bool taken = i < row.size() && GameColumns[i].Set(changed, row[i]);
        fits = fits && taken;
        Require(GameColumns[i].Get(changed) == (taken ? row[i] : before.Values[i]),
                "a value set lands in its column, and a refused one changes nothing");
    }
    Require(game.has_value() == (fits && FitsTogether(changed)),
            "a row is refused exactly when a value does not fit, or the values not together");
    if (!game) return;
    Require(*game == changed, "an accepted row is its values set on any game");
    games.push_back(*game);
    before.Game = *game;
    std::copy(row.begin(), row.end(), before.Values.begin());
}

// Each game is solo or with others, and each computer at a table counts once against its strength.
void CheckSets(const std::vector<FinishedGame>& games) {
    const auto solo = GamesIn(games, GameSet::Solo);
    const auto others = GamesIn(games, GameSet::WithOthers);
    Require(solo.size() + others.size() == games.size() && GamesIn(games, GameSet::All) == games,
            "the sets part the games");
    std::size_t computers = 0;
    for (const auto& game : others)
        computers += static_cast<std::size_t>(
            std::count_if(game.Opponents.begin(), game.Opponents.end(),
                          [](const Opponent& opponent) { return opponent.Computer; }));
    std::size_t counted = 0;
    for (const auto& against : ResultsByStrength(games)) {
        counted += against.Games();
        const auto rate = against.WinRate();
        Require(rate.has_value() == (against.Games() > 0) && (!rate || (*rate >= 0 && *rate <= 1)),
                "a win rate lies in 0..1 where there were games");
    }
    Require(counted == computers, "every computer opponent is counted once");
    Require(ResultsByStrength(solo) == decltype(ResultsByStrength(solo)){},
            "a solo game has no opponents");
}

void CheckSummary(const std::vector<FinishedGame>& games, std::int32_t lowest,
                  std::int32_t highest) {
    const auto summary = Summarize(games);
    Require(summary.Games == games.size(), "the summary counts every game");
    const auto rate = [](double r) { return r >= 0 && r <= 1; };
    Require(rate(summary.UpperBonusRate) && rate(summary.ZorbaloRate), "rates lie in 0..1");
    Require(summary.ExtraBonusesPerGame >= 0 && summary.ExtraBonusesPerGame <= 9,
            "extra bonuses per game lie in 0..9");
    Require(summary.Last.size() == std::min<std::size_t>(10, games.size()),
            "the summary shows the last ten games or all");
    if (games.empty()) return;
    Require(summary.Best == highest, "the best is the highest score");
    Require(summary.Average >= lowest && summary.Average <= highest,
            "the average lies between the lowest and the highest score");
    Require(summary.Last.front() == games.back(), "the newest game comes first");
}

void CheckMovingAverage(const std::vector<FinishedGame>& games, std::size_t window,
                        std::int32_t lowest, std::int32_t highest) {
    const auto averages = MovingAverage(games, window);
    Require(averages.size() == games.size(), "one moving average a game");
    for (std::size_t i = 0; i < averages.size(); ++i) {
        Require(averages[i] >= lowest && averages[i] <= highest,
                "a moving average lies between the lowest and the highest score");
        if (window == 1)
            Require(averages[i] == games[i].FinalScore, "an average of one game is its score");
    }
}

void CheckHistogram(const std::vector<FinishedGame>& games, std::int32_t width) {
    const auto bins = Histogram(games, width);
    if (games.empty() || width <= 0) {
        Require(bins.empty(), "no games or no width, no bins");
        return;
    }
    Require(!bins.empty() && bins.size() <= MaxHistogramBins, "1..MaxHistogramBins bins");
    const std::int64_t wide = bins.size() > 1 ? bins[1].From - bins[0].From : width;
    Require(wide >= width && wide % width == 0 && ((wide / width) & (wide / width - 1)) == 0,
            "a bin is the width wide, doubled some times");
    std::size_t counted = 0;
    for (std::size_t i = 0; i < bins.size(); ++i) {
        Require(bins[i].From == bins[0].From + static_cast<std::int64_t>(i) * wide,
                "bins follow each other without gaps");
        counted += bins[i].Count;
    }
    Require(counted == games.size(), "the bins count every game once");
    Require(bins.front().Count > 0 && bins.back().Count > 0, "the first and last bin hold games");
    for (const auto& game : games) {
        const auto at = static_cast<std::size_t>((game.FinalScore - bins[0].From) / wide);
        Require(game.FinalScore >= bins[0].From && at < bins.size(), "a score lies in a bin");
        Require(game.FinalScore >= bins[at].From && game.FinalScore < bins[at].From + wide,
                "a score lies in its bin");
    }
}

void CheckCsv(const std::vector<FinishedGame>& games) {
    const std::string csv = HistoryCsv(games);
    static const std::string heading = JoinedGameColumns(",") + "\r\n";
    Require(csv.starts_with(heading), "the CSV starts with the columns' names");
    std::string_view rest = std::string_view(csv).substr(heading.size());
    for (const auto& game : games) {
        const auto end = rest.find("\r\n");
        Require(end != std::string_view::npos, "a line for every game, ending in CR LF");
        std::string_view line = rest.substr(0, end);
        rest.remove_prefix(end + 2);
        Require(line.find_first_of("\r\n") == std::string_view::npos, "a line holds no line break");
        for (std::size_t i = 0; i < GameColumns.size(); ++i) {
            // A quoted field ends at a quote that is not doubled.
            std::size_t closing = 0;
            if (line.starts_with('"'))
                for (closing = 1; closing < line.size(); closing += line[closing] == '"' ? 2 : 1)
                    if (line[closing] == '"' &&
                        (closing + 1 == line.size() || line[closing + 1] != '"'))
                        break;
            const auto comma = line.find(',', closing);
            Require((comma == std::string_view::npos) == (i + 1 == GameColumns.size()),
                    "a field for every column");
            const std::string field(line.substr(0, comma));
            line.remove_prefix(comma == std::string_view::npos ? line.size() : comma + 1);
            const auto value = GameColumns[i].Get(game);
            if (const auto* real = std::get_if<double>(&value)) {
                // Two places: the field reads back within half a hundredth, and some rounding.
                char* stop = nullptr;
                const double read = std::strtod(field.c_str(), &stop);
                Require(!field.empty() && *stop == '\0' &&
                            std::fabs(read - *real) <= 0.005 + std::fabs(*real) * 1e-15,
                        "a real number reads back within two places");
            } else if (std::holds_alternative<std::monostate>(value)) {
                Require(field.empty(), "an unknown value is an empty field");
            } else if (const auto* text = std::get_if<std::string>(&value)) {
                std::string quoted = "\"";
                for (char c : *text)
                    quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
                Require(field == quoted + "\"", "a text is quoted, its quotes doubled");
            } else if (GameColumns[i].Kind == ColumnKind::Time) {
                Require(field.size() == 20 && field[4] == '-' && field[10] == 'T' &&
                            field[19] == 'Z',
                        "a time is YYYY-MM-DDTHH:MM:SSZ");
            } else {
                Require(field == std::to_string(std::get<std::int64_t>(value)),
                        "a whole number is its digits");
            }
        }
    }
    Require(rest.empty(), "nothing after the last game");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Input input(data, size);
    const std::uint8_t choice = input.Byte();
    std::vector<FinishedGame> games;
    games.reserve(size / GameColumns.size() + 1);
    Before before;
    for (std::size_t i = 0; i < GameColumns.size(); ++i)
        before.Values[i] = GameColumns[i].Get(before.Game);
    for (std::size_t rows = 0; rows < MaxRows && !input.Empty(); ++rows) {
        Row row;
        std::size_t count = 0;
        for (; count < row.size() && !input.Empty(); ++count)
            row[count] = NextValue(input, GameColumns[count].Kind);
        CheckRow(std::span(row).first(count), before, games);
    }

    std::int32_t lowest = 0, highest = 0;
    if (!games.empty()) {
        const auto [low, high] =
            std::minmax_element(games.begin(), games.end(), [](const auto& a, const auto& b) {
                return a.FinalScore < b.FinalScore;
            });
        lowest = low->FinalScore;
        highest = high->FinalScore;
    }
    CheckSummary(games, lowest, highest);
    CheckSets(games);
    for (std::size_t window : {std::size_t{1}, std::size_t{20}, std::size_t{choice % 32u + 1}})
        CheckMovingAverage(games, window, lowest, highest);
    // Narrow bins cost the most: one width of those, besides the input's own.
    for (std::int32_t width :
         {1, std::max(1, int{choice}), std::numeric_limits<std::int32_t>::max(), 0})
        CheckHistogram(games, width);
    CheckCsv(games);
    return 0;
}
