// SPDX-License-Identifier: GPL-3.0-or-later
// Dice drawn from a seeded random stream, for games that nobody watches.
#pragma once

#include "engine/Ports.h"

#include <cstdint>
#include <utility>

namespace zorbalo::coach {

// The engine reseeds its dice from the clock before every throw; these ignore that and go on
// along one stream, so the same seed throws the same dice. Draw gives the next face, 1..6.
template <typename Draw> class SeededDice : public DicePort {
public:
    explicit SeededDice(Draw draw) : Draw_(std::move(draw)) {}
    void Reseed() override {}
    std::int32_t Roll() override { return Draw_(); }

private:
    Draw Draw_;
};

} // namespace zorbalo::coach
