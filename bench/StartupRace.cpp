// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up of the built game against the text probe, launched alternately in a real X server:
// time from exec to the window mapped and to its last damage, and peak memory.
#include "XWatch.h"

#include <cstdio>
#include <string>
#include <vector>

using namespace zorbalo::bench;

namespace {

struct Series {
    std::vector<double> Mapped, Drawn, PeakMiB;
    void Add(const XWatch::Launch& launch) {
        Mapped.push_back(launch.MappedMs);
        Drawn.push_back(launch.DrawnMs);
        PeakMiB.push_back(static_cast<double>(launch.PeakKiB) / 1024.0);
    }
};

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
    std::printf("fully drawn, zorbalo / text probe: %.2f (goal <= 1.2)\n", drawnRatio);
    std::printf("peak RSS, zorbalo / text probe:    %.2f (goal <= 1.1)\n", memoryRatio);
    return 0;
}
