// SPDX-License-Identifier: GPL-3.0-or-later
// Clicks on the real game window through XTest: throw, hold and entry, each timed from the click
// to the window's last damage (XDamage).
#include "XWatch.h"

#include <cstdio>
#include <map>
#include <string>
#include <vector>

using namespace zorbalo::bench;

namespace {

// Points of the client area below the menu bar, as a player clicks them.
struct Point {
    int X, Y;
};
Point ThrowButton() {
    return {83, 393};
}
Point Die(int index) {
    return {168 + 72 * index, 395};
}
// Turn 0..11: the six upper categories, then the first six lower ones; chance stays open, so the
// game never reaches its end and its boxes.
Point Category(int turn) {
    return turn < 6 ? Point{127, 131 + 24 * turn} : Point{395, 123 + 24 * (turn - 6)};
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fputs("usage: zorbalo_clicks GAME ASSETS [GAMES]\n", stderr);
        return 2;
    }
    const int games = argc > 3 ? std::stoi(argv[3]) : 8;
    XWatch watch;
    std::map<std::string, std::vector<double>> times;
    int unchanged = 0;
    for (int game = 0; game < games; ++game) {
        PlayDirectory play(argv[2]);
        auto launch = watch.Start(argv[1], play.Path());
        if (!launch) {
            std::fputs("clicks: the game showed no window\n", stderr);
            return 1;
        }
        const int menu = watch.HeightOf(*launch) - 441;
        auto click = [&](const char* kind, Point at) {
            watch.MoveTo(*launch, at.X, menu + at.Y);
            if (auto ms = watch.Click(*launch))
                times[kind].push_back(*ms);
            else
                ++unchanged;
        };
        for (int turn = 0; turn < 12; ++turn) {
            click("throw", ThrowButton());
            click("hold", Die(turn % 5));
            click("throw", ThrowButton());
            click("entry", Category(turn));
        }
        watch.Stop(*launch);
    }
    std::vector<double> all;
    std::printf("clicks: from the click to the last repaint, %d games\n", games);
    std::printf("  %-8s %6s %8s %8s %8s %8s\n", "", "count", "p50 ms", "p90 ms", "p99 ms",
                "max ms");
    for (const auto& [kind, values] : times) {
        all.insert(all.end(), values.begin(), values.end());
        std::printf("  %-8s %6zu %8.2f %8.2f %8.2f %8.2f\n", kind.c_str(), values.size(),
                    Percentile(values, 0.5), Percentile(values, 0.9), Percentile(values, 0.99),
                    Percentile(values, 1.0));
    }
    std::printf("  %-8s %6zu %8.2f %8.2f %8.2f %8.2f\n", "all", all.size(), Percentile(all, 0.5),
                Percentile(all, 0.9), Percentile(all, 0.99), Percentile(all, 1.0));
    if (unchanged) std::printf("  (%d clicks drew nothing)\n", unchanged);
    std::printf("click to repaint, p99: %.2f ms (goal <= 2 ms)\n", Percentile(all, 0.99));
    return 0;
}
