// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: the coach's table cache read from bytes in memory, its values checked on the way.
//
// The input, from its start:
//   1 byte    the mode, its low bit:
//             0  the rest is a file's bytes, read as a file of n values and as a whole table
//             1  the rest, 8 bytes a value (a cut-off last one dropped), becomes a file's values
//                behind a right header and checksum, so that only the values can be wrong
//   1 byte    n, for mode 0
//   the rest  as the mode says
// The table's reader is the same reader given the table's count of values; the small counts
// here keep each run fast, and no 4.7 MB table needs to be made or kept in the corpus.
#include "coach/TableCache.h"
#include "tests/fuzz/Require.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

namespace {

using namespace zorbalo::coach;

using zorbalo::testing::Require;

bool Possible(double value) {
    return std::isfinite(value) && value >= 0 && value <= MaxFuture();
}

void RequirePossible(const std::vector<double>& values, std::size_t count) {
    Require(values.size() == count, "an accepted file holds its count of values");
    for (double value : values)
        Require(Possible(value), "an accepted file holds only possible expected scores");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    if (input.empty()) return 0;
    const bool forged = (input[0] & 1) != 0;
    input.remove_prefix(1);

    if (!forged) {
        if (input.empty()) return 0;
        const auto count = static_cast<std::uint8_t>(input[0]);
        input.remove_prefix(1);
        if (const auto values = DecodeValues(input, count)) {
            RequirePossible(*values, count);
            Require(EncodeValues(*values) == input, "an accepted file is its values' encoding");
        }
        if (const auto table = DecodeTable(input))
            RequirePossible(table->Canonical(), ValueTable::CanonicalCount());
        return 0;
    }

    // Little-endian doubles, as in the file (and on the machines the fuzzer runs on).
    std::vector<double> values(input.size() / 8);
    if (!values.empty()) std::memcpy(values.data(), input.data(), values.size() * 8);
    const auto decoded = DecodeValues(EncodeValues(values), values.size());
    bool allPossible = true;
    for (double value : values)
        allPossible = allPossible && Possible(value);
    Require(decoded.has_value() == allPossible,
            "values are refused exactly when one is impossible");
    if (decoded) {
        RequirePossible(*decoded, values.size());
        for (std::size_t i = 0; i < values.size(); ++i)
            Require(std::bit_cast<std::uint64_t>((*decoded)[i]) ==
                        std::bit_cast<std::uint64_t>(values[i]),
                    "accepted values read back bit for bit");
    }
    return 0;
}
