// SPDX-License-Identifier: GPL-3.0-or-later
// The history database on a temporary file: records, migration, damaged, newer and locked files.
#include "store/History.h"

#include "ChildProcess.h"
#include "StoreTesting.h"
#include "store/HistoryColumns.h"
#include "store/HistorySchema.h"
#include "tests/support/CaseName.h"

#include <cctype>
#include <fstream>
#include <random>
#include <regex>
#include <sqlite3.h>
#include <sys/wait.h>

namespace zorbalo::store::testing {
namespace {

// Builds a valid solo game that differs by seed: EndedAt steps one hour per seed, each point is
// (seed + i) mod 7, and FinalScore is 100 + seed. Game(1) gives points 1, 2, 3, 4, 5, 6, 0, 1, ...
// and a score of 101. The tests compare these values with what History reads back, so they must
// stay within what History accepts.
FinishedGame Game(std::int32_t seed) {
    FinishedGame game;
    game.EndedAt = 1'780'000'000 + seed * 3600;
    for (std::size_t i = 0; i < game.Points.size(); ++i)
        game.Points[i] = static_cast<std::int32_t>((seed + static_cast<std::int32_t>(i)) % 7);
    game.FinalScore = 100 + seed;
    return game;
}

// Runs SQL on a file with SQLite itself, as another program would.
void RunSql(const fs::path& file, const std::string& sql) {
    // Opens a connection of its own, so every change is made outside History. sqlite3_exec runs
    // each statement of a semicolon-separated script in order, and a failure prints SQLite's
    // message.
    sqlite3* db = nullptr;
    // An ASSERT in a void helper returns from the helper on failure, so the script is then not run
    // at all.
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK)
        << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

int UserVersion(const fs::path& file) {
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &statement, nullptr);
    const int version =
        sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int(statement, 0) : -1;
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return version;
}

// The games table as the file keeps its definition.
std::string TableSql(const fs::path& file) {
    // Returns the CREATE text SQLite stored for the games table in sqlite_schema, or an empty
    // string when there is no such table.
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "SELECT sql FROM sqlite_schema WHERE name = 'games'", -1, &statement,
                       nullptr);
    std::string sql;
    if (sqlite3_step(statement) == SQLITE_ROW)
        sql = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return sql;
}

// Adds a copy of every game, its score raised by plus, as another program would.
std::string CopyOfEveryGame(int plus) {
    // With no column list, the SELECT must name every column in the table's own order. NULL in the
    // id place lets SQLite choose a fresh rowid for each copy, so one run doubles the rows. A
    // column added to the table has to be added here as well.
    return "INSERT INTO games SELECT NULL, ended_at, final_score + " + std::to_string(plus) +
           ", ones, twos, threes, fours, fives, sixes, three_of_a_kind, four_of_a_kind, "
           "full_house, small_straight, large_straight, zorbalo, chance, upper_bonus, "
           "extra_bonuses, loaded_from_save, coach_open, points_lost, highscore_name, players, "
           "rank, "
           "opponents FROM games;";
}

// The files set aside beside the history, by name.
std::vector<std::string> SetAside(const TempDir& dir) {
    // Only names with a dot right after "history.sqlite" count, so SQLite's own "-wal" and "-shm"
    // side files never show up here. The tests expect either no entry or exactly one.
    std::vector<std::string> names;
    for (const auto& name : dir.Entries())
        if (name.starts_with("history.sqlite.")) names.push_back(name);
    return names;
}

// Each test gets its own temporary directory. Dir is declared before File, so it is already built
// when File's path is made from it.
class HistoryTest : public ::testing::Test {
protected:
    TempDir Dir;
    fs::path File = Dir / "history.sqlite";
};

TEST_F(HistoryTest, GamesComeBackAsRecordedAndTheFileOpensOnlyAtFirstNeed) {
    // The four games cover a full card with bonuses, a game loaded from a save, a coached game
    // with a fractional loss, and a name with a comma, quotes and an accented letter. Each of
    // these fields must come back unchanged.
    FinishedGame full = Game(1);
    full.Points = {5, 8, 12, 16, 20, 24, 28, 30, 25, 30, 40, 50, 24};
    full.FinalScore = 547;
    full.UpperBonus = 35;
    full.ExtraBonuses = 2;
    FinishedGame loaded = Game(2);
    loaded.LoadedFromSave = true;
    loaded.CoachOpen = false;
    FinishedGame coached = Game(3);
    coached.CoachOpen = true;
    coached.PointsLost = 12.375;
    FinishedGame coachNotReady = Game(4);
    coachNotReady.CoachOpen = true;
    coachNotReady.HighscoreName = "Ana, \"Z\"é";
    const std::vector<FinishedGame> games{full, loaded, coached, coachNotReady};

    {
        // Constructing History does not create the file. ReadAll on the still-missing file returns
        // no games, and only Record brings the file into being.
        History history(File);
        EXPECT_FALSE(fs::exists(File));
        EXPECT_TRUE(history.ReadAll().empty());
        for (const auto& game : games)
            history.Record(game);
        EXPECT_EQ(history.ReadAll(), games);
        // An empty notice means nothing was set aside or reported while recording.
        EXPECT_EQ(history.TakeNotice().English(), "");
    }
    // A second History on the same path proves that the games reached the file, not just memory.
    // That file is at version 4 and nothing is set aside.
    History again(File);
    EXPECT_EQ(again.ReadAll(), games);
    EXPECT_EQ(UserVersion(File), 4);
    EXPECT_EQ(SetAside(Dir), std::vector<std::string>{});
}

TEST_F(HistoryTest, ANewFileKeepsTheTableAsTheFirstVersionMadeItAndTheLaterOnesExtendedIt) {
    // The stored CREATE text is compared exactly. SQLite keeps the original CREATE statement and
    // appends each column added by ALTER TABLE ADD COLUMN to it, so the string shows the first
    // definition and then the columns added later. Changing the whitespace or order of those
    // steps' SQL changes this text and fails the test.
    History(File).Record(Game(1));
    EXPECT_EQ(TableSql(File), "CREATE TABLE games (\n"
                              "        id INTEGER PRIMARY KEY,\n"
                              "        ended_at INTEGER NOT NULL,\n"
                              "        final_score INTEGER NOT NULL,\n"
                              "        ones INTEGER NOT NULL,\n"
                              "        twos INTEGER NOT NULL,\n"
                              "        threes INTEGER NOT NULL,\n"
                              "        fours INTEGER NOT NULL,\n"
                              "        fives INTEGER NOT NULL,\n"
                              "        sixes INTEGER NOT NULL,\n"
                              "        three_of_a_kind INTEGER NOT NULL,\n"
                              "        four_of_a_kind INTEGER NOT NULL,\n"
                              "        full_house INTEGER NOT NULL,\n"
                              "        small_straight INTEGER NOT NULL,\n"
                              "        large_straight INTEGER NOT NULL,\n"
                              "        zorbalo INTEGER NOT NULL,\n"
                              "        chance INTEGER NOT NULL,\n"
                              "        upper_bonus INTEGER NOT NULL,\n"
                              "        extra_bonuses INTEGER NOT NULL,\n"
                              "        loaded_from_save INTEGER NOT NULL, coach_open INTEGER, "
                              "points_lost REAL, highscore_name TEXT, players INTEGER NOT NULL "
                              "DEFAULT 1, rank INTEGER NOT NULL DEFAULT 1, opponents TEXT NOT "
                              "NULL DEFAULT '')");
}

TEST_F(HistoryTest, AFileOfTheFirstVersionIsMigratedWithItsGamesKept) {
    // What the first version of the game wrote: no coach columns yet.
    RunSql(File, R"(CREATE TABLE games (id INTEGER PRIMARY KEY, ended_at INTEGER NOT NULL,
        final_score INTEGER NOT NULL, ones INTEGER NOT NULL, twos INTEGER NOT NULL,
        threes INTEGER NOT NULL, fours INTEGER NOT NULL, fives INTEGER NOT NULL,
        sixes INTEGER NOT NULL, three_of_a_kind INTEGER NOT NULL, four_of_a_kind INTEGER NOT NULL,
        full_house INTEGER NOT NULL, small_straight INTEGER NOT NULL,
        large_straight INTEGER NOT NULL, zorbalo INTEGER NOT NULL, chance INTEGER NOT NULL,
        upper_bonus INTEGER NOT NULL, extra_bonuses INTEGER NOT NULL,
        loaded_from_save INTEGER NOT NULL);
        INSERT INTO games VALUES (7, 1780000000, 248, 3, 6, 9, 12, 15, 18, 20, 0, 25, 30, 40, 0,
                                  22, 35, 0, 1);
        PRAGMA user_version = 1;)");
    // The one old game as History should report it. The values missing from version 1 keep
    // FinishedGame's defaults.
    FinishedGame old;
    old.EndedAt = 1780000000;
    old.FinalScore = 248;
    old.Points = {3, 6, 9, 12, 15, 18, 20, 0, 25, 30, 40, 0, 22};
    old.UpperBonus = 35;
    old.LoadedFromSave = true; // coach unknown

    // Opening a version-1 file and recording a game migrates the file in place to version 4. The
    // old game, with id 7, reads back before the new one, no notice is given and nothing is set
    // aside.
    History history(File);
    FinishedGame next = Game(5);
    next.CoachOpen = false;
    history.Record(next);
    EXPECT_EQ(history.ReadAll(), (std::vector<FinishedGame>{old, next}));
    EXPECT_EQ(UserVersion(File), 4);
    EXPECT_EQ(history.TakeNotice().English(), "");
    EXPECT_EQ(SetAside(Dir), std::vector<std::string>{});
}

// A whole history of a few pages, as bytes.
std::string RealHistoryBytes() {
    // Records one game, then copies every row eight times, doubling the table on each pass: 1, 2,
    // 4, ..., 256 games. Each copy's score is raised by its pass number. The result is a file of
    // several pages that the cases below cut or overwrite.
    TempDir dir;
    History(dir / "history.sqlite").Record(Game(1));
    for (int doubling = 0; doubling < 8; ++doubling)
        RunSql(dir / "history.sqlite", CopyOfEveryGame(doubling));
    return ReadBytes(dir / "history.sqlite");
}

// A history as the first version left it, without the coach's columns and the names.
std::string FirstVersionBytes() {
    // Drops the three columns added after the first version and sets user_version back to 1. The
    // bytes then look like a file History would migrate.
    TempDir dir;
    History(dir / "history.sqlite").Record(Game(1));
    RunSql(dir / "history.sqlite",
           "ALTER TABLE games DROP COLUMN highscore_name; ALTER TABLE games DROP COLUMN "
           "points_lost; ALTER TABLE games DROP COLUMN coach_open; PRAGMA user_version = 1;");
    return ReadBytes(dir / "history.sqlite");
}

std::string ForeignDatabaseBytes() {
    // A valid SQLite file that holds a notes table and no games table.
    TempDir dir;
    RunSql(dir / "other.db", "CREATE TABLE notes (text TEXT); INSERT INTO notes VALUES ('hi');");
    return ReadBytes(dir / "other.db");
}

std::string RandomBytes(std::size_t size) {
    // The fixed seed gives the same bytes on every run, so a failing case repeats exactly.
    std::mt19937 random(7);
    std::string bytes(size, '\0');
    for (auto& byte : bytes)
        byte = static_cast<char>(random());
    return bytes;
}

std::string Garbled(std::string bytes, std::size_t from, std::size_t count) {
    // Overwrites count bytes, starting at offset from, with a seeded random sequence, and stops at
    // the string's end. Garbled(bytes, 4096, 3000) changes bytes 4096 to 7095 and leaves every
    // byte before them as it was, the file header included.
    std::mt19937 random(11);
    for (std::size_t i = from; i < from + count && i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(random());
    return bytes;
}

// One way a history file can be damaged: the function that makes its bytes, and whether Record or
// ReadAll is the call that finds the damage.
struct DamageCase {
    const char* Name;
    std::string (*Bytes)();
    bool ByRecord; // found by a record, else by reading
};

class DamagedHistoryTest : public HistoryTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedHistoryTest, IsSetAsideUnderADatedNameAndReportedOnce) {
    // Bytes is called once and its result kept, so the set-aside file can be compared with it byte
    // for byte.
    const std::string bytes = GetParam().Bytes();
    WriteBytes(File, bytes);
    History history(File);
    FinishedGame game = Game(9);
    // When Record finds the damage, the game goes into a new file and is the only game it holds.
    // When ReadAll finds it, no games are returned.
    if (GetParam().ByRecord) {
        history.Record(game);
        EXPECT_EQ(history.ReadAll(), std::vector<FinishedGame>{game});
    } else {
        EXPECT_TRUE(history.ReadAll().empty());
    }

    const auto aside = SetAside(Dir);
    ASSERT_EQ(aside.size(), 1u);
    // The name must be "history.sqlite.damaged-" followed by eight digits, a hyphen and six
    // digits.
    EXPECT_TRUE(std::regex_match(aside[0], std::regex(R"(history\.sqlite\.damaged-\d{8}-\d{6})")))
        << aside[0];
    // The damaged file is moved aside unchanged, neither repaired nor rewritten.
    EXPECT_EQ(ReadBytes(Dir / aside[0]), bytes);
    // The notice must quote both the original path and the set-aside path, and must say "damaged".
    const std::string notice = history.TakeNotice().English();
    EXPECT_NE(notice.find(Quoted(File)), std::string::npos) << notice;
    EXPECT_NE(notice.find(Quoted(Dir / aside[0])), std::string::npos) << notice;
    EXPECT_NE(notice.find("damaged"), std::string::npos) << notice;
    // A notice is handed out only once; a second TakeNotice returns an empty one.
    EXPECT_EQ(history.TakeNotice().English(), "");
    // Later records go to the new file without setting anything else aside, and that file is at
    // version 4.
    history.Record(Game(10));
    EXPECT_EQ(SetAside(Dir).size(), 1u);
    EXPECT_EQ(UserVersion(File), 4);
}

// Each case's bytes are built only when its test runs, through the function pointer. Lambdas
// without captures convert to the pointer type DamageCase holds.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedHistoryTest,
    ::testing::Values(
        DamageCase{"RandomBytes", [] { return RandomBytes(4096); }, true},
        DamageCase{"CutToHalf",
                   [] {
                       // Keeps the header and the first half of a 256-game file and drops the
                       // rest.
                       auto bytes = RealHistoryBytes();
                       return bytes.substr(0, bytes.size() / 2);
                   },
                   true},
        DamageCase{"CutInsideTheHeader", [] { return RealHistoryBytes().substr(0, 60); }, true},
        DamageCase{"PagesOverwritten", [] { return Garbled(RealHistoryBytes(), 4096, 3000); },
                   false},
        DamageCase{"AnotherProgramsDatabase", ForeignDatabaseBytes, false},
        // SQLite refuses these with errors other than damage.
        DamageCase{"WritableOnlyByALaterSqlite",
                   [] { return RealHistoryBytes().replace(18, 1, 1, '\x03'); }, true},
        DamageCase{"OfAnUnknownSchemaFormat",
                   [] { return RealHistoryBytes().replace(44, 4, std::string("\0\0\0\xff", 4)); },
                   true},
        DamageCase{"OfAnUnknownSchemaFormatCutInsideTheHeader",
                   [] {
                       // The same four header bytes are replaced as in the case before. The file
                       // is then cut to 54 bytes, so the changed bytes remain but the file ends
                       // inside the header.
                       return RealHistoryBytes()
                           .replace(44, 4, std::string("\0\0\0\xff", 4))
                           .substr(0, 54);
                   },
                   true},
        // Read as UTF-8, but the migration's change of the table is refused.
        DamageCase{
            "OfTheFirstVersionInAnUnknownTextEncoding",
            [] { return FirstVersionBytes().replace(56, 4, std::string("\xff\xff\xff\0", 4)); },
            true}),
    zorbalo::testing::CaseName());

TEST_F(HistoryTest, TheHighestValuesAGameCanReachAreKept) {
    // The points and the upper bonus sum to 375, which leaves 900 of the 1275 to the nine extra
    // bonuses. The value table below rejects a score of 1276.
    FinishedGame best = Game(1);
    best.Points = {5, 10, 15, 20, 25, 30, 30, 30, 25, 30, 40, 50, 30};
    best.UpperBonus = 35;
    best.ExtraBonuses = 9;
    best.FinalScore = 1275;
    best.EndedAt = 253'402'300'799; // the last second of the year 9999
    History history(File);
    history.Record(best);
    EXPECT_EQ(history.ReadAll(), std::vector<FinishedGame>{best});
    EXPECT_EQ(history.TakeNotice().English(), "");
}

TEST(HistoryValuesTest, AGameNoPlayCanReachIsDamageAndSetAside) {
    struct Row {
        const char* Name;
        const char* Set; // SQL assignments to the one game
    };
    // Each row changes one stored value of a valid game, or a few values that must fit together,
    // to something no play could produce. 4294967297 is 2^32 + 1, so a read that kept only the low
    // 32 bits would see a valid score of 1. With Game(1)'s score of 101, "casual:500" at the
    // default rank 1 is wrong because the opponent scored more. "casual:101" at rank 2 is wrong
    // because a draw shares the first rank.
    const std::vector<Row> rows{
        {"the largest 32-bit score", "final_score = 2147483647"},
        {"a score one past the highest", "final_score = 1276"},
        {"a score below zero", "final_score = -1"},
        {"a score that is 1 in its low 32 bits", "final_score = 4294967297"},
        {"a score as text", "final_score = 'many'"},
        {"a score with a fraction", "final_score = 100.5"},
        {"ones past five dice of 1", "ones = 6"},
        {"a category left open", "chance = -1"},
        {"four of a kind past five sixes", "four_of_a_kind = 31"},
        {"full house past its points", "full_house = 26"},
        {"zorbalo past its points", "zorbalo = 51"},
        {"upper bonus past its points", "upper_bonus = 36"},
        {"more extra bonuses than places", "extra_bonuses = 10"},
        {"loaded from save neither yes nor no", "loaded_from_save = 2"},
        {"coach open neither yes nor no", "coach_open = -1"},
        {"a time before 1970", "ended_at = -1"},
        {"a time past the year 9999", "ended_at = 253402300800"},
        {"a loss as text", "points_lost = 'lots'"},
        {"an endless loss", "points_lost = 9e999"},
        {"a name as bytes", "highscore_name = x'41'"},
        {"a name of eleven letters", "highscore_name = 'Abcdefghijk'"},
        {"a name with a line break", "highscore_name = 'Ann' || char(10)"},
        {"a name the highscore file cannot hold", "highscore_name = 'Łukasz'"},
        {"a name that is not UTF-8", "highscore_name = CAST(x'41ff' AS TEXT)"},
        // At a table: the players, the rank and the opponents must fit together.
        {"no players", "players = 0"},
        {"seven players", "players = 7, opponents = 'human:0,human:0,human:0,human:0,human:0,"
                          "human:0'"},
        {"players as text", "players = 'two'"},
        {"a rank of zero", "rank = 0"},
        {"a rank past the players", "rank = 2"},
        {"a rank its scores do not give", "players = 2, opponents = 'casual:500'"},
        {"a last rank after a draw", "players = 2, rank = 2, opponents = 'casual:101'"},
        {"fewer opponents than players", "players = 3, opponents = 'casual:0'"},
        {"an opponent in a solo game", "opponents = 'human:0'"},
        {"an unknown strength", "players = 2, opponents = 'master:0'"},
        {"a strength in capitals", "players = 2, opponents = 'Casual:0'"},
        {"a kind of its own", "players = 2, opponents = 'computer:0'"},
        {"a score past the highest", "players = 2, rank = 2, opponents = 'casual:1276'"},
        {"a score below zero", "players = 2, opponents = 'casual:-1'"},
        {"a score with a sign", "players = 2, opponents = 'casual:+1'"},
        {"a score with a leading zero", "players = 2, opponents = 'casual:07'"},
        {"a score of many digits", "players = 2, rank = 2, opponents = 'casual:99999999999'"},
        {"no score", "players = 2, opponents = 'casual:'"},
        {"no kind", "players = 2, opponents = ':5'"},
        {"a space after the comma", "players = 3, opponents = 'casual:0, human:0'"},
        {"a trailing comma", "players = 2, opponents = 'casual:0,'"},
        {"an empty opponent", "players = 3, opponents = 'casual:0,,human:0'"},
        {"opponents as bytes", "opponents = x'41'"},
    };
    // Each row starts on its own file, so a set-aside file from one row never counts toward the
    // next. The temporary History is destroyed at the end of its statement, before the UPDATE
    // runs.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        TempDir dir;
        const fs::path file = dir / "history.sqlite";
        History(file).Record(Game(1));
        // The UPDATE has no WHERE clause, so it changes the one game in the file.
        RunSql(file, std::string("UPDATE games SET ") + row.Set);
        History history(file);
        // One bad value makes the whole file damaged: ReadAll returns nothing and the file goes
        // aside. A new game then starts a fresh history that holds only that game.
        EXPECT_TRUE(history.ReadAll().empty());
        EXPECT_EQ(SetAside(dir).size(), 1u);
        EXPECT_NE(history.TakeNotice().English().find("damaged"), std::string::npos);
        history.Record(Game(2));
        EXPECT_EQ(history.ReadAll(), std::vector<FinishedGame>{Game(2)});
    }
}

TEST_F(HistoryTest, TheLastGameKeepsItsHighscoreNameAndTheLatestNameIsOffered) {
    History history(File);
    EXPECT_EQ(history.LastName(), std::nullopt);
    history.NameLastGame("nobody"); // no game recorded yet: nothing to name
    EXPECT_EQ(history.LastName(), std::nullopt);

    history.Record(Game(1));
    history.NameLastGame("Zoë ?ukasz"); // ten characters the file holds, one of them a "?"
    history.Record(Game(2));            // no highscore
    // A fresh History on the same path still offers "Zoë ?ukasz" after a later game without a
    // name. So LastName gives the latest name stored, not the last game's name.
    EXPECT_EQ(History(File).LastName(), "Zoë ?ukasz");
    // Names the highscore file cannot hold, and names of eleven characters, throw StoreError. The
    // ReadAll below shows that neither was stored.
    EXPECT_THROW(history.NameLastGame("Łukasz"), StoreError);
    EXPECT_THROW(history.NameLastGame("Abcdefghijk"), StoreError);
    // An empty name is stored as a name: LastName gives "" rather than std::nullopt. It goes on
    // the second game, the last one recorded through this object.
    history.NameLastGame("");
    EXPECT_EQ(history.LastName(), "");

    FinishedGame first = Game(1);
    first.HighscoreName = "Zoë ?ukasz";
    FinishedGame second = Game(2);
    second.HighscoreName = "";
    EXPECT_EQ(history.ReadAll(), (std::vector<FinishedGame>{first, second}));
}

TEST(HistoryIdentityTest, ANameAfterTheFileWasMovedNamesNoGameOfTheNewFile) {
    TempDir dir;
    const fs::path file = dir / "history.sqlite";
    History history(file);
    history.Record(Game(1));
    History(dir / "other.sqlite").Record(Game(2));
    // The two files swap places while History is open.
    fs::rename(file, dir / "moved.sqlite");
    fs::rename(dir / "other.sqlite", file);
    // The name is meant for the game this object recorded, which now sits in moved.sqlite. It
    // lands on neither file: the new file's game stays unnamed and the moved file is not written
    // either.
    history.NameLastGame("Ann");
    EXPECT_EQ(history.LastName(), std::nullopt);
    EXPECT_EQ(History(dir / "moved.sqlite").LastName(), std::nullopt);
}

TEST(HistoryObjectsTest, AnotherProgramsTriggerViewIndexOrTableIsDamageAndSetAside) {
    struct Row {
        const char* Name;
        const char* Sql;
        bool ByRecord; // found by a record, else by reading
    };
    const std::vector<Row> rows{
        {"a trigger",
         "CREATE TABLE log (x); CREATE TRIGGER logged AFTER INSERT ON games "
         "BEGIN INSERT INTO log VALUES (1); END;",
         true},
        {"a trigger found by reading",
         "CREATE TRIGGER kept BEFORE DELETE ON games BEGIN SELECT 1; END;", false},
        {"a view", "CREATE VIEW best AS SELECT max(final_score) FROM games;", true},
        {"an index", "CREATE INDEX by_score ON games (final_score);", true},
        {"another table", "CREATE TABLE notes (text TEXT);", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        TempDir dir;
        const fs::path file = dir / "history.sqlite";
        History(file).Record(Game(1));
        RunSql(file, row.Sql);
        // The bytes are copied after the other program's change and before History opens the file.
        // Comparing them with the set-aside file shows that History changed nothing, and ran no
        // trigger, before moving the file aside.
        const std::string bytes = ReadBytes(file);
        History history(file);
        // When Record finds the object, the new game goes into the fresh file. When ReadAll finds
        // it, the game is recorded afterwards. Both paths end with Game(2) alone.
        if (row.ByRecord)
            history.Record(Game(2));
        else
            EXPECT_TRUE(history.ReadAll().empty());
        const auto aside = SetAside(dir);
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(ReadBytes(dir / aside[0]), bytes); // nothing of it ran
        EXPECT_NE(history.TakeNotice().English().find("damaged"), std::string::npos);
        if (!row.ByRecord) history.Record(Game(2));
        EXPECT_EQ(history.ReadAll(), std::vector<FinishedGame>{Game(2)});
    }
}

// SQL that makes the games table anew, with its columns and games, and more after them.
std::string GamesTableWith(const std::string& more) {
    // Builds a script that copies the games away, drops the table and recreates it. The new table
    // has id and every entry of GameColumns with its declared type, with more appended inside the
    // parentheses. The rows are then copied back by column name. The result has the columns
    // History expects plus whatever more adds.
    std::string columns = "id";
    std::string declared = "id INTEGER PRIMARY KEY";
    for (const auto& column : GameColumns) {
        columns += ", " + std::string(column.Name);
        declared += ", " + std::string(column.Name) + " " + std::string(column.SqlType);
    }
    return "CREATE TABLE copy AS SELECT * FROM games; DROP TABLE games; CREATE TABLE games (" +
           declared + more + "); INSERT INTO games (" + columns + ") SELECT " + columns +
           " FROM copy; DROP TABLE copy;";
}

TEST(HistoryTableTest, AGamesTableMissingOrWithAWrongColumnIsDamageAndSetAside) {
    struct Row {
        const char* Name;
        std::string Sql; // run on a history with one game
    };
    // "A column too many at version N" keeps today's full table but lowers user_version, so the
    // table holds columns that version did not have yet. The existing game has id 1: it passes
    // CHECK (id < 2), and its generated column is NULL. The copy back therefore succeeds, and only
    // the next record fails.
    const std::vector<Row> rows{
        {"no table at version 4", "DROP TABLE games;"},
        {"no table at version 1", "DROP TABLE games; PRAGMA user_version = 1;"},
        {"a column renamed", "ALTER TABLE games RENAME COLUMN chance TO luck;"},
        {"a column missing", "ALTER TABLE games DROP COLUMN points_lost;"},
        {"a column missing at version 1",
         "ALTER TABLE games DROP COLUMN highscore_name; ALTER TABLE games DROP COLUMN points_lost; "
         "ALTER TABLE games DROP COLUMN coach_open; ALTER TABLE games DROP COLUMN chance; "
         "PRAGMA user_version = 1;"},
        {"a column too many at version 1", "PRAGMA user_version = 1;"},
        {"a column too many at version 2", "PRAGMA user_version = 2;"},
        {"a column too many at version 3", "PRAGMA user_version = 3;"},
        {"a name column of another type", "ALTER TABLE games DROP COLUMN highscore_name; ALTER "
                                          "TABLE games ADD COLUMN highscore_name BLOB;"},
        {"a column of another type", "ALTER TABLE games DROP COLUMN points_lost; ALTER TABLE games "
                                     "ADD COLUMN points_lost TEXT;"},
        {"a column of another default", "ALTER TABLE games DROP COLUMN opponents; ALTER TABLE "
                                        "games ADD COLUMN opponents TEXT NOT NULL DEFAULT 'x';"},
        {"a version below zero", "PRAGMA user_version = -1;"},
        // The right columns, and something more that fails every record.
        {"a check no new game passes", GamesTableWith(", CHECK (id < 2)")},
        {"a generated column too big to store",
         GamesTableWith(", big BLOB AS (CASE WHEN id > 1 THEN zeroblob(2000000000) END) STORED")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        TempDir dir;
        const fs::path file = dir / "history.sqlite";
        History(file).Record(Game(1));
        RunSql(file, row.Sql);
        History history(file);
        // Record finds every one of these rows: the file is set aside and Game(2) is recorded
        // alone in a new one.
        history.Record(Game(2));
        EXPECT_EQ(SetAside(dir).size(), 1u);
        EXPECT_NE(history.TakeNotice().English().find("damaged"), std::string::npos);
        EXPECT_EQ(history.ReadAll(), std::vector<FinishedGame>{Game(2)});
    }
}

TEST_F(HistoryTest, ATriggerAddedWhileTheFileIsOpenNeverRuns) {
    History history(File);
    history.Record(Game(1));
    // A second connection adds the trigger after History has already written once.
    RunSql(File, "CREATE TABLE log (x); CREATE TRIGGER logged AFTER INSERT ON games "
                 "BEGIN INSERT INTO log VALUES (1); END;");
    // The log table stays empty after Game(2) is inserted, so this Record did not fire the
    // trigger.
    history.Record(Game(2));
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(File.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT count(*) FROM log", -1, &statement, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(statement, 0), 0);
    sqlite3_finalize(statement);
    sqlite3_close(db);
}

TEST(HistoryIdentityTest, AFileMovedOrDeletedWhileOpenIsLeftAndTheNextGameGoesToTheNewOne) {
    struct Row {
        const char* Name;
        // Change acts on the file between the two records. AtThePath is what the path holds after
        // the second record. An empty Elsewhere means that file is not checked.
        void (*Change)(const fs::path& file, const fs::path& elsewhere);
        std::vector<FinishedGame> AtThePath; // after the next game
        std::vector<FinishedGame> Elsewhere; // after the next game, when a file is there
    };
    const std::vector<Row> rows{
        {"moved",
         [](const fs::path& file, const fs::path& to) { fs::rename(file, to); },
         {Game(2)},
         {Game(1)}},
        {"deleted", [](const fs::path& file, const fs::path&) { fs::remove(file); }, {Game(2)}, {}},
        {"replaced by another history",
         [](const fs::path& file, const fs::path& other) {
             // Another history holding Game(3) is renamed over the path. The next record goes
             // after Game(3), giving {Game(3), Game(2)}.
             History(other).Record(Game(3));
             fs::rename(other, file);
         },
         {Game(3), Game(2)},
         {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        TempDir dir;
        const fs::path file = dir / "history.sqlite";
        const fs::path elsewhere = dir / "elsewhere.sqlite";
        History history(file);
        history.Record(Game(1));
        row.Change(file, elsewhere);
        // Record must write to whatever file the path names now, not the file first opened. In the
        // "moved" case Game(1) stays in elsewhere.sqlite. In the "deleted" case a new file starts
        // with Game(2).
        history.Record(Game(2));
        EXPECT_EQ(history.ReadAll(), row.AtThePath);
        EXPECT_EQ(History(file).ReadAll(), row.AtThePath);
        if (!row.Elsewhere.empty()) {
            EXPECT_EQ(History(elsewhere).ReadAll(), row.Elsewhere);
        }
        // None of these changes produces a notice.
        EXPECT_EQ(history.TakeNotice().English(), "");
    }
}

TEST_F(HistoryTest, AFileFromANewerVersionIsSetAsideAndANewOneStarted) {
    // user_version 5 is above the 4 that the other tests expect after each write. The file is set
    // aside under "newer-" and digits, the notice says "newer version" and quotes the set-aside
    // path, and the next game starts a new file.
    RunSql(File, "CREATE TABLE games (id INTEGER PRIMARY KEY, future TEXT); "
                 "INSERT INTO games VALUES (1, 'x'); PRAGMA user_version = 5;");
    const std::string bytes = ReadBytes(File);
    History history(File);
    EXPECT_TRUE(history.ReadAll().empty());
    const auto aside = SetAside(Dir);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(std::regex_match(aside[0], std::regex(R"(history\.sqlite\.newer-\d{8}-\d{6})")))
        << aside[0];
    EXPECT_EQ(ReadBytes(Dir / aside[0]), bytes);
    const std::string notice = history.TakeNotice().English();
    EXPECT_NE(notice.find("newer version"), std::string::npos) << notice;
    EXPECT_NE(notice.find(Quoted(Dir / aside[0])), std::string::npos) << notice;
    history.Record(Game(1));
    EXPECT_EQ(history.ReadAll(), std::vector<FinishedGame>{Game(1)});
}

TEST_F(HistoryTest, ALockedFileIsWaitedForBrieflyThenReportedAndLeftAlone) {
    {
        History history(File);
        history.Record(Game(1));
    }
    // Another process holds a write transaction until told to end it.
    int ready[2], release[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(release), 0);
    const pid_t child = ::fork();
    // In the child, BEGIN IMMEDIATE takes the write lock, and the copy adds a game whose score is
    // raised by 1000; it becomes visible only at COMMIT. _exit ends the child without running the
    // test framework's teardown or any static destructors.
    if (child == 0) {
        sqlite3* db = nullptr;
        sqlite3_open(File.c_str(), &db);
        const std::string sql = "BEGIN IMMEDIATE; " + CopyOfEveryGame(1000);
        const bool held = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
        char signal = held ? '1' : '0';
        (void)!::write(ready[1], &signal, 1);
        (void)!::read(release[0], &signal, 1);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        ::_exit(0);
    }
    char signal = 0;
    // The parent waits until the lock is held, so the records below run into it.
    ASSERT_EQ(::read(ready[0], &signal, 1), 1);
    ASSERT_EQ(signal, '1');

    // With a 200 ms wait given, Record fails with a message that names the file as in use.
    // RecordAll of two games fails the same way.
    History history(File, std::chrono::milliseconds(200));
    const std::string error = StoreErrorOf([&] { history.Record(Game(2)); });
    EXPECT_NE(error.find("in use by another program"), std::string::npos) << error;
    EXPECT_NE(error.find(Quoted(File)), std::string::npos) << error;
    EXPECT_NE(StoreErrorOf([&] {
                  history.RecordAll({Game(4), Game(5)});
              }).find("in use"),
              std::string::npos);
    // A locked file is not damage: there is no notice and nothing is set aside.
    EXPECT_EQ(history.TakeNotice().English(), "");
    EXPECT_EQ(SetAside(Dir), std::vector<std::string>{});

    (void)!::write(release[1], "x", 1);
    // After the release the child commits and waitpid reaps it. The file then holds Game(1), the
    // child's copy scored 101 + 1000 = 1101, and Game(3). Game(2), Game(4) and Game(5) were not
    // stored.
    int status = 0;
    ::waitpid(child, &status, 0);
    history.Record(Game(3));
    const auto games = history.ReadAll(); // none of the games refused while locked
    ASSERT_EQ(games.size(), 3u);
    EXPECT_EQ(games[0], Game(1));
    EXPECT_EQ(games[1].FinalScore, Game(1).FinalScore + 1000);
    EXPECT_EQ(games[2], Game(3));
    for (int fd : {ready[0], ready[1], release[0], release[1]})
        ::close(fd);
}

TEST_F(HistoryTest, AFolderOrFifoInItsPlaceIsReportedWithoutWaiting) {
    fs::create_directory(Dir / "folder");
    // With a directory at the path, Record fails with "not a regular file".
    History folder(Dir / "folder");
    EXPECT_NE(StoreErrorOf([&] { folder.Record(Game(1)); }).find("not a regular file"),
              std::string::npos);
    const auto fifo = MakeFifo(Dir / "fifo");
    // Opening a FIFO with no writer can block. WithoutHangingOn guards against that, and ReadAll
    // must fail with a message quoting the FIFO's path.
    WithoutHangingOn(fifo, [&] {
        History history(fifo);
        EXPECT_NE(StoreErrorOf([&] { history.ReadAll(); }).find(Quoted(fifo)), std::string::npos);
    });
    // The directory is left where it was, not set aside.
    EXPECT_TRUE(fs::is_directory(Dir / "folder"));
}

// A read-only file is named in the message, and opening it leaves no read-only side file that
// would keep the history unwritable after the player mends the mode.
TEST(HistoryReadOnlyTest, TheReadOnlyFileIsNamedAndNoReadOnlySideFileIsLeft) {
    struct Row {
        const char* name;
        const char* readOnly; // the suffix of the file made read-only
    };
    // "" makes the history itself read-only. "-shm" makes the side file with that suffix
    // read-only.
    const std::vector<Row> rows = {{"the history", ""}, {"a side file left behind", "-shm"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TempDir dir;
        const auto file = dir / "history.sqlite";
        const auto readOnly = fs::path(file.string() + row.readOnly);
        History(file).Record(Game(1));
        // After History is closed, the side file may be gone. If so, a file of 32768 zero bytes is
        // written so there is one to make read-only.
        if (!fs::exists(readOnly))
            std::ofstream(readOnly, std::ios::binary) << std::string(32768, '\0');
        // Runs in a child process because setuid cannot be undone within a process.
        const std::string result = InChildProcess([&]() -> std::string {
            // Root writes anyway; the user nobody, given the files, does not.
            if (::geteuid() == 0) {
                // Hands the directory and both files to uid and gid 65534. setgid comes before
                // setuid because, after setuid, the process could no longer change its group.
                for (const auto& each : {dir.Path, file, readOnly})
                    if (::chown(each.c_str(), 65534, 65534) != 0) return "chown failed";
                if (::setgid(65534) != 0 || ::setuid(65534) != 0) return "setuid failed";
            }
            fs::permissions(readOnly,
                            fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
            History history(file);
            std::string report = StoreErrorOf([&] { history.Record(Game(2)); }) + "\n";
            // Reports any -wal or -shm file left behind, apart from the read-only file itself.
            for (const char* side : {"-wal", "-shm"})
                if (fs::exists(file.string() + side) && file.string() + side != readOnly)
                    report += std::string("left ") + side + "\n";
            // The player mends the mode; a left-over side file is SQLite's to reuse.
            fs::permissions(readOnly, fs::perms::owner_write, fs::perm_options::add);
            // After the mode is mended, Game(3) is recorded. The expected "2 games" are Game(1)
            // and Game(3), since Game(2) was refused.
            history.Record(Game(3));
            report += std::to_string(history.ReadAll().size()) + " games";
            return report;
        });
        // The message must name the read-only file. For the "-shm" row that is the side file, not
        // the history.
        EXPECT_EQ(result, "Cannot write to the game history " + Quoted(readOnly) +
                              ": it is read-only\n2 games");
    }
}

TEST_F(HistoryTest, WorkBeyondTheLimitIsGivenUpAndTheFileKept) {
    {
        History history(File);
        std::vector<FinishedGame> games;
        // 2000 games, cycling through seeds 1 to 5, are written in one RecordAll.
        for (int seed = 0; seed < 2000; ++seed)
            games.push_back(Game(1 + seed % 5));
        history.RecordAll(games);
    }
    // The third argument of 0 ms leaves ReadAll no time, so it fails with "took too long" and
    // names the file. This is not damage: there is no notice, nothing is set aside, and a History
    // without the limit still reads all 2000 games.
    History hurried(File, std::chrono::milliseconds(300), std::chrono::milliseconds(0));
    const std::string error = StoreErrorOf([&] { hurried.ReadAll(); });
    EXPECT_NE(error.find("took too long"), std::string::npos) << error;
    EXPECT_NE(error.find(Quoted(File)), std::string::npos) << error;
    EXPECT_EQ(hurried.TakeNotice().English(), "");
    EXPECT_EQ(SetAside(Dir), std::vector<std::string>{});
    EXPECT_EQ(History(File).ReadAll().size(), 2000u);
}

// A game at a table of players, Game(seed) with its rank worked out from the opponents.
FinishedGame AtTable(std::int32_t seed, std::vector<Opponent> opponents) {
    // Players is the number of opponents plus this player. Rank is 1 plus the number of opponents
    // with a strictly higher score, so a draw shares the better rank. AtTable(4, ...) with score
    // 104 against 0, 1275, 104, 300 and 104 counts 1275 and 300 as higher, giving rank 3 of 6.
    FinishedGame game = Game(seed);
    game.Players = static_cast<std::int32_t>(opponents.size()) + 1;
    game.Opponents = std::move(opponents);
    game.Rank = 1;
    for (const auto& opponent : game.Opponents)
        game.Rank += opponent.FinalScore > game.FinalScore ? 1 : 0;
    return game;
}

// The first field is true for a computer, which carries its strength. A human has an empty
// strength. They are stored as "strength:score" and "human:score".
Opponent Computer(const char* strength, std::int32_t score) {
    return {true, strength, score};
}
Opponent Human(std::int32_t score) {
    return {false, "", score};
}

std::vector<std::string> ColumnTexts(const fs::path& file, const std::string& sql) {
    // Returns the first column of every row the query yields, as text, in the query's order.
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr), SQLITE_OK);
    std::vector<std::string> texts;
    while (sqlite3_step(statement) == SQLITE_ROW)
        texts.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return texts;
}

TEST_F(HistoryTest, AFileOfTheThirdVersionIsMigratedItsGamesPlayedAlone) {
    // The table as the third version left it, built by its own steps, with a game of each kind.
    std::string sql;
    // HistoryMigration steps 0 to 2 build the third version's table. Its rows take 22 values: the
    // first version's 19, then coach_open, points_lost and highscore_name. The game with id 4 has
    // NULL in all three.
    for (int step = 0; step < 3; ++step)
        sql += HistoryMigration(step) + "\n";
    RunSql(File, sql + R"(
        INSERT INTO games VALUES (4, 1780000000, 248, 3, 6, 9, 12, 15, 18, 20, 0, 25, 30, 40, 0,
                                  22, 35, 0, 1, NULL, NULL, NULL);
        INSERT INTO games VALUES (9, 1780003600, 131, 1, 2, 3, 4, 5, 6, 7, 8, 0, 30, 0, 50, 15,
                                  0, 1, 0, 1, 4.25, 'Zoë');
        PRAGMA user_version = 3;)");
    FinishedGame old;
    old.EndedAt = 1780000000;
    old.FinalScore = 248;
    old.Points = {3, 6, 9, 12, 15, 18, 20, 0, 25, 30, 40, 0, 22};
    old.UpperBonus = 35;
    old.LoadedFromSave = true;
    FinishedGame named;
    named.EndedAt = 1780003600;
    named.FinalScore = 131;
    named.Points = {1, 2, 3, 4, 5, 6, 7, 8, 0, 30, 0, 50, 15};
    named.ExtraBonuses = 1;
    named.CoachOpen = true;
    named.PointsLost = 4.25;
    named.HighscoreName = "Zoë";

    History history(File);
    const auto table = AtTable(5, {Computer("strong", 240), Human(90)});
    history.Record(table);
    const auto games = history.ReadAll();
    EXPECT_EQ(games, (std::vector<FinishedGame>{old, named, table}));
    // Both migrated games read as played alone: players 1, rank 1 and no opponents come from the
    // defaults of the columns added in the last step.
    for (const auto& game : {games[0], games[1]}) {
        EXPECT_EQ(game.Players, 1);
        EXPECT_EQ(game.Rank, 1);
        EXPECT_TRUE(game.Opponents.empty());
    }
    EXPECT_EQ(UserVersion(File), 4);
    EXPECT_EQ(history.TakeNotice().English(), "");
    EXPECT_EQ(SetAside(Dir), std::vector<std::string>{});
    // Migrated, the table reads as a new file's does, so the next start takes it as it is.
    const fs::path fresh = Dir / "fresh.sqlite";
    History(fresh).Record(Game(1));
    auto withoutSpace = [](std::string text) {
        std::erase_if(text, [](unsigned char c) { return std::isspace(c) != 0; });
        return text;
    };
    // Whitespace is removed before comparing, so only the layout of the stored text may differ.
    // The migrated table must otherwise match a new file's table.
    EXPECT_EQ(withoutSpace(TableSql(File)), withoutSpace(TableSql(fresh)));
}

TEST_F(HistoryTest, GamesAtATableComeBackWithTheirRankAndOpponents) {
    const std::vector<FinishedGame> games{
        Game(1),
        AtTable(2, {Computer("casual", 212), Human(80)}),
        AtTable(3, {Human(103)}), // a draw shares the first rank
        AtTable(4, {Computer("beginner", 0), Computer("casual", 1275), Computer("strong", 104),
                    Computer("perfect", 300), Human(104)}),
    };
    // Game(3) scores 103, the same as Human(103), so the draw ranks 1. Game(4) ranks 3 of 6, as
    // worked out in AtTable.
    EXPECT_EQ(games[2].Rank, 1);
    EXPECT_EQ(games[3].Players, 6);
    EXPECT_EQ(games[3].Rank, 3);
    History history(File);
    const auto ids = history.RecordAll(games);
    EXPECT_EQ(ids.size(), games.size());
    EXPECT_EQ(history.ReadAll(), games);
    EXPECT_EQ(History(File).ReadAll(), games);
    // The stored text holds players, rank, and opponents as "kind:score" joined by commas, in the
    // order given. A solo game has an empty opponents string.
    EXPECT_EQ(
        ColumnTexts(File, "SELECT players || ' ' || rank || ' ' || opponents FROM games "
                          "ORDER BY id"),
        (std::vector<std::string>{"1 1 ", "3 2 casual:212,human:80", "2 1 human:103",
                                  "6 3 beginner:0,casual:1275,strong:104,perfect:300,human:104"}));
}

TEST_F(HistoryTest, EachGameOfARecordIsNamedByItsId) {
    History history(File);
    history.NameGame(1, "nobody"); // nothing recorded yet
    // RecordAll returns one distinct id per game, and NameGame names a game of that record by its
    // id. An id outside the latest record, or a call made before anything is recorded, names
    // nothing.
    const auto ids = history.RecordAll({AtTable(1, {Human(50)}), AtTable(2, {Human(300)})});
    ASSERT_EQ(ids.size(), 2u);
    EXPECT_NE(ids[0], ids[1]);
    history.NameGame(ids[1], "Bo");
    history.NameGame(ids[0], "Ann");
    history.NameGame(ids[1] + 1, "Cy"); // not one of them
    auto games = history.ReadAll();
    ASSERT_EQ(games.size(), 2u);
    EXPECT_EQ(games[0].HighscoreName, "Ann");
    EXPECT_EQ(games[1].HighscoreName, "Bo");
    // A name the highscore file cannot hold throws here too.
    EXPECT_THROW(history.NameGame(ids[0], "Łukasz"), StoreError);

    // A later record names only its own games.
    const auto next = history.Record(Game(3));
    history.NameGame(ids[0], "Dee");
    history.NameLastGame("Eve");
    games = history.ReadAll();
    EXPECT_EQ(games[0].HighscoreName, "Ann");
    EXPECT_EQ(games[2].HighscoreName, "Eve");
    EXPECT_EQ(next, ids[1] + 1);
}

// Read back, such a game would make the whole file damaged: it is refused, and nothing written.
TEST_F(HistoryTest, AGameThatWouldNotReadBackIsRefusedBeforeAnythingIsWritten) {
    struct Row {
        const char* Name;
        FinishedGame Game;
    };
    // Each of these is refused. The first uses a strength not in use. The second gives a human a
    // strength. The third resets the rank to 1 although Human(300) beats 101. The fourth has three
    // players and no opponents. The last scores one past 1275.
    FinishedGame unknownStrength = AtTable(1, {Computer("grandmaster", 50)});
    FinishedGame humanWithStrength = AtTable(1, {Opponent{false, "casual", 50}});
    FinishedGame wrongRank = AtTable(1, {Human(300)});
    wrongRank.Rank = 1;
    FinishedGame noOpponents = Game(1);
    noOpponents.Players = 3;
    FinishedGame tooHigh = Game(1);
    tooHigh.FinalScore = 1276;
    const std::vector<Row> rows{{"a computer of an unknown strength", unknownStrength},
                                {"a human with a strength", humanWithStrength},
                                {"a rank its scores do not give", wrongRank},
                                {"players without opponents", noOpponents},
                                {"a score past the highest", tooHigh}};
    History history(File);
    history.Record(Game(7));
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        // Record must throw, say "no game can reach" and quote the file.
        const std::string error = StoreErrorOf([&] { history.Record(row.Game); });
        EXPECT_NE(error.find("no game can reach"), std::string::npos) << error;
        EXPECT_NE(error.find(Quoted(File)), std::string::npos) << error;
        // A valid Game(8) placed before the bad game does not help: the whole RecordAll is
        // refused, and the final ReadAll holds only Game(7).
        StoreErrorOf([&] { history.RecordAll({Game(8), row.Game}); });
    }
    history.NameLastGame("Ann"); // the refused game is not the last one recorded
    // Game(7) reads back unnamed, so after the refused records NameLastGame named no game at all.
    EXPECT_EQ(history.ReadAll(), std::vector<FinishedGame>{Game(7)});
    // Refusal comes before any write, so nothing is set aside.
    EXPECT_EQ(SetAside(Dir), std::vector<std::string>{});
}

} // namespace
} // namespace zorbalo::store::testing
