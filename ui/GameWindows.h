// SPDX-License-Identifier: GPL-3.0-or-later
// The game's four windows: the main window reads the highscore file, then the highscore table
// follows; the name entry and the about box are made when they are first needed.
#pragma once

#include "AboutDialog.h"
#include "HighscoreDialog.h"
#include "MainWindow.h"
#include "NameEntryDialog.h"

#include <memory>

namespace zorbalo::ui {

class GameWindows {
public:
    // The dice default to the clock-seeded ones; tests pass a script.
    explicit GameWindows(DicePort* dice = nullptr);

    MainWindow Main;
    HighscoreDialog Highscores;
    // Made at their first use.
    NameEntryDialog& NameEntry();
    AboutDialog& About();

private:
    std::unique_ptr<NameEntryDialog> NameEntry_;
    std::unique_ptr<AboutDialog> About_;
};

} // namespace zorbalo::ui
