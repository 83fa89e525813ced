// SPDX-License-Identifier: GPL-3.0-or-later
// Dice drawn from a seeded random stream, for games that nobody watches.
#pragma once

#include "engine/Ports.h"

#include <cstdint>
#include <utility>

namespace zorbalo::coach {

// The engine reseeds its dice from the clock before every throw; these ignore that and go on
// along one stream, so the same seed throws the same dice. Draw gives the next face, 1..6.
// A face from 64 random bits: the top bits times six, uniform to within 2^-58.
inline std::int32_t FaceOf(std::uint64_t bits) {
    return static_cast<std::int32_t>(((bits >> 32) * 6) >> 32) + 1;
}

// Seeds of different games and players far apart, whatever seeds a caller picks.
inline std::uint64_t MixSeed(std::uint64_t x) {
    x += 0x9e3779b97f4a7c15u;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9u;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebu;
    return x ^ (x >> 31);
}

template <typename Draw> class SeededDice : public DicePort {
public:
    explicit SeededDice(Draw draw) : Draw_(std::move(draw)) {}
    void Reseed() override {}
    std::int32_t Roll() override { return Draw_(); }

private:
    Draw Draw_;
};

} // namespace zorbalo::coach
