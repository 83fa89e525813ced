// SPDX-License-Identifier: GPL-3.0-or-later
// The application's title and the help file it names.
#pragma once

namespace zorbalo::ui {

inline constexpr const char* AppTitle = "zorbalo v2.1";
inline constexpr const char* HelpFile = "G:\\Projekte\\Zorbalo\\Helpfile\\ZORBALOHELP.HLP";

} // namespace zorbalo::ui
