// SPDX-License-Identifier: GPL-3.0-or-later
// Clicks on the real game window through XTest: throw, hold and entry, each timed from the click
// to the window's last damage (XDamage), with the game's CPU time and the area it repainted.
#include "Goal.h"
#include "XWatch.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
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

// The figures of one kind of click, or of all clicks together.
struct Figures {
    std::vector<double> RepaintMs;            // of the clicks that repainted
    std::vector<double> CpuMs, DamagedPixels; // of every click
    int Unchanged = 0;
    void Add(const XWatch::ClickFigures& click) {
        if (click.RepaintMs)
            RepaintMs.push_back(*click.RepaintMs);
        else
            ++Unchanged;
        CpuMs.push_back(click.CpuMs);
        DamagedPixels.push_back(click.DamagedPixels);
    }
    void Add(const Figures& other) {
        RepaintMs.insert(RepaintMs.end(), other.RepaintMs.begin(), other.RepaintMs.end());
        CpuMs.insert(CpuMs.end(), other.CpuMs.begin(), other.CpuMs.end());
        DamagedPixels.insert(DamagedPixels.end(), other.DamagedPixels.begin(),
                             other.DamagedPixels.end());
        Unchanged += other.Unchanged;
    }
};

void PrintLatency(const std::string& kind, const Figures& figures) {
    const auto& ms = figures.RepaintMs;
    std::printf("  %-8s %6zu %8.2f %8.2f %8.2f %8.2f\n", kind.c_str(), ms.size(),
                Percentile(ms, 0.5), Percentile(ms, 0.9), Percentile(ms, 0.99),
                Percentile(ms, 1.0));
}

void PrintCost(const std::string& kind, const Figures& figures, double windowArea) {
    const double pixels = Mean(figures.DamagedPixels);
    std::printf("  %-8s %6zu %10.3f %12.0f %8.1f %%\n", kind.c_str(), figures.CpuMs.size(),
                Mean(figures.CpuMs), pixels, 100 * pixels / windowArea);
}

void PrintCpuGoal(const std::string& label, const Figures& figures) {
    const double cpu = Mean(figures.CpuMs);
    PrintGoal("CPU per click, " + label, Format("%.3f ms", cpu), "<= 0.5 ms", AtMost(cpu, 0.5));
}

void PrintArea(const std::string& kind, const Figures& figures, double windowArea) {
    const double pixels = Mean(figures.DamagedPixels);
    PrintFigure("repainted area per " + kind,
                Format("%.0f px (%.1f %%)", pixels, 100 * pixels / windowArea));
}

void PrintGoals(const std::map<std::string, Figures>& kinds, const Figures& all,
                double windowArea) {
    const auto& ms = all.RepaintMs;
    PrintFigure("click to repaint p50", Format("%.2f ms", Percentile(ms, 0.5)));
    PrintGoal("click to repaint p90", Format("%.2f ms", Percentile(ms, 0.9)), "<= 2 ms",
              AtMost(Percentile(ms, 0.9), 2));
    PrintFigure("click to repaint p99", Format("%.2f ms", Percentile(ms, 0.99)));
    PrintCpuGoal("throws", kinds.at("throw"));
    PrintCpuGoal("entries", kinds.at("entry"));
    PrintCpuGoal("all clicks", all);
    PrintArea("throw", kinds.at("throw"), windowArea);
    PrintArea("entry", kinds.at("entry"), windowArea);
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fputs("usage: zorbalo_clicks GAME ASSETS [GAMES [PROBE]]\n", stderr);
        return 2;
    }
    const int games = argc > 3 ? std::stoi(argv[3]) : 8;
    XWatch watch;
    std::map<std::string, Figures> kinds{{"throw", {}}, {"hold", {}}, {"entry", {}}};
    double windowArea = NAN;
    for (int game = 0; game < games; ++game) {
        PlayDirectory play(argv[2]);
        auto launch = watch.Start(argv[1], play.Path());
        if (!launch) {
            std::fputs("clicks: the game showed no window\n", stderr);
            return 1;
        }
        windowArea = static_cast<double>(watch.WidthOf(*launch)) * watch.HeightOf(*launch);
        const int menu = watch.HeightOf(*launch) - 441;
        auto click = [&](const char* kind, Point at) {
            watch.MoveTo(*launch, at.X, menu + at.Y);
            kinds[kind].Add(watch.Click(*launch));
        };
        for (int turn = 0; turn < 12; ++turn) {
            click("throw", ThrowButton());
            click("hold", Die(turn % 5));
            click("throw", ThrowButton());
            click("entry", Category(turn));
        }
        watch.Stop(*launch);
    }
    Figures all;
    for (const auto& [kind, figures] : kinds)
        all.Add(figures);
    // What any Qt program's process spends on a click that changes nothing: the text probe's
    // label clicked as often as the game was.
    std::optional<Figures> floor;
    if (argc > 4) {
        PlayDirectory play(argv[2]);
        auto launch = watch.Start(argv[4], play.Path());
        if (!launch) {
            std::fputs("clicks: the text probe showed no window\n", stderr);
            return 1;
        }
        floor.emplace();
        watch.MoveTo(*launch, watch.WidthOf(*launch) / 2, watch.HeightOf(*launch) / 2);
        for (std::size_t i = 0; i < all.CpuMs.size(); ++i)
            floor->Add(watch.Click(*launch));
        watch.Stop(*launch);
    }

    std::printf("clicks: from the click to the last repaint, %d games\n", games);
    std::printf("  %-8s %6s %8s %8s %8s %8s\n", "", "count", "p50 ms", "p90 ms", "p99 ms",
                "max ms");
    for (const auto& [kind, figures] : kinds)
        PrintLatency(kind, figures);
    PrintLatency("all", all);
    if (all.Unchanged) std::printf("  (%d clicks drew nothing)\n", all.Unchanged);

    // The game's own CPU time from the click until the window settled (hover repaints not
    // counted), and the damage it reported on its window, as a share of the client area.
    std::printf("\nclicks: cost of each, means per click\n");
    std::printf("  %-8s %6s %10s %12s %10s\n", "", "count", "CPU ms", "damaged px", "of window");
    for (const auto& [kind, figures] : kinds)
        PrintCost(kind, figures, windowArea);
    PrintCost("all", all, windowArea);
    if (floor) PrintCost("probe", *floor, windowArea);
    std::printf("  (damaged pixels: the sum of the damage rectangles, overlaps counted twice)\n");
    PrintGoals(kinds, all, windowArea);
    if (floor)
        PrintFigure("CPU per click, text probe (floor)", Format("%.3f ms", Mean(floor->CpuMs)));
    return 0;
}
