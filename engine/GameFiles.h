// SPDX-License-Identifier: GPL-3.0-or-later
// The game's files in its play directory, reached through the store.
#pragma once

#include "Ports.h"

#include <filesystem>

namespace zorbalo {

// The FilePort for one directory's files; Game keeps one for the path getters even when Ports
// supplies its own FilePort for reading and writing.
class GameFiles : public FilePort {
public:
    // dir is kept as given and never checked; a missing directory only shows when a file is read
    // or written.
    explicit GameFiles(std::filesystem::path dir) : Dir_(std::move(dir)) {}

    std::filesystem::path HighscoreFile() const;
    std::filesystem::path SaveFile() const;
    std::filesystem::path TableSaveFile() const;

    store::HighscoreLines ReadHighscores() override;
    void ResetHighscores(store::HighscoreLines& list) override;
    store::HighscoreLines EnterHighscore(const std::string& name, std::int32_t score) override;
    bool SavedGameExists() override;
    std::optional<store::SaveRecord> ReadSavedGame() override;
    void WriteSavedGame(const store::SaveRecord& record) override;
    bool TableSaveExists() override;
    std::optional<store::TableRecord> ReadTableSave() override;
    void WriteTableSave(const store::TableRecord& record) override;
    std::optional<std::filesystem::file_time_type> SavedGameTime() override;
    std::optional<std::filesystem::file_time_type> TableSaveTime() override;

private:
    std::filesystem::path Dir_;
};

} // namespace zorbalo
