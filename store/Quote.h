// SPDX-License-Identifier: GPL-3.0-or-later
// Text from a file quoted for an error message: short, on one line, every control visible.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zorbalo::store {

inline constexpr std::size_t QuoteLimit = 40;

// The text between single quotes, as in "'Smith' is not a valid integer value".
// - At most QuoteLimit characters (code points) are shown; a longer text is cut there and "…"
//   follows inside the quotes. The cut never splits a character.
// - Controls are shown as escapes, each counting as one character: \t, \n and \r; \xNN for the
//   other C0 controls and DEL; \uNNNN for C1 controls and U+2028/U+2029. A byte that is not
//   part of valid UTF-8 is shown as \xNN. A backslash in the text stays as it is.
// A text of up to QuoteLimit characters without controls comes back unchanged between quotes.
std::string QuoteForMessage(std::string_view text);

} // namespace zorbalo::store
