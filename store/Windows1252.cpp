// SPDX-License-Identifier: GPL-3.0-or-later
// Windows-1252 to UTF-8 and back, one character at a time.
#include "Windows1252.h"

#include <array>
#include <cstdint>

namespace zorbalo::store {
namespace {

// The characters of bytes 0x80..0x9F; every other byte is its own code point. The bytes that
// 1252 leaves undefined keep their C1 code point, so reading and writing loses nothing.
constexpr std::array<char32_t, 32> HighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

constexpr char Unmappable = '?';

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

struct Decoded {
    bool Valid;
    char32_t CodePoint;
    std::size_t Length; // bytes consumed; for an invalid sequence its maximal valid prefix
};

// One UTF-8 sequence starting at text[at]; malformed input is consumed as the longest prefix
// that could still have been valid, so a broken sequence becomes one "?".
Decoded DecodeUtf8(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    const std::uint8_t lead = byte(at);
    if (lead < 0x80) return {true, lead, 1};

    std::size_t need = 0;
    char32_t value = 0;
    std::uint8_t low = 0x80;  // allowed range of the second byte: rules out overlong forms,
    std::uint8_t high = 0xBF; // surrogates and values above U+10FFFF
    if (lead >= 0xC2 && lead <= 0xDF) {
        need = 1;
        value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        need = 2;
        value = lead & 0x0F;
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
        if (at + k >= text.size()) return {false, 0, k};
        const std::uint8_t b = byte(at + k);
        const bool inRange = k == 1 ? (b >= low && b <= high) : (b >= 0x80 && b <= 0xBF);
        if (!inRange) return {false, 0, k};
        value = (value << 6) | (b & 0x3F);
    }
    return {true, value, need + 1};
}

char EncodeCodePoint(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    for (std::size_t i = 0; i < HighControls.size(); ++i) {
        if (HighControls[i] == c) return static_cast<char>(0x80 + i);
    }
    return Unmappable;
}

} // namespace

std::string DecodeWindows1252(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (const char ch : bytes) {
        const auto b = static_cast<std::uint8_t>(ch);
        AppendUtf8(out, b >= 0x80 && b <= 0x9F ? HighControls[b - 0x80] : char32_t{b});
    }
    return out;
}

std::string EncodeWindows1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        const Decoded d = DecodeUtf8(utf8, at);
        out += d.Valid ? EncodeCodePoint(d.CodePoint) : Unmappable;
        at += d.Length;
    }
    return out;
}

} // namespace zorbalo::store
