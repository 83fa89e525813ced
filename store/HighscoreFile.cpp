// SPDX-License-Identifier: GPL-3.0-or-later
// The highscore file's bytes and its reading and writing on disk.
#include "HighscoreFile.h"

#include "SafeFile.h"
#include "Utf8.h"
#include "Windows1252.h"

namespace zorbalo::store {

// Each CR or LF closes the text since the last break as one line. "a\r\nb" gives "a" and "b",
// while "a\r\r" gives "a" and an empty line.
HighscoreLines ParseHighscoreBytes(std::string_view bytes) {
    HighscoreLines lines;
    std::size_t start = 0;
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        if (bytes[at] != '\r' && bytes[at] != '\n') continue;
        lines.push_back(DecodeWindows1252(bytes.substr(start, at - start)));
        // A CR directly followed by LF is stepped past as one break, so CR LF adds no empty line
        // between them.
        if (bytes[at] == '\r' && at + 1 < bytes.size() && bytes[at + 1] == '\n') ++at;
        start = at + 1;
    }
    // Text after the last break still becomes a line. Bytes ending in a break leave start at the
    // end, so nothing more is added.
    if (start < bytes.size()) lines.push_back(DecodeWindows1252(bytes.substr(start)));
    return lines;
}

std::string FormatHighscoreBytes(const HighscoreLines& lines) {
    std::string bytes;
    for (const std::string& line : lines) {
        // A line break inside a line would split it and move every line below.
        bytes += EncodeWindows1252(BlankOut(line, IsLineBreak));
        bytes += "\r\n";
    }
    return bytes;
}

HighscoreLines ReadHighscoreFile(const std::filesystem::path& file) {
    return ParseHighscoreBytes(ReadFileBytes(file));
}

void WriteHighscoreFile(const std::filesystem::path& file, const HighscoreLines& lines) {
    ReplaceFileBytes(file, FormatHighscoreBytes(lines));
}

HighscoreLines EnterHighscore(const std::filesystem::path& file, const std::string& name,
                              std::int32_t score) {
    HighscoreLines lines = ReadHighscoreFile(file);
    InsertHighscore(lines, NameForEntry(name), score);
    WriteHighscoreFile(file, lines);
    // The lines returned are the ones just written, with the new entry in place, so a caller can
    // show them without reading the file again.
    return lines;
}

} // namespace zorbalo::store
