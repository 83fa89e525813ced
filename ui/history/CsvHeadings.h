// SPDX-License-Identifier: GPL-3.0-or-later
// The exported history's column headings in the player's language.
#pragma once

#include <string>

namespace zorbalo::ui {

// The export with its first line's headings translated; the rows stay as the history holds them.
// Without a translation the bytes are the store's own.
std::string TranslatedHeadings(const std::string& csv);

} // namespace zorbalo::ui
