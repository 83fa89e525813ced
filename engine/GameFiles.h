// SPDX-License-Identifier: GPL-3.0-or-later
// The game's two files in its play directory, reached through the store.
#pragma once

#include "Ports.h"

#include <filesystem>

namespace zorbalo {

class GameFiles : public FilePort {
public:
    explicit GameFiles(std::filesystem::path dir) : Dir_(std::move(dir)) {}

    std::filesystem::path HighscoreFile() const;
    std::filesystem::path SaveFile() const;

    store::HighscoreLines ReadHighscores() override;
    void ResetHighscores(store::HighscoreLines& list) override;
    bool SavedGameExists() override;
    std::optional<store::SaveRecord> ReadSavedGame() override;
    void WriteSavedGame(const store::SaveRecord& record) override;

private:
    std::filesystem::path Dir_;
};

} // namespace zorbalo
