// SPDX-License-Identifier: GPL-3.0-or-later
// The game's files in its play directory, reached through the store.
#include "GameFiles.h"

#include "store/HighscoreFile.h"

#include <system_error>

namespace zorbalo {

// Each path is joined anew from Dir_ and the store's fixed name, so the highscore file and both
// saved games always sit together in the one directory given at construction.
std::filesystem::path GameFiles::HighscoreFile() const {
    return Dir_ / store::HighscoreFileName;
}

std::filesystem::path GameFiles::SaveFile() const {
    return Dir_ / store::SaveFileName;
}

std::filesystem::path GameFiles::TableSaveFile() const {
    return Dir_ / store::TableSaveFileName;
}

store::HighscoreLines GameFiles::ReadHighscores() {
    return store::ReadHighscoreFile(HighscoreFile());
}

store::HighscoreLines GameFiles::EnterHighscore(const std::string& name, std::int32_t score) {
    return store::EnterHighscore(HighscoreFile(), name, score);
}

// Hands the store its main default list along with the caller's list; per FilePort's contract,
// that list becomes the game's only once the file has taken it.
void GameFiles::ResetHighscores(store::HighscoreLines& list) {
    store::ResetHighscores(list, store::DefaultHighscoresMain, HighscoreFile());
}

bool GameFiles::SavedGameExists() {
    return store::SaveFileExists(SaveFile());
}

std::optional<store::SaveRecord> GameFiles::ReadSavedGame() {
    return store::ReadSaveFile(SaveFile());
}

void GameFiles::WriteSavedGame(const store::SaveRecord& record) {
    store::WriteSaveFile(SaveFile(), record);
}

bool GameFiles::TableSaveExists() {
    return store::TableFileExists(TableSaveFile());
}

std::optional<store::TableRecord> GameFiles::ReadTableSave() {
    return store::ReadTableFile(TableSaveFile());
}

void GameFiles::WriteTableSave(const store::TableRecord& record) {
    store::WriteTableFile(TableSaveFile(), record);
}

namespace {

// Gives nothing both for a file reported absent and for one whose write time cannot be read; the
// error_code overload keeps that failure from throwing, so the load treats such a file as missing.
std::optional<std::filesystem::file_time_type> WrittenAt(const std::filesystem::path& file,
                                                         bool exists) {
    if (!exists) return std::nullopt;
    std::error_code error;
    const auto time = std::filesystem::last_write_time(file, error);
    if (error) return std::nullopt;
    return time;
}

} // namespace

// Existence is asked through the virtual check first, so an override of SavedGameExists also
// decides here; LoadGame takes the table's file only when its time is strictly later.
std::optional<std::filesystem::file_time_type> GameFiles::SavedGameTime() {
    return WrittenAt(SaveFile(), SavedGameExists());
}

std::optional<std::filesystem::file_time_type> GameFiles::TableSaveTime() {
    return WrittenAt(TableSaveFile(), TableSaveExists());
}

} // namespace zorbalo
