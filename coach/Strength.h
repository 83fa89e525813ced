// SPDX-License-Identifier: GPL-3.0-or-later
// How well a computer player plays, by name.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace zorbalo::coach {

enum class Strength { Beginner, Casual, Strong, Perfect };
inline constexpr std::array AllStrengths{Strength::Beginner, Strength::Casual, Strength::Strong,
                                         Strength::Perfect};

// "beginner", "casual", "strong" or "perfect".
std::string_view NameOf(Strength strength);
// Nothing for any other name; names are matched exactly.
std::optional<Strength> StrengthNamed(std::string_view name);

// How far a strength strays from the best choice, in points of expected final score: a choice
// that many points worse than the best is e (2.718...) times less likely. 0: always the best.
double Temperature(Strength strength);

} // namespace zorbalo::coach
