// SPDX-License-Identifier: GPL-3.0-or-later
// histgen: writes a history of games played by a simple seeded player, for pictures and benchmarks.
#include "PlayedGames.h"
#include "store/History.h"
#include "store/StoreError.h"

#include <cstdlib>
#include <ctime>
#include <iostream>
#include <string>

int main(int argc, char* argv[]) {
    int games = 300;
    unsigned long seed = 1;
    std::string out = zorbalo::store::HistoryFileName;
    // By default the last game ends now, in seconds since the epoch.
    long long lastEnd = static_cast<long long>(std::time(nullptr));
    // Options come in pairs; a last option with no value after it is ignored, and an unknown name
    // prints the usage and exits with 2.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        const char* value = argv[i + 1];
        if (option == "--games")
            games = std::atoi(value);
        else if (option == "--seed")
            seed = std::strtoul(value, nullptr, 10);
        else if (option == "--end")
            lastEnd = std::atoll(value);
        else if (option == "--out")
            out = value;
        else {
            std::cerr << "usage: histgen [--games N] [--seed S] [--end EPOCH] [--out FILE]\n";
            return 2;
        }
    }
    // A StoreError ends with 1; other exceptions are not caught here.
    try {
        zorbalo::store::History history(out);
        history.RecordAll(
            zorbalo::tools::PlayGames(games, static_cast<std::uint32_t>(seed), lastEnd));
    } catch (const zorbalo::store::StoreError& error) {
        std::cerr << error.what() << "\n";
        return 1;
    }
    std::cout << "wrote " << games << " games into " << out << "\n";
    return 0;
}
