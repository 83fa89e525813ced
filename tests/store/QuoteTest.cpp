// SPDX-License-Identifier: GPL-3.0-or-later
// File content quoted in error messages: cut to a short length, controls made visible.
#include "store/Quote.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zorbalo::store {
namespace {

// Repeats piece count times to build long inputs, so Times(3, "ab") gives "ababab" and a count of
// 0 gives an empty string.
std::string Times(std::size_t count, const std::string& piece) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i)
        text += piece;
    return text;
}

// QuoteForMessage puts this after a cut text, inside the closing quote, as the expected values
// below show.
const std::string Ellipsis = "\xE2\x80\xA6";

// A text of at most forty characters with no controls comes back unchanged between single quotes;
// the forty-digit row pins the top of that range, one below the first cut.
TEST(QuoteForMessage, ShortCleanTextIsQuotedAsItIs) {
    struct Row {
        const char* name;
        std::string text;
        std::string quoted;
    };
    const std::vector<Row> rows = {
        {"a name", "Smith", "'Smith'"},
        {"empty text", "", "''"},
        {"blanks are kept", " 1 2 ", "' 1 2 '"},
        {"letters outside ASCII", "J\xC3\xBCrgen \xE2\x82\xAC", "'J\xC3\xBCrgen \xE2\x82\xAC'"},
        {"a backslash stays a backslash", "C:\\x", "'C:\\x'"},
        {"exactly forty characters", Times(40, "9"), "'" + Times(40, "9") + "'"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(QuoteForMessage(row.text), row.quoted);
    }
}

// The cut counts characters, not bytes. Forty-one three-byte characters keep forty of them (120
// bytes) and a multibyte character is never split. A written escape counts as one character though
// it prints as two, so fifty newlines give forty "\n" pairs.
TEST(QuoteForMessage, LongTextIsCutAfterFortyCharacters) {
    struct Row {
        const char* name;
        std::string text;
        std::string quoted;
    };
    const std::vector<Row> rows = {
        {"forty-one digits", Times(41, "9"), "'" + Times(40, "9") + Ellipsis + "'"},
        {"a hundred thousand digits", Times(100000, "7"), "'" + Times(40, "7") + Ellipsis + "'"},
        {"two-byte characters count once", Times(39, "a") + "\xC3\xBC\xC3\xBC",
         "'" + Times(39, "a") + "\xC3\xBC" + Ellipsis + "'"},
        {"three-byte characters are never split", Times(41, "\xE2\x82\xAC"),
         "'" + Times(40, "\xE2\x82\xAC") + Ellipsis + "'"},
        {"four-byte characters are never split", Times(40, "\xF0\x9F\x8E\xB2") + "x",
         "'" + Times(40, "\xF0\x9F\x8E\xB2") + Ellipsis + "'"},
        {"an escape counts as one character", Times(50, "\n"),
         "'" + Times(40, "\\n") + Ellipsis + "'"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(QuoteForMessage(row.text), row.quoted);
    }
}

TEST(QuoteForMessage, ControlsAndBrokenBytesAreShownAsEscapes) {
    struct Row {
        const char* name;
        std::string text;
        std::string quoted;
    };
    const std::vector<Row> rows = {
        {"CR LF at the end of a score", "150\r\n", "'150\\r\\n'"},
        {"a tab", "a\tb", "'a\\tb'"},
        {"a NUL byte", std::string("a\0b", 3), "'a\\x00b'"},
        {"unit separator", "\x1F", "'\\x1F'"},
        {"escape", "\x1B[2J", "'\\x1B[2J'"},
        {"DEL", "\x7F", "'\\x7F'"},
        {"C1 next line",
         "a\xC2\x85"
         "b",
         "'a\\u0085b'"},
        {"line separator",
         "a\xE2\x80\xA8"
         "b",
         "'a\\u2028b'"},
        {"paragraph separator", "\xE2\x80\xA9", "'\\u2029'"},
        {"a byte that is not UTF-8",
         "1\xFF"
         "2",
         "'1\\xFF2'"},
        {"a sequence cut short shows each of its bytes", "\xE2\x82", "'\\xE2\\x82'"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(QuoteForMessage(row.text), row.quoted);
    }
}

} // namespace
} // namespace zorbalo::store
