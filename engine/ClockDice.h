// SPDX-License-Identifier: GPL-3.0-or-later
// The real dice: a generator re-seeded from the clock before every throw.
#pragma once

#include "Ports.h"

#include <cstdint>
#include <random>

namespace zorbalo {

class ClockDice : public DicePort {
public:
    void Reseed() override;
    std::int32_t Roll() override;

private:
    std::mt19937 Generator_;
    std::uint64_t Reseeds_ = 0;
};

} // namespace zorbalo
