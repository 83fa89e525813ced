// SPDX-License-Identifier: GPL-3.0-or-later
// Every finished game, kept in an SQLite file that is opened at first need.
#pragma once

#include "FinishedGame.h"
#include "base/Text.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct sqlite3;

namespace zorbalo::store {

inline constexpr const char* HistoryFileName = "history.sqlite";

class History {
public:
    // Nothing touches the disk until the first Record or ReadAll. A database locked by another
    // program is waited for at most busyWait; a record or a reading that takes longer than
    // workLimit is given up as failed.
    explicit History(std::filesystem::path file,
                     std::chrono::milliseconds busyWait = std::chrono::milliseconds(300),
                     std::chrono::milliseconds workLimit = std::chrono::seconds(10));
    ~History();
    History(const History&) = delete;
    History& operator=(const History&) = delete;

    // Adds a game in one transaction and returns its row's id. A damaged file, or one from a
    // newer version of the game, is set aside and a new one takes the game. A file moved or
    // deleted since the last call is left to where it went, and the game goes to the file now at
    // the path. Throws StoreError naming the file when the game cannot be written (locked,
    // unwritable), and before anything is written when it holds a value that would not read back.
    std::int64_t Record(const FinishedGame& game);
    // Adds many games in one transaction: all of them or none. Their ids in the same order.
    std::vector<std::int64_t> RecordAll(const std::vector<FinishedGame>& games);
    // Every game in the order recorded. A game with a value no play can reach is damage, and
    // its file is set aside as a damaged one. Throws StoreError as Record does.
    std::vector<FinishedGame> ReadAll();
    // Keeps name as the highscore name of the game this object recorded last, if any. Throws
    // StoreError as Record does, and when the highscore file could not hold the name as it is.
    void NameLastGame(const std::string& name);
    // The same for the game of id among those the last Record or RecordAll of this object added;
    // nothing for another id, nor when their file was moved or replaced since.
    void NameGame(std::int64_t id, const std::string& name);
    // The highscore name of the latest game that has one. Throws StoreError as ReadAll does.
    std::optional<std::string> LastName();
    // The message about a file set aside since the last call, or an empty text when none was.
    Text TakeNotice();

private:
    void Open();
    void Migrate();
    void Close();
    void SetAside(const std::string& why);
    template <typename Action> auto Guarded(TextKey doing, Action&& action);

    std::filesystem::path File_;
    std::chrono::milliseconds BusyWait_;
    std::chrono::milliseconds WorkLimit_;
    std::chrono::steady_clock::time_point Deadline_{};
    sqlite3* Db_ = nullptr;
    // The device and inode Db_ writes to, to notice the file moved, deleted or replaced.
    std::pair<std::uint64_t, std::uint64_t> Identity_{};
    Text Notice_;
    void RequireReadable(const std::vector<FinishedGame>& games) const;
    // The games the last record added, and the file they went to.
    std::pair<std::uint64_t, std::uint64_t> LastFile_{};
    std::vector<std::int64_t> LastIds_;
};

} // namespace zorbalo::store
