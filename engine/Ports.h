// SPDX-License-Identifier: GPL-3.0-or-later
// What the engine asks of the outside world; ui implements these with Qt, tests with scripts.
#pragma once

#include "Categories.h"
#include "Looks.h"
#include "State.h"
#include "base/TextError.h"
#include "store/Highscores.h"
#include "store/SaveRecord.h"
#include "store/TableSave.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace zorbalo {

// A picture file that cannot be loaded; the message names the file.
class PictureError : public TextError {
public:
    using TextError::TextError;
};

class PicturePort {
public:
    virtual ~PicturePort() = default;
    // Loads a bitmap by bare file name from the working directory; throws PictureError.
    virtual std::shared_ptr<const Picture> Load(const std::string& file) = 0;
};

class DialogPort {
public:
    virtual ~DialogPort() = default;
    // Yes/No question without icon; true for Yes.
    virtual bool AskYesNo(const Text& text, const Text& title) = 0;
    // Message with an OK button and no icon.
    virtual void Message(const Text& text, const Text& title) = 0;
    // The information box with its icon and the title "Informationen".
    virtual void Information(const Text& text) = 0;
};

class WindowPort {
public:
    virtual ~WindowPort() = default;
    virtual void ShowNameEntry() = 0;  // NameEntry, modal
    virtual void ShowHighscores() = 0; // HighscoreWindow, modal
};

class DicePort {
public:
    virtual ~DicePort() = default;
    virtual void Reseed() = 0;       // once per throw, before the first die
    virtual std::int32_t Roll() = 0; // uniform in 1..6
};

// The game's files: its highscore list and its saved games, one of a single player and one of a
// table. A file that cannot be read or written throws store::StoreError naming it.
class FilePort {
public:
    virtual ~FilePort() = default;
    virtual store::HighscoreLines ReadHighscores() = 0;
    // Writes the default list and makes it the game's, once the file took it.
    virtual void ResetHighscores(store::HighscoreLines& list) = 0;
    // Reads the list as it stands now, puts the name in its place for score and writes the list
    // back; returns the new list. Nothing is written when the read or the insertion fails.
    virtual store::HighscoreLines EnterHighscore(const std::string& name, std::int32_t score) = 0;
    virtual bool SavedGameExists() = 0;
    // Nothing when there is no complete record to read.
    virtual std::optional<store::SaveRecord> ReadSavedGame() = 0;
    virtual void WriteSavedGame(const store::SaveRecord& record) = 0;
    virtual bool TableSaveExists() = 0;
    // Nothing when the file is missing or damaged.
    virtual std::optional<store::TableRecord> ReadTableSave() = 0;
    virtual void WriteTableSave(const store::TableRecord& record) = 0;
    // When each saved game was last written; nothing for one that does not exist. The load takes
    // the newer.
    virtual std::optional<std::filesystem::file_time_type> SavedGameTime() = 0;
    virtual std::optional<std::filesystem::file_time_type> TableSaveTime() = 0;
};

class Game;

// What happened in a game, for whoever follows it (the coach, the history). Each call comes once
// the state has changed, before the pictures and boxes that follow it, and also when a picture
// then fails. A follower must not throw.
class GameEvents {
public:
    virtual ~GameEvents() = default;
    // A new game: at a restart, from the menu, or by the throw after a full card.
    virtual void GameStarted(const Game&) {}
    // The turn as the throw found it: its dice, holds and throws, and the card.
    virtual void Thrown(const Game&, const GameState& /*before*/) {}
    virtual void HoldToggled(const Game&, int /*die*/, bool /*held*/) {}
    // The game as the entry found it.
    virtual void Entered(const Game&, CategoryId, const GameState& /*before*/) {}
    virtual void Undone(const Game&, CategoryId) {}
    // At a table: the current seat changed, after an entry (following Entered) or back by an
    // undo (following Undone). Never in solo play, nor at the end of a game.
    virtual void TurnPassed(const Game&, std::size_t /*fromSeat*/) {}
    // The game now is the saved one, from the load on.
    virtual void Loaded(const Game&) {}
    // The last entry filled the last card; in solo play after the end-of-game boxes, at a table
    // with no box, once, for the windows to show the ranking.
    virtual void GameEnded(const Game&) {}
};

struct Ports {
    PicturePort& Pictures;
    DialogPort& Dialogs;
    WindowPort& Windows;
    DicePort& Dice;
    // None: the files in the game's directory.
    FilePort* Files = nullptr;
};

} // namespace zorbalo
