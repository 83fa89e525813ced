// SPDX-License-Identifier: GPL-3.0-or-later
// Every finished game, kept in an SQLite file that is opened at first need.
#include "History.h"

#include "HistoryColumns.h"
#include "HistorySchema.h"
#include "Quote.h"
#include "StoreError.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <ctime>
#include <fstream>
#include <limits>
#include <memory>
#include <optional>
#include <sqlite3.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>
#include <vector>

namespace zorbalo::store {

namespace fs = std::filesystem;

namespace {

// What SQLite said, carried up to the one place that decides what it means for the player.
struct SqliteFailure {
    SqliteFailure(int code, std::string message, int systemErrno = 0)
        : Code(code), Message(std::move(message)), SystemErrno(systemErrno) {}
    int Code;
    std::string Message;
    int SystemErrno; // the system's error behind a failed read, write or open, else 0
};

// SQLite also runs out of memory on a damaged file whose records claim sizes no record has. The
// file is moved aside, never deleted, so even a true shortage of memory would lose nothing.
bool IsDamage(int code) {
    return (code & 0xff) == SQLITE_CORRUPT || (code & 0xff) == SQLITE_NOTADB ||
           (code & 0xff) == SQLITE_NOMEM;
}
bool IsBusy(int code) {
    return (code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED;
}
bool IsInterrupted(int code) {
    return (code & 0xff) == SQLITE_INTERRUPT;
}

struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

[[noreturn]] void Fail(sqlite3* db, int code) {
    // The system's error behind a failed read, write or open: SQLite keeps it for some failures
    // only, and for the others errno still holds it.
    const int lastErrno = errno;
    const bool fromSystem = (code & 0xff) == SQLITE_IOERR || (code & 0xff) == SQLITE_CANTOPEN;
    const int kept = db ? sqlite3_system_errno(db) : 0;
    throw SqliteFailure{code, db ? sqlite3_errmsg(db) : sqlite3_errstr(code),
                        fromSystem ? (kept != 0 ? kept : lastErrno) : 0};
}

void Exec(sqlite3* db, std::string_view sql) {
    const std::string text(sql);
    if (int code = sqlite3_exec(db, text.c_str(), nullptr, nullptr, nullptr); code != SQLITE_OK)
        Fail(db, code);
}

Statement Prepare(sqlite3* db, std::string_view sql) {
    sqlite3_stmt* statement = nullptr;
    const int code =
        sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &statement, nullptr);
    if (code != SQLITE_OK) Fail(db, code);
    return Statement(statement);
}

// Steps once; true while a row is there.
bool Step(sqlite3* db, const Statement& statement) {
    const int code = sqlite3_step(statement.get());
    if (code == SQLITE_ROW) return true;
    if (code != SQLITE_DONE) Fail(db, code);
    return false;
}

int QueryInt(sqlite3* db, std::string_view sql) {
    auto statement = Prepare(db, sql);
    return Step(db, statement) ? sqlite3_column_int(statement.get(), 0) : 0;
}

std::string TextAt(const Statement& statement, int at) {
    const auto* text = sqlite3_column_text(statement.get(), at);
    return text ? reinterpret_cast<const char*>(text) : "";
}

std::string QueryText(sqlite3* db, std::string_view sql) {
    auto statement = Prepare(db, sql);
    return Step(db, statement) ? TextAt(statement, 0) : "";
}

// Runs work in one write transaction: all of it is committed, or none of it.
template <typename Work> void InTransaction(sqlite3* db, Work&& work) {
    Exec(db, "BEGIN IMMEDIATE");
    try {
        work();
        Exec(db, "COMMIT");
    } catch (...) {
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

// Only the games table holds anything of ours: a trigger, view, index or table of another program
// could make a record run for ever or fail every time.
bool HoldsOnlyTheGames(sqlite3* db) {
    auto objects = Prepare(db, "SELECT type, name FROM sqlite_schema");
    int games = 0;
    while (Step(db, objects)) {
        if (TextAt(objects, 0) != "table" || TextAt(objects, 1) != "games") return false;
        ++games;
    }
    return games == 1;
}

struct DatabaseCloser {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};

// A table's text without its layout, which another tool that wrote the table may have changed.
std::string WithoutSpace(std::string text) {
    std::erase_if(text, [](unsigned char c) { return std::isspace(c) != 0; });
    return text;
}

std::string TableText(sqlite3* db) {
    return WithoutSpace(QueryText(db, "SELECT sql FROM sqlite_schema WHERE name = 'games'"));
}

// The games table's text as the steps up to each version leave it in a file.
const std::array<std::string, HistorySchemaVersion + 1>& TableTexts() {
    static const auto texts = [] {
        std::array<std::string, HistorySchemaVersion + 1> all;
        sqlite3* opened = nullptr;
        sqlite3_open(":memory:", &opened);
        const std::unique_ptr<sqlite3, DatabaseCloser> db(opened);
        for (int version = 1; version <= HistorySchemaVersion; ++version) {
            Exec(db.get(), HistoryMigration(version - 1));
            all[static_cast<std::size_t>(version)] = TableText(db.get());
        }
        return all;
    }();
    return texts;
}

// The games table has the columns of version, in order, each as declared, and nothing more:
// without one of them, or with a check or a stored generated column, every record would fail.
bool HasTheColumnsOf(sqlite3* db, int version) {
    std::vector<std::string> wanted{"id INTEGER PRIMARY KEY"};
    for (const auto& column : GameColumns)
        if (column.Since <= version)
            wanted.push_back(std::string(column.Name) + " " + std::string(column.SqlType));
    auto columns = Prepare(db, "PRAGMA table_info(games)");
    std::vector<std::string> found;
    while (Step(db, columns)) {
        std::string column = TextAt(columns, 1) + " " + TextAt(columns, 2);
        if (sqlite3_column_int(columns.get(), 3) != 0) column += " NOT NULL";
        // The default as written, which a column added to games already there needs.
        if (sqlite3_column_type(columns.get(), 4) != SQLITE_NULL)
            column += " DEFAULT " + TextAt(columns, 4);
        if (sqlite3_column_int(columns.get(), 5) != 0) column += " PRIMARY KEY";
        found.push_back(column);
    }
    // The columns tell the text's words apart; the text shows what the columns do not.
    return found == wanted && TableText(db) == TableTexts().at(static_cast<std::size_t>(version));
}

const std::string& ColumnList() {
    static const std::string columns = JoinedGameColumns(", ");
    return columns;
}

// The failure in the player's words where SQLite's would not tell: it says "disk I/O error" when
// a write finds no room but for a full disk.
std::string Why(const SqliteFailure& failure) {
    if (IsBusy(failure.Code)) return "it is in use by another program";
    if (IsInterrupted(failure.Code)) return "it took too long, the file may be damaged";
    if ((failure.Code & 0xff) == SQLITE_FULL || failure.SystemErrno == ENOSPC)
        return "the disk is full";
    if (failure.SystemErrno == EDQUOT) return "the disk quota is used up";
    if (failure.SystemErrno == EFBIG) return "the file has reached the largest size allowed";
    return failure.Message;
}

std::string Quoted(const fs::path& file) {
    return "\"" + fs::absolute(file).string() + "\"";
}

// The side files SQLite keeps next to a database; they travel with it when it is set aside.
constexpr std::array<const char*, 3> SideFiles{"-wal", "-shm", "-journal"};

fs::path WithSuffix(const fs::path& file, const std::string& suffix) {
    return fs::path(file.string() + suffix);
}

// FILE.WHY-YYYYMMDD-HHMMSS in local time, numbered when that name is taken.
fs::path AsideName(const fs::path& file, const std::string& why) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::string base = "." + why + "-" + stamp;
    fs::path aside = WithSuffix(file, base);
    for (int n = 2; fs::exists(fs::symlink_status(aside)); ++n)
        aside = WithSuffix(file, base + "-" + std::to_string(n));
    return aside;
}

// The first of the database and its side files that exists and cannot be written. SQLite opens
// such a database read-only and gives a new side file the database's mode, so a read-only -shm
// would outlive the player making the database writable again.
std::optional<fs::path> ReadOnlyFileOf(const fs::path& file) {
    std::vector<fs::path> files{file};
    for (const char* side : SideFiles)
        files.push_back(WithSuffix(file, side));
    for (const auto& each : files)
        if (::access(each.c_str(), F_OK) == 0 && ::access(each.c_str(), W_OK) != 0) return each;
    return std::nullopt;
}

// A header that SQLite reads but refuses to write, or whose schema format or text encoding it does
// not know, as "read-only" or a plain error: no record would ever succeed, so the file counts as
// damaged.
bool HasAFormatSqliteRefuses(const fs::path& file) {
    // SQLite reads a file cut short inside its header as if zeros followed.
    std::array<unsigned char, 60> header{};
    std::ifstream(file, std::ios::binary)
        .read(reinterpret_cast<char*>(header.data()), header.size());
    const auto number = [&](std::size_t at) {
        return std::uint32_t{header[at]} << 24 | std::uint32_t{header[at + 1]} << 16 |
               std::uint32_t{header[at + 2]} << 8 | header[at + 3];
    };
    constexpr unsigned NewestVersion = 2; // of writing and reading: 1 rollback, 2 WAL
    constexpr std::uint32_t NewestSchemaFormat = 4;
    constexpr std::uint32_t LastEncoding = 3; // UTF-8, UTF-16le, UTF-16be
    return header[18] > NewestVersion || header[19] > NewestVersion ||
           number(44) > NewestSchemaFormat || number(56) > LastEncoding;
}

// The device and inode of file, or zeros when it cannot be found.
std::pair<std::uint64_t, std::uint64_t> IdentityOf(const fs::path& file) {
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0) return {};
    return {info.st_dev, info.st_ino};
}

} // namespace

History::History(fs::path file, std::chrono::milliseconds busyWait,
                 std::chrono::milliseconds workLimit)
    : File_(std::move(file)), BusyWait_(busyWait), WorkLimit_(workLimit) {}

History::~History() {
    Close();
}

void History::Close() {
    if (Db_) sqlite3_close_v2(Db_);
    Db_ = nullptr;
}

void History::Open() {
    // Games written to a file moved or deleted meanwhile would be out of the player's sight.
    if (Db_ && IdentityOf(File_) == Identity_) return;
    if (Db_) {
        // SQLite leaves the log of a moved file behind at the path, where the next file would
        // take its games; they go into the moved file now, and the log is emptied.
        sqlite3_wal_checkpoint_v2(Db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
        Close();
    }
    // SQLite would wait for ever on a FIFO and fail late on a directory.
    std::error_code ignored;
    const auto status = fs::status(File_, ignored);
    if (fs::exists(status) && !fs::is_regular_file(status))
        throw StoreError(
            {ZORBALO_TEXT("engine", "Cannot open the game history %1: it is not a regular file"),
             {Text::Verbatim(Quoted(File_))}});
    if (const auto readOnly = ReadOnlyFileOf(File_))
        throw StoreError(
            {ZORBALO_TEXT("engine", "Cannot write to the game history %1: it is read-only"),
             {Text::Verbatim(Quoted(*readOnly))}});
    const int code =
        sqlite3_open_v2(File_.c_str(), &Db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code != SQLITE_OK) {
        const SqliteFailure failure{code, Db_ ? sqlite3_errmsg(Db_) : sqlite3_errstr(code)};
        Close();
        throw failure;
    }
    sqlite3_extended_result_codes(Db_, 1);
    // The file is outside input: nothing in it may run on a record (a trigger another program
    // adds while it is open, a function in its schema), nor make the game's SQL damage it.
    sqlite3_db_config(Db_, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
    sqlite3_db_config(Db_, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
    sqlite3_db_config(Db_, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_db_config(Db_, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    // Whatever a file holds, no statement runs longer than WorkLimit_ on the window's thread.
    sqlite3_progress_handler(
        Db_, 1000,
        [](void* deadline) {
            return std::chrono::steady_clock::now() >
                           *static_cast<std::chrono::steady_clock::time_point*>(deadline)
                       ? 1
                       : 0;
        },
        &Deadline_);
    sqlite3_busy_timeout(Db_, static_cast<int>(BusyWait_.count()));

    const int version = QueryInt(Db_, "PRAGMA user_version");
    if (version > HistorySchemaVersion) {
        // Its games are kept for the newer game; this one cannot read them.
        Close();
        SetAside("newer");
        Open();
        return;
    }
    // Another program's database is no history of ours, even when it is whole.
    if (version == 0 && QueryInt(Db_, "SELECT count(*) FROM sqlite_schema") != 0)
        throw SqliteFailure{SQLITE_NOTADB, "not a game history"};
    if (version > 0 && !(HoldsOnlyTheGames(Db_) && HasTheColumnsOf(Db_, version)))
        throw SqliteFailure{SQLITE_CORRUPT, "not the game's own tables"};
    // A commit then costs one flush of the log, and a crash loses at most the game being written.
    Exec(Db_, "PRAGMA journal_mode = WAL");
    Exec(Db_, "PRAGMA synchronous = FULL");
    if (version < HistorySchemaVersion) Migrate();
    Identity_ = IdentityOf(File_);
}

void History::Migrate() {
    InTransaction(Db_, [&] {
        // Another copy of the game may have migrated while this one waited for the lock.
        const int version = QueryInt(Db_, "PRAGMA user_version");
        // No version of the game wrote one below zero, and its steps would run twice.
        if (version < 0) throw SqliteFailure{SQLITE_CORRUPT, "not a version of the game history"};
        for (int step = version; step < HistorySchemaVersion; ++step)
            Exec(Db_, HistoryMigration(step));
        Exec(Db_, "PRAGMA user_version = " + std::to_string(HistorySchemaVersion));
    });
}

void History::SetAside(const std::string& why) {
    const fs::path aside = AsideName(File_, why);
    std::error_code error;
    fs::rename(File_, aside, error);
    if (error)
        throw StoreError({ZORBALO_TEXT("engine", "Cannot move the game history %1 aside: %2"),
                          {Text::Verbatim(Quoted(File_)), Text::Verbatim(error.message())}});
    for (const char* side : SideFiles) {
        std::error_code ignored;
        if (fs::exists(WithSuffix(File_, side), ignored))
            fs::rename(WithSuffix(File_, side), WithSuffix(aside, side), ignored);
    }
    const std::vector<Text> files{Text::Verbatim(Quoted(File_)), Text::Verbatim(Quoted(aside))};
    Notice_ = why == "newer"
                  ? Text(ZORBALO_TEXT("engine", "The game history %1 was written by a newer "
                                                "version of zorbalo. It was moved to %2 and a "
                                                "new history was started."),
                         files)
                  : Text(ZORBALO_TEXT("engine", "The game history %1 is damaged and could not be "
                                                "read. It was moved to %2 and a new history was "
                                                "started."),
                         files);
}

template <typename Action> auto History::Guarded(TextKey doing, Action&& action) {
    // A file found damaged is set aside once and the action runs again on a new one.
    for (bool retried = false;; retried = true) {
        try {
            Deadline_ = std::chrono::steady_clock::now() + WorkLimit_;
            Open();
            return action();
        } catch (const SqliteFailure& failure) {
            Close();
            if ((IsDamage(failure.Code) || HasAFormatSqliteRefuses(File_)) && !retried) {
                SetAside("damaged");
                continue;
            }
            //: What failed in the game history, the history's file, and why.
            throw StoreError(
                {ZORBALO_TEXT("engine", "%1 %2: %3"),
                 {doing, Text::Verbatim(Quoted(File_)), Text::Verbatim(Why(failure))}});
        }
    }
}

namespace {

// An unknown value stays unbound, which is NULL.
void Bind(sqlite3_stmt* s, int at, const ColumnValue& value) {
    if (const auto* number = std::get_if<std::int64_t>(&value)) sqlite3_bind_int64(s, at, *number);
    if (const auto* number = std::get_if<double>(&value)) sqlite3_bind_double(s, at, *number);
    if (const auto* text = std::get_if<std::string>(&value))
        sqlite3_bind_text(s, at, text->data(), static_cast<int>(text->size()), SQLITE_TRANSIENT);
}

// The value as stored, unconverted, so that a column refuses what it cannot hold. A blob, and a
// text outside a text column, read as not-a-number, which no column takes.
ColumnValue ValueAt(sqlite3_stmt* s, int at, ColumnKind kind) {
    switch (sqlite3_column_type(s, at)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER:
        if (kind == ColumnKind::Real) return sqlite3_column_double(s, at);
        return sqlite3_column_int64(s, at);
    case SQLITE_FLOAT:
        return sqlite3_column_double(s, at);
    case SQLITE_TEXT:
        if (kind != ColumnKind::Text) break;
        return std::string(reinterpret_cast<const char*>(sqlite3_column_text(s, at)),
                           static_cast<std::size_t>(sqlite3_column_bytes(s, at)));
    default:
        break;
    }
    return std::numeric_limits<double>::quiet_NaN();
}

void Insert(sqlite3* db, sqlite3_stmt* s, const FinishedGame& game) {
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    int at = 1;
    for (const auto& column : GameColumns)
        Bind(s, at++, column.Get(game));
    if (const int code = sqlite3_step(s); code != SQLITE_DONE) Fail(db, code);
}

const GameColumn& NameColumn() {
    static const GameColumn& column =
        *std::find_if(GameColumns.begin(), GameColumns.end(),
                      [](const GameColumn& each) { return each.Name == "highscore_name"; });
    return column;
}

const std::string& InsertSql() {
    static const std::string sql = [] {
        std::string marks = "?";
        for (std::size_t column = 1; column < GameColumns.size(); ++column)
            marks += ", ?";
        return "INSERT INTO games (" + ColumnList() + ") VALUES (" + marks + ")";
    }();
    return sql;
}

} // namespace

void History::RequireReadable(const std::vector<FinishedGame>& games) const {
    // Read back, such a game would make the whole file damaged.
    for (const auto& game : games) {
        std::array<ColumnValue, GameColumns.size()> row;
        for (std::size_t at = 0; at < row.size(); ++at)
            row[at] = GameColumns[at].Get(game);
        if (GameFromRow(row) != game)
            throw StoreError({ZORBALO_TEXT("engine", "Cannot record the game in the history %1: "
                                                     "it holds a value no game can reach"),
                              {Text::Verbatim(Quoted(File_))}});
    }
}

std::int64_t History::Record(const FinishedGame& game) {
    LastIds_.clear();
    RequireReadable({game});
    const auto id = Guarded(ZORBALO_TEXT("engine", "Cannot record the game in the history"), [&] {
        auto insert = Prepare(Db_, InsertSql());
        Insert(Db_, insert.get(), game);
        return sqlite3_last_insert_rowid(Db_);
    });
    LastFile_ = Identity_;
    LastIds_ = {id};
    return id;
}

void History::NameLastGame(const std::string& name) {
    // A game whose record failed has nothing to name; that failure was reported then.
    if (!LastIds_.empty()) NameGame(LastIds_.back(), name);
}

void History::NameGame(std::int64_t id, const std::string& name) {
    if (std::find(LastIds_.begin(), LastIds_.end(), id) == LastIds_.end()) return;
    const ColumnValue value = name;
    if (FinishedGame check; !NameColumn().Set(check, value))
        throw StoreError({ZORBALO_TEXT("engine", "Cannot keep the name %1 in the game history: "
                                                 "the highscore file cannot hold it"),
                          {Text::Verbatim(QuoteForMessage(name))}});
    Guarded(ZORBALO_TEXT("engine", "Cannot keep the name in the game history"), [&] {
        // The game went with its file when that was moved or replaced since.
        if (Identity_ != LastFile_) return;
        const std::string column(NameColumn().Name);
        auto update = Prepare(Db_, "UPDATE games SET " + column + " = ? WHERE id = ?");
        Bind(update.get(), 1, value);
        sqlite3_bind_int64(update.get(), 2, id);
        if (const int code = sqlite3_step(update.get()); code != SQLITE_DONE) Fail(Db_, code);
    });
}

std::optional<std::string> History::LastName() {
    return Guarded(ZORBALO_TEXT("engine", "Cannot read the game history"),
                   [&]() -> std::optional<std::string> {
                       const std::string column(NameColumn().Name);
                       auto select =
                           Prepare(Db_, "SELECT " + column + " FROM games WHERE " + column +
                                            " IS NOT NULL ORDER BY id DESC LIMIT 1");
                       if (!Step(Db_, select)) return std::nullopt;
                       FinishedGame game;
                       if (!NameColumn().Set(game, ValueAt(select.get(), 0, ColumnKind::Text)))
                           throw SqliteFailure{SQLITE_CORRUPT, "a name no highscore can have"};
                       return game.HighscoreName;
                   });
}

std::vector<std::int64_t> History::RecordAll(const std::vector<FinishedGame>& games) {
    LastIds_.clear();
    RequireReadable(games);
    std::vector<std::int64_t> ids;
    Guarded(ZORBALO_TEXT("engine", "Cannot record the games in the history"), [&] {
        ids.clear();
        InTransaction(Db_, [&] {
            auto insert = Prepare(Db_, InsertSql());
            for (const auto& game : games) {
                Insert(Db_, insert.get(), game);
                ids.push_back(sqlite3_last_insert_rowid(Db_));
            }
        });
    });
    LastFile_ = Identity_;
    LastIds_ = ids;
    return ids;
}

std::vector<FinishedGame> History::ReadAll() {
    return Guarded(ZORBALO_TEXT("engine", "Cannot read the game history"), [&] {
        // Checked where every game is read anyway; a record finds damage only where it writes,
        // which keeps the end of a game quick.
        if (QueryText(Db_, "PRAGMA quick_check") != "ok")
            throw SqliteFailure{SQLITE_CORRUPT, "database disk image is malformed"};
        auto select = Prepare(Db_, "SELECT " + ColumnList() + " FROM games ORDER BY id");
        auto* s = select.get();
        std::vector<FinishedGame> games;
        std::array<ColumnValue, GameColumns.size()> row;
        while (Step(Db_, select)) {
            for (std::size_t at = 0; at < row.size(); ++at)
                row[at] = ValueAt(s, static_cast<int>(at), GameColumns[at].Kind);
            const auto game = GameFromRow(row);
            if (!game) throw SqliteFailure{SQLITE_CORRUPT, "a game no play can reach"};
            games.push_back(*game);
        }
        return games;
    });
}

Text History::TakeNotice() {
    return std::exchange(Notice_, {});
}

} // namespace zorbalo::store
