// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up of the built game against the text probe, launched alternately in a real X server:
// time from exec to the window mapped and to its last damage, peak memory, and the shared
// objects the game maps beyond the probe's.
#include "Goal.h"
#include "XWatch.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <set>
#include <string>
#include <vector>

using namespace zorbalo::bench;

namespace {

struct Series {
    std::vector<double> Mapped, Drawn, PeakMiB;
    std::set<std::string> Libraries; // of all launches, should one load a plugin late
    void Add(const XWatch::Launch& launch) {
        Mapped.push_back(launch.MappedMs);
        Drawn.push_back(launch.DrawnMs);
        PeakMiB.push_back(static_cast<double>(launch.PeakKiB) / 1024.0);
        Libraries.insert(launch.Libraries.begin(), launch.Libraries.end());
    }
};

// Every library the game needs beyond what a bare text window needs costs start-up time and
// memory; the probe's QLabel maps Qt Widgets already, so these are the game's own.
std::set<std::string> ExtraLibraries(const Series& game, const Series& probe) {
    std::set<std::string> extra;
    std::set_difference(game.Libraries.begin(), game.Libraries.end(), probe.Libraries.begin(),
                        probe.Libraries.end(), std::inserter(extra, extra.end()));
    return extra;
}

void PrintLibraries(const Series& game, const Series& probe, const std::set<std::string>& extra) {
    std::printf("shared objects mapped once drawn: zorbalo %zu, text probe %zu; "
                "zorbalo's beyond the probe's, %zu:\n",
                game.Libraries.size(), probe.Libraries.size(), extra.size());
    if (extra.empty()) std::printf("  none\n");
    for (const auto& name : extra)
        std::printf("  %s\n", name.c_str());
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 4) {
        std::fputs("usage: zorbalo_startup GAME PROBE ASSETS [ROUNDS]\n", stderr);
        return 2;
    }
    const std::string game = argv[1], probe = argv[2];
    const int rounds = argc > 4 ? std::stoi(argv[4]) : 15;
    XWatch watch;
    Series gameSeries, probeSeries;
    // One unmeasured round first, so both start with the same warm file cache.
    for (int round = -1; round < rounds; ++round) {
        for (const bool isGame : {round % 2 == 0, round % 2 != 0}) {
            PlayDirectory play(argv[3]);
            auto launch = watch.Start(isGame ? game : probe, play.Path());
            if (!launch) {
                std::fprintf(stderr, "startup: no window from %s\n",
                             (isGame ? game : probe).c_str());
                return 1;
            }
            if (round >= 0) (isGame ? gameSeries : probeSeries).Add(*launch);
            watch.Stop(*launch);
        }
    }
    const double drawnRatio = Median(gameSeries.Drawn) / Median(probeSeries.Drawn);
    const double memoryRatio = Median(gameSeries.PeakMiB) / Median(probeSeries.PeakMiB);
    std::printf("startup: median of %d interleaved launches each\n", rounds);
    std::printf("  %-12s %10s %12s %12s\n", "", "mapped ms", "drawn ms", "peak MiB");
    std::printf("  %-12s %10.1f %12.1f %12.1f\n", "zorbalo", Median(gameSeries.Mapped),
                Median(gameSeries.Drawn), Median(gameSeries.PeakMiB));
    std::printf("  %-12s %10.1f %12.1f %12.1f\n", "text probe", Median(probeSeries.Mapped),
                Median(probeSeries.Drawn), Median(probeSeries.PeakMiB));
    std::printf("  %-12s %10.2f %12.2f %12.2f\n", "ratio",
                Median(gameSeries.Mapped) / Median(probeSeries.Mapped), drawnRatio, memoryRatio);
    const auto extra = ExtraLibraries(gameSeries, probeSeries);
    PrintLibraries(gameSeries, probeSeries, extra);
    PrintGoal("fully drawn, zorbalo / text probe", Format("%.2f", drawnRatio), "<= 1.2",
              AtMost(drawnRatio, 1.2));
    PrintGoal("peak RSS, zorbalo / text probe", Format("%.2f", memoryRatio), "<= 1.1",
              AtMost(memoryRatio, 1.1));
    PrintGoal("extra libraries at start-up", Format("%zu", extra.size()), "0",
              extra.empty() ? "met" : "missed");
    return 0;
}
