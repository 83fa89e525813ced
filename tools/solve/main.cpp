// SPDX-License-Identifier: GPL-3.0-or-later
// zorbalo-solve: solves the coach's table and tells its expected score, or plays games with it.
#include "coach/Autoplay.h"
#include "coach/CategoryExpectations.h"
#include "coach/Match.h"
#include "coach/TableCache.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using namespace zorbalo::coach;

// Printed to stderr whenever the options cannot be parsed, with exit status 2.
constexpr std::string_view Usage =
    "usage: zorbalo-solve [--threads N] [--cache[=FILE]] [--categories]\n"
    "                     [--simulate N [--seed S] [--strength NAME | --versus NAME,NAME...]]\n"
    "  Solves the table of optimal play and prints the expected final score of an empty card\n"
    "  and the time the solve took.\n"
    "  --threads N     threads for the solve and the games (default: one per core)\n"
    "  --cache[=FILE]  read the table from the cache (default: the game's cache file), and\n"
    "                  write it there when it has to be solved\n"
    "  --categories    print the points each category receives per game under optimal play,\n"
    "                  and the bonuses\n"
    "  --simulate N    play N games with the coach's choices through the game's engine and\n"
    "                  print the mean final score, its standard error, and how often the\n"
    "                  upper bonus and a zorbalo of 50 were scored\n"
    "  --seed S        seed of the simulated dice (default 1)\n"
    "  --strength NAME play those games as a computer player of that strength instead:\n"
    "                  beginner, casual, strong or perfect (the coach's choices, the default)\n"
    "  --versus LIST   play each game with the players of the strengths listed (two or more,\n"
    "                  separated by commas), each on its own card with its own dice, and print\n"
    "                  each player's mean final score and win rate with their standard errors;\n"
    "                  players sharing the top score share the win equally. perfect-win plays\n"
    "                  as perfect, but for the best chance of winning once every card has at\n"
    "                  most three categories open; game g begins with player g modulo the\n"
    "                  number of players\n";

// Threads stays 0 unless --threads was given, and is passed on as is. Games stays 0 when no games
// are to be played. Cache is set only by --cache. Plays and Versus are never both set.
struct Options {
    int Threads = 0;
    std::optional<std::filesystem::path> Cache;
    std::int64_t Games = 0;
    std::uint64_t Seed = 1;
    bool ByCategory = false;
    std::optional<Strength> Plays;
    std::vector<MatchPlayer> Versus;
};

// Accepts the number only when from_chars consumes the whole text. For example, "12x" is rejected.
// Out-of-range values are rejected too, and so are leading spaces or a plus sign, since from_chars
// does not take them.
template <typename Number> std::optional<Number> Parse(std::string_view text) {
    Number value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Names separated by commas, every one a strength or perfect-win.
std::optional<std::vector<MatchPlayer>> ParsePlayers(std::string_view list) {
    // Splits at each comma and looks up every piece, so one unknown name rejects the whole list.
    // For example, "casual,strong" gives two players.
    std::vector<MatchPlayer> players;
    for (;;) {
        const auto comma = list.find(',');
        const auto player = PlayerNamed(list.substr(0, comma));
        if (!player) return std::nullopt;
        players.push_back(*player);
        if (comma == std::string_view::npos) return players;
        list.remove_prefix(comma + 1);
    }
}

std::optional<Options> ParseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // A flag that needs a value but comes last falls through to the final else and fails the
        // parse.
        const bool hasValue = i + 1 < argc;
        if (arg == "--threads" && hasValue) {
            // The pre-increment consumes the value, so the loop resumes at the argument after it.
            auto n = Parse<int>(argv[++i]);
            if (!n || *n < 1) return std::nullopt;
            options.Threads = *n;
        } else if (arg == "--cache") {
            options.Cache = DefaultCachePath();
        } else if (arg.starts_with("--cache=")) {
            // Takes everything after the eight characters of "--cache=" as the path.
            options.Cache = std::filesystem::path(arg.substr(8));
        } else if (arg == "--categories") {
            options.ByCategory = true;
        } else if (arg == "--simulate" && hasValue) {
            auto n = Parse<std::int64_t>(argv[++i]);
            if (!n || *n < 1) return std::nullopt;
            options.Games = *n;
        } else if (arg == "--seed" && hasValue) {
            auto s = Parse<std::uint64_t>(argv[++i]);
            if (!s) return std::nullopt;
            options.Seed = *s;
        } else if (arg == "--strength" && hasValue) {
            options.Plays = StrengthNamed(argv[++i]);
            if (!options.Plays) return std::nullopt;
        } else if (arg == "--versus" && hasValue) {
            auto players = ParsePlayers(argv[++i]);
            // A match needs at least two players; a single name is rejected here.
            if (!players || players->size() < 2) return std::nullopt;
            options.Versus = std::move(*players);
        } else {
            return std::nullopt;
        }
    }
    // Strengths only make sense for games played, and either alone or against each other.
    const bool strengths = options.Plays || !options.Versus.empty();
    // For example, "--strength casual" without --simulate is rejected, and so is --strength
    // combined with --versus.
    if ((strengths && options.Games == 0) || (options.Plays && !options.Versus.empty()))
        return std::nullopt;
    return options;
}

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

// Solves or loads the table first. It then prints the breakdown by category and plays the games,
// each only if asked for.
int main(int argc, char** argv) {
    const auto options = ParseOptions(argc, argv);
    if (!options) {
        std::fputs(Usage.data(), stderr);
        return 2;
    }
    SolveOptions solve;
    solve.Threads = options->Threads;
    const auto start = std::chrono::steady_clock::now();
    // With a cache the table is loaded, or solved and stored; otherwise it is always solved. The
    // time measured covers either path, and an empty result ends the run with status 1.
    const auto table =
        options->Cache ? LoadOrSolve(*options->Cache, solve) : ValueTable::Solve(solve);
    const double seconds = SecondsSince(start);
    if (!table) return 1;
    // Passing an empty card gives the expected score of a whole game under optimal play.
    std::printf("expected final score of an empty card: %.4f\n", table->ExpectedFinalScore({}));
    // With a cache the table may have been loaded rather than solved, hence the neutral wording.
    std::printf("%s in %.3f s\n", options->Cache ? "table ready" : "solved", seconds);

    if (options->ByCategory) {
        const auto counted = std::chrono::steady_clock::now();
        // The breakdown is counted from the table, and its time is measured separately from the
        // solve.
        const auto e = ExpectedPoints(*table);
        if (!e) return 1;
        for (const auto& category : zorbalo::Categories)
            std::printf("%-16s %9.4f\n", category.StartCaption.Source,
                        e->Points[IndexOf(category.Id)]);
        std::printf("%-16s %9.4f (rate %.4f)\n", "upper bonus", e->UpperBonus, e->UpperBonusRate());
        std::printf("%-16s %9.4f\n", "extra bonuses", e->ExtraBonus);
        std::printf("%-16s %9.4f\n", "sum", e->Total());
        std::printf("zorbalo rate: %.4f\n", e->ZorbaloRate());
        std::printf("counted in %.3f s\n", SecondsSince(counted));
    }

    // A match takes precedence. ParseOptions guarantees Games is at least 1 whenever Versus is
    // set.
    if (!options->Versus.empty()) {
        const auto played = std::chrono::steady_clock::now();
        const auto m =
            SimulateMatch(*table, options->Versus, options->Games, options->Seed, options->Threads);
        std::printf("games: %lld (seed %llu) in %.1f s\n", static_cast<long long>(m.Games),
                    static_cast<unsigned long long>(options->Seed), SecondsSince(played));
        for (std::size_t p = 0; p < m.Players.size(); ++p) {
            const auto& player = m.Players[p];
            // Rebuilds the player's name from its strength and its plays-to-win flag.
            const auto name = NameOf(MatchPlayer{player.Level, player.PlaysToWin});
            std::printf("player %zu %s: mean final score %.4f, standard error %.4f; "
                        "win rate %.4f, standard error %.4f\n",
                        p + 1, name.c_str(), player.Score.Mean, player.Score.StandardError,
                        player.Wins.Mean, player.Wins.StandardError);
        }
        std::printf("top score shared: %.4f of the games, the win split equally\n",
                    m.SharedTopRate);
    } else if (options->Games > 0) {
        // Without --strength the games use the coach's choices, reported as Perfect, and no
        // strength line is printed.
        const auto strength = options->Plays.value_or(Strength::Perfect);
        const auto played = std::chrono::steady_clock::now();
        const auto s = Simulate(*table, options->Games, options->Seed, options->Threads, strength);
        if (strength != Strength::Perfect)
            std::printf("strength: %.*s\n", static_cast<int>(NameOf(strength).size()),
                        NameOf(strength).data());
        std::printf("games: %lld (seed %llu) in %.1f s\n", static_cast<long long>(s.Games),
                    static_cast<unsigned long long>(options->Seed), SecondsSince(played));
        std::printf("mean final score: %.4f, standard error %.4f\n", s.Mean, s.StandardError);
        std::printf("upper bonus rate: %.4f\n", s.UpperBonusRate);
        std::printf("zorbalo rate: %.4f\n", s.ZorbaloRate);
    }
    return 0;
}
