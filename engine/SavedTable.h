// SPDX-License-Identifier: GPL-3.0-or-later
// A game at a table as its saved file holds it, and back.
#pragma once

#include "State.h"
#include "store/TableSave.h"

namespace zorbalo {

// All but undo, which a loaded game never allows.
store::TableRecord TableRecordOf(const GameState& state);
GameState TableStateOf(const store::TableRecord& record);

} // namespace zorbalo
