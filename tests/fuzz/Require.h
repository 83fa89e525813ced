// SPDX-License-Identifier: GPL-3.0-or-later
// The fuzz targets' check: a broken invariant ends the run, and libFuzzer keeps the input.
#pragma once

#include <cstdio>
#include <cstdlib>

namespace zorbalo::testing {

inline void Require(bool holds, const char* invariant) {
    if (holds) return;
    std::fprintf(stderr, "invariant broken: %s\n", invariant);
    std::abort();
}

} // namespace zorbalo::testing
