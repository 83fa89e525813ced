// SPDX-License-Identifier: GPL-3.0-or-later
// A softmax over the expected final scores of the choices of a turn.
#include "ComputerPlayer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace zorbalo::coach {
namespace {

constexpr unsigned KeepAll = (1u << DiceCount) - 1;

// Every choice with its expected final score, best first, entries before equal holds.
std::vector<ChoiceOdds> Ranked(const TurnValues& turn, const Dice5& dice, int throwsUsed) {
    if (turn.GameOver()) throw std::invalid_argument("the game is over");
    std::vector<ChoiceOdds> options;
    for (const auto& entry : RankEntries(turn, dice))
        options.push_back({{true, entry.Category, 0}, entry.ExpectedFinal, 0});
    for (const auto& hold : RankHolds(turn, dice, throwsUsed))
        if (hold.Mask != KeepAll)
            options.push_back({{false, CategoryId::Chance, hold.Mask}, hold.ExpectedFinal, 0});
    std::stable_sort(options.begin(), options.end(), [](const auto& a, const auto& b) {
        return a.ExpectedFinal > b.ExpectedFinal;
    });
    return options;
}

// Uniform in [0, 1) from the top 53 bits, the same on every platform.
double Uniform(std::mt19937_64& random) {
    return static_cast<double>(random() >> 11) * 0x1p-53;
}

std::vector<ChoiceOdds> OddsAt(double temperature, const TurnValues& turn, const Dice5& dice,
                               int throwsUsed) {
    auto options = Ranked(turn, dice, throwsUsed);
    if (temperature <= 0) {
        const auto best = BestChoice(turn, dice, throwsUsed);
        const auto it = std::find_if(options.begin(), options.end(),
                                     [&](const auto& option) { return option.Move == best; });
        if (it == options.end()) // keeping all five, ahead by a rounding error
            options.insert(options.begin(), {best, turn.Situation(dice, throwsUsed), 1});
        else
            std::rotate(options.begin(), it, it + 1);
        options.front().Probability = 1;
        return options;
    }
    const double best = options.front().ExpectedFinal;
    double sum = 0;
    for (auto& option : options)
        sum += option.Probability = std::exp((option.ExpectedFinal - best) / temperature);
    for (auto& option : options)
        option.Probability /= sum;
    return options;
}

} // namespace

std::vector<ChoiceOdds> OddsOf(Strength strength, const TurnValues& turn, const Dice5& dice,
                               int throwsUsed) {
    return OddsAt(Temperature(strength), turn, dice, throwsUsed);
}

Choice Choose(Strength strength, const TurnValues& turn, const Dice5& dice, int throwsUsed,
              std::mt19937_64& random) {
    if (strength == Strength::Perfect) return BestChoice(turn, dice, throwsUsed);
    const auto options = OddsOf(strength, turn, dice, throwsUsed);
    double left = Uniform(random);
    for (const auto& option : options)
        if ((left -= option.Probability) < 0) return option.Move;
    return options.back().Move; // rounding left a sliver past the last
}

} // namespace zorbalo::coach
