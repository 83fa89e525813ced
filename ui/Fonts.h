// SPDX-License-Identifier: GPL-3.0-or-later
// The game's fonts at pixel heights: the board's "Arial" and the dialogs' "MS Sans Serif".
#pragma once

#include "engine/Board.h"

#include <QFont>
#include <QString>

namespace zorbalo::ui {

// A font at a pixel height; "Arial" and "MS Sans Serif" resolve to Liberation Sans.
QFont PixelFont(const QString& family, int pixels, bool bold = false);
// The board's font, which the statistics and help windows share.
QFont BoardFont(int pixels, bool bold = false);
// The board's font at a size the board model gives: points convert at 96 pixels per inch, so
// the board looks the same on every screen.
QFont BoardFont(const FontSize& size, bool bold);
int PixelHeight(const FontSize& size);
// The font of the highscore, name-entry and about windows.
QFont DialogFont(int pixels, bool bold = false);

} // namespace zorbalo::ui
