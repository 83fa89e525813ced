// SPDX-License-Identifier: GPL-3.0-or-later
// Windows-1252 to UTF-8 and back, one character at a time.
#include "Windows1252.h"

#include "Utf8.h"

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

bool FitsWindows1252(char32_t c) {
    return c == 0x3F || EncodeCodePoint(c) != Unmappable;
}

std::string EncodeWindows1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        const Utf8Char d = DecodeUtf8(utf8, at);
        out += d.Valid ? EncodeCodePoint(d.CodePoint) : Unmappable;
        at += d.Length;
    }
    return out;
}

} // namespace zorbalo::store
