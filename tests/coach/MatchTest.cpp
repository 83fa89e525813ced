// SPDX-License-Identifier: GPL-3.0-or-later
// Games of computer players: replayable, and compared by score with shared wins split.
#include "coach/Match.h"

#include "SharedTable.h"
#include "coach/Autoplay.h"

#include <gtest/gtest.h>

namespace zorbalo {
namespace {

using namespace zorbalo::testing;
using coach::Strength;

// One win is split evenly among all players with the top score, others get 0, and no scores give
// no shares.
TEST(WinShares, TopScoresShareTheWin) {
    struct Row {
        std::vector<std::int32_t> Scores;
        std::vector<double> Shares;
    };
    for (const auto& row : std::vector<Row>{{{200, 180}, {1, 0}},
                                            {{150, 230, 229}, {0, 1, 0}},
                                            {{200, 200, 150}, {0.5, 0.5, 0}},
                                            {{90, 90, 90}, {1.0 / 3, 1.0 / 3, 1.0 / 3}},
                                            {{}, {}}})
        EXPECT_EQ(coach::WinShares(row.Scores), row.Shares) << ::testing::PrintToString(row.Scores);
}

TEST(ComputerGames, SameSeedSameGame) {
    for (auto strength : coach::AllStrengths) {
        // Two games from seed 5 at the same strength must give the same points per category and
        // the same score.
        const auto one = coach::PlayGame(SharedTable(), 5, strength);
        const auto two = coach::PlayGame(SharedTable(), 5, strength);
        EXPECT_EQ(one.Points, two.Points) << coach::NameOf(strength);
        EXPECT_EQ(one.Score, two.Score);
    }
}

TEST(ComputerGames, SimulationIsTheSameWhateverTheThreads) {
    // The two calls differ only in the fourth argument, and their means must match bit for bit.
    const auto one = coach::Simulate(SharedTable(), 30, 4, 1, Strength::Casual);
    const auto two = coach::Simulate(SharedTable(), 30, 4, 2, Strength::Casual);
    EXPECT_EQ(one.Mean, two.Mean);
    EXPECT_EQ(one.CategoryMean, two.CategoryMean);
    // A different strength gives a different mean, so the equality above is not just a constant
    // result.
    EXPECT_NE(coach::Simulate(SharedTable(), 30, 4, 1, Strength::Perfect).Mean, one.Mean);
}

TEST(ComputerGames, MatchesReplayAndWinsAddUp) {
    const std::vector players{Strength::Beginner, Strength::Perfect, Strength::Beginner};
    // The two runs differ only in the last argument, and every player's means must match exactly.
    const auto one = coach::SimulateMatch(SharedTable(), players, 60, 9, 1);
    const auto two = coach::SimulateMatch(SharedTable(), players, 60, 9, 2);
    ASSERT_EQ(one.Players.size(), 3u);
    double wins = 0;
    for (std::size_t p = 0; p < players.size(); ++p) {
        EXPECT_EQ(one.Players[p].Level, players[p]);
        EXPECT_EQ(one.Players[p].Score.Mean, two.Players[p].Score.Mean);
        EXPECT_EQ(one.Players[p].Wins.Mean, two.Players[p].Wins.Mean);
        wins += one.Players[p].Wins.Mean;
    }
    // Each game's shares sum to 1, so the mean shares over games also sum to 1.
    EXPECT_NEAR(wins, 1, 1e-12);
    // Two beginners on dice of their own do not play the same games.
    EXPECT_NE(one.Players[0].Score.Mean, one.Players[2].Score.Mean);
    // Seventy points ahead on average: perfect wins most of sixty games.
    EXPECT_GT(one.Players[1].Wins.Mean, 0.6);
    // The same seed gives the same scores for the whole match.
    EXPECT_EQ(coach::PlayMatch(SharedTable(), players, 123),
              coach::PlayMatch(SharedTable(), players, 123));
}

// Turns taken round by round leave players who do not play to win on the games they play alone.
TEST(ComputerGames, MatchPlayersPlayTheirOwnGames) {
    // Each player's score equals a lone game seeded by GameSeed(77, ~p), p being the player's
    // position, so players who do not play to win get dice of their own.
    const std::vector players{Strength::Casual, Strength::Perfect};
    const auto scores = coach::PlayMatch(SharedTable(), players, 77);
    for (std::size_t p = 0; p < players.size(); ++p)
        EXPECT_EQ(scores[p],
                  coach::PlayGame(SharedTable(), coach::GameSeed(77, ~std::uint64_t{p}), players[p])
                      .Score);
}

TEST(ComputerGames, PlayingToWinReplaysAndNamesItself) {
    // PerfectToWin against a plain Perfect player, told apart in the results by PlaysToWin.
    const std::vector players{coach::PerfectToWin, coach::MatchPlayer{Strength::Perfect}};
    const auto one = coach::SimulateMatch(SharedTable(), players, 8, 5, 1);
    const auto two = coach::SimulateMatch(SharedTable(), players, 8, 5, 2);
    EXPECT_TRUE(one.Players[0].PlaysToWin);
    EXPECT_FALSE(one.Players[1].PlaysToWin);
    EXPECT_EQ(one.Players[0].Wins.Mean, two.Players[0].Wins.Mean);
    EXPECT_EQ(one.Players[0].Score.Mean, two.Players[0].Score.Mean);
    // The opponent's games do not depend on how the other plays.
    const std::vector plain{Strength::Perfect, Strength::Perfect};
    // With the fourth argument at 1 for seed 3 and at 0 for seed 4, the second player's score must
    // still match a plain all-Perfect match on the same seed.
    for (std::uint64_t seed : {3u, 4u})
        EXPECT_EQ(coach::PlayMatch(SharedTable(), players, seed, seed % 2)[1],
                  coach::PlayMatch(SharedTable(), plain, seed)[1]);

    // PerfectToWin is named "perfect-win" and read back from that name. A plain strength name
    // gives the plain player, and "-win" after another strength is refused.
    EXPECT_EQ(coach::NameOf(coach::PerfectToWin), "perfect-win");
    EXPECT_EQ(coach::PlayerNamed("perfect-win"), coach::PerfectToWin);
    EXPECT_EQ(coach::PlayerNamed("casual"), coach::MatchPlayer{Strength::Casual});
    EXPECT_FALSE(coach::PlayerNamed("casual-win"));
}

} // namespace
} // namespace zorbalo
