// SPDX-License-Identifier: GPL-3.0-or-later
// The cache file: its bytes, and that only a right file is ever trusted.
#include "SharedTable.h"
#include "coach/CachedResult.h"
#include "coach/ExpectationsCache.h"
#include "tests/support/CaseName.h"
#include "tests/support/TempDir.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <optional>

namespace zorbalo {
namespace {

using namespace zorbalo::testing;

// A table of made-up values, each one a position could have (0 to a few hundred points).
coach::ValueTable MadeUp(double offset = 0) {
    // One value per canonical position, the count the file format must match.
    std::vector<double> values(coach::ValueTable::CanonicalCount());
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = offset + static_cast<double>(i % 1000) / 7;
    // Dereferenced unchecked, so made-up values must pass FromCanonical.
    return *coach::ValueTable::FromCanonical(values);
}

// Writes the low size bytes of value, lowest first: 0x0102 with size 4 becomes 02 01 00 00.
void PutLittleEndian(std::string& bytes, std::size_t at, std::uint64_t value, int size) {
    for (int i = 0; i < size; ++i)
        bytes[at + static_cast<std::size_t>(i)] = static_cast<char>(value >> (8 * i) & 0xffu);
}

// Puts value in place of the file's value at index, by default the fourth.
void PutValue(std::string& bytes, double value, std::size_t index = 3) {
    // Values start after the 24-byte header, 8 bytes each, so index 3 lands at byte 48.
    PutLittleEndian(bytes, 24 + index * 8, std::bit_cast<std::uint64_t>(value), 8);
}

// Rewrites the trailing checksum, so that only the change under test makes a file wrong.
void Reseal(std::string& bytes) {
    // 64-bit FNV-1a, with its standard offset basis and prime, over every byte but the trailing
    // eight that hold the checksum itself.
    std::uint64_t hash = 0xcbf29ce484222325u;
    for (std::size_t i = 0; i + 8 < bytes.size(); ++i) {
        hash ^= static_cast<unsigned char>(bytes[i]);
        hash *= 0x100000001b3u;
    }
    // The checksum is the file's last eight bytes, little-endian like every other field.
    PutLittleEndian(bytes, bytes.size() - 8, hash, 8);
}

TEST(CoachCache, HeaderAndPayloadBytes) {
    const auto bytes = coach::EncodeTable(MadeUp());
    const auto count = coach::ValueTable::CanonicalCount();
    // A 24-byte header, 8 bytes per value and an 8-byte checksum; any other size is a wrong file.
    ASSERT_EQ(bytes.size(), 24 + 8 * count + 8);
    EXPECT_EQ(bytes.substr(0, 8), "ZRBCOACH");
    // The version sits at byte 8 as a 4-byte little-endian number.
    EXPECT_EQ(bytes.substr(8, 4), std::string("\x01\x00\x00\x00", 4));
    // The second value, 1/7, as a little-endian double.
    EXPECT_EQ(bytes.substr(32, 8), std::string("\x92\x24\x49\x92\x24\x49\xc2\x3f", 8));
}

TEST(CoachCache, RoundTrip) {
    const auto table = MadeUp(3);
    const auto back = coach::DecodeTable(coach::EncodeTable(table));
    ASSERT_TRUE(back);
    // Values come back bit for bit, so exact comparison holds.
    EXPECT_EQ(back->Canonical(), table.Canonical());
}

// A named change made to a right file before it is read.
struct Damage {
    const char* Name;
    std::function<void(std::string&)> Apply;
};

void PrintTo(const Damage& row, std::ostream* os) {
    *os << row.Name;
}

class WrongFiles : public ::testing::TestWithParam<Damage> {};

// Each damage is applied to a right file, which is then written and read; the read must give
// nothing rather than throw.
TEST_P(WrongFiles, AreNotTrusted) {
    TempDir dir;
    auto bytes = coach::EncodeTable(MadeUp());
    GetParam().Apply(bytes);
    dir.Write("table.bin", bytes);
    EXPECT_FALSE(coach::ReadCache(dir / "table.bin"));
}

// Unsealed damages are caught by the checksum; the sealed ones further down keep a right checksum,
// so a header or value check must catch them.
INSTANTIATE_TEST_SUITE_P(
    CoachCache, WrongFiles,
    ::testing::Values(Damage{"FlippedPayloadBit", [](std::string& b) { b[1000] ^= 0x10; }},
                      Damage{"FlippedChecksumBit", [](std::string& b) { b.back() ^= 0x01; }},
                      Damage{"Truncated", [](std::string& b) { b.resize(b.size() / 2); }},
                      Damage{"LastByteMissing", [](std::string& b) { b.pop_back(); }},
                      Damage{"ByteAppended", [](std::string& b) { b.push_back('\0'); }},
                      Damage{"Empty", [](std::string& b) { b.clear(); }},
                      Damage{"OtherMagic",
                             [](std::string& b) {
                                 // Resealed, so only the magic is wrong.
                                 b[0] = 'X';
                                 Reseal(b);
                             }},
                      Damage{"OldVersion",
                             [](std::string& b) {
                                 // Version 0 instead of 1.
                                 PutLittleEndian(b, 8, 0, 4);
                                 Reseal(b);
                             }},
                      Damage{"OtherRules",
                             [](std::string& b) {
                                 // A bit flip at byte 12, in the header between the version and
                                 // the count.
                                 b[12] ^= 0x01;
                                 Reseal(b);
                             }},
                      Damage{"CountNotMatchingTheTable",
                             [](std::string& b) {
                                 // Dropping 16 bytes removes the checksum and the last value;
                                 // resealing then puts a checksum where that value was, so the
                                 // file is whole in itself with one value fewer and a count that
                                 // says so, and only the mismatch with the table's count is left
                                 // to catch.
                                 b.resize(b.size() - 16);
                                 PutLittleEndian(b, 20, coach::ValueTable::CanonicalCount() - 1, 4);
                                 Reseal(b);
                             }},
                      // Right checksums over values no position can have.
                      Damage{"NotANumber",
                             [](std::string& b) {
                                 // Value 3 only, at byte 48; the other values stay valid.
                                 PutValue(b, std::numeric_limits<double>::quiet_NaN());
                                 Reseal(b);
                             }},
                      Damage{"Infinite",
                             [](std::string& b) {
                                 PutValue(b, std::numeric_limits<double>::infinity());
                                 Reseal(b);
                             }},
                      Damage{"Negative",
                             [](std::string& b) {
                                 PutValue(b, -1);
                                 Reseal(b);
                             }},
                      Damage{"MorePointsThanAnyGame",
                             [](std::string& b) {
                                 // 1e9 points lies far above any game's total.
                                 PutValue(b, 1e9);
                                 Reseal(b);
                             }}),
    CaseName());

// What both caches share: when the file is read, when the work is done and when it is written.
TEST(CachedResult, ReadsOrWorksOutAndWrites) {
    // One run of ReadOrWorkOut: what the read, work and write callbacks give and how often each
    // must be called.
    struct Case {
        const char* Name;
        std::filesystem::path File;
        std::optional<int> Cached; // what the file holds
        std::optional<int> Worked; // nothing: the work was stopped
        bool WriteFails;
        std::optional<int> Result;
        int Reads, Works, Writes;
        std::vector<double> Progress; // told by the cache; the work tells its own
    };
    // A hit reports progress 1.0 itself and never works; a stopped work writes nothing; a failing
    // write still gives the worked value; an empty path neither reads nor writes.
    const std::vector<Case> cases{
        {"hit", "cache.bin", 7, 9, false, 7, 1, 0, 0, {1.0}},
        {"miss", "cache.bin", std::nullopt, 9, false, 9, 1, 1, 1, {}},
        {"stopped", "cache.bin", std::nullopt, std::nullopt, false, std::nullopt, 1, 1, 0, {}},
        {"write fails", "cache.bin", std::nullopt, 9, true, 9, 1, 1, 1, {}},
        {"no file", "", 7, 9, false, 9, 0, 1, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        int reads = 0, works = 0, writes = 0;
        std::vector<double> progress;
        const auto result = coach::ReadOrWorkOut(
            c.File,
            [&](const std::filesystem::path& file) {
                EXPECT_EQ(file, c.File);
                ++reads;
                return c.Cached;
            },
            [&](const std::filesystem::path& file, int value) {
                EXPECT_EQ(file, c.File);
                // Dereferencing is sound because each case that writes has a worked value.
                EXPECT_EQ(value, *c.Worked);
                ++writes;
                // Throwing here checks that a failed write does not lose the worked result.
                if (c.WriteFails) throw store::StoreError(Text::Verbatim("Cannot write file"));
            },
            [&](double done) { progress.push_back(done); },
            [&] {
                ++works;
                return c.Worked;
            });
        EXPECT_EQ(result, c.Result);
        EXPECT_EQ(reads, c.Reads);
        EXPECT_EQ(works, c.Works);
        EXPECT_EQ(writes, c.Writes);
        EXPECT_EQ(progress, c.Progress);
    }
}

TEST(CoachCache, MissingFileIsNotAnError) {
    TempDir dir;
    // A missing file gives nothing and throws nothing.
    EXPECT_FALSE(coach::ReadCache(dir / "none.bin"));
}

TEST(CoachCache, RightFileIsUsedWithoutSolving) {
    TempDir dir;
    const auto file = dir / "zorbalo" / "table.bin";
    // The missing parent directory is created by the write.
    coach::WriteCache(file, MadeUp(1000));
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"zorbalo"});

    std::vector<double> progress;
    coach::SolveOptions options;
    options.Progress = [&](double done) { progress.push_back(done); };
    const auto table = coach::LoadOrSolve(file, options);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->Canonical(), MadeUp(1000).Canonical());
    // A read from the cache reports only its single end step, with no solving steps before it.
    EXPECT_EQ(progress, std::vector<double>{1.0});
}

// A link at the cache path is replaced by the cache; the file it leads to, or the missing one a
// dangling link names, is never written.
TEST(CoachCache, LinkIsReplacedNotFollowed) {
    // Both a link to an existing file and a dangling link.
    for (const bool dangling : {false, true}) {
        SCOPED_TRACE(dangling ? "dangling link" : "link to a file");
        TempDir dir;
        std::filesystem::create_directory(dir / "other");
        if (!dangling) dir.Write("other/notes.txt", "keep me\n");
        std::filesystem::create_directory(dir / "cache");
        const auto file = dir / "cache/table.bin";
        // The cache path itself is the link, pointing into another directory.
        std::filesystem::create_symlink(dir / "other/notes.txt", file);

        coach::WriteCache(file, MadeUp(2));
        if (dangling)
            EXPECT_FALSE(std::filesystem::exists(dir / "other/notes.txt"));
        else
            EXPECT_TRUE(dir.Read("other/notes.txt") == "keep me\n")
                << "the linked file was written";
        // The link was replaced by a regular file, not written through.
        EXPECT_FALSE(std::filesystem::is_symlink(file));
        EXPECT_TRUE(std::filesystem::is_regular_file(file));
        const auto back = coach::ReadCache(file);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->Canonical(), MadeUp(2).Canonical());
        EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"cache", "other"}));
        // Exactly one entry in the cache directory: the write leaves no temporary beside it.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir / "cache"), {}), 1);
    }
}

TEST(CoachCache, DamagedFileIsSolvedAgainAndReplaced) {
    TempDir dir;
    auto bytes = coach::EncodeTable(MadeUp());
    // One bit flip inside the values, which only the checksum catches.
    bytes[5000] ^= 0x40;
    dir.Write("table.bin", bytes);

    std::vector<double> progress;
    coach::SolveOptions options;
    options.Threads = 2;
    options.Progress = [&](double done) { progress.push_back(done); };
    const auto table = coach::LoadOrSolve(dir / "table.bin", options);
    ASSERT_TRUE(table);
    // The freshly solved values equal the shared table's.
    EXPECT_EQ(table->Canonical(), SharedTable().Canonical());
    EXPECT_GT(progress.size(), 10u); // a step for each number of filled categories
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_EQ(progress.back(), 1.0);
    // The damaged file is overwritten with the new encoding.
    EXPECT_EQ(dir.Read("table.bin"), coach::EncodeTable(*table));
    EXPECT_TRUE(coach::ReadCache(dir / "table.bin")); // the solved values pass the checks
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"table.bin"}); // no temporary left
}

// Figures of optimal play no count gives, each one a game can average: a file of them can only
// have been read, never counted.
coach::CategoryExpectations Distinctive() {
    coach::CategoryExpectations e;
    for (std::size_t i = 0; i < e.Points.size(); ++i)
        e.Points[i] = 0.5 + static_cast<double>(i) / 8;
    e.UpperBonus = 35;
    e.ExtraBonus = 0.125;
    return e;
}

void ExpectEqual(const coach::CategoryExpectations& a, const coach::CategoryExpectations& b) {
    // Exact comparison, since encoding keeps every bit of each double.
    EXPECT_EQ(a.Points, b.Points);
    EXPECT_EQ(a.UpperBonus, b.UpperBonus);
    EXPECT_EQ(a.ExtraBonus, b.ExtraBonus);
}

TEST(ExpectationsCache, SitsBesideTheTableInItsLayout) {
    // The file name is swapped within the same directory; an empty path stays empty.
    EXPECT_EQ(coach::ExpectationsCachePath("/c/zorbalo/coach-table.bin"),
              std::filesystem::path("/c/zorbalo/category-expectations.bin"));
    EXPECT_EQ(coach::ExpectationsCachePath({}), std::filesystem::path());

    const auto bytes = coach::EncodeExpectations(Distinctive());
    // Fifteen values: the 13 categories, then the two bonuses.
    ASSERT_EQ(bytes.size(), 24 + 8 * 15 + 8);
    // The first 20 header bytes match the table file's; only the count at byte 20 differs, 15
    // here.
    EXPECT_EQ(bytes.substr(0, 24),
              coach::EncodeTable(MadeUp()).substr(0, 20) + std::string("\x0f\x00\x00\x00", 4));
    // The thirteenth category's points, then the two bonuses.
    EXPECT_EQ(bytes.substr(24 + 12 * 8, 8), std::string("\0\0\0\0\0\0\x00\x40", 8));
    // 35, the upper bonus Distinctive sets.
    EXPECT_EQ(bytes.substr(24 + 13 * 8, 8), std::string("\0\0\0\0\0\x80\x41\x40", 8));
    const auto back = coach::DecodeExpectations(bytes);
    ASSERT_TRUE(back);
    ExpectEqual(*back, Distinctive());
}

class WrongExpectations : public ::testing::TestWithParam<Damage> {};

TEST_P(WrongExpectations, AreNotTrusted) {
    TempDir dir;
    auto bytes = coach::EncodeExpectations(Distinctive());
    // The undamaged bytes must decode, so any refusal below comes from the damage alone.
    ASSERT_TRUE(coach::DecodeExpectations(bytes));
    GetParam().Apply(bytes);
    dir.Write("expected.bin", bytes);
    EXPECT_FALSE(coach::DecodeExpectations(bytes));
    // Refused both as bytes and as a file on disk.
    EXPECT_FALSE(coach::ReadExpectations(dir / "expected.bin"));
}

// Puts value in place of figure index and seals the file again.
std::function<void(std::string&)> Figure(std::size_t index, double value) {
    // Index counts values from byte 24; indices 13 and 14 are the two bonuses.
    return [index, value](std::string& b) {
        PutValue(b, value, index);
        Reseal(b);
    };
}

// Positions of the figures in the file: 13 categories, then the upper and the extra bonus.
constexpr std::size_t Ones = 0, Chance = 12, UpperBonus = 13, ExtraBonus = 14;

INSTANTIATE_TEST_SUITE_P(
    ExpectationsCache, WrongExpectations,
    ::testing::Values(
        Damage{"FlippedValueBit", [](std::string& b) { b[40] ^= 0x10; }},
        Damage{"FlippedChecksumBit", [](std::string& b) { b.back() ^= 0x01; }},
        Damage{"Empty", [](std::string& b) { b.clear(); }},
        Damage{"OldVersion",
               [](std::string& b) {
                   // Version 0 instead of 1, resealed.
                   PutLittleEndian(b, 8, 0, 4);
                   Reseal(b);
               }},
        Damage{"OtherRules",
               [](std::string& b) {
                   // A bit flip at byte 13, resealed.
                   b[13] ^= 0x01;
                   Reseal(b);
               }},
        Damage{"ABonusMissing",
               [](std::string& b) {
                   // Removes the eight bytes before the checksum, the extra bonus, sets the count
                   // to 14 and reseals, so the file is consistent but short.
                   b.erase(b.size() - 16, 8);
                   PutLittleEndian(b, 20, 14, 4);
                   Reseal(b);
               }},
        Damage{"TheTablesFile", [](std::string& b) { b = coach::EncodeTable(MadeUp()); }},
        Damage{"NotANumber", Figure(Chance, std::numeric_limits<double>::quiet_NaN())},
        Damage{"Infinite", Figure(Ones, std::numeric_limits<double>::infinity())},
        Damage{"Negative", Figure(Ones, -0.5)},
        // One point more than five ones, or five sixes, make.
        Damage{"MoreOnesThanAGameCanScore", Figure(Ones, 5.25)},
        Damage{"MoreChanceThanAGameCanScore", Figure(Chance, 30.5)},
        Damage{"MoreThanOneUpperBonus", Figure(UpperBonus, 35.5)},
        Damage{"MoreExtraBonusesThanCategories", Figure(ExtraBonus, 1200.5)}),
    CaseName());

TEST(ExpectationsCache, FiguresAtTheirLimitsAreRight) {
    auto e = Distinctive();
    // Exactly at the limits the refused cases step over by a fraction: five ones, five sixes,
    // 1200.
    e.Points[Ones] = 5;
    e.Points[Chance] = 30;
    e.ExtraBonus = 1200;
    const auto back = coach::DecodeExpectations(coach::EncodeExpectations(e));
    ASSERT_TRUE(back);
    ExpectEqual(*back, e);
}

// A right file is read without a count: the table given is never looked at, not even checked.
TEST(ExpectationsCache, RightFileIsUsedWithoutCounting) {
    TempDir dir;
    const auto file = dir / "zorbalo" / "category-expectations.bin";
    coach::WriteExpectations(file, Distinctive());
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"zorbalo"});
    std::vector<double> progress;
    // MadeUp() is not the solved table; a right file is used without looking at it.
    const auto e =
        coach::LoadOrCount(file, MadeUp(), {}, [&](double done) { progress.push_back(done); });
    ASSERT_TRUE(e);
    ExpectEqual(*e, Distinctive());
    EXPECT_EQ(progress, std::vector<double>{1.0});
}

// A count stopped leaves a wrong file as it was, to be counted again another time.
TEST(ExpectationsCache, StoppedCountWritesNothing) {
    TempDir dir;
    auto bytes = coach::EncodeExpectations(Distinctive());
    // A bit flip at byte 30, inside the first figure, which the checksum catches.
    bytes[30] ^= 0x02;
    dir.Write("category-expectations.bin", bytes);
    std::stop_source stop;
    // Stopped before starting, so the count gives nothing.
    stop.request_stop();
    EXPECT_FALSE(coach::LoadOrCount(dir / "category-expectations.bin", MadeUp(), stop.get_token()));
    // The damaged bytes stay exactly as they were.
    EXPECT_EQ(dir.Read("category-expectations.bin"), bytes);
}

} // namespace
} // namespace zorbalo
