// SPDX-License-Identifier: GPL-3.0-or-later
// Games played by a simple seeded player through the real engine, as a history to look at.
#pragma once

#include "store/FinishedGame.h"

#include <cstdint>
#include <vector>

namespace zorbalo::tools {

// count games, the same for the same seed. The player learns: early games are played carelessly,
// later ones greedily. The games end a few hours to two days apart, the last at lastEnd.
std::vector<store::FinishedGame> PlayGames(int count, std::uint32_t seed, std::int64_t lastEnd);

} // namespace zorbalo::tools
