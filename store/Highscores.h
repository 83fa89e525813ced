// SPDX-License-Identifier: GPL-3.0-or-later
// The highscore table as lines of text: qualification, insertion and the two resets.
#pragma once

// For the files that still find IntegerOf here.
#include "Integer.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zorbalo::store {

// One line of the highscore file per entry, in file order, held as UTF-8.
using HighscoreLines = std::vector<std::string>;
using DefaultNames = std::array<std::string_view, 11>;

extern const DefaultNames DefaultHighscoresMain;
extern const DefaultNames DefaultHighscoresTable;

// The line at index, or a list-index error naming the index.
const std::string& LineAt(const HighscoreLines& lines, int index);

// True at the first stored score (lines 1, 3, ..., 21) that is <= score.
bool QualifiesForHighscores(const HighscoreLines& lines, std::int32_t score);

// Puts name and score above the first stored score <= score; changes nothing without a place.
// Each control character in the name is stored as a blank (CR LF as one).
void InsertHighscore(HighscoreLines& lines, const std::string& name, std::int32_t score);
// The place, 1..11, that InsertHighscore gives score, or 0 when it gives none. Asked after the
// insertion, it is the place the new entry took.
int HighscorePlace(const HighscoreLines& lines, std::int32_t score);

// Lines 0..21 become the default names with "150", lines after 21 stay; then the file is written.
void ResetHighscores(HighscoreLines& lines, const DefaultNames& defaults,
                     const std::filesystem::path& file);

// The longest name the highscore table keeps, in characters.
inline constexpr std::size_t NameLength = 10;

// The name the name-entry window stores for what was typed: each control character a blank
// (CR LF one), cut to 10 characters, and "Mr.Nobody" when only blanks are left. The window
// normalises the text before.
std::string NameForEntry(std::string_view typed);

} // namespace zorbalo::store
