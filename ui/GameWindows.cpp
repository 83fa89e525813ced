// SPDX-License-Identifier: GPL-3.0-or-later
// The windows of start-up, each made after the one it depends on.
#include "GameWindows.h"

namespace zorbalo::ui {

GameWindows::GameWindows(DicePort* dice)
    : Main(dice),
      Highscores(&Main, Main.CurrentGame().HighscoreFile(), Main.HighscoresReadAtStartUp()),
      NameEntry(&Main, Main.CurrentGame(), &Highscores), About(&Main) {
    Main.SetWindows(&NameEntry, &Highscores, &About);
}

} // namespace zorbalo::ui
