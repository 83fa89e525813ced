// SPDX-License-Identifier: GPL-3.0-or-later
// The highscore file on disk: Windows-1252 bytes, CR LF after every line.
#pragma once

#include "Highscores.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace zorbalo::store {

inline constexpr const char* HighscoreFileName = "khighs.dat";

// Bytes to lines: CR LF, LF and CR each end a line; a final line end adds no empty line.
HighscoreLines ParseHighscoreBytes(std::string_view bytes);
// Lines to bytes: Windows-1252, "?" for what it cannot hold, CR LF after every line. A line
// break inside a line is written as a blank (CR LF as one); other controls are kept, so that
// a file read is written back byte for byte.
std::string FormatHighscoreBytes(const HighscoreLines& lines);

// Throws StoreError naming the file when it cannot be opened.
HighscoreLines ReadHighscoreFile(const std::filesystem::path& file);
// Crash-safe; throws StoreError naming the file when it cannot be created or written.
void WriteHighscoreFile(const std::filesystem::path& file, const HighscoreLines& lines);

// The name-entry window's "done": read the file, insert NameForEntry(name), write it back (also
// without a place). A failure to read or insert throws before anything is written.
HighscoreLines EnterHighscore(const std::filesystem::path& file, const std::string& name,
                              std::int32_t score);

} // namespace zorbalo::store
