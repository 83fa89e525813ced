// SPDX-License-Identifier: GPL-3.0-or-later
// The game's files kept in memory, with a clock of their own for which was written last.
#pragma once

#include "engine/Ports.h"

#include <chrono>
#include <filesystem>
#include <optional>

namespace zorbalo::testing {

// Files kept in memory: a game wired to them touches no disk.
class MemoryFiles : public FilePort {
public:
    // Hands out the stored lines as they are.
    store::HighscoreLines ReadHighscores() override { return Highscores; }
    // Overwrites the caller's list with the stored lines.
    void ResetHighscores(store::HighscoreLines& list) override { list = Highscores; }
    // Inserts into the stored list through the store's own helpers and returns the whole list
    // after the insert.
    store::HighscoreLines EnterHighscore(const std::string& name, std::int32_t score) override {
        store::InsertHighscore(Highscores, store::NameForEntry(name), score);
        return Highscores;
    }
    bool SavedGameExists() override { return Saved.has_value(); }
    std::optional<store::SaveRecord> ReadSavedGame() override { return Saved; }
    // Each write takes the next tick of the one Clock shared by both records, so whichever was
    // written last has the later time.
    void WriteSavedGame(const store::SaveRecord& record) override {
        Saved = record;
        SavedAt = ++Clock;
    }
    bool TableSaveExists() override { return Table.has_value(); }
    std::optional<store::TableRecord> ReadTableSave() override { return Table; }
    void WriteTableSave(const store::TableRecord& record) override {
        Table = record;
        TableAt = ++Clock;
    }
    // No time without a record; tick n becomes n seconds after the file clock's epoch.
    std::optional<std::filesystem::file_time_type> SavedGameTime() override {
        return Saved ? std::optional(Time(SavedAt)) : std::nullopt;
    }
    std::optional<std::filesystem::file_time_type> TableSaveTime() override {
        return Table ? std::optional(Time(TableAt)) : std::nullopt;
    }

    // Starts as a single place: a name line and a score line.
    store::HighscoreLines Highscores{"Anselm", "100"};
    std::optional<store::SaveRecord> Saved;
    std::optional<store::TableRecord> Table;

private:
    static std::filesystem::file_time_type Time(int tick) {
        return std::filesystem::file_time_type{std::chrono::seconds(tick)};
    }
    // SavedAt and TableAt stay 0 until their first write.
    int Clock = 0, SavedAt = 0, TableAt = 0;
};

} // namespace zorbalo::testing
