// SPDX-License-Identifier: GPL-3.0-or-later
// Whole games played by a computer player through the real engine, with seeded dice.
#pragma once

#include "Advice.h"
#include "SeededDice.h"
#include "Strength.h"
#include "ValueTable.h"
#include "engine/SilentPorts.h"

#include <array>
#include <cstdint>
#include <functional>
#include <random>

namespace zorbalo::coach {

struct PlayedGame {
    std::int32_t Score = 0;
    bool UpperBonus = false;
    bool Zorbalo = false;                             // five alike scored 50
    std::array<std::int32_t, CategoryCount> Points{}; // entered in each category, by IndexOf
};

// One player's game through the engine, a turn at a time, with dice and the choices of a
// strength short of perfect drawn from streams of one seed.
class AutoGame {
public:
    explicit AutoGame(std::uint64_t seed);
    AutoGame(const AutoGame&) = delete;
    AutoGame& operator=(const AutoGame&) = delete;

    const Game& Played() const { return Game_; }
    const Scorecard& Card() const { return Game_.State().Card(); }

    // What a player chooses with the dice showing after throw throwsUsed.
    using Chooser = std::function<Choice(const TurnValues&, const Dice5&, int throwsUsed)>;
    // Throws, then holds and throws again as choose says until it enters.
    void PlayTurn(const ValueTable& table, const Chooser& choose);
    void PlayTurn(const ValueTable& table, Strength strength);

private:
    struct Draw {
        std::mt19937_64* Random;
        std::int32_t operator()() const { return FaceOf((*Random)()); }
    };
    std::mt19937_64 Random_;
    SeededDice<Draw> Dice_;
    std::mt19937_64 Choices_;
    SilentPorts Silent_;
    Game Game_;
};

// One game from a new card; the same seed plays the same game. The dice come from one stream
// of the seed, the choices of a strength short of perfect from another.
PlayedGame PlayGame(const ValueTable& table, std::uint64_t seed,
                    Strength strength = Strength::Perfect);

struct SimulationSummary {
    std::int64_t Games = 0;
    double Mean = 0;
    double StandardError = 0;
    double UpperBonusRate = 0;
    double ZorbaloRate = 0;
    std::array<double, CategoryCount> CategoryMean{}; // by IndexOf
    std::array<double, CategoryCount> CategoryStandardError{};
};

// Games 0..games-1 with seeds drawn from seed, spread over threads (0: one per core); the result
// does not depend on the number of threads.
SimulationSummary Simulate(const ValueTable& table, std::int64_t games, std::uint64_t seed,
                           int threads = 0, Strength strength = Strength::Perfect);

// The seed of game g of a simulation seeded with seed.
std::uint64_t GameSeed(std::uint64_t seed, std::uint64_t g);

} // namespace zorbalo::coach
