// SPDX-License-Identifier: GPL-3.0-or-later
// Crash-safe writes: the temporary, what a failure or a killed writer leaves, and what is removed.
#include "store/SafeFile.h"

#include "ChildProcess.h"
#include "StoreTesting.h"
#include "store/HighscoreFile.h"
#include "store/SaveRecord.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace zorbalo::store {
namespace {

namespace fs = std::filesystem;
using testing::EnterOwnMountNamespace;
using testing::ErrorOf;
using testing::InChildProcess;
using testing::Quoted;
using testing::ReadBytes;
using testing::StoreErrorOf;
using testing::TempDir;
using testing::WriteBytes;

// A write that dies half way must leave the old file whole and no temporary behind.
TEST(ReplaceFileBytes, FailureHalfWayLeavesTheOldFile) {
    // The new content is longer than nothing, so half of it is a real partial write that would
    // show in the file if it leaked.
    const std::string fresh = FormatHighscoreBytes({"New", "999", "Anselm", "150"});
    // Writes half the bytes, then returns false with errno set to ENOSPC, so ReplaceFileBytes must
    // turn a false return into an error after part of the temporary already exists.
    const BlockWriter halfThenDiskFull = [](int fd, std::string_view bytes) {
        if (!WriteAllBytes(fd, bytes.substr(0, bytes.size() / 2))) return false;
        errno = ENOSPC;
        return false;
    };
    // Leaves by an exception instead of a false return, so the cleanup must also hold when the
    // block writer throws.
    const BlockWriter halfThenInterrupted = [](int fd, std::string_view bytes) -> bool {
        if (!WriteAllBytes(fd, bytes.substr(0, bytes.size() / 2))) return false;
        throw std::runtime_error("interrupted");
    };
    struct Row {
        const char* name;
        const BlockWriter* writer;
        // When false, the check is that a failed first write leaves the directory empty rather
        // than creating a partial file.
        bool hasOldFile;
    };
    const std::vector<Row> rows = {
        {"disk full half way over an old file", &halfThenDiskFull, true},
        {"interrupted half way over an old file", &halfThenInterrupted, true},
        {"disk full half way with no old file", &halfThenDiskFull, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TempDir dir;
        const auto file = dir / HighscoreFileName;
        const std::string old = "Anselm\r\n150\r\nMarta\r\n150\r\n";
        if (row.hasOldFile) WriteBytes(file, old);

        // Both temporary kinds run in the same directory one after the other; each failure must
        // leave it exactly as before, so the second try starts from the same state as the first.
        for (const Temporary temporary : {Temporary::Unnamed, Temporary::Named}) {
            SCOPED_TRACE(temporary == Temporary::Named ? "named temporary" : "unnamed temporary");
            // Either way the writer fails, the caller must see an exception.
            EXPECT_ANY_THROW(ReplaceFileBytes(file, fresh, *row.writer, temporary));

            if (row.hasOldFile) {
                EXPECT_EQ(ReadBytes(file), old);
                EXPECT_EQ(dir.Entries(), std::vector<std::string>{HighscoreFileName});
            } else {
                EXPECT_TRUE(dir.Entries().empty());
            }
        }
    }
}

// Whether the file system of dir makes unnamed files.
bool UnnamedFilesIn(const fs::path& dir) {
    // O_TMPFILE asks for a file with no name in dir. Where the kernel or file system lacks it,
    // open fails and the answer is false; otherwise the descriptor is closed at once, since only
    // the answer is needed.
    const int fd = ::open(dir.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

// A writer that dies cannot leave an unnamed temporary behind; it is named only when complete.
TEST(ReplaceFileBytes, TheTemporaryHasNoNameUntilItIsComplete) {
    struct Row {
        const char* name;
        Temporary temporary;
        // The number of directory entries seen from inside the writer. 1 means only the old file,
        // so the temporary has no name yet; 2 means a named temporary sits beside it.
        std::size_t entriesWhileWriting;
    };
    const std::vector<Row> rows = {
        {"unnamed", Temporary::Unnamed, 1},
        {"named, as where the file system makes no unnamed files", Temporary::Named, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TempDir dir;
        if (!UnnamedFilesIn(dir.Path)) GTEST_SKIP() << "no unnamed files on this file system";
        const auto file = dir / HighscoreFileName;
        WriteBytes(file, "old\r\n");
        std::vector<std::string> seen;
        // The writer runs while the temporary is open, so listing the directory here shows what a
        // kill at that moment would leave behind.
        const BlockWriter look = [&](int fd, std::string_view bytes) {
            seen = dir.Entries();
            return WriteAllBytes(fd, bytes);
        };
        ReplaceFileBytes(file, "new\r\n", look, row.temporary);
        EXPECT_EQ(seen.size(), row.entriesWhileWriting);
        EXPECT_EQ(ReadBytes(file), "new\r\n");
        EXPECT_EQ(dir.Entries(), std::vector<std::string>{HighscoreFileName});
    }
}

// An unnamed file is linked in through /proc; without /proc the named way is taken.
TEST(ReplaceFileBytes, WithoutProcTheTemporaryIsNamed) {
    TempDir dir;
    if (!UnnamedFilesIn(dir.Path)) GTEST_SKIP() << "no unnamed files on this file system";
    const auto file = dir / HighscoreFileName;
    WriteBytes(file, "old\r\n");
    // The child gets its own mount namespace and mounts an empty tmpfs over /proc, which hides
    // /proc from the child only. ReplaceFileBytes with its default arguments must still succeed
    // there; an empty result means no error was thrown.
    const std::string result = InChildProcess([&]() -> std::string {
        if (!EnterOwnMountNamespace() || ::mount("tmpfs", "/proc", "tmpfs", 0, nullptr) != 0) {
            return "no mount namespace";
        }
        return ErrorOf([&] { ReplaceFileBytes(file, "new\r\n"); });
    });
    // Making a mount namespace or mounting may need privileges the test run lacks; the test is
    // then skipped rather than failed.
    if (result == "no mount namespace") GTEST_SKIP() << "cannot hide /proc here";
    EXPECT_EQ(result, "");
    EXPECT_EQ(ReadBytes(file), "new\r\n");
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{HighscoreFileName});
}

// Forks a child that exits at once and reaps it with waitpid, so the returned pid names a process
// that has ended and is no longer a zombie.
pid_t PidOfAProcessThatIsGone() {
    const pid_t pid = ::fork();
    if (pid == 0) ::_exit(0);
    ::waitpid(pid, nullptr, 0);
    return pid;
}

// A writer killed between naming its temporary and the rename leaves the temporary behind. The
// next write removes those of writers that are gone, and nothing else.
TEST(ReplaceFileBytes, RemovesTheTemporariesOfWritersThatAreGone) {
    const std::string gone = std::to_string(PidOfAProcessThatIsGone());
    const std::string running = std::to_string(::getpid());
    const std::string file = HighscoreFileName;
    struct Row {
        std::string entry;
        bool removed;
    };
    const std::vector<Row> rows = {
        {file + "." + gone + ".0.tmp", true},
        {file + "." + gone + ".4294967295.tmp", true},
        {file + "." + running + ".0.tmp", false},
        {std::string(SaveFileName) + "." + gone + ".0.tmp", false},
        {"x" + file + "." + gone + ".0.tmp", false},
        {file + "." + gone + ".tmp", false},
        {file + "." + gone + ".0.tmp.old", false},
        {file + "." + gone + ".0x.tmp", false},
        {file + "." + gone + "..tmp", false},
        {file + ".-" + gone + ".0.tmp", false},
        {file + ".+" + gone + ".0.tmp", false},
        {file + ".0.0.tmp", false},
        {file + ".99999999999999999999.0.tmp", false},
    };
    TempDir dir;
    for (const Row& row : rows)
        WriteBytes(dir / row.entry, "left behind");
    // Writing the highscore file is what triggers the cleanup; the entries above are never named
    // to it.
    WriteHighscoreFile(dir / file, {"A", "1"});
    for (const Row& row : rows) {
        SCOPED_TRACE(row.entry);
        EXPECT_EQ(fs::exists(dir / row.entry), !row.removed);
    }
    // Each highscore line is written with CRLF.
    EXPECT_EQ(ReadBytes(dir / file), "A\r\n1\r\n");
}

// A link is written through, so a linked file keeps working, or replaced, so nothing outside is.
TEST(ReplaceFileBytes, ALinkIsFollowedOrReplacedAsAsked) {
    // Follow writes through the symbolic link into its target. Replace puts a regular file where
    // the link was and leaves the target untouched.
    for (const Links links : {Links::Follow, Links::Replace}) {
        SCOPED_TRACE(links == Links::Follow ? "follow" : "replace");
        TempDir dir;
        WriteBytes(dir.Path / "elsewhere", "theirs");
        fs::create_symlink(dir.Path / "elsewhere", dir.Path / "file");
        ReplaceFileBytes(dir.Path / "file", "ours", WriteAllBytes, Temporary::Unnamed, links);
        EXPECT_EQ(ReadBytes(dir.Path / "file"), "ours");
        EXPECT_EQ(fs::is_symlink(dir.Path / "file"), links == Links::Follow);
        EXPECT_EQ(ReadBytes(dir.Path / "elsewhere"), links == Links::Follow ? "ours" : "theirs");
    }
}

TEST(ReplaceFileBytes, WriteFailureNamesTheFile) {
    TempDir dir;
    const auto file = dir / HighscoreFileName;
    // Fails on the first call without writing anything. The message then holds the quoted path and
    // the system text for errno.
    const BlockWriter diskFull = [](int, std::string_view) {
        errno = ENOSPC;
        return false;
    };
    EXPECT_EQ(StoreErrorOf([&] { ReplaceFileBytes(file, "A\r\n", diskFull); }),
              "Cannot write file " + Quoted(file) + ". No space left on device");
}

} // namespace
} // namespace zorbalo::store
