// SPDX-License-Identifier: GPL-3.0-or-later
// The table's saved game pinned with a literal file, its round trip, the damage it refuses, and
// the file on disk.
#include "store/TableSave.h"

#include "StoreTesting.h"
#include "tests/support/CaseName.h"

#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace zorbalo::store {
namespace {

using testing::ReadBytes;
using testing::StoreErrorOf;
using testing::TempDir;
using testing::WriteBytes;

// Bytes from hex pairs separated by blanks.
std::string Hex(const std::string& text) {
    // Splits text at whitespace and reads each token as a base-16 number narrowed to one byte, so
    // "0A FF" gives the bytes 10 and 255. Each piece of Fixture starts with blanks, so adjacent
    // literals never fuse two pairs into one token.
    std::istringstream in(text);
    std::string bytes;
    for (std::string pair; in >> pair;)
        bytes += static_cast<char>(std::stoul(pair, nullptr, 16));
    return bytes;
}

// Four FF bytes per category: a 32-bit -1, the value that marks an open category, written low byte
// first just as "03 00 00 00" stands for 3. Zoë's card is one filled category and Open(12), and
// the computer's is Open(13), so each card has thirteen points.
std::string Open(int categories) {
    std::string hex;
    for (int i = 0; i < categories; ++i)
        hex += " FF FF FF FF";
    return hex;
}

// Zoë has her ones; computer 1, casual, is on its second throw with two sixes held.
const std::string Fixture =
    Hex("5A 54 41 42  01  02  01"  // tag, version, seats, current
        "  00  04 5A 6F C3 AB  00" // human, "Zoë", no strength
        "  03 00 00 00" +
        Open(12) +                                    // ones: 3
        "  00 00 00 00  00  03 00 00 00  03 00 00 00" // extra, zorbalo, upper, total
        "  01 00 00 00  01 00 00 00  00"              // upper filled, filled, bonus
        "  01  0A 63 6F 6D 70 75 74 65 72 20 31"      // computer, "computer 1"
        "  06 63 61 73 75 61 6C" +
        Open(13) + // "casual", all open
        "  00 00 00 00  00  00 00 00 00  00 00 00 00"
        "  00 00 00 00  00 00 00 00  00"
        "  06 06 01 04 02  03  02  00  1F" // dice, held, throws, locked, rolled
        "  72 84 8B 4E");                  // CRC-32, as zlib gives it

// The record that Fixture must match byte for byte; its fields follow the hex comments in order.
TableRecord FixtureRecord() {
    TableRecord r;
    r.Seats = {{"Zo\xC3\xAB", false, ""}, {"computer 1", true, "casual"}};
    TableCardRecord zoe;
    zoe.Points.fill(-1);
    zoe.Points[0] = 3;
    zoe.Counters = {.UpperSum = 3, .TotalScore = 3, .UpperFilledCount = 1, .FilledCount = 1};
    TableCardRecord computer;
    computer.Points.fill(-1);
    r.Cards = {zoe, computer};
    r.Current = 1;
    r.Dice = {6, 6, 1, 4, 2};
    // Held and Rolled are each stored as one byte with die i at bit i, so dice 0 and 1 held give
    // 03 and all five rolled give 1F.
    r.Held = {true, true, false, false, false};
    r.ThrowCount = 2;
    r.Rolled.fill(true);
    return r;
}

// The checksum made right again after a change, so that the check under test is the one that
// refuses it.
std::string Resealed(std::string bytes) {
    // Drops the four trailing checksum bytes, computes Crc32 over the rest and appends it low byte
    // first, the layout of the fixture's last four bytes. The input must hold at least four bytes,
    // which is why the Empty and OnlyAChecksum rows do not reseal.
    bytes.resize(bytes.size() - 4);
    const auto crc = Crc32(bytes);
    for (int i = 0; i < 4; ++i)
        bytes += static_cast<char>(crc >> (8 * i));
    return bytes;
}

// 0xCBF43926 is the standard CRC-32 check value for the nine digits, and the empty input must give
// 0.
TEST(TableSaveTest, TheChecksumIsZlibsCrc32) {
    EXPECT_EQ(Crc32("123456789"), 0xCBF43926u);
    EXPECT_EQ(Crc32(""), 0u);
}

// Pins both directions, so a change to the layout fails here even when encoder and decoder change
// together.
TEST(TableSaveTest, TheFixtureIsWhatTheRecordEncodesTo) {
    EXPECT_EQ(EncodeTableRecord(FixtureRecord()), Fixture);
    EXPECT_EQ(DecodeTableRecord(Fixture), FixtureRecord());
}

// Seats alternate human and computer, and the computers cycle through StrengthNames; seat i is
// named with i x's and fills only category i, with i points. For Table(3), seat 2 is a human "xx"
// with Points[2] = 2, TotalScore 2000 and both flags false, since 2 % 3 == 2.
TableRecord Table(std::size_t seats) {
    TableRecord r;
    for (std::size_t i = 0; i < seats; ++i) {
        const bool computer = i % 2 == 1;
        const auto strength = StrengthNames[i % StrengthNames.size()];
        r.Seats.push_back({std::string(i, 'x'), computer, computer ? std::string(strength) : ""});
        TableCardRecord card;
        card.Points.fill(-1);
        card.Points[i] = static_cast<std::int32_t>(i);
        card.Counters.TotalScore = static_cast<std::int32_t>(i * 1000); // any number goes here
        card.Counters.ZorbaloScored = i % 3 == 0;
        card.Counters.UpperBonusGiven = i % 3 == 1;
        r.Cards.push_back(card);
    }
    r.Current = seats - 1;
    return r;
}

// The third check shows the encoding is canonical: a decoded record encodes to the very bytes it
// came from.
TEST(TableSaveTest, EveryRecordTheFileTakesComesBackAsItWas) {
    std::vector<TableRecord> records;
    for (std::size_t seats = TableSeatsMin; seats <= TableSeatsMax; ++seats)
        records.push_back(Table(seats));
    auto names = Table(6);
    // Twenty bytes but ten characters, the most a name takes; the damage rows refuse eleven
    // characters whether each has one byte or two.
    names.Seats[0].Name = "\xC3\xAB\xC3\xAB\xC3\xAB\xC3\xAB\xC3\xAB\xC3\xAB\xC3\xAB\xC3\xAB\xC3\xAB"
                          "\xC3\xAB"; // ten characters of two bytes
    // A four-byte sequence plus " dice" is nine bytes and six characters. The human seat named
    // "computer 1" shows that the name plays no part in a seat's kind.
    names.Seats[1].Name = "\xF0\x9F\x8E\xB2 dice";
    names.Seats[2].Name = "computer 1";
    records.push_back(names);
    // Covers throw counts 0 to 3. The first die shows the throw count, so the count of 0 also
    // sends a face of 0 through the file.
    for (std::int32_t throws = 0; throws <= 3; ++throws) {
        auto turn = Table(2);
        turn.ThrowCount = throws;
        turn.Dice = {throws, 6, 5, 4, 1};
        turn.Held = {true, false, true, false, throws == 3};
        turn.Rolled = {false, true, true, throws == 2, true};
        turn.ThrowLocked = throws % 2 == 1;
        turn.Current = static_cast<std::size_t>(throws % 2);
        records.push_back(turn);
    }
    for (const auto& record : records) {
        const auto bytes = EncodeTableRecord(record);
        const auto decoded = DecodeTableRecord(bytes);
        // The ASSERT leaves the test at the first record that fails to decode, so decoded is never
        // dereferenced empty.
        ASSERT_TRUE(decoded.has_value()) << record.Seats.size() << " seats";
        EXPECT_EQ(*decoded, record);
        EXPECT_EQ(EncodeTableRecord(*decoded), bytes);
    }
}

// One damage: Length bytes from At are replaced by With, so a Length of 0 inserts. Reseal false
// keeps the fixture's checksum, and then the checksum is the check under test.
struct Damage {
    std::string Name;
    std::size_t At;     // the first byte replaced
    std::size_t Length; // how many
    std::string With;   // by these
    bool Reseal = true;
};
// gtest prints this in place of the raw bytes, so a failure names its row.
void PrintTo(const Damage& row, std::ostream* out) {
    *out << row.Name;
}

// Offsets into the fixture.
constexpr std::size_t SeatCountAt = 5, CurrentAt = 6, KindAt = 7, NameAt = 8, StrengthAt = 13,
                      ZorbaloScoredAt = 70, ComputerKindAt = 88, ComputerStrengthAt = 100,
                      DiceAt = 181, HeldAt = 186, ThrowsAt = 187, LockedAt = 188, RolledAt = 189,
                      ChecksumAt = 190;

class TableSaveDamageTest : public ::testing::TestWithParam<Damage> {};

TEST_P(TableSaveDamageTest, IsRefused) {
    const auto& damage = GetParam();
    std::string bytes = Fixture;
    // A With whose length differs from Length shifts every later byte, the checksum included, and
    // Resealed recomputes the checksum at the new end.
    bytes.replace(damage.At, damage.Length, damage.With);
    if (damage.Reseal) bytes = Resealed(bytes);
    EXPECT_EQ(DecodeTableRecord(bytes), std::nullopt);
}

// NameRunsPastTheEnd declares 0x28 = 40 bytes but leaves only "Zo" and the checksum after it.
// SixthHeldDie's 0x23 sets bits 0, 1 and 5, and bit 5 would be a sixth die. TrailingByte inserts a
// zero before the checksum and reseals. LastRolledBitFlipped keeps the old checksum, and
// ChecksumBigEndian writes it in reversed byte order.
INSTANTIATE_TEST_SUITE_P(
    Bytes, TableSaveDamageTest,
    ::testing::Values(
        Damage{"WrongTag", 0, 4, "ZTAX"}, Damage{"TagOfTheSoloRecord", 0, 4, "\x03\0\0\0"},
        Damage{"VersionZero", 4, 1, std::string(1, '\0')}, Damage{"VersionTwo", 4, 1, "\x02"},
        Damage{"OneSeat", SeatCountAt, 1, "\x01"}, Damage{"NoSeat", SeatCountAt, 1, {'\0'}},
        Damage{"SevenSeats", SeatCountAt, 1, "\x07"},
        Damage{"CurrentSeatPastTheLast", CurrentAt, 1, "\x02"},
        Damage{"UnknownKind", KindAt, 1, "\x02"},
        Damage{"ElevenCharacters", NameAt, 5,
               "\x0B"
               "ABCDEFGHIJK"},
        Damage{"ElevenCharactersOfTwoBytes", NameAt, 5,
               "\x16\xC3\xAB\xC3\xAB\xC3\xAB\xC3\xAB\xC3\xAB\xC3\xAB\xC3\xAB\xC3\xAB\xC3\xAB\xC3"
               "\xAB\xC3\xAB"},
        Damage{"NameLongerThanTheFileAllows", NameAt, 5, "\xFF" + std::string(255, 'a')},
        Damage{"NameNotUtf8", NameAt + 3, 2, "\xC3\x28"},
        Damage{"NameWithOverlongSlash", NameAt + 3, 2, "\xC0\xAF"},
        Damage{"NameCutInACharacter", NameAt, 5, "\x03Zo\xC3"},
        Damage{"NameWithLineBreak", NameAt + 3, 2, "\r\n"},
        Damage{"NameRunsPastTheEnd", NameAt, ChecksumAt - NameAt, "\x28Zo"},
        Damage{"StrengthOnAHuman", StrengthAt, 1,
               "\x06"
               "casual"},
        Damage{"UnknownStrength", ComputerStrengthAt + 1, 6, "expert"},
        Damage{"StrengthInCapitals", ComputerStrengthAt + 1, 6, "Casual"},
        Damage{"ComputerWithoutStrength", ComputerStrengthAt, 7, std::string(1, '\0')},
        Damage{"HumanMarkedComputer", KindAt, 1, "\x01"},
        Damage{"ComputerMarkedHuman", ComputerKindAt, 1, std::string(1, '\0')},
        Damage{"FlagOfTwo", ZorbaloScoredAt, 1, "\x02"}, Damage{"DieOfSeven", DiceAt, 1, "\x07"},
        Damage{"DieOfMinusOne", DiceAt + 4, 1, "\xFF"}, Damage{"SixthHeldDie", HeldAt, 1, "\x23"},
        Damage{"FourThrows", ThrowsAt, 1, "\x04"}, Damage{"LockOfTwo", LockedAt, 1, "\x02"},
        Damage{"SixthRolledDie", RolledAt, 1, "\x3F"},
        Damage{"TrailingByte", ChecksumAt, 0, std::string(1, '\0')},
        Damage{"TrailingByteAfterTheChecksum", ChecksumAt + 4, 0, std::string(1, '\0'), false},
        Damage{"LastRolledBitFlipped", RolledAt, 1, "\x1E", false},
        Damage{"ChecksumBigEndian", ChecksumAt, 4, "\x4E\x8B\x84\x72", false},
        Damage{"Empty", 0, ChecksumAt + 4, "", false},
        Damage{"OnlyAChecksum", 0, ChecksumAt, "", false}),
    zorbalo::testing::CaseName{});

// The fixture is 194 bytes, so this tries 194 prefixes, the empty one among them, and 1552
// single-bit flips, and each must be refused.
TEST(TableSaveTest, EveryCutAndEveryFlippedBitIsRefused) {
    for (std::size_t size = 0; size < Fixture.size(); ++size)
        EXPECT_EQ(DecodeTableRecord(Fixture.substr(0, size)), std::nullopt) << size << " bytes";
    for (std::size_t at = 0; at < Fixture.size(); ++at) {
        for (int bit = 0; bit < 8; ++bit) {
            std::string bytes = Fixture;
            bytes[at] = static_cast<char>(bytes[at] ^ (1 << bit));
            EXPECT_EQ(DecodeTableRecord(bytes), std::nullopt) << "byte " << at << " bit " << bit;
        }
    }
}

// Each case builds a record that DecodeTableRecord would refuse, and the encoder must throw
// std::invalid_argument for it, so such a record never becomes bytes.
TEST(TableSaveTest, ARecordTheFileCannotGiveBackIsNotEncoded) {
    const std::vector<std::pair<std::string, std::function<void(TableRecord&)>>> cases{
        {"one seat",
         [](TableRecord& r) {
             r.Seats.pop_back();
             r.Cards.pop_back();
             r.Current = 0;
         }},
        {"seven seats", [](TableRecord& r) { r = Table(7); }},
        {"a card short", [](TableRecord& r) { r.Cards.pop_back(); }},
        {"current past the last", [](TableRecord& r) { r.Current = 2; }},
        {"a long name", [](TableRecord& r) { r.Seats[0].Name = "Zoe Anselma"; }},
        {"a name of 300 bytes", [](TableRecord& r) { r.Seats[0].Name = std::string(300, 'a'); }},
        {"an unknown strength", [](TableRecord& r) { r.Seats[1].Strength = "expert"; }},
        {"a human's strength", [](TableRecord& r) { r.Seats[0].Strength = "perfect"; }},
        {"a negative face", [](TableRecord& r) { r.Dice[0] = -1; }},
        {"four throws", [](TableRecord& r) { r.ThrowCount = 4; }},
    };
    for (const auto& [name, change] : cases) {
        // Each case starts from a fresh fixture record, so the changes do not add up.
        auto record = FixtureRecord();
        change(record);
        EXPECT_THROW(EncodeTableRecord(record), std::invalid_argument) << name;
    }
}

// A missing file reads as nullopt rather than throwing. After the write the file holds exactly the
// fixture bytes and is the folder's only entry, so no temporary is left beside it.
TEST(TableSaveTest, TheFileIsWrittenWholeAndReadBack) {
    TempDir dir;
    const auto file = dir / TableSaveFileName;
    EXPECT_FALSE(TableFileExists(file));
    EXPECT_EQ(ReadTableFile(file), std::nullopt);

    WriteTableFile(file, FixtureRecord());
    EXPECT_TRUE(TableFileExists(file));
    EXPECT_EQ(ReadBytes(file), Fixture);
    EXPECT_EQ(ReadTableFile(file), FixtureRecord());
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{TableSaveFileName});

    // The right bytes followed by 4096 zeros are refused, because data follows the checksum.
    WriteBytes(file, Fixture + std::string(4096, '\0'));
    EXPECT_EQ(ReadTableFile(file), std::nullopt);
}

// A folder at the file's path neither counts as a saved table nor reads as one, and writing to it
// throws a StoreError with a non-empty message.
TEST(TableSaveTest, AFolderIsNoSavedTable) {
    TempDir dir;
    const auto folder = dir / TableSaveFileName;
    std::filesystem::create_directory(folder);
    EXPECT_FALSE(TableFileExists(folder));
    EXPECT_EQ(ReadTableFile(folder), std::nullopt);
    EXPECT_NE(StoreErrorOf([&] { WriteTableFile(folder, FixtureRecord()); }), "");
}

} // namespace
} // namespace zorbalo::store
