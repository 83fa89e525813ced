// SPDX-License-Identifier: GPL-3.0-or-later
// The one rule by which a text of the game reads as a whole number.
#pragma once

#include <cstdint>
#include <string>

namespace zorbalo::store {

// The number in text, accepting exactly what integer-to-text writes: an optional minus and
// digits, within 32 bits. Anything else fails with "'text' is not a valid integer value".
std::int32_t IntegerOf(const std::string& text);

} // namespace zorbalo::store
