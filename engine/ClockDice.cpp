// SPDX-License-Identifier: GPL-3.0-or-later
// The real dice: a generator re-seeded from the clock before every throw.
#include "ClockDice.h"

#include <chrono>

namespace zorbalo {

void ClockDice::Reseed() {
    // The counter makes two reseeds within one clock tick differ all the same.
    auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    auto now = static_cast<std::uint64_t>(ticks);
    ++Reseeds_;
    std::seed_seq seed{static_cast<std::uint32_t>(now), static_cast<std::uint32_t>(now >> 32),
                       static_cast<std::uint32_t>(Reseeds_),
                       static_cast<std::uint32_t>(Reseeds_ >> 32)};
    Generator_.seed(seed);
}

std::int32_t ClockDice::Roll() {
    std::uniform_int_distribution<std::int32_t> face(0, 5);
    return face(Generator_) + 1;
}

} // namespace zorbalo
