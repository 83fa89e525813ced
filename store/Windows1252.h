// SPDX-License-Identifier: GPL-3.0-or-later
// Conversion between the highscore file's Windows-1252 bytes and UTF-8 text.
#pragma once

#include <string>
#include <string_view>

namespace zorbalo::store {

// Every byte maps to one character; the five bytes 1252 leaves undefined map to U+0081 etc.
std::string DecodeWindows1252(std::string_view bytes);
// One byte per character; "?" for a character 1252 cannot hold and for each invalid sequence.
std::string EncodeWindows1252(std::string_view utf8);
// Whether the file can hold c, so that it reads back as c and not as "?".
bool FitsWindows1252(char32_t c);

} // namespace zorbalo::store
