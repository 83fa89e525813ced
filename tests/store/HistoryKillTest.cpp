// SPDX-License-Identifier: GPL-3.0-or-later
// A recorder of the history killed at random moments: the file stays whole and keeps every game
// reported recorded, in order and as written, with at most the game in flight besides.
#include "KillTesting.h"
#include "StoreTesting.h"
#include "store/History.h"
#include "store/HistoryColumns.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <gtest/gtest.h>
#include <iostream>
#include <limits>
#include <memory>
#include <random>
#include <sqlite3.h>
#include <stdexcept>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace zorbalo::store::testing {
namespace {

// The game numbered number in its file; every column follows from the number, the end time
// shows it plainly.
FinishedGame Game(std::int64_t number) {
    FinishedGame game;
    game.EndedAt = 1'780'000'000 + number;
    game.FinalScore = static_cast<std::int32_t>(number % 1000);
    for (std::size_t i = 0; i < game.Points.size(); ++i)
        game.Points[i] = static_cast<std::int32_t>((number + static_cast<std::int64_t>(i)) % 5);
    game.UpperBonus = number % 2 == 0 ? 35 : 0;
    game.ExtraBonuses = static_cast<std::int32_t>(number % 4);
    game.LoadedFromSave = number % 3 == 0;
    if (number % 3 != 0) game.CoachOpen = number % 3 == 1;
    if (number % 4 != 0) game.PointsLost = static_cast<double>(number) / 4 + 0.125;
    return game;
}

// A column as the file holds it; a blob, which the history never writes, as not-a-number, which
// equals nothing.
ColumnValue Stored(sqlite3_stmt* row, int at) {
    switch (sqlite3_column_type(row, at)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER:
        return sqlite3_column_int64(row, at);
    case SQLITE_FLOAT:
        return sqlite3_column_double(row, at);
    case SQLITE_TEXT:
        return std::string(reinterpret_cast<const char*>(sqlite3_column_text(row, at)),
                           static_cast<std::size_t>(sqlite3_column_bytes(row, at)));
    default:
        return std::numeric_limits<double>::quiet_NaN();
    }
}

struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

Statement Prepare(sqlite3* db, const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr), SQLITE_OK)
        << sqlite3_errmsg(db);
    return Statement(statement);
}

// What integrity_check finds, its lines joined.
std::string IntegrityOf(sqlite3* db) {
    std::string found;
    auto check = Prepare(db, "PRAGMA integrity_check");
    while (sqlite3_step(check.get()) == SQLITE_ROW)
        found += (found.empty() ? "" : "; ") +
                 std::string(reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0)));
    return found;
}

// The games in the file; those not as written are counted in torn. A recorder killed before it
// made the table leaves none.
long CheckGames(sqlite3* db, long& torn) {
    auto table = Prepare(db, "SELECT count(*) FROM sqlite_schema WHERE name = 'games'");
    if (sqlite3_step(table.get()) != SQLITE_ROW || sqlite3_column_int(table.get(), 0) != 1)
        return 0;
    auto games = Prepare(db, "SELECT " + JoinedGameColumns(", ") + " FROM games ORDER BY id");
    long count = 0;
    while (sqlite3_step(games.get()) == SQLITE_ROW) {
        const FinishedGame written = Game(++count);
        int at = 0;
        bool whole = true;
        for (const auto& column : GameColumns)
            whole = whole && Stored(games.get(), at++) == column.Get(written);
        torn += !whole;
    }
    return count;
}

// What a look into the file finds after a kill.
struct Found {
    std::string Integrity; // "ok", or what is wrong
    long Games = 0;
    long Torn = 0; // games not as written
};

// Looks with SQLite itself, not through the history, which might hide damage by setting the file
// aside. The log is left for the next recorder, as after a game killed in the middle of a write.
Found Inspect(const fs::path& file) {
    Found found{"ok"};
    if (!fs::exists(file)) return found;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        found.Integrity = sqlite3_errmsg(db);
        sqlite3_close(db);
        return found;
    }
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    found.Integrity = IntegrityOf(db);
    found.Games = CheckGames(db, found.Torn);
    EXPECT_EQ(sqlite3_close(db), SQLITE_OK);
    return found;
}

TEST(KillDuringRecord, EveryGameReportedIsKeptWholeAndInOrder) {
    const unsigned long trials = KillTrials();
    std::mt19937 random = KillRandom();

    // Kills fall anywhere from the opening of the file to a few games later, as long as these
    // take here. A history closed checkpoints its log, which a killed one never does.
    std::chrono::microseconds opening{}, game{};
    {
        TempDir dir;
        const fs::path file = dir / HistoryFileName;
        History(file).Record(Game(1));
        std::vector<std::unique_ptr<History>> opened;
        opening = MeanTimeOf(3, [&](int run) {
            opened.push_back(std::make_unique<History>(file));
            opened.back()->Record(Game(2 + run));
        });
        game = MeanTimeOf(10, [&](int run) { opened.back()->Record(Game(5 + run)); });
    }
    const long window = opening.count() + 6 * game.count();
    std::uniform_int_distribution<long> delay(0, window);

    // The file grows across the trials, and a new one is started now and then, so that each
    // look into it stays quick.
    constexpr unsigned long TrialsPerFile = 250;
    std::unique_ptr<TempDir> dir;
    long kept = 0; // the games found in the file by the last look
    unsigned long checked = 0, lost = 0, torn = 0;
    for (unsigned long trial = 0; trial < trials; ++trial) {
        if (!dir || trial % TrialsPerFile == 0) {
            dir = std::make_unique<TempDir>();
            kept = 0;
        }
        const fs::path file = *dir / HistoryFileName;
        int reports[2];
        ASSERT_EQ(::pipe(reports), 0);
        // The recorder goes on numbering the games where the file ends, and reports each one
        // once it is recorded.
        const long first = kept + 1;
        std::unique_ptr<History> history; // the recorder's own
        const pid_t recorder = StartWorker([&](long turn) {
            if (!history) history = std::make_unique<History>(file);
            const std::int64_t number = first + turn;
            history->Record(Game(number));
            if (::write(reports[1], &number, sizeof number) != sizeof number)
                throw std::runtime_error("no report");
        });
        ::close(reports[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        ASSERT_EQ(Kill(recorder), "") << "trial " << trial;
        long reported = kept; // those found before are as good as reported
        for (std::int64_t number = 0; ::read(reports[0], &number, sizeof number) == sizeof number;)
            reported = static_cast<long>(number);
        ::close(reports[0]);

        const Found found = Inspect(file);
        ASSERT_EQ(found.Integrity, "ok") << "trial " << trial;
        EXPECT_GE(found.Games, reported) << "trial " << trial << ": games lost";
        EXPECT_LE(found.Games, reported + 1) << "trial " << trial << ": games never recorded";
        EXPECT_EQ(found.Torn, 0) << "trial " << trial << ": games not as written";
        checked += static_cast<unsigned long>(found.Games);
        lost += static_cast<unsigned long>(std::max(0L, reported - found.Games));
        torn += static_cast<unsigned long>(found.Torn);
        kept = found.Games;
        // A fault is counted once: the next trial starts on a new file.
        if (found.Games < reported || found.Torn > 0) dir.reset();
    }
    ReportKills("history kill test: " + std::to_string(trials) + " kills, " +
                std::to_string(checked) + " games checked, " + std::to_string(lost) + " lost, " +
                std::to_string(torn) + " torn; kills within " + std::to_string(window) + " us");
}

} // namespace
} // namespace zorbalo::store::testing
