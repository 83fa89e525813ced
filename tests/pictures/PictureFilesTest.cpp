// SPDX-License-Identifier: GPL-3.0-or-later
// Every committed picture file has the name, size and format the game and its build expect.
#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

enum class Kind { Bmp, Png };

struct PictureRow {
    const char* Path;
    Kind Type;
    int Width;
    int Height;
    int Bits;
};

const std::filesystem::path Root = ZORBALO_SOURCE_DIR;

// A file that cannot be opened reads as an empty vector, which the size assertions of the callers
// catch before any header field is read.
Bytes ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Reads size bytes little-endian by shifting in from the highest byte down, so bytes 36 00 00 00
// at at give 54; b.at throws if the file ends early.
std::uint32_t Le(const Bytes& b, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) {
        value = value << 8 | b.at(at + i);
    }
    return value;
}

// BMP width and height are signed fields, and a negative height marks rows stored top-down, so
// they are read as int32 rather than left unsigned.
std::int32_t Le32Signed(const Bytes& b, std::size_t at) {
    return static_cast<std::int32_t>(Le(b, at, 4));
}

std::uint32_t Be16(const Bytes& b, std::size_t at) {
    return b.at(at) << 8 | b.at(at + 1);
}

// BMP rows are padded to a multiple of four bytes: 25 pixels at 24 bits take 75 bytes and are
// stored in 76, while 50 pixels take 150 and are stored in 152.
std::uint32_t Stride(std::uint32_t bytesPerRow) {
    return (bytesPerRow + 3) & ~3u;
}

// What a file's own header says about it, compared against the row's expectations.
struct Found {
    int Width = 0;
    int Height = 0;
    int Bits = 0;
};

// An uncompressed bottom-up BMP with BITMAPINFOHEADER whose sizes agree with the file.
Found InspectBmp(const Bytes& b) {
    EXPECT_EQ(b.at(0), 'B');
    EXPECT_EQ(b.at(1), 'M');
    EXPECT_EQ(Le(b, 2, 4), b.size()) << "file size field";
    EXPECT_EQ(Le(b, 14, 4), 40u) << "BITMAPINFOHEADER";
    // After the 14-byte file header, the 40-byte info header holds width at offset 18, height at
    // 22, planes at 26 and bits per pixel at 28.
    Found found{Le32Signed(b, 18), Le32Signed(b, 22), static_cast<int>(Le(b, 28, 2))};
    EXPECT_GT(found.Height, 0) << "rows must be stored bottom-up";
    EXPECT_EQ(Le(b, 26, 2), 1u) << "planes";
    EXPECT_EQ(Le(b, 30, 4), 0u) << "compression";
    // Only 8-bit pictures carry a palette, counted here as a full 256 entries of four bytes each;
    // other depths have none.
    const std::uint32_t paletteBytes = found.Bits == 8 ? 4 * 256 : 0;
    if (found.Bits == 8) {
        // Offset 46 is the number of palette entries used, where 0 also means all 256, so either
        // value fits the 1024 palette bytes assumed above.
        const std::uint32_t used = Le(b, 46, 4);
        EXPECT_TRUE(used == 0 || used == 256) << "palette entries " << used;
    }
    EXPECT_EQ(Le(b, 10, 4), 14 + 40 + paletteBytes) << "pixel offset";
    // For exit.bmp, 61 pixels at 8 bits make 61 bytes per row, padded to 64, times 35 rows gives
    // 2240, so the file must be 14 + 40 + 1024 + 2240 = 3318 bytes.
    const std::uint32_t rows = Stride(found.Width * found.Bits / 8) * found.Height;
    EXPECT_EQ(b.size(), 14 + 40 + paletteBytes + rows) << "pixel rows";
    return found;
}

std::uint32_t Be32(const Bytes& b, std::size_t at) {
    return Be16(b, at) << 16 | Be16(b, at + 2);
}

// The header chunk gives the size; bits are the depth times the channels of its colour type.
Found InspectPng(const Bytes& b) {
    // The 8-byte signature is followed by the first chunk's 4-byte length, its type at 12, then
    // width at 16, height at 20, bit depth at 24, colour type at 25 and interlace method at 28.
    const Bytes signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    EXPECT_TRUE(std::equal(signature.begin(), signature.end(), b.begin())) << "signature";
    EXPECT_EQ(std::string(b.begin() + 12, b.begin() + 16), "IHDR");
    const int depth = b.at(24);
    // Indexed by colour type: grey 1, RGB 3, palette 1, grey with alpha 2, RGBA 4; types 1 and 5
    // give 0, and a type above 6 throws, so 8-bit RGBA yields 32 bits and 8-bit RGB yields 24.
    const int channels = std::array<int, 7>{1, 0, 3, 1, 2, 0, 4}.at(b.at(25));
    EXPECT_EQ(b.at(28), 0) << "not interlaced";
    return {static_cast<int>(Be32(b, 16)), static_cast<int>(Be32(b, 20)), depth * channels};
}

// gtest prints a failing parameter through this, so a failure names the picture's path instead of
// dumping the struct's bytes.
void PrintTo(const PictureRow& row, std::ostream* out) {
    *out << row.Path;
}

class PictureFileTest : public ::testing::TestWithParam<PictureRow> {};

// Checks the file at path against the row's format and the given size.
void ExpectPicture(const std::filesystem::path& path, const PictureRow& row, int scale) {
    // Each row is checked at two paths, its own and its companion's, so the trace tells which file
    // a failure came from.
    SCOPED_TRACE(path.string());
    const Bytes bytes = ReadAll(Root / path);
    // The ASSERT leaves ExpectPicture at once, so a missing or tiny file is reported as such
    // instead of letting the inspectors throw on a short read.
    ASSERT_GT(bytes.size(), 32u) << path << " missing or truncated";
    Found found;
    switch (row.Type) {
    case Kind::Bmp:
        found = InspectBmp(bytes);
        break;
    case Kind::Png:
        found = InspectPng(bytes);
        break;
    }
    // scale is 1 for the picture itself and 2 for its @2x companion, while the bit depth must be
    // the same for both.
    EXPECT_EQ(found.Width, row.Width * scale);
    EXPECT_EQ(found.Height, row.Height * scale);
    EXPECT_EQ(found.Bits, row.Bits);
}

TEST_P(PictureFileTest, HasItsSizeAndFormat) {
    ExpectPicture(GetParam().Path, GetParam(), 1);
}

// "wurf1.bmp" becomes "wurf1@2x.bmp".
std::filesystem::path Companion(const std::filesystem::path& path) {
    return path.parent_path() / (path.stem().string() + "@2x" + path.extension().string());
}

// The game draws a companion in place of its picture on a high-DPI screen: same format, twice
// the size; one of another size would be ignored there.
TEST_P(PictureFileTest, HasACompanionOfTwiceItsSizeForHighDpiScreens) {
    ExpectPicture(Companion(GetParam().Path), GetParam(), 2);
}

// clang-format off
const PictureRow Pictures[] = {
    {"assets/black.bmp",             Kind::Bmp,  50,  50,  24},
    {"assets/wurf1.bmp",             Kind::Bmp,  50,  50,  24},
    {"assets/wurf2.bmp",             Kind::Bmp,  50,  50,  24},
    {"assets/wurf3.bmp",             Kind::Bmp,  50,  50,  24},
    {"assets/wurf4.bmp",             Kind::Bmp,  50,  50,  24},
    {"assets/wurf5.bmp",             Kind::Bmp,  50,  50,  24},
    {"assets/wurf6.bmp",             Kind::Bmp,  50,  50,  24},
    {"assets/wurfx1.bmp",            Kind::Bmp,  50,  50,  24},
    {"assets/wurfx2.bmp",            Kind::Bmp,  50,  50,  24},
    {"assets/wurfx3.bmp",            Kind::Bmp,  50,  50,  24},
    {"assets/wurfx4.bmp",            Kind::Bmp,  50,  50,  24},
    {"assets/wurfx5.bmp",            Kind::Bmp,  50,  50,  24},
    {"assets/wurfx6.bmp",            Kind::Bmp,  50,  50,  24},
    {"assets/becher.bmp",            Kind::Bmp,  30,  30,  24},
    {"assets/schloss.bmp",           Kind::Bmp,  30,  30,  24},
    {"ui/pictures/zorbalo.png",      Kind::Png,  32,  32,  32},
    {"ui/pictures/table.png",        Kind::Png,  32,  32,  32},
    {"ui/pictures/notepad.png",      Kind::Png,  16,  16,  32},
    {"ui/pictures/title.png",        Kind::Png,  247, 63,  24},
    {"ui/pictures/pencil.bmp",       Kind::Bmp,  25,  300, 24},
    {"ui/pictures/start.bmp",        Kind::Bmp,  300, 40,  24},
    {"ui/pictures/cup.bmp",          Kind::Bmp,  30,  30,  24},
    {"ui/pictures/highscores.bmp",   Kind::Bmp,  40,  40,  24},
    {"ui/pictures/eraser.bmp",       Kind::Bmp,  29,  39,  24},
    {"ui/pictures/logo.png",         Kind::Png,  75,  41,  24},
    {"ui/pictures/restart.bmp",      Kind::Bmp,  40,  40,  24},
    {"ui/pictures/exit.bmp",         Kind::Bmp,  61,  35,  8},
    {"ui/pictures/tablebg.bmp",      Kind::Bmp,  355, 459, 24},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Committed, PictureFileTest, ::testing::ValuesIn(Pictures),
                         [](const auto& test) {
                             // gtest parameter names allow only letters, digits and underscores,
                             // so "wurf1.bmp" is named "wurf1_bmp".
                             std::string name = std::filesystem::path(test.param.Path).filename();
                             for (char& c : name) {
                                 if (c == '.') {
                                     c = '_';
                                 }
                             }
                             return name;
                         });

// The resources compiled into the program are exactly the pictures kept in ui/pictures/.
TEST(PictureResources, ListEveryUiPictureOnce) {
    const Bytes qrc = ReadAll(Root / "ui/pictures/pictures.qrc");
    const std::string text(qrc.begin(), qrc.end());
    EXPECT_NE(text.find("prefix=\"/pictures\""), std::string::npos);
    std::multiset<std::string> listed;
    for (auto at = text.find("<file>"); at != std::string::npos; at = text.find("<file>", at)) {
        at += 6;
        // A multiset keeps duplicates, so an entry listed twice makes the two sets unequal and
        // fails the test.
        listed.insert(text.substr(at, text.find("</file>", at) - at));
    }
    std::multiset<std::string> expected;
    for (const PictureRow& row : Pictures) {
        const std::filesystem::path path(row.Path);
        // Only rows under ui/pictures are expected as resources, each with its @2x companion; the
        // assets rows are not listed there.
        if (path.parent_path() == "ui/pictures") {
            expected.insert(path.filename());
            expected.insert(Companion(path).filename());
        }
    }
    EXPECT_EQ(listed, expected);
}

// The menu icons installed into the icon theme: a PNG with alpha at each size the theme knows.
TEST(DesktopIcons, EveryThemeSizeIsATransparentPngOfThatSize) {
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const auto path =
            Root / "dist/icons" / (std::to_string(size) + "x" + std::to_string(size) + ".png");
        SCOPED_TRACE(path.string());
        const Bytes b = ReadAll(path);
        ASSERT_GT(b.size(), 33u) << "missing or truncated";
        EXPECT_EQ(Be32(b, 0), 0x89504e47u) << "PNG signature";
        EXPECT_EQ(Be32(b, 12), 0x49484452u) << "IHDR first";
        EXPECT_EQ(Be32(b, 16), static_cast<std::uint32_t>(size));
        EXPECT_EQ(Be32(b, 20), static_cast<std::uint32_t>(size));
        // Colour type 6 is checked because it is the only colour type here that carries an alpha
        // channel in every pixel.
        EXPECT_EQ(b.at(25), 6) << "RGBA";
    }
}

// The colour of pixel (x, y) of a 24-bit bottom-up BMP, as 0xRRGGBB.
std::uint32_t Pixel24(const Bytes& b, int x, int y) {
    const auto width = Le32Signed(b, 18);
    const auto height = Le32Signed(b, 22);
    // y counts from the top but rows are stored bottom-up, so pixel (0, 299) of a 300-row file is
    // found in the first stored row; the three bytes are in blue, green, red order and are
    // reassembled as 0xRRGGBB.
    const std::size_t at = Le(b, 10, 4) + (height - 1 - y) * Stride(width * 3) + x * 3;
    return b.at(at + 2) << 16 | b.at(at + 1) << 8 | b.at(at);
}

TEST(PictureContent, EmptyDicePlaceIsPlainBlack) {
    const Bytes b = ReadAll(Root / "assets/black.bmp");
    // A 54-byte header with no palette, then 50 rows each padded from 150 to 152 bytes, gives 7654
    // bytes in all.
    ASSERT_EQ(b.size(), 54u + 50 * 152);
    for (int y = 0; y < 50; ++y) {
        for (int x = 0; x < 50; ++x) {
            ASSERT_EQ(Pixel24(b, x, y), 0u) << x << "," << y;
        }
    }
}

// The board draws the pencil with its bottom-left colour left out; that colour must be the
// flat background all around, not a part of the pencil.
TEST(PictureContent, PencilStandsOnItsKeyColour) {
    const Bytes b = ReadAll(Root / "ui/pictures/pencil.bmp");
    ASSERT_EQ(b.size(), 54u + 300 * Stride(25 * 3));
    // In top-down coordinates (0, 299) is the bottom-left pixel, the colour the board leaves out
    // when it draws the pencil.
    const std::uint32_t key = Pixel24(b, 0, 299);
    for (int y = 0; y < 300; ++y) {
        // Both outer columns, x 0 and x 24 of the 25, must show the key colour on every one of the
        // 300 rows.
        ASSERT_EQ(Pixel24(b, 0, y), key) << "left edge at " << y;
        ASSERT_EQ(Pixel24(b, 24, y), key) << "right edge at " << y;
    }
}

} // namespace
