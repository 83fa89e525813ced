// SPDX-License-Identifier: GPL-3.0-or-later
// The highscore file's bytes, its reading and writing on disk, and a name entry on disk.
#include "store/HighscoreFile.h"

#include "ChildProcess.h"
#include "StoreTesting.h"
#include "store/Highscores.h"
#include "store/SafeFile.h"
#include "store/StoreError.h"

#include <cerrno>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace zorbalo::store {
namespace {

namespace fs = std::filesystem;
using testing::ErrorOf;
using testing::GiveUpWritingInto;
using testing::InChildProcess;
using testing::MakeFifo;
using testing::MountReadOnly;
using testing::Quoted;
using testing::ReadBytes;
using testing::StoreErrorOf;
using testing::TempDir;
using testing::WithoutHangingOn;
using testing::WriteBytes;

// Each of CR LF, a lone LF and a lone CR ends a line; bytes are read as Windows-1252 and turned
// into UTF-8, and nothing else is changed or dropped.
TEST(ParseHighscoreBytes, EveryLineEndIsALineEnd) {
    struct Row {
        const char* name;
        std::string bytes;
        HighscoreLines lines;
    };
    // Example: in "A\n\rB" the LF ends "A" and the following CR ends an empty line, since only CR
    // followed by LF forms one line end; this gives "A", "", "B".
    const std::vector<Row> rows = {
        {"CR LF after every line", "Ann\r\n150\r\n", {"Ann", "150"}},
        {"lone LF", "Ann\n150\n", {"Ann", "150"}},
        {"lone CR", "Ann\r150\r", {"Ann", "150"}},
        {"no line end after the last line", "Ann\r\n150", {"Ann", "150"}},
        {"all three in one file", "A\rB\nC\r\nD", {"A", "B", "C", "D"}},
        {"LF then CR is two line ends", "A\n\rB", {"A", "", "B"}},
        {"empty file is no lines", "", {}},
        {"a lone line end is one empty line", "\r\n", {""}},
        {"empty lines are kept", "A\r\n\r\n\r\nB\r\n", {"A", "", "", "B"}},
        {"blanks around a name are kept", " Bob \r\n", {" Bob "}},
        {"umlaut and euro sign become UTF-8",
         "J\xFCrgen\r\n\x80\r\n",
         {"J\xC3\xBCrgen", "\xE2\x82\xAC"}},
        {"bytes 1252 leaves undefined become C1 characters",
         "\x81\x8D\x8F\x90\x9D",
         {"\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"}},
        {"a NUL byte is an ordinary character",
         std::string("A\0B\r\n", 5),
         {std::string("A\0B", 3)}},
    };
    // Bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D have no 1252 character and become the C1 code points
    // of the same value, two UTF-8 bytes each, so they can be written back unchanged.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ParseHighscoreBytes(row.bytes), row.lines);
    }
}

// Formatting is the reverse: each UTF-8 character becomes one 1252 byte and every line, the last
// included, ends in CR LF. What cannot be stored becomes a single "?", one per character even for
// a four-byte sequence or an invalid byte; any line break inside a line becomes one blank, a CR LF
// pair counting as one break.
TEST(FormatHighscoreBytes, OneBytePerCharacterAndCrLfAfterEveryLine) {
    struct Row {
        const char* name;
        HighscoreLines lines;
        std::string bytes;
    };
    // Example: "\xC5\x81ukasz" starts with a letter that 1252 lacks, so its two bytes turn into
    // one "?" and the line is written as "?ukasz\r\n".
    const std::vector<Row> rows = {
        {"CR LF after every line, the last included", {"Ann", "150"}, "Ann\r\n150\r\n"},
        {"no lines is an empty file", {}, ""},
        {"an empty line is just its line end", {""}, "\r\n"},
        {"umlaut and euro sign as single bytes",
         {"J\xC3\xBCrgen", "\xE2\x82\xAC"},
         "J\xFCrgen\r\n\x80\r\n"},
        {"a letter outside 1252 is written as ?", {"\xC5\x81ukasz"}, "?ukasz\r\n"},
        {"a character beyond the BMP is one ?",
         {"A\xF0\x9F\x8E\xB2"
          "B"},
         "A?B\r\n"},
        {"invalid UTF-8 is written as ?",
         {"A\xFF"
          "B"},
         "A?B\r\n"},
        {"C1 characters go back to the undefined bytes", {"\xC2\x81\xC2\x9D"}, "\x81\x9D\r\n"},
        {"blanks around a name are kept", {" Bob "}, " Bob \r\n"},
        {"a CR LF inside a line is one blank", {"Bob\r\nSmith", "150"}, "Bob Smith\r\n150\r\n"},
        {"a lone CR or LF inside a line is a blank", {"A\rB\nC"}, "A B C\r\n"},
        {"line and paragraph separators are blanks",
         {"A\xE2\x80\xA8"
          "B\xE2\x80\xA9"
          "C"},
         "A B C\r\n"},
        {"C1 next line is a blank",
         {"A\xC2\x85"
          "B"},
         "A B\r\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(FormatHighscoreBytes(row.lines), row.bytes);
    }
}

// Because C1 characters map back to the undefined bytes and NUL is ordinary, parsing and then
// formatting loses nothing except which line ends a file used.
TEST(FormatHighscoreBytes, WhatIsReadIsWrittenBackByteForByte) {
    // Every byte except the two line-end bytes, in one line of a CR LF file.
    std::string line;
    // 256 byte values less CR and LF leave one line of 254 characters.
    for (int b = 0; b < 256; ++b) {
        if (b != '\r' && b != '\n') line += static_cast<char>(b);
    }
    // The file already ends every line in CR LF, so formatting, which always writes CR LF, must
    // reproduce it exactly.
    const std::string file = "Anselm\r\n150\r\n" + line + "\r\n";
    EXPECT_EQ(FormatHighscoreBytes(ParseHighscoreBytes(file)), file);
}

TEST(ReadHighscoreFile, ReadsTheLinesOfTheFile) {
    TempDir dir;
    const auto file = dir / HighscoreFileName;
    // A LF, then a CR LF, then no line end at all: three lines, and the unterminated "extra" is
    // kept.
    WriteBytes(file, "J\xFCrgen\n150\r\nextra");
    EXPECT_EQ(ReadHighscoreFile(file), (HighscoreLines{"J\xC3\xBCrgen", "150", "extra"}));
}

// Each failure message has the form "Cannot open file <quoted path>. <system reason>".
TEST(ReadHighscoreFile, FailureNamesTheFile) {
    TempDir dir;
    struct Row {
        const char* name;
        fs::path file;
        std::string reason;
    };
    // Gives the "a directory" row a directory to open in place of a file.
    fs::create_directory(dir / "folder");
    const std::vector<Row> rows = {
        {"missing file", dir / HighscoreFileName, "No such file or directory"},
        {"missing directory", dir / "gone" / HighscoreFileName, "No such file or directory"},
        {"a directory", dir / "folder", "Is a directory"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(StoreErrorOf([&] { ReadHighscoreFile(row.file); }),
                  "Cannot open file " + Quoted(row.file) + ". " + row.reason);
    }
}

// A FIFO would keep the game waiting for a writer that never comes.
TEST(ReadHighscoreFile, RefusesWhatIsNotARegularFile) {
    // Three paths that are not regular files: a FIFO under the highscore file's name, a link to
    // it, and a link to a character device; links are followed and the target's kind is judged.
    TempDir dir;
    const auto fifo = MakeFifo(dir / HighscoreFileName);
    fs::create_symlink(fifo, dir / "link-to-fifo");
    fs::create_symlink("/dev/null", dir / "link-to-null");
    struct Row {
        const char* name;
        fs::path file;
    };
    const std::vector<Row> rows = {
        {"a FIFO", fifo},
        {"a link to a FIFO", dir / "link-to-fifo"},
        {"a link to a character device", dir / "link-to-null"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        WithoutHangingOn(fifo, [&] {
            EXPECT_EQ(StoreErrorOf([&] { ReadHighscoreFile(row.file); }),
                      "Cannot open file " + Quoted(row.file) + ". Not a regular file");
        });
    }
}

// Writing converts to 1252 bytes with CR LF, and reading those bytes back gives the same lines,
// blanks and a negative score included.
TEST(WriteHighscoreFile, WritesTheBytesAndReadsBackTheLines) {
    TempDir dir;
    const auto file = dir / HighscoreFileName;
    const HighscoreLines lines = {"J\xC3\xBCrgen", "150", " Bob ", "-5", "\xE2\x82\xAC"};
    WriteHighscoreFile(file, lines);
    EXPECT_EQ(ReadBytes(file), "J\xFCrgen\r\n150\r\n Bob \r\n-5\r\n\x80\r\n");
    EXPECT_EQ(ReadHighscoreFile(file), lines);
    // Only the file remains afterwards, so nothing temporary is left beside it.
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{HighscoreFileName});
}

// A 500-byte file replaced by a shorter one must not keep stale bytes at its end, and its mode
// 0640 must survive the write.
TEST(WriteHighscoreFile, ReplacesALongerFileAndKeepsItsPermissions) {
    TempDir dir;
    const auto file = dir / HighscoreFileName;
    WriteBytes(file, std::string(500, 'x'));
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    WriteHighscoreFile(file, {"A", "1"});
    EXPECT_EQ(ReadBytes(file), "A\r\n1\r\n");
    EXPECT_EQ(fs::status(file).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// The write follows the link: the link at the given path stays a link and the file it points to
// receives the new bytes.
TEST(WriteHighscoreFile, ALinkedFileIsReplacedWhereItLives) {
    TempDir dir;
    fs::create_directory(dir / "shared");
    const auto target = dir / "shared" / HighscoreFileName;
    WriteBytes(target, "old\r\n");
    const auto link = dir / HighscoreFileName;
    fs::create_symlink(target, link);
    WriteHighscoreFile(link, {"A", "1"});
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadBytes(target), "A\r\n1\r\n");
}

TEST(WriteHighscoreFile, RefusesAWriteProtectedFile) {
    TempDir dir;
    const auto file = dir / HighscoreFileName;
    const std::string old = "Anselm\r\n150\r\n";
    WriteBytes(file, old);
    // Read-only for everyone: refused even when the tests run as root.
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // The refusal is reported as a failure to create, although the file exists.
    EXPECT_EQ(StoreErrorOf([&] {
                  WriteHighscoreFile(file, {"New", "999"});
              }),
              "Cannot create file " + Quoted(file) + ". Permission denied");
    // The refused write leaves the old bytes and no temporary file.
    EXPECT_EQ(ReadBytes(file), old);
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{HighscoreFileName});
}

TEST(WriteHighscoreFile, UncreatableFileNamesTheFile) {
    TempDir dir;
    // A directory takes the file's name, so creating the file there fails with "Is a directory".
    fs::create_directory(dir / HighscoreFileName);
    struct Row {
        const char* name;
        fs::path file;
        std::string reason;
    };
    const std::vector<Row> rows = {
        {"missing directory", dir / "gone" / HighscoreFileName, "No such file or directory"},
        {"a directory stands where the file goes", dir / HighscoreFileName, "Is a directory"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(StoreErrorOf([&] {
                      WriteHighscoreFile(row.file, {"A", "1"});
                  }),
                  "Cannot create file " + Quoted(row.file) + ". " + row.reason);
    }
    // Both failed writes happen in the same folder; the directory made above is the only entry
    // left.
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{HighscoreFileName})
        << "no temporary is left behind";
}

TEST(WriteHighscoreFile, RefusesWhatIsNotARegularFile) {
    TempDir dir;
    const auto fifo = MakeFifo(dir / HighscoreFileName);
    fs::create_symlink(fifo, dir / "link");
    struct Row {
        const char* name;
        fs::path file;
    };
    const std::vector<Row> rows = {
        {"a FIFO", fifo},
        {"a link to a FIFO", dir / "link"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(StoreErrorOf([&] {
                      WriteHighscoreFile(row.file, {"A", "1"});
                  }),
                  "Cannot create file " + Quoted(fifo) + ". Not a regular file");
        // The FIFO is neither replaced nor removed by the refused write.
        EXPECT_TRUE(fs::is_fifo(fifo));
    }
    EXPECT_EQ(dir.Entries(), (std::vector<std::string>{HighscoreFileName, "link"}));
}

// The rename needs a writable folder; a writable file in a read-only folder is written in place.
TEST(WriteHighscoreFile, InAFolderThatCannotBeWritten) {
    // Each row builds its own folder, drops the right to write into it in a child process and then
    // writes fresh over old through ReplaceFileBytes.
    const std::string old = "Anselm\r\n150\r\nMarta\r\n150\r\n";
    const std::string fresh = FormatHighscoreBytes({"New", "999"});
    // A block writer that fails every call with ENOSPC, standing for a full disk during the write
    // in place.
    const BlockWriter diskFull = [](int, std::string_view) {
        errno = ENOSPC;
        return false;
    };
    constexpr auto ReadWrite = fs::perms::owner_read | fs::perms::owner_write;
    struct Row {
        const char* name;
        std::optional<fs::perms> file; // nothing: no file
        const BlockWriter* writer;     // nullptr: the ordinary one
        std::string error;             // empty: written
    };
    // Only a writable existing file can be written; without folder rights no new file or temporary
    // can be made, so a missing or write-protected file yields "Permission denied".
    const std::vector<Row> rows = {
        {"a writable file is written in place", ReadWrite, nullptr, ""},
        {"a write-protected file stays refused", fs::perms::owner_read, nullptr,
         "Cannot create file %. Permission denied"},
        {"a missing file cannot be created", std::nullopt, nullptr,
         "Cannot create file %. Permission denied"},
        {"a failed write in place is reported", ReadWrite, &diskFull,
         "Cannot write file %. No space left on device"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TempDir dir;
        const auto file = dir / HighscoreFileName;
        // The files handed over to the user nobody when the tests run as root; empty when the row
        // has no file.
        std::vector<fs::path> files;
        if (row.file) {
            WriteBytes(file, old);
            fs::permissions(file, *row.file);
            files.push_back(file);
        }
        // Recorded in the parent before the child runs, so the inode and mode after a successful
        // write can be compared with those of the file that was there.
        struct stat before {};
        ::stat(file.c_str(), &before);

        // Only the child loses its rights, so the parent can still read and delete the folder
        // afterwards. For the written row the expected result is empty, so ErrorOf yields an empty
        // string when nothing throws.
        const std::string result = InChildProcess([&]() -> std::string {
            if (!GiveUpWritingInto(dir.Path, files)) return "cannot give up the right to write";
            return ErrorOf(
                [&] { ReplaceFileBytes(file, fresh, row.writer ? *row.writer : WriteAllBytes); });
        });

        std::string error = row.error;
        // The % in an expected message stands for the quoted path, known only once the row's
        // folder exists; "Cannot create file %. Permission denied" becomes that message with
        // Quoted(file) in its place.
        if (const auto at = error.find('%'); at != std::string::npos) {
            error.replace(at, 1, Quoted(file));
        }
        EXPECT_EQ(result, error);
        if (row.error.empty()) {
            EXPECT_EQ(ReadBytes(file), fresh);
            struct stat after {};
            ::stat(file.c_str(), &after);
            // An unchanged inode shows the file was written in place, not replaced by a renamed
            // temporary.
            EXPECT_EQ(after.st_ino, before.st_ino) << "written in place";
            EXPECT_EQ(after.st_mode, before.st_mode);
        } else if (row.file && !row.writer) {
            // Only refused rows that had a file and used the ordinary writer compare the old
            // bytes.
            EXPECT_EQ(ReadBytes(file), old);
        }
        // One entry when the row had a file, none otherwise.
        EXPECT_EQ(dir.Entries().size(), files.size()) << "no temporary is left behind";
    }
}

// The access check says why a file cannot be written instead of always "Permission denied".
TEST(WriteHighscoreFile, AReadOnlyFileSystemIsNamed) {
    struct Row {
        const char* name;
        bool hasFile;
    };
    const std::vector<Row> rows = {
        {"an existing file", true},
        {"a new file", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TempDir dir;
        const auto file = dir / HighscoreFileName;
        // The child gets its own mount namespace, so the read-only tmpfs over the folder is seen
        // by the child alone and the parent's folder stays as it was.
        const std::string result = InChildProcess([&]() -> std::string {
            std::vector<std::pair<std::string, std::string>> files;
            if (row.hasFile) files.emplace_back(HighscoreFileName, "Anselm\r\n150\r\n");
            if (!MountReadOnly(dir.Path, files)) return "no mount namespace";
            return ErrorOf([&] { WriteHighscoreFile(file, {"New", "999"}); });
        });
        // Skipped rather than failed where the system allows no user or mount namespaces.
        if (result == "no mount namespace") GTEST_SKIP() << "cannot mount a read-only folder here";
        // Both rows expect the file system's reason, not "Permission denied", even when the file
        // already exists.
        EXPECT_EQ(result, "Cannot create file " + Quoted(file) + ". Read-only file system");
    }
}

// Eleven places from P1 with 300 down to P11 with 150, then one extra line: 23 lines in CR LF.
std::string ExampleFile() {
    return FormatHighscoreBytes({"P1", "300", "P2",  "250", "P3",  "200", "P4",   "150",
                                 "P5", "150", "P6",  "150", "P7",  "150", "P8",   "150",
                                 "P9", "150", "P10", "150", "P11", "150", "extra"});
}

// EnterHighscore reads the file, finds a place, inserts and writes everything back in CR LF.
// Example: P3's 200 is the first stored score at or below 200, so "New" takes place 3, P3 to P10
// move down one place, P11 falls off and "extra" stays last.
TEST(EnterHighscore, ReadsInsertsAndWritesTheFile) {
    struct Row {
        const char* name;
        std::string before;
        std::string typed;
        std::int32_t score;
        std::string after;
    };
    // A score of 10 finds no place, yet the file is still rewritten; an LF file with no final line
    // end comes back in CR LF, so even an unchanged table may change its bytes.
    const std::vector<Row> rows = {
        {"new place 3, old place 11 gone, extra line kept", ExampleFile(), "New", 200,
         FormatHighscoreBytes({"P1", "300", "P2", "250", "New", "200", "P3",   "200",
                               "P4", "150", "P5", "150", "P6",  "150", "P7",   "150",
                               "P8", "150", "P9", "150", "P10", "150", "extra"})},
        {"blank name entered as Mr.Nobody", ExampleFile(), "  ", 1000,
         FormatHighscoreBytes({"Mr.Nobody", "1000", "P1", "300", "P2",  "250", "P3",   "200",
                               "P4",        "150",  "P5", "150", "P6",  "150", "P7",   "150",
                               "P8",        "150",  "P9", "150", "P10", "150", "extra"})},
        {"no place: the file is written back unchanged", ExampleFile(), "New", 10, ExampleFile()},
        {"no place in an LF file: written back with CR LF",
         "P1\n9\nP2\n9\nP3\n9\nP4\n9\n"
         "P5\n9\nP6\n9\nP7\n9\nP8\n9\n"
         "P9\n9\nP10\n9\nP11\n9",
         "New", 5,
         FormatHighscoreBytes({"P1", "9",  "P2", "9",  "P3", "9",  "P4", "9",   "P5", "9",   "P6",
                               "9",  "P7", "9",  "P8", "9",  "P9", "9",  "P10", "9",  "P11", "9"})},
        {"a pasted line break: one line with one blank", ExampleFile(), "Bob\r\nSmith", 200,
         FormatHighscoreBytes({"P1", "300", "P2", "250", "Bob Smith", "200", "P3",   "200",
                               "P4", "150", "P5", "150", "P6",        "150", "P7",   "150",
                               "P8", "150", "P9", "150", "P10",       "150", "extra"})},
        {"umlaut name stored as one 1252 byte", ExampleFile(), "J\xC3\xBCrgen", 9999,
         FormatHighscoreBytes({"J\xC3\xBCrgen",
                               "9999",
                               "P1",
                               "300",
                               "P2",
                               "250",
                               "P3",
                               "200",
                               "P4",
                               "150",
                               "P5",
                               "150",
                               "P6",
                               "150",
                               "P7",
                               "150",
                               "P8",
                               "150",
                               "P9",
                               "150",
                               "P10",
                               "150",
                               "extra"})},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TempDir dir;
        const auto file = dir / HighscoreFileName;
        WriteBytes(file, row.before);
        EnterHighscore(file, row.typed, row.score);
        EXPECT_EQ(ReadBytes(file), row.after);
    }
}

TEST(EnterHighscore, FailureWritesNothing) {
    struct Row {
        const char* name;
        std::optional<std::string> before; // nothing: no file
        // Only the start of the message is compared.
        std::string error;                 // the start of the message
    };
    const std::vector<Row> rows = {
        {"missing file is not created", std::nullopt, "Cannot open file"},
        {"short file with a place found", "P1\r\n100\r\nP2\r\n50\r\n",
         "List index out of bounds (21)"},
        {"short file without a place", "P1\r\n100\r\n", "List index out of bounds (3)"},
        {"a score that is not a number", "P1\r\n1oo\r\n", "'1oo' is not a valid integer value"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TempDir dir;
        const auto file = dir / HighscoreFileName;
        if (row.before) WriteBytes(file, *row.before);
        // The file must hold its old bytes afterwards, and a missing file must not be created.
        const std::string message = StoreErrorOf([&] { EnterHighscore(file, "New", 60); });
        EXPECT_EQ(message.substr(0, row.error.size()), row.error);
        if (row.before) {
            EXPECT_EQ(ReadBytes(file), *row.before);
        } else {
            EXPECT_FALSE(fs::exists(file));
        }
    }
}

TEST(DeliveredHighscoreFile, IsTheMainWindowsDefaultTable) {
    const fs::path file = fs::path(ZORBALO_ASSETS_DIR) / HighscoreFileName;
    // The shipped table is the main window's default: eleven places, each with a score of 150, in
    // CR LF.
    EXPECT_EQ(ReadBytes(file), "Anselm\r\n150\r\nMarta\r\n150\r\nKuno\r\n150\r\nIlse\r\n150\r\n"
                               "Pips\r\n150\r\nRike\r\n150\r\nOtmar\r\n150\r\nWiebke\r\n150\r\n"
                               "Hansi\r\n150\r\nEdda\r\n150\r\nTimo\r\n150\r\n");
}

} // namespace
} // namespace zorbalo::store
