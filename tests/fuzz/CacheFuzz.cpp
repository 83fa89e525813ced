// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: the coach's table cache, and the figures of optimal play cached beside it, read
// from bytes in memory, their values checked on the way.
//
// The input, from its start:
//   1 byte    the mode, its low bit:
//             0  the rest is a file's bytes, read as a file of n values and as a whole table
//             1  the rest, 8 bytes a value (a cut-off last one dropped), becomes a file's values
//                behind a right header and checksum, so that only the values can be wrong
//             and its second bit: 1 reads the file, or the values, as the figures of optimal play
//             (13 categories and 2 bonuses; missing values are 0, more are dropped)
//   1 byte    n, for mode 0
//   the rest  as the mode says
// The table's reader is the same reader given the table's count of values; the small counts
// here keep each run fast, and no 4.7 MB table needs to be made or kept in the corpus.
#include "coach/ExpectationsCache.h"
#include "coach/TableCache.h"
#include "tests/fuzz/Require.h"

#include <algorithm>
#include <array>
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

constexpr std::size_t FigureCount = zorbalo::CategoryCount + 2;

// The most each figure can be in one game, from every throw of five dice: a category's best
// score, the upper bonus, and an extra bonus in every category but zorbalo.
const std::array<double, FigureCount>& MostPerGame() {
    static const auto most = [] {
        std::array<double, FigureCount> all{};
        zorbalo::Dice5 dice{};
        for (int n = 0; n < 6 * 6 * 6 * 6 * 6; ++n) {
            for (int i = 0, rest = n; i < 5; ++i, rest /= 6)
                dice[static_cast<std::size_t>(i)] = 1 + rest % 6;
            for (const auto& category : zorbalo::Categories)
                all[IndexOf(category.Id)] =
                    std::max(all[IndexOf(category.Id)], static_cast<double>(category.Score(dice)));
        }
        all[zorbalo::CategoryCount] = zorbalo::UpperBonusPoints;
        all[zorbalo::CategoryCount + 1] = zorbalo::ExtraZorbaloBonus * (zorbalo::CategoryCount - 1);
        return all;
    }();
    return most;
}

std::array<double, FigureCount> FiguresOf(const CategoryExpectations& e) {
    std::array<double, FigureCount> figures{};
    std::copy(e.Points.begin(), e.Points.end(), figures.begin());
    figures[zorbalo::CategoryCount] = e.UpperBonus;
    figures[zorbalo::CategoryCount + 1] = e.ExtraBonus;
    return figures;
}

bool Averageable(const std::array<double, FigureCount>& figures) {
    for (std::size_t i = 0; i < FigureCount; ++i)
        if (!Possible(figures[i]) || figures[i] > MostPerGame()[i]) return false;
    return true;
}

void Expectations(std::string_view input, bool forged) {
    if (!forged) {
        if (const auto e = DecodeExpectations(input)) {
            Require(Averageable(FiguresOf(*e)), "accepted figures are ones a game can average");
            Require(EncodeExpectations(*e) == input, "an accepted file is its figures' encoding");
        }
        return;
    }
    std::array<double, FigureCount> figures{};
    std::memcpy(figures.data(), input.data(), std::min(input.size() / 8, FigureCount) * 8);
    CategoryExpectations e;
    std::copy_n(figures.begin(), zorbalo::CategoryCount, e.Points.begin());
    e.UpperBonus = figures[zorbalo::CategoryCount];
    e.ExtraBonus = figures[zorbalo::CategoryCount + 1];
    const auto decoded = DecodeExpectations(EncodeExpectations(e));
    Require(decoded.has_value() == Averageable(figures),
            "figures are refused exactly when one is more than a game can average");
    if (decoded)
        for (std::size_t i = 0; i < FigureCount; ++i)
            Require(std::bit_cast<std::uint64_t>(FiguresOf(*decoded)[i]) ==
                        std::bit_cast<std::uint64_t>(figures[i]),
                    "accepted figures read back bit for bit");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    if (input.empty()) return 0;
    const bool forged = (input[0] & 1) != 0;
    const bool figures = (input[0] & 2) != 0;
    input.remove_prefix(1);
    if (figures) {
        Expectations(input, forged);
        return 0;
    }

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
