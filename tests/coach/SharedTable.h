// SPDX-License-Identifier: GPL-3.0-or-later
// The real value table for the coach tests: solved by the first test that needs it, then read
// from a cache file in the build tree, which every rebuild of the tests removes.
#pragma once

#include "coach/TableCache.h"

#include <stdexcept>

namespace zorbalo::testing {

inline const coach::ValueTable& SharedTable() {
    static const auto table = coach::LoadOrSolve(ZORBALO_COACH_TEST_CACHE);
    if (!table) throw std::logic_error("the shared table was not solved");
    return *table;
}

// A card with only the given categories open.
inline coach::Card OpenOnly(std::initializer_list<CategoryId> open, std::int32_t upperSum = 0,
                            bool zorbaloScored = false, std::int32_t total = 0) {
    coach::Card card{coach::AllFilled, upperSum, zorbaloScored, total};
    for (auto c : open)
        card.Filled &= static_cast<std::uint16_t>(~coach::Bit(c));
    return card;
}

} // namespace zorbalo::testing
