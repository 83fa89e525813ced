// SPDX-License-Identifier: GPL-3.0-or-later
// What the statistics window shows, worked out from a handful of games; and the CSV export.
#include "store/HistoryStatistics.h"

#include "store/HistoryCsv.h"

#include <cstdint>
#include <cstdlib>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace zorbalo::store {
namespace {

FinishedGame Scored(std::int32_t score) {
    FinishedGame game;
    game.FinalScore = score;
    return game;
}

std::vector<FinishedGame> Scores(std::initializer_list<std::int32_t> scores) {
    std::vector<FinishedGame> games;
    for (auto score : scores)
        games.push_back(Scored(score));
    return games;
}

// An empty list must give zero counts and averages, and no games, points or bins, rather than
// fail.
TEST(HistoryStatisticsTest, AnEmptyHistoryShowsNothing) {
    const auto summary = Summarize({});
    EXPECT_EQ(summary.Games, 0u);
    EXPECT_EQ(summary.Average, 0);
    EXPECT_EQ(summary.Best, 0);
    EXPECT_TRUE(summary.Last.empty());
    EXPECT_TRUE(MovingAverage({}, 5).empty());
    EXPECT_TRUE(Histogram({}, 25).empty());
}

// Worked numbers: average 900/4 = 225; category 0 is (3+5)/4 = 2 and category 11 is (50+50)/4 =
// 25; one upper bonus in four games is 0.25; two games with 50 in category 11 give the 0.5 rate;
// bonuses come to (2+1)/4 = 0.75.
TEST(HistoryStatisticsTest, AveragesRatesAndTheLatestGamesNewestFirst) {
    auto games = Scores({200, 310, 150, 240});
    games[0].Points[0] = 3;
    games[1].Points[0] = 5;
    games[1].Points[11] = 50;
    games[1].UpperBonus = 35;
    games[1].ExtraBonuses = 2;
    games[3].Points[11] = 50;
    games[3].ExtraBonuses = 1;
    // A limit of 3 keeps the newest three, newest first: 240, 150, 310.
    const auto summary = Summarize(games, 3);
    EXPECT_EQ(summary.Games, 4u);
    EXPECT_DOUBLE_EQ(summary.Average, 225);
    EXPECT_EQ(summary.Best, 310);
    EXPECT_DOUBLE_EQ(summary.CategoryAverage[0], 2);
    EXPECT_DOUBLE_EQ(summary.CategoryAverage[11], 25);
    EXPECT_DOUBLE_EQ(summary.CategoryAverage[12], 0);
    EXPECT_DOUBLE_EQ(summary.UpperBonusRate, 0.25);
    EXPECT_DOUBLE_EQ(summary.ZorbaloRate, 0.5);
    EXPECT_DOUBLE_EQ(summary.ExtraBonusesPerGame, 0.75);
    ASSERT_EQ(summary.Last.size(), 3u);
    EXPECT_EQ(summary.Last[0].FinalScore, 240);
    EXPECT_EQ(summary.Last[2].FinalScore, 310);
    EXPECT_EQ(Summarize(Scores({-5, -2})).Best, -2); // no zero floor under the best
}

// With a window of 3 the early points average what there is: 100, then (100+200)/2 = 150, then
// 200, then (200+300+400)/3 = 300, then 400. A window of 1 returns the scores themselves.
TEST(HistoryStatisticsTest, TheMovingAverageTakesWhatThereIsAtTheStart) {
    EXPECT_EQ(MovingAverage(Scores({100, 200, 300, 400, 500}), 3),
              (std::vector<double>{100, 150, 200, 300, 400}));
    EXPECT_EQ(MovingAverage(Scores({100, 200}), 1), (std::vector<double>{100, 200}));
}

TEST(HistoryStatisticsTest, HistogramBinsRunFromLowestToHighestWithEmptyOnesBetween) {
    struct Case {
        const char* Name;
        std::vector<FinishedGame> Games;
        std::int32_t Width;
        std::vector<HistogramBin> Bins;
    };
    // Each bin starts at a multiple of the width. 213 falls in the bin from 200, 224 still does,
    // and 225 starts the next. -1 goes to -10, so the start rounds down, not toward zero.
    const std::vector<Case> cases{
        {"one game", Scores({213}), 25, {{200, 1}}},
        {"edges of a bin", Scores({200, 224, 225}), 25, {{200, 2}, {225, 1}}},
        {"gap stays as empty bins",
         Scores({105, 180}),
         25,
         {{100, 1}, {125, 0}, {150, 0}, {175, 1}}},
        {"zero and below", Scores({-1, 0}), 10, {{-10, 1}, {0, 1}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Histogram(c.Games, c.Width), c.Bins) << c.Name;
}

// Width 1 over the whole int32 range would need about four billion bins. The bins must stay within
// MaxHistogramBins, so the width has to grow while still covering both extremes.
TEST(HistoryStatisticsTest, HistogramOfScoresFarApartStaysSmallAndCountsEveryGame) {
    constexpr auto lowest = std::numeric_limits<std::int32_t>::min();
    constexpr auto highest = std::numeric_limits<std::int32_t>::max();
    const auto bins = Histogram(Scores({lowest, -1, highest}), 1);
    ASSERT_LE(bins.size(), MaxHistogramBins);
    ASSERT_GE(bins.size(), 2u);
    // The width is read from the first two bins and held in 64 bits, since the difference of two
    // int32 starts can overflow 32 bits.
    const std::int64_t width = bins[1].From - bins[0].From;
    EXPECT_LE(bins.front().From, lowest);
    EXPECT_GT(bins.back().From + width, highest);
    std::size_t counted = 0;
    for (const auto& bin : bins)
        counted += bin.Count;
    EXPECT_EQ(counted, 3u);
    EXPECT_EQ(bins.front().Count, 1u);
    EXPECT_EQ(bins.back().Count, 1u);
}

// Lines end in CRLF. A value left unset, such as coach_open or points_lost in the first game, is
// an empty field. The name is quoted with its inner quotes doubled. Points lost are rounded to two
// decimals, so 31.456 becomes 31.46. End time 0 is the epoch. A solo game writes 1 player, rank 1
// and a quoted empty opponents field.
TEST(HistoryCsvTest, OneLinePerGameWithUnknownValuesEmptyAndNamesQuoted) {
    FinishedGame first;
    first.EndedAt = 1'781'234'567; // 2026-06-12 03:22:47 UTC
    first.FinalScore = 262;
    first.Points = {3, 6, 9, 12, 15, 18, 22, 0, 25, 30, 40, 0, 22};
    first.UpperBonus = 35;
    first.LoadedFromSave = true;
    FinishedGame second;
    second.EndedAt = 0;
    second.FinalScore = 5;
    second.Points[12] = 5;
    second.ExtraBonuses = 1;
    second.CoachOpen = true;
    second.PointsLost = 31.456;
    second.HighscoreName = "Ann, \"Z\"";
    EXPECT_EQ(HistoryCsv({first, second}),
              "ended_at,final_score,ones,twos,threes,fours,fives,sixes,three_of_a_kind,"
              "four_of_a_kind,full_house,small_straight,large_straight,zorbalo,chance,"
              "upper_bonus,extra_bonuses,loaded_from_save,coach_open,points_lost,"
              "highscore_name,players,rank,opponents\r\n"
              "2026-06-12T03:22:47Z,262,3,6,9,12,15,18,22,0,25,30,40,0,22,35,0,1,,,,1,1,\"\"\r\n"
              "1970-01-01T00:00:00Z,5,0,0,0,0,0,0,0,0,0,0,0,0,5,0,1,0,1,31.46,"
              "\"Ann, \"\"Z\"\"\",1,1,\"\"\r\n");
    // With no games, the first CRLF is also the last characters, so only the header is written.
    EXPECT_EQ(HistoryCsv({}).find("\r\n") + 2, HistoryCsv({}).size()); // the header alone
}

// Even at the largest and smallest magnitudes a double holds, the field is written in fixed
// notation with two decimals. 1e-300 rounds to 0.00 and reads back as 0.
TEST(HistoryCsvTest, APointsLostOfAnySizeTheFileHoldsIsWrittenWhole) {
    struct Row {
        double Lost;
        double ReadBack; // the field, read as a number
    };
    const std::vector<Row> rows{
        {1.2345678901234567e29, 1.2345678901234567e29}, // 30 digits before the point
        {-1e300, -1e300},
        {std::numeric_limits<double>::max(), std::numeric_limits<double>::max()},
        {1e-300, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Lost);
        FinishedGame game;
        game.PointsLost = row.Lost;
        const std::string csv = HistoryCsv({game});
        ASSERT_TRUE(csv.ends_with("\r\n"));
        // The field before the name's, the players', the rank's and the opponents'.
        auto end = csv.size();
        // Going back four commas from the end skips the opponents, rank, players and name fields.
        // None of these holds a comma in this game, so end lands on the comma before the name.
        for (int fields = 0; fields < 4; ++fields)
            end = csv.rfind(',', end - 1);
        const auto start = csv.rfind(',', end - 1) + 1;
        const std::string field = csv.substr(start, end - start);
        EXPECT_TRUE(field.ends_with(".00")) << field;
        EXPECT_EQ(std::strtod(field.c_str(), nullptr), row.ReadBack) << field;
    }
}

// A computer opponent is written as its strength name and score, a person as human and score. They
// are joined by commas inside one quoted field.
TEST(HistoryCsvTest, AGameAtATableAddsItsPlayersRankAndOpponentsAtTheEnd) {
    FinishedGame game;
    game.FinalScore = 200;
    game.Players = 3;
    game.Rank = 2;
    game.Opponents = {{true, "casual", 212}, {false, "", 180}};
    EXPECT_TRUE(HistoryCsv({game}).ends_with(",3,2,\"casual:212,human:180\"\r\n"))
        << HistoryCsv({game});
}

// Solo games, a draw, a win and a loss at tables, and one against people only.
std::vector<FinishedGame> MixedGames() {
    // Games 0 and 4 stay solo. Every table game counts its players as the opponents plus one.
    auto games = Scores({150, 250, 200, 180, 300, 120});
    const auto table = [&](std::size_t at, std::vector<Opponent> opponents, std::int32_t rank) {
        games[at].Players = static_cast<std::int32_t>(opponents.size()) + 1;
        games[at].Rank = rank;
        games[at].Opponents = std::move(opponents);
    };
    table(1, {{true, "casual", 212}, {false, "", 260}}, 2);
    table(2, {{true, "casual", 200}, {true, "perfect", 254}, {true, "beginner", 170}}, 2);
    table(3, {{false, "", 100}}, 1);
    table(5, {{true, "casual", 121}, {true, "strong", 90}}, 2);
    return games;
}

// The solo set averages (150+300)/2 = 225, and the table set averages (250+200+180+120)/4 = 187.5,
// in the order the games were given.
TEST(HistoryStatisticsTest, EachSetHoldsItsGamesInTheirOrder) {
    const auto games = MixedGames();
    const auto scores = [](const std::vector<FinishedGame>& chosen) {
        std::vector<std::int32_t> found;
        for (const auto& game : chosen)
            found.push_back(game.FinalScore);
        return found;
    };
    EXPECT_EQ(scores(GamesIn(games, GameSet::Solo)), (std::vector<std::int32_t>{150, 300}));
    EXPECT_EQ(scores(GamesIn(games, GameSet::WithOthers)),
              (std::vector<std::int32_t>{250, 200, 180, 120}));
    EXPECT_EQ(GamesIn(games, GameSet::All), games);
    // The figures of one set are not mixed with the other's.
    EXPECT_DOUBLE_EQ(Summarize(GamesIn(games, GameSet::Solo)).Average, 225);
    EXPECT_DOUBLE_EQ(Summarize(GamesIn(games, GameSet::WithOthers)).Average, 187.5);
    EXPECT_EQ(Summarize(GamesIn(games, GameSet::WithOthers)).Best, 250);
    EXPECT_TRUE(GamesIn({}, GameSet::All).empty());
}

// Only computer opponents are counted by strength, so game 3, against a person, adds nothing. A
// result compares the player's score with that one opponent's score alone, whatever the rank.
TEST(HistoryStatisticsTest, WinsDrawsAndLossesAgainstEachStrength) {
    const auto results = ResultsByStrength(MixedGames());
    struct Row {
        std::size_t Strength; // in the order of StrengthNames
        ResultsAgainst Results;
        std::optional<double> WinRate;
    };
    // Results are wins, draws, losses. The win rate is wins over games, so casual gives 1/3.
    const std::vector<Row> rows{
        {0, {1, 0, 0}, 1.0},     // beginner: 200 beat 170
        {1, {1, 1, 1}, 1.0 / 3}, // casual: 250 beat 212, 200 drew, 120 lost to 121
        {2, {1, 0, 0}, 1.0},     // strong: 120 beat 90
        {3, {0, 0, 1}, 0.0},     // perfect: 200 lost to 254
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(StrengthNames[row.Strength]);
        EXPECT_EQ(results[row.Strength], row.Results);
        EXPECT_EQ(results[row.Strength].WinRate(), row.WinRate);
    }
    // People are no strength, solo games have no opponents.
    const auto none = ResultsByStrength(GamesIn(MixedGames(), GameSet::Solo));
    // With no games against a strength the rate is empty rather than 0, which sets it apart from
    // perfect's real 0.0.
    for (const auto& against : none) {
        EXPECT_EQ(against.Games(), 0u);
        EXPECT_EQ(against.WinRate(), std::nullopt);
    }
}

} // namespace
} // namespace zorbalo::store
