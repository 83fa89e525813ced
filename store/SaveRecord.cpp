// SPDX-License-Identifier: GPL-3.0-or-later
// The saved game's 104 bytes, written and read field by field in little-endian order.
#include "SaveRecord.h"

#include "SafeFile.h"
#include "StoreError.h"

#include <system_error>

namespace zorbalo::store {
namespace {

// Offsets of the record; the gaps at 81..83 and 103 are padding and stay zero.
constexpr std::size_t PointsAt = 0;
// Points fill bytes 0..51 (13 values of 4 bytes), so the five dice start at 52 and end at 71;
// ThrowCount then takes 72..75.
constexpr std::size_t DiceAt = 52;
constexpr std::size_t ThrowCountAt = 72;
constexpr std::size_t ExtraZorbaloCountAt = 76;
// A flag takes one byte, so 81..83 stay padding and UpperSum starts at 84, keeping each four-byte
// value at an offset that is a multiple of four.
constexpr std::size_t ZorbaloScoredAt = 80;
constexpr std::size_t UpperSumAt = 84;
constexpr std::size_t TotalScoreAt = 88;
constexpr std::size_t UpperFilledCountAt = 92;
constexpr std::size_t FilledCountAt = 96;
constexpr std::size_t UpperBonusGivenAt = 100;
constexpr std::size_t ThrowEnabledAt = 101;
constexpr std::size_t UndoAllowedAt = 102;

// Writes the lowest byte first. The value is cast to unsigned so the shifts are defined for
// negative values: -1 becomes FF FF FF FF, and 300 (0x12C) becomes 2C 01 00 00.
void PutInt(SaveBytes& bytes, std::size_t at, std::int32_t value) {
    const auto u = static_cast<std::uint32_t>(value);
    for (std::size_t i = 0; i < 4; ++i) {
        bytes[at + i] = static_cast<std::uint8_t>(u >> (8 * i));
    }
}

// Reassembles the four bytes lowest first and casts back to signed, so FF FF FF FF reads as -1
// again.
std::int32_t GetInt(const SaveBytes& bytes, std::size_t at) {
    std::uint32_t u = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        u |= std::uint32_t{bytes[at + i]} << (8 * i);
    }
    return static_cast<std::int32_t>(u);
}

// Encodes a flag as exactly 0 or 1.
void PutFlag(SaveBytes& bytes, std::size_t at, bool value) {
    bytes[at] = value ? 1 : 0;
}

// Any nonzero byte reads as true, so a stored 2 decodes as true and is written back as 1.
bool GetFlag(const SaveBytes& bytes, std::size_t at) {
    return bytes[at] != 0;
}

} // namespace

SaveBytes EncodeSaveRecord(const SaveRecord& record) {
    // Zero-initialised so the padding bytes at 81..83 and 103 are written as zero.
    SaveBytes bytes{};
    for (std::size_t i = 0; i < record.Points.size(); ++i) {
        PutInt(bytes, PointsAt + 4 * i, record.Points[i]);
    }
    for (std::size_t i = 0; i < record.Dice.size(); ++i) {
        PutInt(bytes, DiceAt + 4 * i, record.Dice[i]);
    }
    PutInt(bytes, ThrowCountAt, record.ThrowCount);
    PutInt(bytes, ExtraZorbaloCountAt, record.Counters.ExtraZorbaloCount);
    PutFlag(bytes, ZorbaloScoredAt, record.Counters.ZorbaloScored);
    PutInt(bytes, UpperSumAt, record.Counters.UpperSum);
    PutInt(bytes, TotalScoreAt, record.Counters.TotalScore);
    PutInt(bytes, UpperFilledCountAt, record.Counters.UpperFilledCount);
    PutInt(bytes, FilledCountAt, record.Counters.FilledCount);
    PutFlag(bytes, UpperBonusGivenAt, record.Counters.UpperBonusGiven);
    PutFlag(bytes, ThrowEnabledAt, record.ThrowEnabled);
    PutFlag(bytes, UndoAllowedAt, record.UndoAllowed);
    return bytes;
}

SaveRecord DecodeSaveRecord(const SaveBytes& bytes) {
    // No field is range-checked: any 104 bytes decode to some record, and every byte except the
    // padding is read.
    SaveRecord record;
    for (std::size_t i = 0; i < record.Points.size(); ++i) {
        record.Points[i] = GetInt(bytes, PointsAt + 4 * i);
    }
    for (std::size_t i = 0; i < record.Dice.size(); ++i) {
        record.Dice[i] = GetInt(bytes, DiceAt + 4 * i);
    }
    record.ThrowCount = GetInt(bytes, ThrowCountAt);
    record.Counters.ExtraZorbaloCount = GetInt(bytes, ExtraZorbaloCountAt);
    record.Counters.ZorbaloScored = GetFlag(bytes, ZorbaloScoredAt);
    record.Counters.UpperSum = GetInt(bytes, UpperSumAt);
    record.Counters.TotalScore = GetInt(bytes, TotalScoreAt);
    record.Counters.UpperFilledCount = GetInt(bytes, UpperFilledCountAt);
    record.Counters.FilledCount = GetInt(bytes, FilledCountAt);
    record.Counters.UpperBonusGiven = GetFlag(bytes, UpperBonusGivenAt);
    record.ThrowEnabled = GetFlag(bytes, ThrowEnabledAt);
    record.UndoAllowed = GetFlag(bytes, UndoAllowedAt);
    return record;
}

// The error_code overload keeps failures from throwing. status follows links, and a missing or
// unreadable path gives a status that is not a regular file, so the result is false.
bool SaveFileExists(const std::filesystem::path& file) {
    std::error_code error;
    const auto status = std::filesystem::status(file, error);
    return std::filesystem::is_regular_file(status);
}

std::optional<SaveRecord> ReadSaveFile(const std::filesystem::path& file) {
    std::string read;
    try {
        // At most 104 bytes are read, so anything after the record is ignored. A path that cannot
        // be opened or is not a regular file throws StoreError, which becomes no record.
        read = ReadFileBytes(file, SaveRecordSize);
    } catch (const StoreError&) {
        return std::nullopt;
    }
    // A short file is refused rather than padded with zeros.
    if (read.size() < SaveRecordSize) return std::nullopt;
    SaveBytes bytes{};
    for (std::size_t i = 0; i < SaveRecordSize; ++i) {
        // Copies byte by byte through uint8_t because char may be signed.
        bytes[i] = static_cast<std::uint8_t>(read[i]);
    }
    return DecodeSaveRecord(bytes);
}

void WriteSaveFile(const std::filesystem::path& file, const SaveRecord& record) {
    const SaveBytes bytes = EncodeSaveRecord(record);
    // Views the array's bytes as chars for ReplaceFileBytes, which uses its defaults: an unnamed
    // temporary, with links followed.
    ReplaceFileBytes(file,
                     std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

} // namespace zorbalo::store
