// SPDX-License-Identifier: GPL-3.0-or-later
// The cost of the game's actions: a throw, an entry with its undo, a whole game, the files.
#include "engine/Game.h"
#include "store/HighscoreFile.h"
#include "tests/support/Fakes.h"
#include "tests/support/TempDir.h"

#include <benchmark/benchmark.h>

namespace zorbalo {
namespace {

using namespace zorbalo::testing;

// Times single game actions with Google Benchmark against the fake ports. Rig gives each benchmark
// a temporary directory that holds a highscore file, plus a game already started. Before every
// Throw a fixed set of five dice is pushed to the fake dice, so each roll is known in advance.
// Each loop clears the fake pictures' Loaded record so that it does not keep growing across
// iterations.
struct Rig : FakePorts {
    TempDir Dir;
    Game G{Ports(), Dir.Path};
    Rig() {
        Dir.Write("khighs.dat", std::string("Anselm\r\n150\r\n").append(20 * 10, ' '));
        G.NewGame();
    }
};

void Throw(benchmark::State& state) {
    Rig rig;
    for (auto _ : state) {
        // After MaxThrows (3) throws the turn allows no further throw, so a new game is started
        // instead.
        if (rig.G.State().Turn.ThrowCount == MaxThrows) rig.G.NewGame();
        rig.Dice.Push({1, 2, 3, 4, 5});
        rig.G.Throw();
        rig.Pictures.Loaded.clear();
    }
}
BENCHMARK(Throw);

void EntryAndUndo(benchmark::State& state) {
    Rig rig;
    rig.Dice.Push({6, 6, 6, 6, 6});
    rig.G.Throw();
    for (auto _ : state) {
        rig.G.Enter(CategoryId::Chance);
        rig.G.Undo();
        rig.Pictures.Loaded.clear();
    }
}
BENCHMARK(EntryAndUndo);

void WholeGame(benchmark::State& state) {
    Rig rig;
    rig.Dir.Write("khighs.dat", "");
    for (auto _ : state) {
        rig.G.NewGame();
        for (const auto& category : Categories) {
            rig.Dice.Push({2, 3, 4, 5, 6});
            rig.G.Throw();
            // Breaks after Chance's throw without entering it, so the game never has every
            // category filled.
            if (category.Id == CategoryId::Chance) break;
            rig.G.Enter(category.Id);
        }
        rig.Pictures.Loaded.clear();
    }
}
BENCHMARK(WholeGame);

void HighscoreRoundTrip(benchmark::State& state) {
    TempDir dir;
    store::HighscoreLines lines;
    // Eleven places of two lines each, a name and then a score.
    for (int place = 0; place < 11; ++place)
        lines.insert(lines.end(), {"Anselm", "150"});
    const auto file = dir.File("khighs.dat");
    for (auto _ : state) {
        store::WriteHighscoreFile(file, lines);
        benchmark::DoNotOptimize(store::ReadHighscoreFile(file));
    }
}
BENCHMARK(HighscoreRoundTrip);

} // namespace
} // namespace zorbalo
