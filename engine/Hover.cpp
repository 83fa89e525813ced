// SPDX-License-Identifier: GPL-3.0-or-later
// Hover highlighting: the category under the pointer turns red, the maker's link blue.
#include "Game.h"

namespace zorbalo {

void Game::HoverCategory(CategoryId c) {
    Looks_.HoveredCategory = static_cast<std::int32_t>(c);
}

void Game::HoverBare() {
    Looks_.HoveredCategory = 0;
}

void Game::HoverFrame() {
    HoverBare();
    Looks_.LinkHighlighted = false;
}

void Game::HoverLink(bool onLink) {
    Looks_.LinkHighlighted = onLink;
}

} // namespace zorbalo
