// SPDX-License-Identifier: GPL-3.0-or-later
// Where a window that does not block the game opens: beside the main window.
#pragma once

#include <QRect>

class QWidget;

namespace zorbalo::ui {

// Room for a window manager's border and title bar around a window not yet shown.
inline constexpr QSize FrameAllowance(16, 48);

// The frame of a window of frame size `size` beside `main`'s frame within `free`, the screen's
// free area: right of main and top-aligned with it where it fits, else left of it; else narrowed
// to the room on either side, down to minWidth; else clear of main's menu where it can be, and
// where it covers the least of main. It stays within free as far as its size allows.
QRect BesideRect(QSize size, int minWidth, const QRect& main, const QRect& free,
                 const QRect& menu = {});

// Beside main where the screen has room, else where it hides the least of main, narrowed down to
// minWidth (0: never narrowed); centred when main is not shown.
void PlaceBeside(QWidget* window, const QWidget* main, int minWidth = 0);

// Beside its parent's window at the first showing only; later it opens where the player left it.
void PlaceBesideParentOnce(QWidget* window, int minWidth = 0);

} // namespace zorbalo::ui
