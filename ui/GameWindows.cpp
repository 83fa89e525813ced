// SPDX-License-Identifier: GPL-3.0-or-later
// The windows of start-up, each made after the one it depends on.
#include "GameWindows.h"

namespace zorbalo::ui {

GameWindows::GameWindows(DicePort* dice)
    : Main(dice),
      Highscores(&Main, Main.CurrentGame().HighscoreFile(), Main.HighscoresReadAtStartUp()) {
    Main.SetWindows([this]() -> NameEntryDialog& { return NameEntry(); }, &Highscores,
                    [this]() -> AboutDialog& { return About(); });
}

NameEntryDialog& GameWindows::NameEntry() {
    if (!NameEntry_)
        NameEntry_ = std::make_unique<NameEntryDialog>(&Main, Main.CurrentGame(), &Highscores);
    return *NameEntry_;
}

AboutDialog& GameWindows::About() {
    if (!About_) About_ = std::make_unique<AboutDialog>(&Main);
    return *About_;
}

} // namespace zorbalo::ui
