// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a saved game describes a state that play can reach.
#pragma once

#include "State.h"
#include "store/SaveRecord.h"

namespace zorbalo {

// False for a record no game can write: a throw count outside 0..3, faces outside 1..6 (or dice
// that are not all -1 before the first throw, or a throw button open after the third), points a
// category cannot score, or counters that contradict the filled cells. A damaged file must not load
// into a game that breaks its rules.
bool IsReachableRecord(const store::SaveRecord& record);

// False for a card no game can fill: points a category cannot score, or counters that contradict
// the filled cells.
bool IsReachableCard(const Scorecard& card);

// False for a game at a table that no play can leave: a card IsReachableCard refuses, entries
// out of turn (the seats before the current one have made one more than it and the rest), the
// turn with a full card while another is open, or a turn whose dice, holds, throws and lock do not
// go together. Whatever it accepts, play can go on from.
bool IsReachableTable(const GameState& state);

} // namespace zorbalo
