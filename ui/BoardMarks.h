// SPDX-License-Identifier: GPL-3.0-or-later
// What only the window knows of the board: the category under the pointer, whether the pointer
// is on the maker's link, and the category the keyboard's frame is on.
#pragma once

#include "engine/Board.h"
#include "engine/State.h"

#include <cstdint>

namespace zorbalo::ui {

class BoardMarks {
public:
    // The category under the pointer, 0 for none; and the link under it.
    std::int32_t Hovered() const { return Hovered_; }
    bool LinkHighlighted() const { return LinkHighlighted_; }
    void HoverCategory(CategoryId c) { Hovered_ = static_cast<std::int32_t>(c); }
    void HoverBare() { Hovered_ = 0; } // the bare board, the tray or a filled button
    void HoverFrame() {                // the bare frame: the link goes back to white too
        Hovered_ = 0;
        LinkHighlighted_ = false;
    }
    void HoverLink(bool onLink) { LinkHighlighted_ = onLink; }

    // The keyboard's framed category, never a filled one of card; 0 for none, as before the
    // first arrow key or while the focus is on a die or the throw button.
    std::int32_t Selected() const { return Selected_; }
    // The first arrow shows the frame on the first open category; then the arrows move it over
    // the open ones, up and down within a column with wrapping, sideways to the other column's
    // nearest row.
    void Move(Direction d, const Scorecard& card);
    void Select(CategoryId c, const Scorecard& card);
    void Clear() { Selected_ = 0; }
    // Off a category filled since (an entry, a load, the next player's card) to the nearest open
    // one, of its own column first; none when the card is full.
    void KeepOpen(const Scorecard& card);

private:
    std::int32_t Hovered_ = 0;
    bool LinkHighlighted_ = false;
    std::int32_t Selected_ = 0;
};

} // namespace zorbalo::ui
