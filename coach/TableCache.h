// SPDX-License-Identifier: GPL-3.0-or-later
// The value table on disk: a versioned file with a checksum, solved again whenever it is not right.
#pragma once

#include "ValueTable.h"

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zorbalo::coach {

// Raised with every change of the file's layout or of how the table is solved.
inline constexpr std::uint32_t CacheVersion = 1;

// $XDG_CACHE_HOME/zorbalo/coach-table.bin, or ~/.cache/zorbalo/coach-table.bin; empty when no
// home can be found, and the table is then not kept.
std::filesystem::path DefaultCachePath();

// A fingerprint of the engine's rules as the coach sees them: every category's score of every
// roll, its section and its extra bonus, and the bonus numbers.
std::uint64_t RulesFingerprint();

// The most points still to come from any position: every category's best score and every bonus.
double MaxFuture();

// The file's bytes: magic, version, rules fingerprint, count, the canonical values as
// little-endian doubles, and an FNV-1a checksum of all that precedes it.
std::string EncodeTable(const ValueTable& table);
// The same layout for any number of values.
std::string EncodeValues(std::span<const double> values);
// Nothing unless every part is present and matches and every value is one a position can have:
// finite, from 0 to MaxFuture().
std::optional<ValueTable> DecodeTable(std::string_view bytes);
// The values of bytes in that layout holding count values, checked as DecodeTable checks them.
std::optional<std::vector<double>> DecodeValues(std::string_view bytes, std::size_t count);

// Nothing when the file is missing, unreadable or not right.
std::optional<ValueTable> ReadCache(const std::filesystem::path& file);
// Creates the directory and replaces the file in one rename, a link there included (the file it
// leads to is left alone); throws store::StoreError.
void WriteCache(const std::filesystem::path& file, const ValueTable& table);

// The same for any cache file in that layout holding count values.
std::optional<std::vector<double>> ReadValues(const std::filesystem::path& file, std::size_t count);
void WriteValues(const std::filesystem::path& file, std::span<const double> values);

// The cached table when it is right; otherwise solves it and writes the cache (a cache that
// cannot be written only costs the next start another solve). Nothing when stopped.
std::optional<ValueTable> LoadOrSolve(const std::filesystem::path& file,
                                      const SolveOptions& options = {});

} // namespace zorbalo::coach
