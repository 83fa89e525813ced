// SPDX-License-Identifier: GPL-3.0-or-later
// Encoding, checking, reading and writing the cached value table.
#include "TableCache.h"

#include "CachedResult.h"
#include "DiceSets.h"
#include "store/BaseDirectory.h"
#include "store/SafeFile.h"
#include "store/StoreError.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace zorbalo::coach {
namespace {

// The layout is 8 bytes of magic, a 4-byte version, an 8-byte rules fingerprint and a 4-byte
// count, then 8 bytes per value and an 8-byte checksum over everything before it.
constexpr std::string_view Magic = "ZRBCOACH";
constexpr std::size_t HeaderSize = 8 + 4 + 8 + 4;
constexpr std::size_t ChecksumSize = 8;

// 64-bit FNV-1a; a hash already computed can be passed in to continue it.
std::uint64_t Fnv1a(std::string_view bytes, std::uint64_t hash = 0xcbf29ce484222325u) {
    for (unsigned char byte : bytes) {
        hash ^= byte;
        hash *= 0x100000001b3u;
    }
    return hash;
}

// Little-endian, lowest byte first, and only the low `bytes` bytes. Put(out, 0x0102, 4) appends 02
// 01 00 00.
void Put(std::string& out, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>(value >> (8 * i) & 0xffu));
}

// Reads the little-endian value back. The caller must keep at + bytes inside in; DecodeValues
// checks the size before any Get.
std::uint64_t Get(std::string_view in, std::size_t at, int bytes) {
    std::uint64_t value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(in[at + static_cast<std::size_t>(i)]);
    return value;
}

} // namespace

std::filesystem::path DefaultCachePath() {
    const auto cache = store::BaseDirectory("XDG_CACHE_HOME", ".cache");
    // An empty path when no cache folder can be found.
    return cache ? *cache / "zorbalo" / "coach-table.bin" : std::filesystem::path();
}

// Hashes the rule numbers and, for every category, its id, its two flags and its score on every
// dice set. Caches written under other rules then almost surely fail the fingerprint check in
// DecodeValues. It is computed once per process.
std::uint64_t RulesFingerprint() {
    static const std::uint64_t fingerprint = [] {
        std::string rules;
        for (auto number :
             {UpperBonusThreshold, UpperBonusPoints, ExtraZorbaloBonus, ZorbaloPoints, MaxThrows})
            Put(rules, static_cast<std::uint32_t>(number), 4);
        for (const auto& category : Categories) {
            Put(rules, static_cast<std::uint32_t>(category.Id), 4);
            Put(rules, category.Upper, 1);
            Put(rules, category.ExtraBonus, 1);
            for (const auto& dice : Sets().Dice)
                Put(rules, static_cast<std::uint32_t>(category.Score(dice)), 4);
        }
        return Fnv1a(rules);
    }();
    return fingerprint;
}

// The upper bonus, an extra bonus for every category after zorbalo's first, and each category's
// best score. No value in a right table can exceed this sum.
double MaxFuture() {
    static const double most = [] {
        // Every extra zorbalo after the first fills another category.
        std::int32_t points = UpperBonusPoints + ExtraZorbaloBonus * (CategoryCount - 1);
        for (const auto& category : Categories) {
            std::int32_t best = 0;
            for (const auto& dice : Sets().Dice)
                best = std::max(best, category.Score(dice));
            points += best;
        }
        return static_cast<double>(points);
    }();
    return most;
}

std::string EncodeTable(const ValueTable& table) {
    return EncodeValues(table.Canonical());
}

std::string EncodeValues(std::span<const double> values) {
    std::string bytes(Magic);
    Put(bytes, CacheVersion, 4);
    Put(bytes, RulesFingerprint(), 8);
    Put(bytes, values.size(), 4);
    // The reserve comes after the header only to avoid regrowth while the values are appended.
    bytes.reserve(HeaderSize + 8 * values.size() + ChecksumSize);
    for (double value : values)
        Put(bytes, std::bit_cast<std::uint64_t>(value), 8);
    // The checksum covers the magic, header and values alike.
    Put(bytes, Fnv1a(bytes), 8);
    return bytes;
}

std::optional<ValueTable> DecodeTable(std::string_view bytes) {
    const auto values = DecodeValues(bytes, ValueTable::CanonicalCount());
    if (!values) return std::nullopt;
    return ValueTable::FromCanonical(*values);
}

std::optional<std::vector<double>> DecodeValues(std::string_view bytes, std::size_t count) {
    // The first test keeps 8 * count from overflowing before the size test uses it. For count 2
    // the size must be exactly 24 + 16 + 8 = 48.
    if (count > (bytes.max_size() - HeaderSize - ChecksumSize) / 8 ||
        bytes.size() != HeaderSize + 8 * count + ChecksumSize ||
        bytes.substr(0, Magic.size()) != Magic)
        return std::nullopt;
    if (Get(bytes, 8, 4) != CacheVersion || Get(bytes, 12, 8) != RulesFingerprint() ||
        Get(bytes, 20, 4) != count)
        return std::nullopt;
    const auto body = bytes.substr(0, bytes.size() - ChecksumSize);
    // body leaves out the last 8 bytes, so Get at body.size() reads the stored checksum.
    if (Get(bytes, body.size(), 8) != Fnv1a(body)) return std::nullopt;
    std::vector<double> values(count);
    for (std::size_t i = 0; i < count; ++i) {
        // The bits are restored exactly as EncodeValues stored them.
        values[i] = std::bit_cast<double>(Get(bytes, HeaderSize + 8 * i, 8));
        // A sum of probabilities times points: a value outside this range is damage, and a NaN
        // would spread through every choice made from it.
        if (!std::isfinite(values[i]) || values[i] < 0 || values[i] > MaxFuture())
            return std::nullopt;
    }
    return values;
}

std::optional<ValueTable> ReadCache(const std::filesystem::path& file) {
    const auto values = ReadValues(file, ValueTable::CanonicalCount());
    if (!values) return std::nullopt;
    return ValueTable::FromCanonical(*values);
}

void WriteCache(const std::filesystem::path& file, const ValueTable& table) {
    WriteValues(file, table.Canonical());
}

std::optional<std::vector<double>> ReadValues(const std::filesystem::path& file,
                                              std::size_t count) {
    // Any store error while reading gives nothing, as a wrong file does.
    try {
        // One byte more than a right file has is enough to refuse a wrong one.
        const auto limit = HeaderSize + 8 * count + ChecksumSize + 1;
        return DecodeValues(store::ReadFileBytes(file, limit), count);
    } catch (const store::StoreError&) {
        return std::nullopt;
    }
}

void WriteValues(const std::filesystem::path& file, std::span<const double> values) {
    std::error_code error;
    // An existing folder is not an error; only a failure to create one throws.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
    if (error)
        throw store::StoreError(
            {ZORBALO_TEXT("engine", "%1 \"%2\". %3"),
             {ZORBALO_TEXT("engine", "Cannot create folder"),
              Text::Verbatim(file.parent_path().string()), Text::Verbatim(error.message())}});
    // A cache can always be worked out again, so a link at its path is never followed.
    store::ReplaceFileBytes(file, EncodeValues(values), store::WriteAllBytes,
                            store::Temporary::Unnamed, store::Links::Replace);
}

// The cache is read with ReadCache and written with WriteCache, and the table is solved from
// options when it has to be worked out.
std::optional<ValueTable> LoadOrSolve(const std::filesystem::path& file,
                                      const SolveOptions& options) {
    return ReadOrWorkOut(file, ReadCache, WriteCache, options.Progress,
                         [&] { return ValueTable::Solve(options); });
}

} // namespace zorbalo::coach
