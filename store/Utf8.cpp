// SPDX-License-Identifier: GPL-3.0-or-later
// UTF-8 decoding and encoding of single characters.
#include "Utf8.h"

#include <cstdint>

namespace zorbalo::store {

// Requires at < text.size(). Returns validity, code point and length. On failure, Length is how
// far to skip: 1 for a bad lead byte, or k when the byte at at+k breaks the sequence, so the next
// decode starts at that byte. For example, C3 A9 gives value 3, then (3 << 6) | 0x29 = 0xE9 with
// length 2.
Utf8Char DecodeUtf8(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    const std::uint8_t lead = byte(at);
    if (lead < 0x80) return {true, lead, 1};

    std::size_t need = 0;
    char32_t value = 0;
    std::uint8_t low = 0x80;  // allowed range of the second byte: rules out overlong forms,
    std::uint8_t high = 0xBF; // surrogates and values above U+10FFFF
    // C0 and C1 are excluded because they could only encode ASCII in an overlong form; leads above
    // F4 would go beyond U+10FFFF.
    if (lead >= 0xC2 && lead <= 0xDF) {
        need = 1;
        value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        need = 2;
        value = lead & 0x0F;
        // E0 needs a second byte from A0 and F0 one from 90, which rules out overlong forms. ED
        // stops at 9F to exclude the surrogates D800..DFFF, and F4 stops at 8F to end at U+10FFFF.
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        need = 3;
        value = lead & 0x07;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return {false, 0, 1};
    }

    for (std::size_t k = 1; k <= need; ++k) {
        // A sequence cut off by the end of the text returns k, which moves the caller to the end.
        if (at + k >= text.size()) return {false, 0, k};
        const std::uint8_t b = byte(at + k);
        const bool inRange = k == 1 ? (b >= low && b <= high) : (b >= 0x80 && b <= 0xBF);
        if (!inRange) return {false, 0, k};
        value = (value << 6) | (b & 0x3F);
    }
    return {true, value, need + 1};
}

// Encodes by range with no checks, so surrogates or values above U+10FFFF are written as given.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool IsControlCharacter(char32_t c) {
    // Covers the C0 controls, DEL, the C1 controls and the Unicode line and paragraph separators.
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029;
}

bool IsLineBreak(char32_t c) {
    return c == '\r' || c == '\n' || c == 0x85 || c == 0x2028 || c == 0x2029;
}

// Each picked character becomes one space, and a CR LF pair counts as one character. Invalid bytes
// are copied unchanged. With IsLineBreak, "a\r\nb" becomes "a b".
std::string BlankOut(std::string_view text, bool (*pick)(char32_t)) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const Utf8Char c = DecodeUtf8(text, at);
        if (c.Valid && pick(c.CodePoint)) {
            out += ' ';
            const bool crLf = c.CodePoint == '\r' && at + 1 < text.size() && text[at + 1] == '\n';
            at += crLf ? 2 : c.Length;
        } else {
            out.append(text.substr(at, c.Length));
            at += c.Length;
        }
    }
    return out;
}

} // namespace zorbalo::store
