// SPDX-License-Identifier: GPL-3.0-or-later
// Hover highlighting: the category under the pointer turns red, the maker's link blue.
#include "Game.h"

namespace zorbalo {

void Game::HoverCategory(CategoryId c) {
    for (const auto& category : Categories)
        Board_.Button(category.Id).FontColor = category.Id == c ? HoverRed : White;
}

void Game::HoverBare() {
    for (auto& button : Board_.Buttons)
        button.FontColor = White;
}

void Game::HoverFrame() {
    HoverBare();
    Board_.LinkHighlighted = false;
}

void Game::HoverLink(bool onLink) {
    Board_.LinkHighlighted = onLink;
}

} // namespace zorbalo
