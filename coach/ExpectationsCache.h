// SPDX-License-Identifier: GPL-3.0-or-later
// The points per category under optimal play on disk, beside the value table's cache and in its
// layout, so that the statistics need neither the table nor the seconds that counting them takes.
#pragma once

#include "CategoryExpectations.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zorbalo::coach {

// category-expectations.bin in the folder of the table's cache; empty when the table has none.
std::filesystem::path ExpectationsCachePath(const std::filesystem::path& tableCache);

// The table's layout holding the points of each category in IndexOf order, then the upper bonus
// and the extra bonuses.
std::string EncodeExpectations(const CategoryExpectations& expected);
// Nothing unless the file is right as a table's is, and every figure is one a game can average:
// from 0 to the most its category or bonus can score in a game.
std::optional<CategoryExpectations> DecodeExpectations(std::string_view bytes);

// Nothing when the file is missing, unreadable or not right.
std::optional<CategoryExpectations> ReadExpectations(const std::filesystem::path& file);
// As WriteCache writes the table; throws store::StoreError.
void WriteExpectations(const std::filesystem::path& file, const CategoryExpectations& expected);

// The cached figures when they are right; otherwise counts them from table and writes the cache
// (one that cannot be written only costs the next start the count). Nothing when stopped.
std::optional<CategoryExpectations> LoadOrCount(const std::filesystem::path& file,
                                                const ValueTable& table, std::stop_token stop = {},
                                                const std::function<void(double)>& progress = {});

} // namespace zorbalo::coach
