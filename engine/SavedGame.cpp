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

    if (!MayReplaceSave(Files_.SavedGameExists())) return;
    Files_.WriteSavedGame(record);
    Ports_.Dialogs.Message(ZORBALO_TEXT("engine", "game saved!"), ZORBALO_TEXT("engine", "SAVE"));
}

bool Game::MayReplaceSave(bool exists) {
    return !exists || Ports_.Dialogs.AskYesNo(ZORBALO_TEXT("engine", "replace saved game?"),
                                              ZORBALO_TEXT("engine", "ATTENTION!"));
}

bool Game::BeginLoad(std::vector<Seat> seats) {
    // Asked only once the load can happen, so that No and a missing save both keep the game.
    if (IsUnderWay() &&
        !Ports_.Dialogs.AskYesNo(
            ZORBALO_TEXT("engine", "The game under way will be lost.\rLoad the saved game?"),
            ZORBALO_TEXT("engine", "LOAD")))
        return false;
    try {
        ClearForNewGame(std::move(seats));
    } catch (const PictureError&) {
        // Stopped by a picture, the load has still begun a new game.
        Tell([this](GameEvents& f) { f.GameStarted(*this); });
        throw;
    }
    Looks_.StartPromptVisible = false;
    return true;
}

void Game::FinishLoad() {
    const auto& turn = State_.Turn;
    LoadedFromSave_ = true;
    // The snapshot belongs to whatever was played before the load, so undo waits for an entry.
    State_.UndoAllowed = false;
    Looks_.ThrowCounterShown = turn.ThrowCount; // 0..3, as the file was checked
    Looks_.ExtraBonusShown = true;
    Looks_.Bonus = BonusText::Shown;
    Looks_.TotalShown = true;
    Tell([this](GameEvents& f) { f.Loaded(*this); });

    // Pictures after every value and caption, so a bad face leaves a complete scorecard.
    ShowPicture(Looks_.ThrowButtonGlyph, turn.ThrowLocked ? "schloss.bmp" : "becher.bmp");
    for (int i = 0; i < DiceCount; ++i) {
        if (turn.ThrowCount != 0)
            ShowDie(i, turn.Held[static_cast<std::size_t>(i)]);
        else
            ShowPicture(Looks_.DiceImages[static_cast<std::size_t>(i)], "black.bmp");
    }
    Ports_.Dialogs.Message(ZORBALO_TEXT("engine", "game loaded!"), ZORBALO_TEXT("engine", "LOAD"));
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
        Ports_.Dialogs.Message(ZORBALO_TEXT("engine", "no saved game available!"),
                               ZORBALO_TEXT("engine", "ERROR"));
        return;
    }
    const auto& record = *loaded;
    if (!IsReachableRecord(record)) {
        Ports_.Dialogs.Message(ZORBALO_TEXT("engine", "saved game is damaged!"),
                               ZORBALO_TEXT("engine", "ERROR"));
        return;
    }
    if (!BeginLoad({Seat{}})) return;
    auto& turn = State_.Turn;
    State_.Card().Points = record.Points;
    turn.ThrowCount = record.ThrowCount;
    State_.Card().Counters = record.Counters;
    turn.ThrowLocked = !record.ThrowEnabled;
    if (turn.ThrowCount != 0) {
        turn.Dice = record.Dice;
        turn.Rolled.fill(true); // the record keeps the dice as thrown
    }
    FinishLoad();
}

} // namespace zorbalo
