// SPDX-License-Identifier: GPL-3.0-or-later
// The saved game's 104 bytes, pinned with literal fixtures, and its file on disk.
#include "store/SaveRecord.h"

#include "StoreTesting.h"
#include "store/StoreError.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace zorbalo::store {
namespace {

namespace fs = std::filesystem;
using testing::MakeFifo;
using testing::ReadBytes;
using testing::StoreErrorOf;
using testing::TempDir;
using testing::WithoutHangingOn;
using testing::WriteBytes;

// Bytes from hex pairs separated by blanks.
SaveBytes Hex(const std::string& text) {
    // Reads whitespace-separated hex pairs. Pairs past the record size are counted but dropped,
    // and a short fixture leaves zeros; either way the count check below reports it.
    std::istringstream in(text);
    SaveBytes bytes{};
    std::size_t count = 0;
    for (std::string pair; in >> pair; ++count) {
        if (count < bytes.size())
            bytes[count] = static_cast<std::uint8_t>(std::stoul(pair, nullptr, 16));
    }
    EXPECT_EQ(count, SaveRecordSize) << "fixture length";
    return bytes;
}

// Gives the record's bytes as a string, to compare with what ReadBytes returns from disk.
std::string AsString(const SaveBytes& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// Fills each field with a value that differs from its neighbours, so a field that lands at a wrong
// offset shows in the fixture. -1 marks an empty category and encodes as ff ff ff ff.
SaveRecord GameUnderWay() {
    SaveRecord r;
    r.Points = {3, -1, 9, 16, 0, 24, 27, -1, 25, 30, -1, 50, 23};
    r.Dice = {6, 6, 1, 4, 2};
    r.ThrowCount = 2;
    r.Counters.ExtraZorbaloCount = 1;
    r.Counters.ZorbaloScored = true;
    r.Counters.UpperSum = 52;
    r.Counters.TotalScore = 0x12345678; // four different bytes show their order
    r.Counters.UpperFilledCount = 5;
    r.Counters.FilledCount = 10;
    r.Counters.UpperBonusGiven = false;
    r.ThrowEnabled = true;
    r.UndoAllowed = false;
    return r;
}

// Every int field is -1 or 0 here, so only the flags distinguish the bytes; they set the alternate
// pattern 1, 0, 1 at bytes 100 to 102.
SaveRecord FreshGame() {
    SaveRecord r;
    r.Points.fill(-1);
    r.Dice.fill(-1);
    r.Counters.UpperBonusGiven = true; // not a real state; shows the flag lands at 100
    r.ThrowEnabled = false;
    r.UndoAllowed = true; // never saved so; shows the flag lands at 102
    return r;
}

struct Fixture {
    const char* name;
    SaveRecord record;
    SaveBytes bytes;
};

// The fixtures pin the layout, with every int four bytes little-endian. Points fill bytes 0 to 51
// and dice fill 52 to 71. ThrowCount sits at 72 and ExtraZorbaloCount at 76. ZorbaloScored is one
// byte at 80 followed by three padding bytes. UpperSum, TotalScore, UpperFilledCount and
// FilledCount sit at 84, 88, 92 and 96. The three flags sit at 100 to 102, with padding at 103,
// for 104 bytes. For example, TotalScore 0x12345678 is written 78 56 34 12.
std::vector<Fixture> Fixtures() {
    return {
        {"a game under way", GameUnderWay(),
         Hex(
             // Points
             "03 00 00 00  ff ff ff ff  09 00 00 00  10 00 00 00  00 00 00 00"
             " 18 00 00 00  1b 00 00 00  ff ff ff ff  19 00 00 00  1e 00 00 00"
             " ff ff ff ff  32 00 00 00  17 00 00 00"
             // Dice
             " 06 00 00 00  06 00 00 00  01 00 00 00  04 00 00 00  02 00 00 00"
             // ThrowCount, ExtraZorbaloCount, ZorbaloScored and padding
             " 02 00 00 00  01 00 00 00  01 00 00 00"
             // UpperSum, TotalScore, UpperFilledCount, FilledCount
             " 34 00 00 00  78 56 34 12  05 00 00 00  0a 00 00 00"
             // UpperBonusGiven, ThrowEnabled, UndoAllowed, padding
             " 00 01 00 00")},
        {"nothing filled, no throw", FreshGame(),
         Hex("ff ff ff ff  ff ff ff ff  ff ff ff ff  ff ff ff ff  ff ff ff ff"
             " ff ff ff ff  ff ff ff ff  ff ff ff ff  ff ff ff ff  ff ff ff ff"
             " ff ff ff ff  ff ff ff ff  ff ff ff ff"
             " ff ff ff ff  ff ff ff ff  ff ff ff ff  ff ff ff ff  ff ff ff ff"
             " 00 00 00 00  00 00 00 00  00 00 00 00"
             " 00 00 00 00  00 00 00 00  00 00 00 00  00 00 00 00"
             " 01 00 01 00")},
    };
}

TEST(SaveRecord, EncodesAndDecodesTheFixtures) {
    for (const Fixture& f : Fixtures()) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(EncodeSaveRecord(f.record), f.bytes);
        EXPECT_EQ(DecodeSaveRecord(f.bytes), f.record);
    }
}

// Any nonzero flag byte decodes as true, not only 1. Padding bytes 81 to 83 and 103 are ignored,
// and UpperSum and ExtraZorbaloCount stay 0, so the junk spills into neither neighbour.
TEST(SaveRecord, AnyNonZeroFlagByteIsTrueAndPaddingIsIgnored) {
    SaveBytes bytes = EncodeSaveRecord(SaveRecord{});
    bytes[80] = 0x02;
    bytes[100] = 0xff;
    bytes[101] = 0x80;
    bytes[102] = 0x01;
    for (const std::size_t padding : {81, 82, 83, 103})
        bytes[padding] = 0xaa;
    const SaveRecord r = DecodeSaveRecord(bytes);
    EXPECT_TRUE(r.Counters.ZorbaloScored);
    EXPECT_TRUE(r.Counters.UpperBonusGiven);
    EXPECT_TRUE(r.ThrowEnabled);
    EXPECT_TRUE(r.UndoAllowed);
    EXPECT_EQ(r.Counters.UpperSum, 0);
    EXPECT_EQ(r.Counters.ExtraZorbaloCount, 0);
}

TEST(SaveFile, WritesTheFixtureBytesAndReadsThemBack) {
    for (const Fixture& f : Fixtures()) {
        SCOPED_TRACE(f.name);
        TempDir dir;
        const auto file = dir / SaveFileName;
        // A 300-byte older file must come out as exactly 104 bytes, which shows the file is
        // replaced and not overwritten in place.
        WriteBytes(file, std::string(300, 'x')); // an older, longer file is replaced whole
        WriteSaveFile(file, f.record);
        EXPECT_EQ(ReadBytes(file), AsString(f.bytes));
        EXPECT_EQ(ReadSaveFile(file), f.record);
        EXPECT_EQ(dir.Entries(), std::vector<std::string>{SaveFileName});
    }
}

// A file shorter than SaveRecordSize, including an empty or missing one, gives nullopt. A longer
// one decodes its first 104 bytes.
TEST(SaveFile, ReadsOnlyAWholeRecord) {
    const std::string record = AsString(Fixtures()[0].bytes);
    struct Row {
        const char* name;
        std::optional<std::string> content; // nothing: no file at all
        bool loads;
    };
    const std::vector<Row> rows = {
        {"missing file", std::nullopt, false},
        {"empty file", "", false},
        {"one byte short", record.substr(0, SaveRecordSize - 1), false},
        {"exactly one record", record, true},
        {"bytes after the record are ignored", record + "trailing bytes", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TempDir dir;
        const auto file = dir / SaveFileName;
        if (row.content) WriteBytes(file, *row.content);
        const std::optional<SaveRecord> read = ReadSaveFile(file);
        EXPECT_EQ(read.has_value(), row.loads);
        if (read) {
            EXPECT_EQ(*read, Fixtures()[0].record);
        }
    }
}

TEST(SaveFile, ADirectoryIsNeitherASaveFileNorReadable) {
    TempDir dir;
    const auto file = dir / SaveFileName;
    // A path that does not exist and a directory both count as no save file.
    EXPECT_FALSE(SaveFileExists(file));
    fs::create_directory(file);
    EXPECT_FALSE(SaveFileExists(file));
    EXPECT_EQ(ReadSaveFile(file), std::nullopt);
}

// Loading from a FIFO must not wait for a writer: there is simply no saved game.
TEST(SaveFile, AFifoIsNeitherASaveFileNorReadableNorWritten) {
    TempDir dir;
    const auto file = MakeFifo(dir / SaveFileName);
    EXPECT_FALSE(SaveFileExists(file));
    // ReadSaveFile must return nullopt without waiting for a writer to open the FIFO.
    WithoutHangingOn(file, [&] { EXPECT_EQ(ReadSaveFile(file), std::nullopt); });
    // Writing refuses a target that is not a regular file, and the FIFO is left in place rather
    // than replaced.
    EXPECT_EQ(StoreErrorOf([&] { WriteSaveFile(file, GameUnderWay()); }),
              "Cannot create file \"" + file.string() + "\". Not a regular file");
    EXPECT_TRUE(fs::is_fifo(file));
}

// Existence does not depend on size. An empty file exists, though ReadSaveFile still finds no
// record in it.
TEST(SaveFile, ExistsOnceWrittenEvenWhenEmpty) {
    TempDir dir;
    const auto file = dir / SaveFileName;
    WriteBytes(file, "");
    EXPECT_TRUE(SaveFileExists(file));
}

TEST(SaveFile, WriteFailuresNameTheFileAndKeepTheOldOne) {
    TempDir dir;
    const auto file = dir / SaveFileName;
    const std::string old = AsString(Fixtures()[1].bytes);
    WriteBytes(file, old);
    // With the file made read-only for its owner, the write fails with the system's permission
    // text and the old bytes stay.
    fs::permissions(file, fs::perms::owner_read);
    EXPECT_EQ(StoreErrorOf([&] { WriteSaveFile(file, GameUnderWay()); }),
              "Cannot create file \"" + file.string() + "\". Permission denied");
    EXPECT_EQ(ReadBytes(file), old);

    // A missing parent directory is not created; the error carries the system text and the
    // directory keeps only the one save file.
    const auto nowhere = dir / "gone" / SaveFileName;
    EXPECT_EQ(StoreErrorOf([&] { WriteSaveFile(nowhere, GameUnderWay()); }),
              "Cannot create file \"" + nowhere.string() + "\". No such file or directory");
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{SaveFileName});
}

} // namespace
} // namespace zorbalo::store
