// SPDX-License-Identifier: GPL-3.0-or-later
// Saving a solo game to its 104-byte record and rebuilding the board from it; a table has its own
// file.
#include "Game.h"
#include "SavedGameCheck.h"
#include "store/SaveRecord.h"

namespace zorbalo {

void Game::SaveGame() {
    // The record holds one card; a table's game would come back as someone's solo game.
    if (!State_.Solo()) {
        SaveTable();
        return;
    }
    const auto& turn = State_.Turn;
    store::SaveRecord record;
    record.Points = State_.Card().Points;
    if (turn.ThrowCount != 0)
        record.Dice = turn.Dice;
    else
        record.Dice.fill(-1);
    record.ThrowCount = turn.ThrowCount;
    record.Counters = State_.Card().Counters;
    record.ThrowEnabled = !turn.ThrowLocked;
    record.UndoAllowed = false;

    if (Files_.SavedGameExists() && !Ports_.Dialogs.AskYesNo("replace saved game?", "ATTENTION!"))
        return;
    Files_.WriteSavedGame(record);
    Ports_.Dialogs.Message("game saved!", "SAVE");
}

void Game::LoadGame() {
    // Whichever was saved last; a tie goes to the solo record, as before there were tables.
    const auto tableTime = Files_.TableSaveTime();
    const auto soloTime = Files_.SavedGameTime();
    if (tableTime && (!soloTime || *tableTime > *soloTime)) {
        LoadTable();
        return;
    }
    auto loaded = Files_.ReadSavedGame();
    if (!loaded) {
        Ports_.Dialogs.Message("no saved game available!", "ERROR");
        return;
    }
    const auto& record = *loaded;
    if (!IsReachableRecord(record)) {
        Ports_.Dialogs.Message("saved game is damaged!", "ERROR");
        return;
    }
    // Asked only once the load can happen, so that No and a missing save both keep the game.
    if (IsUnderWay() &&
        !Ports_.Dialogs.AskYesNo("The game under way will be lost.\rLoad the saved game?", "LOAD"))
        return;
    try {
        ClearForNewGame({Seat{}});
    } catch (const PictureError&) {
        // Stopped by a picture, the load has still begun a new game.
        Tell([this](GameEvents& f) { f.GameStarted(*this); });
        throw;
    }
    auto& turn = State_.Turn;
    Looks_.StartPromptVisible = false;
    State_.Card().Points = record.Points;
    KeepSelectionOpen();
    turn.ThrowCount = record.ThrowCount;
    State_.Card().Counters = record.Counters;
    LoadedFromSave_ = true;
    // The snapshot belongs to whatever was played before the load, so undo waits for an entry.
    State_.UndoAllowed = false;
    turn.ThrowLocked = !record.ThrowEnabled;
    Looks_.ThrowCounterShown = turn.ThrowCount; // 0..3, as the record was checked
    Looks_.ExtraBonusShown = true;
    Looks_.Bonus = BonusText::Shown;
    Looks_.TotalShown = true;
    if (turn.ThrowCount != 0) {
        turn.Dice = record.Dice;
        turn.Rolled.fill(true); // the record keeps the dice as thrown
    }
    Tell([this](GameEvents& f) { f.Loaded(*this); });

    // Pictures after every value and caption, so a bad face leaves a complete scorecard.
    ShowPicture(Looks_.ThrowButtonGlyph, record.ThrowEnabled ? "becher.bmp" : "schloss.bmp");
    for (int i = 0; i < DiceCount; ++i) {
        if (turn.ThrowCount != 0)
            ShowDie(i, false);
        else
            ShowPicture(Looks_.DiceImages[static_cast<std::size_t>(i)], "black.bmp");
    }
    Ports_.Dialogs.Message("game loaded!", "LOAD");
}

} // namespace zorbalo
