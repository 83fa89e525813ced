// SPDX-License-Identifier: GPL-3.0-or-later
// Saving a game at a table to its own file and rebuilding the table from it.
#include "SavedTable.h"

#include "Game.h"
#include "SavedGameCheck.h"

namespace zorbalo {

store::TableRecord TableRecordOf(const GameState& state) {
    store::TableRecord record;
    for (const auto& seat : state.Seats)
        record.Seats.push_back({seat.Name, seat.Computer, seat.Strength});
    for (const auto& card : state.Cards)
        record.Cards.push_back({card.Points, card.Counters});
    record.Current = state.Current;
    const auto& turn = state.Turn;
    record.Dice = turn.Dice;
    record.Held = turn.Held;
    record.ThrowCount = turn.ThrowCount;
    // Only a picture that failed during the third throw leaves the button open; the file keeps
    // the lock that throw meant to set.
    record.ThrowLocked = turn.ThrowLocked || turn.ThrowCount >= MaxThrows;
    record.Rolled = turn.Rolled;
    return record;
}

GameState TableStateOf(const store::TableRecord& record) {
    GameState state;
    state.Seats.clear();
    for (const auto& seat : record.Seats)
        state.Seats.push_back({seat.Name, seat.Computer, seat.Strength});
    state.Cards.clear();
    for (const auto& card : record.Cards)
        state.Cards.push_back({card.Points, card.Counters});
    state.Current = record.Current;
    auto& turn = state.Turn;
    turn.Dice = record.Dice;
    turn.Held = record.Held;
    turn.ThrowCount = record.ThrowCount;
    turn.ThrowLocked = record.ThrowLocked;
    turn.Rolled = record.Rolled;
    state.UndoAllowed = false;
    return state;
}

void Game::SaveTable() {
    const auto record = TableRecordOf(State_);
    if (!MayReplaceSave(Files_.TableSaveExists())) return;
    Files_.WriteTableSave(record);
    Ports_.Dialogs.Message(ZORBALO_TEXT("engine", "game saved!"), ZORBALO_TEXT("engine", "SAVE"));
}

void Game::LoadTable() {
    const auto record = Files_.ReadTableSave();
    const auto saved = record ? TableStateOf(*record) : GameState{};
    if (!record || !IsReachableTable(saved)) {
        Ports_.Dialogs.Message(ZORBALO_TEXT("engine", "saved game is damaged!"),
                               ZORBALO_TEXT("engine", "ERROR"));
        return;
    }
    if (!BeginLoad(saved.Seats)) return;
    State_.Cards = saved.Cards;
    State_.Current = saved.Current;
    State_.Turn = saved.Turn;
    FinishLoad();
}

} // namespace zorbalo
