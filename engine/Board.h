// SPDX-License-Identifier: GPL-3.0-or-later
// The board model: the looks of every widget the game drives, keyed by widget name.
#pragma once

#include "Categories.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace zorbalo {

struct Rgb {
    std::uint8_t Red = 0, Green = 0, Blue = 0;
    bool operator==(const Rgb&) const = default;
};

inline constexpr Rgb Black{0, 0, 0};
inline constexpr Rgb White{255, 255, 255};
inline constexpr Rgb DarkRed{64, 0, 0}; // colour 64 of the category buttons
inline constexpr Rgb HoverRed{255, 0, 0};

// A font size as the game gives it: the form's pixel heights, or points after a new game.
struct FontSize {
    std::int32_t Value = 0;
    bool InPoints = false;
    bool operator==(const FontSize&) const = default;
};

class Picture {
public:
    virtual ~Picture() = default;
};

// A picture box: the file last loaded into it (empty: nothing loaded yet) and its pixels.
struct PictureSlot {
    std::string File;
    std::shared_ptr<const Picture> Image;
    bool operator==(const PictureSlot& other) const { return File == other.File; }
};

struct CategoryButtonLook {
    std::string Caption;
    bool Enabled = true;
    Rgb Color = DarkRed;
    FontSize Font;
    bool StrikeOut = false; // always bold
    Rgb FontColor = White;  // only the hover highlighting changes it
    bool operator==(const CategoryButtonLook&) const = default;
};

// The arrow keys over the two columns of category buttons.
enum class Direction { Left, Right, Up, Down };

struct Board {
    std::array<CategoryButtonLook, CategoryCount> Buttons; // by CategoryId - 1
    std::array<std::string, CategoryCount> PointsCells;
    std::array<PictureSlot, DiceCount> DiceImages; // dice 1..5 in the tray
    bool StartPromptVisible = true;
    std::string ThrowCounter = "--";
    std::string ThrowButtonCaption = " ";
    bool ThrowButtonEnabled = true;
    PictureSlot ThrowButtonGlyph; // empty File: the glyph stored with the window
    std::string BonusCell = "--";
    std::string TotalCell = "--";
    std::string ExtraBonusCell = "--";
    bool LinkHighlighted = false; // blue and underlined under the pointer
    // The keyboard's framed category, never a filled one; 0 for none, as before the first arrow
    // key or while focus is on a die or the throw button.
    std::int32_t SelectedCategory = 0;

    CategoryButtonLook& Button(CategoryId id) { return Buttons[IndexOf(id)]; }
    const CategoryButtonLook& Button(CategoryId id) const { return Buttons[IndexOf(id)]; }
    std::string& Cell(CategoryId id) { return PointsCells[IndexOf(id)]; }
    const std::string& Cell(CategoryId id) const { return PointsCells[IndexOf(id)]; }
    // The points a cell shows, -1 for "--"; anything else that is not a number throws.
    std::int32_t CellPoints(CategoryId id) const;

    bool operator==(const Board&) const = default;

    // The look stored in the window: form captions and pixel fonts, "--" everywhere, no dice.
    static Board AtProgramStart();
};

} // namespace zorbalo
