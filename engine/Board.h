// SPDX-License-Identifier: GPL-3.0-or-later
// The board model: the looks of every widget the game drives, drawn from the game's state.
#pragma once

#include "Categories.h"
#include "EntryGain.h"
#include "Looks.h"
#include "State.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace zorbalo {

struct Rgb {
    std::uint8_t Red = 0, Green = 0, Blue = 0;
    bool operator==(const Rgb&) const = default;
};

inline constexpr Rgb Black{0, 0, 0};
inline constexpr Rgb DarkRed{64, 0, 0}; // an open category button

// A font size in pixels, or in points (converted at 96 pixels per inch by the window).
struct FontSize {
    std::int32_t Value = 0;
    bool InPoints = false;
    bool operator==(const FontSize&) const = default;
};

struct CategoryButtonLook {
    TextKey Caption;
    bool Enabled = true;
    Rgb Color = DarkRed;
    FontSize Font;
    bool StrikeOut = false;        // always bold
    std::optional<EntryGain> Gain; // what an entry now brings, while it can be made
    bool operator==(const CategoryButtonLook&) const = default;
};

// The arrow keys over the two columns of category buttons.
enum class Direction { Left, Right, Up, Down };

// What the window shows; nothing reads it back to decide a rule.
struct Board {
    std::array<CategoryButtonLook, CategoryCount> Buttons; // by CategoryId - 1
    std::array<std::string, CategoryCount> PointsCells;
    std::array<PictureSlot, DiceCount> DiceImages; // dice 1..5 in the tray
    // Thrown this turn, so that a click or a key can hold them: not before a turn's first throw
    // nor after the game.
    bool DiceInPlay = false;
    bool StartPromptVisible = true;
    std::string ThrowCounter = "--";
    std::string ThrowButtonCaption = " ";
    bool ThrowButtonEnabled = true;
    PictureSlot ThrowButtonGlyph; // empty File: the glyph stored with the window
    Text BonusCell = Text::Verbatim("--");
    std::string TotalCell = "--";
    Text ExtraBonusCell = Text::Verbatim("--");
    // Whose card the board shows: the seat's name, empty for the solo player.
    std::string CurrentPlayer;
    std::size_t PlayerCount = 1;

    CategoryButtonLook& Button(CategoryId id) { return Buttons[IndexOf(id)]; }
    const CategoryButtonLook& Button(CategoryId id) const { return Buttons[IndexOf(id)]; }
    std::string& Cell(CategoryId id) { return PointsCells[IndexOf(id)]; }
    const std::string& Cell(CategoryId id) const { return PointsCells[IndexOf(id)]; }

    bool operator==(const Board&) const = default;

    // Before the first game: the window's own captions and fonts, "--" everywhere, no dice.
    static Board AtProgramStart();
};

// The board for a state and the looks that go with it.
Board Draw(const GameState& state, const Looks& looks);

// The bonus cell's text for a card's counters: the points to go, the bonus, or none.
Text UpperBonusText(const ScoreCounters& counters, bool afterOnes);

} // namespace zorbalo
