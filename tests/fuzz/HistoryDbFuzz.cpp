// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: the input's bytes as the history file, read, summed up, exported and recorded to.
//
// The input is the whole file history.sqlite, written into a folder under TMPDIR. Whatever it
// holds, the history reads it as games, or sets it aside as damaged or newer and starts a new one;
// it never fails for good, and the games recorded, solo and at a table, are then read back as the
// last ones.
// tests/fuzz/make_history_seeds.py writes the seeds.
#include "store/History.h"
#include "store/HistoryCsv.h"
#include "store/HistoryStatistics.h"
#include "store/StoreError.h"
#include "tests/fuzz/Require.h"
#include "tests/support/TempDir.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace zorbalo::store;
using zorbalo::testing::Require;

// One game with every value set, so that a wrong column shows.
FinishedGame Recorded() {
    FinishedGame game;
    game.EndedAt = 1'780'000'000;
    game.Points = {3, 8, 9, 16, 15, 24, 22, 0, 25, 30, 40, 50, 21};
    game.UpperBonus = 35;
    game.ExtraBonuses = 1;
    game.FinalScore = 398;
    game.LoadedFromSave = true;
    game.CoachOpen = true;
    game.PointsLost = 12.5;
    return game;
}

// A game at a table, second of three, so that a wrong players, rank or opponents shows.
FinishedGame RecordedAtTable() {
    FinishedGame game = Recorded();
    game.Players = 3;
    game.Rank = 2;
    game.Opponents = {{true, "perfect", 402}, {false, "", 180}};
    game.CoachOpen = false;
    game.PointsLost.reset();
    return game;
}

// The files set aside beside the history.
std::size_t AsideCount(const fs::path& dir) {
    std::size_t count = 0;
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("history.sqlite.damaged") || name.starts_with("history.sqlite.newer"))
            ++count;
    }
    return count;
}

// What the statistics window shows of the games, checked lightly: history_rows checks it closely.
void Show(const std::vector<FinishedGame>& games) {
    Require(Summarize(games).Games == games.size(), "the summary counts every game");
    Require(MovingAverage(games, 20).size() == games.size(), "one moving average a game");
    for (std::int32_t width : {1, 25, 2'000'000'000}) {
        std::size_t counted = 0;
        for (const auto& bin : Histogram(games, width))
            counted += bin.Count;
        Require(counted == games.size(), "the histogram counts every game");
    }
    const std::string csv = HistoryCsv(games);
    std::size_t lines = 0;
    for (std::size_t at = csv.find("\r\n"); at != std::string::npos; at = csv.find("\r\n", at + 2))
        ++lines;
    Require(lines == games.size() + 1, "the CSV has a heading and a line a game");
}

template <typename Action> auto NeverFails(Action&& action, const char* invariant) {
    try {
        return action();
    } catch (const StoreError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        Require(false, invariant);
        throw;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const zorbalo::testing::TempDir dir;
    for (const auto& entry : fs::directory_iterator(dir.Path))
        fs::remove_all(entry.path());
    const fs::path file = dir / HistoryFileName;
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    History history(file);
    const auto games =
        NeverFails([&] { return history.ReadAll(); }, "a history file is read or set aside");
    const std::string notice = history.TakeNotice().English();
    Require(notice.empty() == (AsideCount(dir.Path) == 0),
            "a notice is given exactly when the file was set aside");
    if (!notice.empty()) Require(games.empty(), "a file set aside leaves a new, empty history");
    Show(games);
    std::optional<std::string> lastName;
    for (const auto& game : games)
        if (game.HighscoreName) lastName = game.HighscoreName;
    Require(NeverFails([&] { return history.LastName(); }, "the last name is read") == lastName,
            "the last name is the latest game's that has one");

    NeverFails([&] { history.Record(Recorded()); }, "a game is recorded");
    const bool recordSetAside = !history.TakeNotice().English().empty();
    NeverFails([&] { history.NameLastGame("Zoë"); }, "the game recorded is named");
    Require(history.TakeNotice().English().empty(), "a history just written to keeps its name");
    const auto ids = NeverFails(
        [&] {
            return history.RecordAll({RecordedAtTable(), Recorded()});
        },
        "the games of a table are recorded");
    Require(ids.size() == 2 && ids[0] < ids[1], "each game recorded has its id");
    NeverFails([&] { history.NameGame(ids[0], "Ann"); }, "a game of the table is named");
    Require(history.TakeNotice().English().empty(), "a history just written to takes more games");
    auto expected = recordSetAside ? std::vector<FinishedGame>{} : games;
    expected.push_back(Recorded());
    expected.back().HighscoreName = "Zoë";
    expected.push_back(RecordedAtTable());
    expected.back().HighscoreName = "Ann";
    expected.push_back(Recorded());
    const auto again =
        NeverFails([&] { return history.ReadAll(); }, "a history just written to is read");
    Require(history.TakeNotice().English().empty(), "a history just written to is whole");
    Require(again == expected, "the games read before and the game recorded are read back");
    Show(again);

    // Another copy of the game, opening the file anew, reads the same.
    History other(file);
    Require(NeverFails([&] { return other.ReadAll(); }, "a history is read again") == again,
            "the file read anew holds the same games");
    Require(other.TakeNotice().English().empty(), "a history read anew is whole");
    return 0;
}
