// SPDX-License-Identifier: GPL-3.0-or-later
// The history on a disk with no room left: a record fails with a message that says so, the games
// before stay, and recording works again once there is room.
#include "ChildProcess.h"
#include "StoreTesting.h"
#include "store/History.h"
#include "tests/support/CaseName.h"

#include <csignal>
#include <fcntl.h>
#include <sstream>
#include <string>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace zorbalo::store::testing {
namespace {

FinishedGame Game(std::int32_t seed) {
    FinishedGame game;
    game.EndedAt = 1'780'000'000 + seed * 3600;
    game.FinalScore = 100 + seed;
    game.CoachOpen = seed % 2 == 0;
    return game;
}

// One way the history's files run out of room, played in a child process.
struct Shortage {
    const char* Name;
    // A place of its own at dir where the way needs one; false where it cannot be had here.
    bool (*Prepare)(const fs::path& dir);
    // Leaves the files in dir no room to grow.
    void (*Fill)(const fs::path& dir);
    void (*Free)(const fs::path& dir);
    const char* Says; // what the error tells the player
};

// A small file system of its own, filled up by one more file.
bool MountSmallDisk(const fs::path& dir) {
    return EnterOwnMountNamespace() &&
           ::mount("tmpfs", dir.c_str(), "tmpfs", 0, "size=256k,mode=0755") == 0;
}
void FillDisk(const fs::path& dir) {
    const int fd = ::open((dir / "filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const std::string block(4096, 'x');
    while (::write(fd, block.data(), block.size()) > 0) {
    }
    ::close(fd);
}
void FreeDisk(const fs::path& dir) {
    fs::remove(dir / "filler");
}

// A limit on the size of the files the process writes: the log, which grows with each game,
// cannot grow any further. Past the limit a write fails rather than ending the process.
bool IgnoreFileSizeSignal(const fs::path&) {
    return std::signal(SIGXFSZ, SIG_IGN) != SIG_ERR;
}
void LimitFileSize(const fs::path& dir) {
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = fs::file_size(dir / (HistoryFileName + std::string("-wal")));
    ::setrlimit(RLIMIT_FSIZE, &limit);
}
void LiftFileSizeLimit(const fs::path&) {
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = limit.rlim_max;
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

// In the child: three games recorded, two records refused for want of room, one recorded once
// there is room. Returns the two errors, one a line, and then what went wrong besides.
std::string RecordWithoutRoom(const Shortage& shortage, const fs::path& dir) {
    if (!shortage.Prepare(dir)) return "cannot";
    History history(dir / HistoryFileName);
    std::vector<FinishedGame> games{Game(1), Game(2), Game(3)};
    for (const auto& game : games)
        history.Record(game);
    shortage.Fill(dir);
    // The second finds the file closed after the first failed, and opens it again.
    std::string report = ErrorOf([&] { history.Record(Game(4)); }) + "\n" +
                         ErrorOf([&] { history.Record(Game(5)); });
    if (const std::string notice = history.TakeNotice().English(); !notice.empty())
        report += "\n" + notice;
    shortage.Free(dir);
    if (const std::string error = ErrorOf([&] { history.Record(Game(6)); }); !error.empty())
        report += "\nwith room again: " + error;
    games.push_back(Game(6));
    if (history.ReadAll() != games) report += "\nnot the games recorded";
    return report;
}

class HistoryFullDiskTest : public ::testing::TestWithParam<Shortage> {
protected:
    TempDir Dir;
};

TEST_P(HistoryFullDiskTest, ARecordFailsSayingSoAndTheHistoryWorksOnOnceThereIsRoom) {
    const std::string report =
        InChildProcess([&] { return RecordWithoutRoom(GetParam(), Dir.Path); });
    if (report == "cannot") GTEST_SKIP() << "cannot mount a small file system here";
    std::vector<std::string> lines;
    std::istringstream in(report);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    ASSERT_GE(lines.size(), 2u) << report;
    for (int record = 0; record < 2; ++record) {
        EXPECT_EQ(lines[record], "Cannot record the game in the history " +
                                     Quoted(Dir / HistoryFileName) + ": " + GetParam().Says)
            << "record " << record;
    }
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 2, lines.end()), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Shortages, HistoryFullDiskTest,
    ::testing::Values(Shortage{"DiskFull", MountSmallDisk, FillDisk, FreeDisk, "the disk is full"},
                      Shortage{"FileSizeLimit", IgnoreFileSizeSignal, LimitFileSize,
                               LiftFileSizeLimit, "the file has reached the largest size allowed"}),
    zorbalo::testing::CaseName());

} // namespace
} // namespace zorbalo::store::testing
