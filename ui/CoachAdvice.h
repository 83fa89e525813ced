// SPDX-License-Identifier: GPL-3.0-or-later
// What the coach says about the game as it stands: its expected final score and the best moves.
#pragma once

#include "coach/Advice.h"
#include "engine/Game.h"

#include <optional>
#include <vector>

namespace zorbalo::ui {

inline constexpr std::size_t AdviceShown = 3;

struct LiveAdvice {
    double Expected = 0;
    bool GameOver = false;
    bool NoValue = false;                 // dice or throws no turn can have, after a picture failed
    std::vector<coach::HoldAdvice> Holds; // best first, at most AdviceShown
    std::vector<coach::EntryAdvice> Entries; // the same; only when entering is best
    std::optional<unsigned> BestHold;        // the dice to keep, when throwing again is best
    std::optional<CategoryId> BestCategory;  // when entering is best
};

LiveAdvice AdviceFor(const coach::ValueTable& table, const Game& game);

// How the coach advises a hold, "keep the 6 6 6 (keys 1 3 5)", and an entry.
Text HoldText(const Dice5& dice, unsigned mask);
// A hold made, as the review lists it in its narrow column: "keep 6 6 6".
Text KeptText(const Dice5& dice, unsigned mask);
Text EntryText(CategoryId c);
// A decision's loss as the review shows it: nothing for a choice as good as the best, a loss
// too small for two decimals as "< 0.01".
std::optional<std::string> LossText(double loss);

} // namespace zorbalo::ui
