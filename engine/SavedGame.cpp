// SPDX-License-Identifier: GPL-3.0-or-later
// Saving the game to its 104-byte record and rebuilding the board from it.
#include "Game.h"
#include "Int32.h"
#include "SavedGameCheck.h"
#include "store/SaveRecord.h"

namespace zorbalo {

void Game::SaveGame() {
    store::SaveRecord record;
    for (const auto& category : Categories)
        record.Points[IndexOf(category.Id)] = Board_.CellPoints(category.Id);
    if (State_.ThrowCount != 0)
        record.Dice = State_.Dice;
    else
        record.Dice.fill(-1);
    CopyScorecardCounters(State_, record);
    record.ThrowEnabled = Board_.ThrowButtonEnabled;
    record.UndoAllowed = false;

    const auto file = SaveFile();
    if (store::SaveFileExists(file) &&
        !Ports_.Dialogs.AskYesNo("replace saved game?", "ATTENTION!"))
        return;
    store::WriteSaveFile(file, record);
    Ports_.Dialogs.Message("game saved!", "SAVE");
}

void Game::LoadGame() {
    auto loaded = store::ReadSaveFile(SaveFile());
    if (!loaded) {
        Ports_.Dialogs.Message("no saved game available!", "ERROR");
        return;
    }
    const auto& record = *loaded;
    if (!IsReachableRecord(record)) {
        Ports_.Dialogs.Message("saved game is damaged!", "ERROR");
        return;
    }
    NewGame();
    Board_.StartPromptVisible = false;
    for (const auto& category : Categories) {
        auto points = record.Points[IndexOf(category.Id)];
        if (points == -1) {
            Board_.Cell(category.Id) = "--";
        } else {
            Board_.Cell(category.Id) = Decimal(points);
            MarkFilled(category.Id);
        }
    }
    KeepSelectionOpen();
    CopyScorecardCounters(record, State_);
    LoadedFromSave_ = true;
    // The snapshot belongs to whatever was played before the load, so undo waits for an entry.
    State_.UndoAllowed = false;
    Board_.ThrowButtonEnabled = record.ThrowEnabled;
    Board_.ThrowCounter = State_.ThrowCount > 0 ? Decimal(State_.ThrowCount) + "." : "--";
    Board_.ExtraBonusCell = Decimal(State_.ExtraZorbaloCount) + "x";
    Board_.BonusCell = UpperBonusText(false);
    Board_.TotalCell = Decimal(State_.TotalScore);
    if (State_.ThrowCount != 0) State_.Dice = record.Dice;

    // Pictures after every value and caption, so a bad face leaves a complete scorecard.
    ShowPicture(Board_.ThrowButtonGlyph, record.ThrowEnabled ? "becher.bmp" : "schloss.bmp");
    for (int i = 0; i < DiceCount; ++i) {
        if (State_.ThrowCount != 0)
            ShowDie(i, false);
        else
            ShowPicture(Board_.DiceImages[static_cast<std::size_t>(i)], "black.bmp");
    }
    Ports_.Dialogs.Message("game loaded!", "LOAD");
}

} // namespace zorbalo
