// SPDX-License-Identifier: GPL-3.0-or-later
// The saved game: one 104-byte little-endian record, no header.
#pragma once

#include "ScoreCounters.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>

namespace zorbalo::store {

inline constexpr const char* SaveFileName = "save.dat";
inline constexpr std::size_t SaveRecordSize = 104;
using SaveBytes = std::array<std::uint8_t, SaveRecordSize>;

struct SaveRecord {
    std::array<std::int32_t, 13> Points{}; // -1 for a category not filled
    std::array<std::int32_t, 5> Dice{};    // -1 each when no throw was made in the turn
    std::int32_t ThrowCount = 0;
    ScoreCounters Counters;
    bool ThrowEnabled = false;
    bool UndoAllowed = false;

    bool operator==(const SaveRecord&) const = default;
};

SaveBytes EncodeSaveRecord(const SaveRecord& record);
SaveRecord DecodeSaveRecord(const SaveBytes& bytes);

// True for a regular file or a link to one; a FIFO or a directory is no saved game.
bool SaveFileExists(const std::filesystem::path& file);
// The first 104 bytes; nothing when the file is missing, unreadable, shorter or not a regular
// file.
std::optional<SaveRecord> ReadSaveFile(const std::filesystem::path& file);
// Crash-safe; throws StoreError naming the file when it cannot be created or written.
void WriteSaveFile(const std::filesystem::path& file, const SaveRecord& record);

} // namespace zorbalo::store
