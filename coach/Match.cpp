// SPDX-License-Identifier: GPL-3.0-or-later
// Independent games per player, compared by their final scores.
#include "Match.h"

#include "Autoplay.h"
#include "Parallel.h"
#include "WinPlay.h"

#include <algorithm>
#include <memory>

namespace zorbalo::coach {
namespace {

// Each strength becomes a player that plays for points, not to win.
std::vector<MatchPlayer> Players(std::span<const Strength> strengths) {
    std::vector<MatchPlayer> players;
    for (auto strength : strengths)
        players.push_back({strength});
    return players;
}

} // namespace

// Scores {200, 250, 250}: top is 250, shared by 2, so the shares are {0, 0.5, 0.5}. No scores give
// no shares.
std::vector<double> WinShares(std::span<const std::int32_t> scores) {
    std::vector<double> shares(scores.size());
    if (scores.empty()) return shares;
    const auto top = *std::max_element(scores.begin(), scores.end());
    const auto sharing = std::count(scores.begin(), scores.end(), top);
    for (std::size_t p = 0; p < scores.size(); ++p)
        if (scores[p] == top) shares[p] = 1.0 / double(sharing);
    return shares;
}

std::string NameOf(const MatchPlayer& player) {
    return std::string(NameOf(player.Level)) + (player.PlaysToWin ? "-win" : "");
}

// Only perfect play has a "-win" name here; any other name ending in "-win" fails StrengthNamed
// too and gives nothing.
std::optional<MatchPlayer> PlayerNamed(std::string_view name) {
    if (name == NameOf(PerfectToWin)) return PerfectToWin;
    if (const auto strength = StrengthNamed(name)) return MatchPlayer{*strength};
    return std::nullopt;
}

std::vector<std::int32_t> PlayMatch(const ValueTable& table, std::span<const MatchPlayer> players,
                                    std::uint64_t seed, std::size_t first) {
    // A player's dice are drawn from seed and its index p, not its seat, so changing first changes
    // the order of turns but not the dice each player throws.
    std::vector<std::unique_ptr<AutoGame>> games;
    for (std::size_t p = 0; p < players.size(); ++p)
        games.push_back(std::make_unique<AutoGame>(GameSeed(seed, ~std::uint64_t{p})));
    std::vector<Scorecard> cards(players.size());
    // One turn per player per round; each turn fills one category, so CategoryCount rounds fill
    // every card. With 3 players and first 1 the seats play in the order 1, 2, 0.
    for (int round = 0; round < CategoryCount; ++round)
        for (std::size_t seat = 0; seat < players.size(); ++seat) {
            const auto p = (first + seat) % players.size();
            // Copied before every turn, so a player to win sees the cards of those who have
            // already played this round.
            for (std::size_t other = 0; other < players.size(); ++other)
                cards[other] = games[other]->Card();
            // Playing to win only applies once InWinEndgame holds for this player; before that it
            // plays by its strength like any other.
            if (players[p].PlaysToWin && InWinEndgame(cards, p)) {
                // The others' cards stay as they are for the whole turn.
                const WinTurn turn(table, cards, p);
                games[p]->PlayTurn(
                    table, [&turn](const TurnValues& mine, const Dice5& dice, int throwsUsed) {
                        return turn.Choose(mine, dice, throwsUsed);
                    });
            } else {
                games[p]->PlayTurn(table, players[p].Level);
            }
        }
    std::vector<std::int32_t> scores;
    for (const auto& game : games)
        scores.push_back(game->Played().Finished(0).FinalScore);
    return scores;
}

std::vector<std::int32_t> PlayMatch(const ValueTable& table, std::span<const Strength> players,
                                    std::uint64_t seed) {
    const auto matched = Players(players);
    return PlayMatch(table, matched, seed);
}

MatchSummary SimulateMatch(const ValueTable& table, std::span<const MatchPlayer> players,
                           std::int64_t games, std::uint64_t seed, int threads) {
    // A negative number of games counts as none.
    std::vector<std::vector<std::int32_t>> scores(
        static_cast<std::size_t>(std::max<std::int64_t>(games, 0)));
    // Each job writes only its own slot of scores, so threads share nothing they write. The max
    // with 1 keeps the modulo defined with no players.
    ForEachIndex(scores.size(), threads, [&](std::size_t g) {
        scores[g] = PlayMatch(table, players, GameSeed(seed, g),
                              g % std::max<std::size_t>(players.size(), 1));
    });

    MatchSummary summary;
    summary.Games = static_cast<std::int64_t>(scores.size());
    // 1 when no one holds a whole share, that is when the top score is tied; a game without
    // players counts 0.
    const auto shared = [](const auto& game) {
        const auto shares = WinShares(game);
        return double(!shares.empty() && *std::max_element(shares.begin(), shares.end()) < 1);
    };
    summary.SharedTopRate = EstimateOf(scores, shared).Mean;
    for (std::size_t p = 0; p < players.size(); ++p) {
        // Each estimate runs over all games, taking this player's score or win share from each.
        const auto score = [p](const auto& game) { return double(game[p]); };
        const auto win = [p](const auto& game) { return WinShares(game)[p]; };
        summary.Players.push_back({players[p].Level, players[p].PlaysToWin,
                                   EstimateOf(scores, score), EstimateOf(scores, win)});
    }
    return summary;
}

MatchSummary SimulateMatch(const ValueTable& table, std::span<const Strength> players,
                           std::int64_t games, std::uint64_t seed, int threads) {
    const auto matched = Players(players);
    return SimulateMatch(table, matched, games, seed, threads);
}

} // namespace zorbalo::coach
