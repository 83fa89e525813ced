// SPDX-License-Identifier: GPL-3.0-or-later
// Quoting file content for error messages.
#include "Quote.h"

#include "Utf8.h"

namespace zorbalo::store {
namespace {

// A backslash, the letter and the value in the given number of upper-case hex digits.
std::string Escape(char letter, unsigned value, int digits) {
    constexpr const char* Hex = "0123456789ABCDEF";
    std::string shown = {'\\', letter};
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) {
        shown += Hex[(value >> shift) & 0xF];
    }
    return shown;
}

std::string Visible(char32_t c) {
    switch (c) {
    case '\t':
        return "\\t";
    case '\n':
        return "\\n";
    case '\r':
        return "\\r";
    default:
        return c <= 0x7F ? Escape('x', c, 2) : Escape('u', c, 4);
    }
}

} // namespace

std::string QuoteForMessage(std::string_view text) {
    std::string quoted = "'";
    std::size_t shown = 0;
    std::size_t at = 0;
    for (; at < text.size() && shown < QuoteLimit; ++shown) {
        const Utf8Char c = DecodeUtf8(text, at);
        if (!c.Valid) {
            // One byte at a time, so that every byte of a broken sequence is seen.
            quoted += Escape('x', static_cast<unsigned char>(text[at]), 2);
            at += 1;
        } else if (IsControlCharacter(c.CodePoint)) {
            quoted += Visible(c.CodePoint);
            at += c.Length;
        } else {
            quoted.append(text.substr(at, c.Length));
            at += c.Length;
        }
    }
    if (at < text.size()) quoted += "\xE2\x80\xA6"; // …
    return quoted + "'";
}

} // namespace zorbalo::store
