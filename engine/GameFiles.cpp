// SPDX-License-Identifier: GPL-3.0-or-later
// The game's two files in its play directory, reached through the store.
#include "GameFiles.h"

#include "store/HighscoreFile.h"

namespace zorbalo {

std::filesystem::path GameFiles::HighscoreFile() const {
    return Dir_ / store::HighscoreFileName;
}

std::filesystem::path GameFiles::SaveFile() const {
    return Dir_ / store::SaveFileName;
}

store::HighscoreLines GameFiles::ReadHighscores() {
    return store::ReadHighscoreFile(HighscoreFile());
}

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

} // namespace zorbalo
