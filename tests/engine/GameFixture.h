// SPDX-License-Identifier: GPL-3.0-or-later
// A game wired to scripted ports in its own directory, with short ways to throw and enter.
#pragma once

#include "engine/Game.h"
#include "tests/support/Fakes.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

namespace zorbalo::testing {

inline std::string HighscoreBytes(const std::vector<std::pair<std::string, int>>& places) {
    std::string bytes;
    for (const auto& [name, score] : places)
        bytes += name + "\r\n" + std::to_string(score) + "\r\n";
    return bytes;
}

inline std::vector<std::pair<std::string, int>> ElevenPlaces(int score) {
    return std::vector<std::pair<std::string, int>>(11, {"Anselm", score});
}

class GameFixture : public ::testing::Test, protected FakePorts {
protected:
    // Throws with the given faces for the dice that are not held, in order.
    void Throw(std::initializer_list<std::int32_t> faces) {
        Dice.Push(faces);
        G.Throw();
    }
    // One whole turn: a single throw of five faces, entered into c.
    void Turn(const Dice5& dice, CategoryId c) {
        Dice.Push({dice[0], dice[1], dice[2], dice[3], dice[4]});
        G.Throw();
        G.Enter(c);
    }
    void StartGame() {
        G.NewGame();
        Pictures.Loaded.clear();
    }
    const GameState& S() const { return G.State(); }
    const Board& B() const { return G.View(); }
    std::vector<std::string> DieFiles() const {
        std::vector<std::string> files;
        for (const auto& die : B().DiceImages)
            files.push_back(die.File);
        return files;
    }

    TempDir Dir;
    Game G{Ports(), Dir.Path};
};

} // namespace zorbalo::testing
