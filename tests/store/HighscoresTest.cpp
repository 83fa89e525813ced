// SPDX-License-Identifier: GPL-3.0-or-later
// The highscore table's rules on lines in memory: line access, qualification, insertion, resets.
#include "store/Highscores.h"

#include "StoreTesting.h"
#include "store/HighscoreFile.h"
#include "store/StoreError.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace zorbalo::store {
namespace {

using testing::ReadBytes;
using testing::StoreErrorOf;
using testing::TempDir;

// Eleven places named "P1".."P11" with the given scores, then any extra lines.
HighscoreLines Table(const std::vector<std::int32_t>& scores,
                     const std::vector<std::string>& extra = {}) {
    HighscoreLines lines;
    for (std::size_t place = 0; place < scores.size(); ++place) {
        lines.push_back("P" + std::to_string(place + 1));
        lines.push_back(std::to_string(scores[place]));
    }
    lines.insert(lines.end(), extra.begin(), extra.end());
    return lines;
}

// The message names the index asked for, even a negative one.
TEST(LineAt, MissingLineNamesItsIndex) {
    struct Row {
        const char* name;
        HighscoreLines lines;
        int index;
        const char* message;
    };
    const std::vector<Row> rows = {
        {"empty list", {}, 0, "List index out of bounds (0)"},
        {"one past the last line", {"a", "b", "c"}, 3, "List index out of bounds (3)"},
        {"score line of place 11 in a short table",
         {"a", "b"},
         21,
         "List index out of bounds (21)"},
        {"negative index", {"a"}, -1, "List index out of bounds (-1)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(StoreErrorOf([&] { LineAt(row.lines, row.index); }), row.message);
    }
    const HighscoreLines lines = {"a", "b", "c"};
    // LineAt hands back a reference to the stored line itself, not a copy, as the equal addresses
    // show.
    EXPECT_EQ(&LineAt(lines, 2), &lines[2]);
}

// Scores are read as integer-to-text writes them; the bad line sits at place 1, read first.
TEST(ScoreLine, ConvertsOnlyWhatIntegerToTextWrites) {
    // Each bad text must make both qualification and insertion fail with the same message, and a
    // good one must compare as its exact value.
    constexpr auto Max = std::numeric_limits<std::int32_t>::max();
    constexpr auto Min = std::numeric_limits<std::int32_t>::min();
    struct Row {
        const char* name;
        std::string text;
        std::optional<std::int32_t> value;
        std::string shown = {}; // how the message quotes a bad text; empty: as it is
    };
    // The message keeps only the first 40 characters of an over-long text and appends an ellipsis.
    const std::string digits(100000, '7');
    const std::vector<Row> rows = {
        {"plain number", "150", 150},
        {"zero", "0", 0},
        {"negative number", "-5", -5},
        {"largest 32-bit value", "2147483647", Max},
        {"smallest 32-bit value", "-2147483648", Min},
        {"letter after digits", "12a", std::nullopt},
        {"empty line", "", std::nullopt},
        {"lone minus", "-", std::nullopt},
        {"leading blank", " 150", std::nullopt},
        {"trailing blank", "150 ", std::nullopt},
        {"trailing CR left in a line", "150\r", std::nullopt, "150\\r"},
        {"plus sign", "+150", std::nullopt},
        {"decimal point", "1.5", std::nullopt},
        {"hexadecimal", "0x10", std::nullopt},
        {"one above the 32-bit range", "2147483648", std::nullopt},
        {"one below the 32-bit range", "-2147483649", std::nullopt},
        {"a name where a score belongs", "Anselm", std::nullopt},
        {"a hundred thousand digits are cut in the message", digits, std::nullopt,
         digits.substr(0, 40) + "\xE2\x80\xA6"},
        {"a tab and a NUL byte are shown as escapes", std::string("1\t2\0", 4), std::nullopt,
         "1\\t2\\x00"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Every other place holds the largest value, so only place 1 can decide.
        HighscoreLines lines = Table(std::vector<std::int32_t>(11, Max));
        lines[1] = row.text;
        if (row.value) {
            const std::int32_t v = *row.value;
            // Equal scores qualify, so v itself finds place 1; v - 1 is below place 1 and below
            // Max everywhere else, so it finds none. Min is left out because v - 1 would overflow.
            EXPECT_TRUE(QualifiesForHighscores(lines, v));
            if (v != Min && v != Max) {
                EXPECT_FALSE(QualifiesForHighscores(lines, v - 1));
            }
        } else {
            const std::string shown = row.shown.empty() ? row.text : row.shown;
            const std::string message = "'" + shown + "' is not a valid integer value";
            EXPECT_EQ(StoreErrorOf([&] { QualifiesForHighscores(lines, Max); }), message);
            const HighscoreLines before = lines;
            // InsertHighscore meets the same line and throws before it changes anything.
            EXPECT_EQ(StoreErrorOf([&] { InsertHighscore(lines, "New", Max); }), message);
            EXPECT_EQ(lines, before);
        }
    }
}

// 200 meets P3's stored 200 first, so "New" goes to place 3 above it and the list keeps its 22
// lines.
TEST(InsertHighscore, TheWorkedExampleLineByLine) {
    HighscoreLines lines = Table({300, 250, 200, 150, 150, 150, 150, 150, 150, 150, 150});
    ASSERT_TRUE(QualifiesForHighscores(lines, 200));
    InsertHighscore(lines, "New", 200);
    const HighscoreLines expected = {
        "P1",  "300", "P2",  "250", "New", "200", "P3",  "200", "P4",  "150", "P5",
        "150", "P6",  "150", "P7",  "150", "P8",  "150", "P9",  "150", "P10", "150",
    };
    EXPECT_EQ(lines, expected); // the old place 11 is gone
}

// Qualification and insertion agree on the place; the extra lines after line 21 never move.
TEST(InsertHighscore, PutsTheEntryAboveTheFirstStoredScoreAtOrBelowIt) {
    // Each row gives the stored scores, the new score and the place expected; the last row shows
    // the scan takes the first score at or below the new one, here P1's 100, even when later
    // scores are higher.
    struct Row {
        const char* name;
        std::vector<std::int32_t> stored;
        std::int32_t score;
        int place; // 0: no place
    };
    const std::vector<Row> rows = {
        {"new best goes to place 1",
         {300, 250, 200, 150, 150, 150, 150, 150, 150, 150, 150},
         301,
         1},
        {"equal score goes above stored ones",
         {300, 200, 200, 200, 150, 150, 150, 150, 150, 150, 150},
         200,
         2},
        {"between places 10 and 11 replaces place 11",
         {300, 250, 200, 190, 180, 170, 160, 150, 140, 130, 100},
         120,
         11},
        {"equal to place 11 qualifies and replaces it",
         {300, 250, 200, 190, 180, 170, 160, 150, 140, 130, 100},
         100,
         11},
        {"below every stored score finds no place",
         {300, 250, 200, 190, 180, 170, 160, 150, 140, 130, 100},
         99,
         0},
        {"negative scores compare as numbers", {-5, -5, -5, -5, -5, -5, -5, -5, -5, -5, -5}, -5, 1},
        {"just below negative scores finds no place",
         {-5, -5, -5, -5, -5, -5, -5, -5, -5, -5, -5},
         -6,
         0},
        {"an unsorted table is not sorted: the first score <= new decides",
         {100, 500, 400, 300, 200, 150, 150, 150, 150, 150, 150},
         200,
         1},
    };
    // Three lines after the table, an empty one among them, which must come through every
    // insertion unchanged.
    const std::vector<std::string> extra = {"kept 1", "150", ""};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        HighscoreLines lines = Table(row.stored, extra);
        EXPECT_EQ(QualifiesForHighscores(lines, row.score), row.place != 0);
        EXPECT_EQ(HighscorePlace(lines, row.score), row.place);

        // Expected: the places as a list, the new one put in and the twelfth dropped.
        std::vector<std::pair<std::string, std::string>> places;
        for (std::size_t p = 0; p < row.stored.size(); ++p) {
            places.emplace_back(lines[2 * p], lines[2 * p + 1]);
        }
        if (row.place != 0) {
            // The new entry goes in before the place it found and the twelfth place is dropped,
            // keeping eleven.
            places.insert(places.begin() + (row.place - 1), {"New", std::to_string(row.score)});
            places.pop_back();
        }
        HighscoreLines expected;
        for (const auto& [name, score] : places) {
            expected.push_back(name);
            expected.push_back(score);
        }
        expected.insert(expected.end(), extra.begin(), extra.end());

        InsertHighscore(lines, "New", row.score);
        EXPECT_EQ(lines, expected);
        if (row.place != 0) {
            // Looking up the same score again yields the place just taken, since the new entry is
            // now the first score at or below it.
            EXPECT_EQ(HighscorePlace(lines, row.score), row.place) << "the place it took";
        }
    }
}

TEST(InsertHighscore, StoresTheNameAsGiven) {
    HighscoreLines lines = Table({300, 250, 200, 150, 150, 150, 150, 150, 150, 150, 150});
    InsertHighscore(lines, " J\xC3\xBCrgen ", 260);
    EXPECT_EQ(lines[2], " J\xC3\xBCrgen ");
    EXPECT_EQ(lines[3], "260");
}

// The last line of defence for a name that did not come through NameForEntry.
TEST(InsertHighscore, ControlsInANameBecomeBlanks) {
    HighscoreLines lines = Table({300, 250, 200, 150, 150, 150, 150, 150, 150, 150, 150});
    // CR LF becomes one blank, and the tab and the line separator one blank each, giving two
    // blanks before "!"; the list stays at 22 lines.
    InsertHighscore(lines, "Bob\r\nSmith\t\xE2\x80\xA8!", 260);
    EXPECT_EQ(lines[2], "Bob Smith  !");
    EXPECT_EQ(lines.size(), 22u);
}

// The scan reads score lines only until it decides; a line it needs but lacks throws.
TEST(InsertHighscore, ShortOrBrokenTables) {
    struct Row {
        const char* name;
        HighscoreLines lines;
        std::int32_t score;
        std::optional<bool> qualifies; // nothing: the test throws
        std::string insertError;       // empty: the insertion succeeds
    };
    HighscoreLines brokenBelow = Table({300, 250, 200, 150, 150, 150, 150, 150, 150, 150, 150});
    brokenBelow[7] = "abc";
    const std::vector<Row> rows = {
        {"empty list throws at the first score line",
         {},
         100,
         std::nullopt,
         "List index out of bounds (1)"},
        {"list ends before a place is found", Table({300, 300, 300}), 100, std::nullopt,
         "List index out of bounds (7)"},
        {"place found in a short list: qualifies, but the move needs line 21",
         Table({300, 300, 300}), 400, true, "List index out of bounds (21)"},
        {"a lone name line: its score line is missing",
         {"P1"},
         100,
         std::nullopt,
         "List index out of bounds (1)"},
        {"a broken score below the place is never read", brokenBelow, 260, true, ""},
        {"a broken score above the place stops the scan", brokenBelow, 100, std::nullopt,
         "'abc' is not a valid integer value"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        if (row.qualifies) {
            EXPECT_EQ(QualifiesForHighscores(row.lines, row.score), *row.qualifies);
        } else {
            EXPECT_THROW(QualifiesForHighscores(row.lines, row.score), StoreError);
        }
        HighscoreLines lines = row.lines;
        if (row.insertError.empty()) {
            InsertHighscore(lines, "New", row.score);
            // A successful insertion always changes the list, here by the new entry.
            EXPECT_NE(lines, row.lines);
        } else {
            EXPECT_EQ(StoreErrorOf([&] { InsertHighscore(lines, "New", row.score); }),
                      row.insertError);
            EXPECT_EQ(lines, row.lines) << "a failed insertion leaves the list as it was";
        }
    }
}

// The two default lists differ only at places 8 and 9.
const HighscoreLines MainDefaults = {
    "Anselm", "150",   "Marta", "150",    "Kuno", "150",   "Ilse", "150",  "Pips", "150",  "Rike",
    "150",    "Otmar", "150",   "Wiebke", "150",  "Hansi", "150",  "Edda", "150",  "Timo", "150",
};
const HighscoreLines TableDefaults = {
    "Anselm", "150",   "Marta", "150", "Kuno", "150",  "Ilse", "150",  "Pips", "150",  "Rike",
    "150",    "Otmar", "150",   "Ulf", "150",  "Nils", "150",  "Edda", "150",  "Timo", "150",
};

// ResetHighscores replaces the first 22 lines with the chosen defaults, keeps anything after them
// and writes the whole list to the file; an empty or short list is filled up to the full table.
TEST(ResetHighscores, WritesTheDefaultsAndKeepsExtraLines) {
    struct Row {
        const char* name;
        const DefaultNames* defaults;
        const HighscoreLines* expectedTable;
        HighscoreLines lines;
        HighscoreLines expectedExtra;
    };
    const HighscoreLines full = Table({900, 800, 700, 600, 500, 400, 300, 200, 100, 50, 10});
    HighscoreLines withExtra = full;
    withExtra.insert(withExtra.end(), {"extra", "42", ""});
    const std::vector<Row> rows = {
        {"main window's reset of a full table", &DefaultHighscoresMain, &MainDefaults, full, {}},
        {"highscore window's reset of a full table",
         &DefaultHighscoresTable,
         &TableDefaults,
         full,
         {}},
        {"main window's reset keeps lines after 21",
         &DefaultHighscoresMain,
         &MainDefaults,
         withExtra,
         {"extra", "42", ""}},
        {"highscore window's reset keeps lines after 21",
         &DefaultHighscoresTable,
         &TableDefaults,
         withExtra,
         {"extra", "42", ""}},
        {"empty list (missing file) is recreated", &DefaultHighscoresMain, &MainDefaults, {}, {}},
        {"short list is filled up",
         &DefaultHighscoresTable,
         &TableDefaults,
         {"P1", "900", "P2"},
         {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TempDir dir;
        const auto file = dir / HighscoreFileName;
        HighscoreLines lines = row.lines;
        ResetHighscores(lines, *row.defaults, file);

        HighscoreLines expected = *row.expectedTable;
        expected.insert(expected.end(), row.expectedExtra.begin(), row.expectedExtra.end());
        EXPECT_EQ(lines, expected);
        // The file holds exactly the formatted list, in CR LF.
        EXPECT_EQ(ReadBytes(file), FormatHighscoreBytes(expected));
    }
}

// The list is replaced before the write fails, so the caller keeps the defaults even though
// nothing was written.
TEST(ResetHighscores, KeepsTheNewListWhenTheFileCannotBeWritten) {
    TempDir dir;
    const auto file = dir / "missing" / HighscoreFileName;
    HighscoreLines lines = Table({900, 800, 700, 600, 500, 400, 300, 200, 100, 50, 10});
    EXPECT_THROW(ResetHighscores(lines, DefaultHighscoresMain, file), StoreError);
    EXPECT_EQ(lines, MainDefaults);
}

// A name holding nothing but blanks and control characters, which count as blanks, is stored as
// "Mr.Nobody"; any other name keeps its blanks.
TEST(NameForEntry, BlankEntryBecomesMrNobody) {
    struct Row {
        const char* name;
        std::string typed;
        std::string stored;
    };
    // The last row shows the cut comes first: ten leading blanks are all that is left of the
    // entry, so it counts as blank.
    const std::vector<Row> rows = {
        {"nothing typed", "", "Mr.Nobody"},
        {"only blanks", "   ", "Mr.Nobody"},
        {"a tab", "\t", "Mr.Nobody"},
        {"blanks and control characters", " \x01\r\n\x1F ", "Mr.Nobody"},
        {"blanks around a name are kept", " Bob ", " Bob "},
        {"a plain name", "Bob", "Bob"},
        {"a single non-blank character", ".", "."},
        {"DEL alone is a blank entry", "\x7F", "Mr.Nobody"},
        {"a letter outside ASCII", "\xC3\xBC", "\xC3\xBC"},
        {"a no-break space is not a blank", "\xC2\xA0", "\xC2\xA0"},
        {"inner blanks kept", "Anne Marie", "Anne Marie"},
        {"ten blanks cut from a longer entry", "          X", "Mr.Nobody"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(NameForEntry(row.typed), row.stored);
    }
}

// A pasted text may hold line breaks and be longer than the entry field allows.
TEST(NameForEntry, ControlsBecomeBlanksAndTheNameIsCutToTenCharacters) {
    struct Row {
        const char* name;
        std::string typed;
        std::string stored;
    };
    // Example: "Bob\r\nSmithson" becomes "Bob Smithson", twelve characters, and is cut to "Bob
    // Smiths", so line breaks are replaced before counting. The UTF-8 row holds ten characters in
    // 23 bytes, seven of two bytes and three euro signs of three, so only the final "x" is cut.
    const std::vector<Row> rows = {
        {"CR LF is one blank", "Bob\r\nSmith", "Bob Smith"},
        {"a lone LF", "Bob\nSmith", "Bob Smith"},
        {"a lone CR", "Bob\rSmith", "Bob Smith"},
        {"LF then CR are two line breaks", "Bob\n\rSmith", "Bob  Smith"},
        {"a tab", "Bob\tSmith", "Bob Smith"},
        {"a NUL byte", std::string("Bob\0Sm", 6), "Bob Sm"},
        {"escape and DEL",
         "\x1B"
         "Bob\x7F",
         " Bob "},
        {"C1 next line", "Bob\xC2\x85Smith", "Bob Smith"},
        {"line separator", "Bob\xE2\x80\xA8Smith", "Bob Smith"},
        {"paragraph separator", "Bob\xE2\x80\xA9Smith", "Bob Smith"},
        {"cut after ten characters", "Maximilian Mustermann", "Maximilian"},
        {"characters are counted, not bytes",
         "\xC3\x84\xC3\x96\xC3\x9C\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F\xE2\x82\xAC\xE2\x82\xAC\xE2\x82"
         "\xAC"
         "x",
         "\xC3\x84\xC3\x96\xC3\x9C\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F\xE2\x82\xAC\xE2\x82\xAC\xE2\x82"
         "\xAC"},
        {"cut after the line break became one blank", "Bob\r\nSmithson", "Bob Smiths"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(NameForEntry(row.typed), row.stored);
    }
}

} // namespace
} // namespace zorbalo::store
