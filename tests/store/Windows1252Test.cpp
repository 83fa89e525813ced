// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows-1252 codec: which character each byte is, and what cannot be written.
#include "store/Windows1252.h"

#include "store/Utf8.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zorbalo::store {
namespace {

// Each row is checked both ways. The five bytes that 1252 leaves undefined decode to the C1
// control with the same number, so no byte is lost and each one encodes back to itself.
TEST(Windows1252, BytesAndTheirCharacters) {
    struct Row {
        const char* name;
        std::string byte;
        std::string utf8;
    };
    const std::vector<Row> rows = {
        {"ASCII stays itself", "A", "A"},
        {"euro sign", "\x80", "\xE2\x82\xAC"},
        {"S with caron", "\x8A", "\xC5\xA0"},
        {"left double quote", "\x93", "\xE2\x80\x9C"},
        {"trade mark", "\x99", "\xE2\x84\xA2"},
        {"Y with diaeresis, last of the 0x80 row", "\x9F", "\xC5\xB8"},
        {"no-break space", "\xA0", "\xC2\xA0"},
        {"u umlaut", "\xFC", "\xC3\xBC"},
        {"y with diaeresis, the last byte", "\xFF", "\xC3\xBF"},
        {"undefined 0x81 kept as U+0081", "\x81", "\xC2\x81"},
        {"undefined 0x8D kept as U+008D", "\x8D", "\xC2\x8D"},
        {"undefined 0x8F kept as U+008F", "\x8F", "\xC2\x8F"},
        {"undefined 0x90 kept as U+0090", "\x90", "\xC2\x90"},
        {"undefined 0x9D kept as U+009D", "\x9D", "\xC2\x9D"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(DecodeWindows1252(row.byte), row.utf8);
        EXPECT_EQ(EncodeWindows1252(row.utf8), row.byte);
    }
}

// All 256 bytes, zero included, go in one string: decoding maps them one to one, and encoding
// reverses it.
TEST(Windows1252, EveryByteSurvivesARoundTrip) {
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    EXPECT_EQ(EncodeWindows1252(DecodeWindows1252(all)), all);
}

// The name field marks a letter as "?" exactly when the file would store it so.
TEST(Windows1252, FitsExactlyWhatEncodesToItself) {
    // Runs from U+0001 to U+21FF, which takes in the trade mark sign, the highest character in the
    // first test's rows. It skips the surrogates, which are not characters. A character fits
    // exactly when it comes back unchanged from encoding and decoding.
    for (char32_t c = 1; c < 0x2200; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF) continue; // no character
        std::string utf8;
        AppendUtf8(utf8, c);
        EXPECT_EQ(FitsWindows1252(c), DecodeWindows1252(EncodeWindows1252(utf8)) == utf8)
            << "U+" << std::hex << static_cast<std::uint32_t>(c);
    }
    // A character beyond the loop's range, checked once.
    EXPECT_FALSE(FitsWindows1252(0x1F3B2));
}

// Each character 1252 cannot hold, and each broken sequence, becomes a single "?".
TEST(Windows1252, WhatCannotBeWrittenBecomesAQuestionMark) {
    struct Row {
        const char* name;
        std::string utf8;
        std::string bytes;
    };
    // An invalid sequence can give more than one "?": the overlong slash gives two, the encoded
    // surrogate three and the sequence past U+10FFFF four, while a sequence cut short gives one.
    // In the last row the lone C3 becomes "?", and the C3 BC after it still reads as ü.
    const std::vector<Row> rows = {
        {"L with stroke", "\xC5\x81", "?"},
        {"C1 control U+0080 that 1252 gives to the euro", "\xC2\x80", "?"},
        {"C1 control U+009F that 1252 gives to Y diaeresis", "\xC2\x9F", "?"},
        {"CJK ideograph", "\xE4\xB8\xAD", "?"},
        {"character beyond the BMP", "\xF0\x9F\x8E\xB2", "?"},
        {"lone continuation byte",
         "A\x80"
         "B",
         "A?B"},
        {"byte that never occurs in UTF-8",
         "A\xFF"
         "B",
         "A?B"},
        {"sequence cut short by an ASCII letter",
         "\xE2\x82"
         "A",
         "?A"},
        {"sequence cut short by the end", "A\xE2\x82", "A?"},
        {"overlong slash", "\xC0\xAF", "??"},
        {"encoded surrogate", "\xED\xA0\x80", "???"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", "????"},
        {"valid text around a broken sequence", "\xC3\xBC\xC3\xC3\xBC", "\xFC?\xFC"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(EncodeWindows1252(row.utf8), row.bytes);
    }
}

} // namespace
} // namespace zorbalo::store
