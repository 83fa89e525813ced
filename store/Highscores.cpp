// SPDX-License-Identifier: GPL-3.0-or-later
// The highscore table's rules, worked directly on the file's lines.
#include "Highscores.h"

#include "HighscoreFile.h"
#include "Integer.h"
#include "StoreError.h"
#include "Utf8.h"

namespace zorbalo::store {
namespace {

constexpr int Places = 11;
constexpr int LastScoreLine = 2 * Places - 1; // line 21
constexpr int TableLines = 2 * Places;
constexpr const char* DefaultScore = "150";

// The score line of the first place whose score is <= score, or 0 when there is none.
// Stops at that line, so a short or broken table below it goes unnoticed.
int PlaceLine(const HighscoreLines& lines, std::int32_t score) {
    for (int line = 1; line <= LastScoreLine; line += 2) {
        if (IntegerOf(LineAt(lines, line)) <= score) return line;
    }
    return 0;
}

} // namespace

const DefaultNames DefaultHighscoresMain = {"Anselm", "Marta",  "Kuno",  "Ilse", "Pips", "Rike",
                                            "Otmar",  "Wiebke", "Hansi", "Edda", "Timo"};
const DefaultNames DefaultHighscoresTable = {"Anselm", "Marta", "Kuno", "Ilse", "Pips", "Rike",
                                             "Otmar",  "Ulf",   "Nils", "Edda", "Timo"};

const std::string& LineAt(const HighscoreLines& lines, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= lines.size()) {
        throw StoreError(
            {ZORBALO_TEXT("engine", "List index out of bounds (%1)"), {Text::Number(index)}});
    }
    return lines[static_cast<std::size_t>(index)];
}

bool QualifiesForHighscores(const HighscoreLines& lines, std::int32_t score) {
    return PlaceLine(lines, score) != 0;
}

int HighscorePlace(const HighscoreLines& lines, std::int32_t score) {
    const int found = PlaceLine(lines, score);
    return found == 0 ? 0 : (found + 1) / 2;
}

void InsertHighscore(HighscoreLines& lines, const std::string& name, std::int32_t score) {
    const int found = PlaceLine(lines, score);
    if (found == 0) return;
    // The move reaches down to line 21; a short table fails here, before anything changed.
    if (found < LastScoreLine) LineAt(lines, LastScoreLine);
    for (int k = LastScoreLine; k > found; --k) {
        lines[static_cast<std::size_t>(k)] = lines[static_cast<std::size_t>(k - 2)];
    }
    // A control in a name could end its line in the file and shift every line below it.
    lines[static_cast<std::size_t>(found - 1)] = BlankOut(name, IsControlCharacter);
    lines[static_cast<std::size_t>(found)] = std::to_string(score);
}

void ResetHighscores(HighscoreLines& lines, const DefaultNames& defaults,
                     const std::filesystem::path& file) {
    // A short or empty list (a lost file) is filled up, so the reset brings the file back.
    if (lines.size() < TableLines) lines.resize(TableLines);
    for (std::size_t place = 0; place < defaults.size(); ++place) {
        lines[2 * place] = defaults[place];
        lines[2 * place + 1] = DefaultScore;
    }
    WriteHighscoreFile(file, lines);
}

std::string NameForEntry(std::string_view typed) {
    // A pasted text can hold line breaks and be longer than the field allows.
    const std::string clean = BlankOut(typed, IsControlCharacter);
    std::size_t end = 0;
    for (std::size_t count = 0; end < clean.size() && count < NameLength; ++count) {
        end += DecodeUtf8(clean, end).Length;
    }
    std::string name = clean.substr(0, end);
    if (name.find_first_not_of(' ') == std::string::npos) return "Mr.Nobody";
    return name;
}

} // namespace zorbalo::store
