// SPDX-License-Identifier: GPL-3.0-or-later
// Writers killed at random moments: each file stays whole, and no temporary outlives the next
// write.
#include "KillTesting.h"
#include "StoreTesting.h"
#include "store/HighscoreFile.h"
#include "store/SafeFile.h"
#include "store/SaveRecord.h"

#include <chrono>
#include <gtest/gtest.h>
#include <iostream>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace zorbalo::store {
namespace {

using testing::Kill;
using testing::KillRandom;
using testing::KillTrials;
using testing::MeanTimeOf;
using testing::ReadBytes;
using testing::ReportKills;
using testing::StartWorker;
using testing::TempDir;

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

bool IsEither(const std::string& bytes, const std::string (&contents)[2]) {
    return bytes == contents[0] || bytes == contents[1];
}

// Writes both files with the first or the second contents.
void WriteBoth(const TempDir& dir, const Contents& contents, int which, Temporary temporary) {
    ReplaceFileBytes(dir / HighscoreFileName, contents.Highscores[which], WriteAllBytes, temporary);
    ReplaceFileBytes(dir / SaveFileName, contents.Save[which], WriteAllBytes, temporary);
}

TEST(KillDuringWrite, EachFileIsWholeAndTheNextWriteLeavesNoTemporary) {
    const unsigned long trials = KillTrials();
    std::mt19937 random = KillRandom();
    const Contents contents = MakeContents();
    TempDir dir;
    const std::vector<std::string> ourFiles = {HighscoreFileName, SaveFileName};

    // Kills fall anywhere within a few rounds of writing, as long as they take here.
    WriteBoth(dir, contents, 0, Temporary::Unnamed);
    const auto round =
        MeanTimeOf(10, [&](int run) { WriteBoth(dir, contents, run % 2, Temporary::Unnamed); });
    std::uniform_int_distribution<long> delay(0, 3 * round.count());

    unsigned long torn = 0;               // files neither old nor new
    unsigned long leftBehind[2] = {0, 0}; // temporaries found after a kill: unnamed, named
    for (unsigned long trial = 0; trial < trials; ++trial) {
        const Temporary temporary = trial % 2 == 0 ? Temporary::Unnamed : Temporary::Named;
        // The writer alternates the contents, the second first.
        const pid_t writer =
            StartWorker([&](long turn) { WriteBoth(dir, contents, (turn + 1) % 2, temporary); });
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        ASSERT_EQ(Kill(writer), "") << "trial " << trial;

        const std::string highscores = ReadBytes(dir / HighscoreFileName);
        const std::string save = ReadBytes(dir / SaveFileName);
        const bool highscoresWhole = IsEither(highscores, contents.Highscores);
        const bool saveWhole = IsEither(save, contents.Save);
        EXPECT_TRUE(highscoresWhole)
            << "trial " << trial << ": the highscore file is neither old nor new";
        EXPECT_TRUE(saveWhole) << "trial " << trial << ": the save file is neither old nor new";
        torn += !highscoresWhole + !saveWhole;
        leftBehind[temporary == Temporary::Named] += dir.Entries().size() - ourFiles.size();

        WriteBoth(dir, contents, 0, Temporary::Unnamed); // the next write, as the game does it
        ASSERT_EQ(dir.Entries(), ourFiles) << "trial " << trial << ": a temporary outlived it";
    }
    ReportKills("highscore and save kill test: " + std::to_string(trials) + " kills, " +
                std::to_string(2 * trials) + " files checked, " + std::to_string(torn) +
                " torn; kills within " + std::to_string(3 * round.count()) +
                " us; temporaries left by a kill and removed by the next write: " +
                std::to_string(leftBehind[0]) + " unnamed, " + std::to_string(leftBehind[1]) +
                " named");
}

} // namespace
} // namespace zorbalo::store
