// SPDX-License-Identifier: GPL-3.0-or-later
// UTF-8 one character at a time, which characters count as controls, and blanking them out.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zorbalo::store {

struct Utf8Char {
    bool Valid;
    char32_t CodePoint; // 0 when not valid
    std::size_t Length; // bytes taken; for an invalid sequence its longest prefix that could
                        // still have been valid, so a broken sequence counts as one character
};

// The character that starts at text[at]; at must be inside text.
Utf8Char DecodeUtf8(std::string_view text, std::size_t at);

void AppendUtf8(std::string& out, char32_t c);

// C0 controls, DEL, C1 controls and the line and paragraph separators: none of them belongs in
// a name or in an error message, and several of them end a line.
bool IsControlCharacter(char32_t c);
// CR, LF, next line (U+0085) and the line and paragraph separators.
bool IsLineBreak(char32_t c);

// The text with one blank for each character that pick selects, and one for each CR LF pair,
// which is a single line break. Invalid sequences are left as they are.
std::string BlankOut(std::string_view text, bool (*pick)(char32_t));

} // namespace zorbalo::store
