// SPDX-License-Identifier: GPL-3.0-or-later
// The game's four windows, made in the order of start-up: the main window reads the highscore
// file, then the highscore table, the name entry and the about box follow.
#pragma once

#include "AboutDialog.h"
#include "HighscoreDialog.h"
#include "MainWindow.h"
#include "NameEntryDialog.h"

namespace zorbalo::ui {

struct GameWindows {
    // The dice default to the clock-seeded ones; tests pass a script.
    explicit GameWindows(DicePort* dice = nullptr);

    MainWindow Main;
    HighscoreDialog Highscores;
    NameEntryDialog NameEntry;
    AboutDialog About;
};

} // namespace zorbalo::ui
