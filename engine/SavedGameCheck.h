// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a saved-game record describes a state that play can reach.
#pragma once

#include "store/SaveRecord.h"

namespace zorbalo {

// False for a record no game can write: a throw count outside 0..3, faces outside 1..6 (or dice
// that are not all -1 before the first throw, or a throw button open after the third), points a
// category cannot score, or counters that contradict the filled cells. A damaged file must not load
// into a game that breaks its rules.
bool IsReachableRecord(const store::SaveRecord& record);

} // namespace zorbalo
