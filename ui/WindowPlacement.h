// SPDX-License-Identifier: GPL-3.0-or-later
// Where a window that does not block the game opens: beside the main window.
#pragma once

class QWidget;

namespace zorbalo::ui {

// Beside main where the screen has room, else at the screen's right edge; centred when main is
// not shown.
void PlaceBeside(QWidget* window, const QWidget* main);

// Beside its parent's window at the first showing only; later it opens where the player left it.
void PlaceBesideParentOnce(QWidget* window);

} // namespace zorbalo::ui
