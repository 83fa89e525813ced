// SPDX-License-Identifier: GPL-3.0-or-later
// The saved game of a table of two or more seats: its own versioned file beside the solo record.
#pragma once

#include "ScoreCounters.h"
#include "base/Rules.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorbalo::store {

inline constexpr const char* TableSaveFileName = "save-table.dat";
inline constexpr std::string_view TableSaveTag = "ZTAB";
inline constexpr std::uint8_t TableSaveVersion = 1;
inline constexpr std::size_t TableSeatsMin = 2;
inline constexpr std::size_t TableSeatsMax = MaxSeats;

struct TableSeatRecord {
    std::string Name; // UTF-8, at most NameLength characters, no control
    bool Computer = false;
    std::string Strength; // one of StrengthNames for a computer; empty for a human

    bool operator==(const TableSeatRecord&) const = default;
};

struct TableCardRecord {
    std::array<std::int32_t, 13> Points{}; // -1 for a category not filled
    ScoreCounters Counters;

    bool operator==(const TableCardRecord&) const = default;
};

struct TableRecord {
    std::vector<TableSeatRecord> Seats; // in turn order
    std::vector<TableCardRecord> Cards; // one per seat
    std::size_t Current = 0;
    std::array<std::int32_t, 5> Dice{}; // 0..6: 0 for a die not thrown yet in the game
    std::array<bool, 5> Held{};
    std::int32_t ThrowCount = 0; // 0..3
    bool ThrowLocked = false;
    std::array<bool, 5> Rolled{};

    bool operator==(const TableRecord&) const = default;
};

// The file, little-endian:
//   "ZTAB", version (1 byte), seat count n (1), current seat (1)
//   n seats: kind (1: 0 human, 1 computer), name length and name, strength length and name,
//            13 points (4 each), the counters in ScoreCounters' order (4 each, flags 1 each)
//   the turn: 5 faces (1 each), held (1: bit i for die i+1), throw count (1), locked (1), rolled
//            (1, as held)
//   CRC-32 of everything before it (4), as zlib computes it
// Throws std::invalid_argument for a record the decoder would refuse as it stands: the file
// never holds what it cannot give back.
std::string EncodeTableRecord(const TableRecord& record);
// Nothing for bytes that are not exactly one file's: a wrong tag or version, too few or too many
// bytes, a bad checksum, or any field outside its range. Whether play can reach the game is the
// engine's to say.
std::optional<TableRecord> DecodeTableRecord(std::string_view bytes);

std::uint32_t Crc32(std::string_view bytes);

// True for a regular file or a link to one.
bool TableFileExists(const std::filesystem::path& file);
// Nothing when the file is missing, unreadable, not a regular file or damaged.
std::optional<TableRecord> ReadTableFile(const std::filesystem::path& file);
// Crash-safe; throws StoreError naming the file when it cannot be created or written.
void WriteTableFile(const std::filesystem::path& file, const TableRecord& record);

} // namespace zorbalo::store
