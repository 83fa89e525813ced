// SPDX-License-Identifier: GPL-3.0-or-later
// The names and temperatures of the strengths.
#include "Strength.h"

#include "base/Rules.h"

namespace zorbalo::coach {

std::string_view NameOf(Strength strength) {
    return StrengthNames.at(static_cast<std::size_t>(strength));
}

std::optional<Strength> StrengthNamed(std::string_view name) {
    for (auto strength : AllStrengths)
        if (NameOf(strength) == name) return strength;
    return std::nullopt;
}

// Set by simulation so that the mean final scores land near 180, 212 and 240 points, against
// 253.8 for perfect play.
double Temperature(Strength strength) {
    switch (strength) {
    case Strength::Beginner:
        return 2.95;
    case Strength::Casual:
        return 1.7;
    case Strength::Strong:
        return 0.8;
    case Strength::Perfect:
        return 0.0;
    }
    return 0.0;
}

} // namespace zorbalo::coach
