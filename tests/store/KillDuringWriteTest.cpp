// SPDX-License-Identifier: GPL-3.0-or-later
// Writers killed at random moments: each file stays whole, and no temporary outlives the next
// write.
#include "StoreTesting.h"
#include "store/HighscoreFile.h"
#include "store/SafeFile.h"
#include "store/SaveRecord.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <gtest/gtest.h>
#include <iostream>
#include <random>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace zorbalo::store {
namespace {

using testing::ReadBytes;
using testing::TempDir;

// A whole number from the environment, or fallback.
unsigned long FromEnvironment(const char* name, unsigned long fallback) {
    const char* text = std::getenv(name);
    return text != nullptr && *text != '\0' ? std::stoul(text) : fallback;
}

// Two contents of each file. The second highscore file is much longer, so that a write takes a
// while and a mix of the two would show.
struct Contents {
    std::string Highscores[2];
    std::string Save[2];
};

Contents MakeContents() {
    HighscoreLines first;
    for (int place = 1; place <= 11; ++place) {
        first.push_back("A" + std::to_string(place));
        first.push_back(std::to_string(1000 - place));
    }
    HighscoreLines second = first;
    for (std::string& line : second)
        line = "B" + line;
    for (int extra = 0; extra < 2000; ++extra)
        second.push_back("extra line " + std::to_string(extra));

    SaveRecord game;
    game.Points.fill(-1);
    game.Dice = {1, 2, 3, 4, 5};
    SaveRecord other = game;
    other.Counters.TotalScore = 12345;
    const auto bytes = [](const SaveRecord& record) {
        const SaveBytes b = EncodeSaveRecord(record);
        return std::string(reinterpret_cast<const char*>(b.data()), b.size());
    };
    return {{FormatHighscoreBytes(first), FormatHighscoreBytes(second)},
            {bytes(game), bytes(other)}};
}

// Writes both files with the first or the second contents.
void WriteBoth(const TempDir& dir, const Contents& contents, int which, Temporary temporary) {
    ReplaceFileBytes(dir / HighscoreFileName, contents.Highscores[which], WriteAllBytes, temporary);
    ReplaceFileBytes(dir / SaveFileName, contents.Save[which], WriteAllBytes, temporary);
}

// Starts a child that writes both files over and over, alternating the contents, and returns
// once it is writing. It never ends by itself before a minute has passed.
pid_t StartWriter(const TempDir& dir, const Contents& contents, Temporary temporary) {
    int ready[2];
    EXPECT_EQ(::pipe(ready), 0);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        ::close(ready[0]);
        const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        try {
            for (int round = 1; std::chrono::steady_clock::now() < end; ++round) {
                if (round == 1) {
                    const char byte = 1;
                    if (::write(ready[1], &byte, 1) != 1) ::_exit(2);
                }
                WriteBoth(dir, contents, round % 2, temporary);
            }
        } catch (...) {
            ::_exit(3);
        }
        ::_exit(0);
    }
    ::close(ready[1]);
    char byte = 0;
    EXPECT_EQ(::read(ready[0], &byte, 1), 1) << "the writer did not start";
    ::close(ready[0]);
    return pid;
}

TEST(KillDuringWrite, EachFileIsWholeAndTheNextWriteLeavesNoTemporary) {
    const unsigned long trials = FromEnvironment("ZORBALO_KILL_TRIALS", 200);
    std::mt19937 random(
        static_cast<std::mt19937::result_type>(FromEnvironment("ZORBALO_KILL_SEED", 1)));
    const Contents contents = MakeContents();
    TempDir dir;
    const std::vector<std::string> ourFiles = {HighscoreFileName, SaveFileName};

    // Kills fall anywhere within a few rounds of writing, as long as they take here.
    WriteBoth(dir, contents, 0, Temporary::Unnamed);
    const auto start = std::chrono::steady_clock::now();
    constexpr int Rounds = 10;
    for (int round = 0; round < Rounds; ++round)
        WriteBoth(dir, contents, round % 2, Temporary::Unnamed);
    const auto round = std::chrono::duration_cast<std::chrono::microseconds>(
                           std::chrono::steady_clock::now() - start) /
                       Rounds;
    std::uniform_int_distribution<long> delay(0, 3 * round.count());

    unsigned long leftBehind[2] = {0, 0}; // temporaries found after a kill: unnamed, named
    for (unsigned long trial = 0; trial < trials; ++trial) {
        const Temporary temporary = trial % 2 == 0 ? Temporary::Unnamed : Temporary::Named;
        const pid_t writer = StartWriter(dir, contents, temporary);
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        ::kill(writer, SIGKILL);
        int status = 0;
        ::waitpid(writer, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "trial " << trial << ": the writer ended by itself";

        const std::string highscores = ReadBytes(dir / HighscoreFileName);
        const std::string save = ReadBytes(dir / SaveFileName);
        ASSERT_TRUE(highscores == contents.Highscores[0] || highscores == contents.Highscores[1])
            << "trial " << trial << ": the highscore file is neither old nor new";
        ASSERT_TRUE(save == contents.Save[0] || save == contents.Save[1])
            << "trial " << trial << ": the save file is neither old nor new";
        leftBehind[temporary == Temporary::Named] += dir.Entries().size() - ourFiles.size();

        WriteBoth(dir, contents, 0, Temporary::Unnamed); // the next write, as the game does it
        ASSERT_EQ(dir.Entries(), ourFiles) << "trial " << trial << ": a temporary outlived it";
    }
    std::cout << trials << " writers killed within " << 3 * round.count()
              << " us; temporaries left by a kill and removed by the next write: " << leftBehind[0]
              << " unnamed, " << leftBehind[1] << " named\n";
}

} // namespace
} // namespace zorbalo::store
