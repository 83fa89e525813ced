// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: a highscore file's bytes parsed in memory, many times faster than the whole game.
//
// A file read and written back is read as the same lines, and written as the same bytes again.
#include "store/HighscoreFile.h"
#include "tests/fuzz/Require.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

using zorbalo::testing::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zorbalo::store;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const HighscoreLines lines = ParseHighscoreBytes(bytes);
    const std::string written = FormatHighscoreBytes(lines);
    const HighscoreLines again = ParseHighscoreBytes(written);
    Require(again.size() == lines.size(), "a written file holds as many lines as it was given");
    Require(FormatHighscoreBytes(again) == written, "a written file is written back byte for byte");
    Require(written.empty() || written.ends_with("\r\n"), "every line ends in CR LF");
    return 0;
}
