// SPDX-License-Identifier: GPL-3.0-or-later
// What the board shows that the game's state does not tell: pictures as loaded, texts as last set.
#pragma once

#include "base/Rules.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace zorbalo {

class Picture {
public:
    virtual ~Picture() = default;
};

// A picture box: the file last loaded into it (empty: nothing loaded yet) and its pixels. A
// picture that fails to load leaves the box as it was, so it may lag behind the dice.
struct PictureSlot {
    std::string File;
    std::shared_ptr<const Picture> Image;
    // A die's picture: the face it shows, 0 for a blank die, and whether it shows it held. The
    // board and the screen reader both tell these, so they never disagree.
    std::int32_t Face = 0;
    bool Held = false;
    bool operator==(const PictureSlot& other) const { return File == other.File; }
};

// How an open category was last opened: each leaves its own caption and font.
enum class OpenedBy : std::uint8_t {
    ProgramStart, // the window's own captions and fonts
    NewGame,      // "full House" among them
    Undo,         // the first captions back, in the new game's font
};

// The bonus cell shows "--" until an upper entry, an undo or a load writes it; after an entry
// into 1's it says "p." instead of "P." until the next one.
enum class BonusText : std::uint8_t { NotShown, Shown, ShownAfterOnes };

struct Looks {
    std::array<OpenedBy, CategoryCount> Opened{};
    std::array<PictureSlot, DiceCount> DiceImages; // dice 1..5 in the tray
    PictureSlot ThrowButtonGlyph;                  // empty File: the glyph stored with the window
    bool StartPromptVisible = true;
    bool ThrowCaptionCleared = false; // the first throw clears it, and nothing writes it again
    // The counter shows the throw it last wrote: an undo gives back the throws but not the text.
    std::int32_t ThrowCounterShown = 0; // 0 for "--"
    BonusText Bonus = BonusText::NotShown;
    // A lower entry that scores nothing leaves the total as it was shown, even "--".
    bool TotalShown = false;
    bool ExtraBonusShown = false;
};

} // namespace zorbalo
