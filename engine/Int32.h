// SPDX-License-Identifier: GPL-3.0-or-later
// Signed 32-bit arithmetic that wraps like the machine instead of being undefined.
#pragma once

#include <cstdint>
#include <string>

namespace zorbalo {

constexpr std::int32_t Wrap(std::int64_t value) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}
constexpr std::int32_t Add(std::int32_t a, std::int32_t b) {
    return Wrap(std::int64_t{a} + std::int64_t{b});
}
constexpr std::int32_t Sub(std::int32_t a, std::int32_t b) {
    return Wrap(std::int64_t{a} - std::int64_t{b});
}
constexpr std::int32_t Mul(std::int32_t a, std::int32_t b) {
    return Wrap(std::int64_t{a} * std::int64_t{b});
}

inline std::string Decimal(std::int32_t value) {
    return std::to_string(value);
}

} // namespace zorbalo
