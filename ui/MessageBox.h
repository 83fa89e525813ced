// SPDX-License-Identifier: GPL-3.0-or-later
// The toolkit's message box, wide enough for its title, shown modally.
#pragma once

#include <QMessageBox>

namespace zorbalo::ui {

// Returns the button pressed. The text is plain text, never markup.
int ShowMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                   const QString& text, QMessageBox::StandardButtons buttons);

// Dialogs of the game open in the middle of the screen, not of their parent.
void CentreOnScreen(QWidget* window);

} // namespace zorbalo::ui
