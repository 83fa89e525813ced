// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: a highscore file through everything the game does with it, checked at each step.
//
// The input, from its start (a part cut off by the end is empty or zero):
//   1 byte   bit 0 chooses the highscore window's default names for the reset
//   1 byte   n, the length of the typed name
//   n bytes  the name as the name-entry field hands it over (UTF-8, or anything)
//   4 bytes  the final score, little-endian
//   the rest the highscore file's bytes
#include "store/HighscoreFile.h"
#include "store/Highscores.h"
#include "store/SafeFile.h"
#include "store/StoreError.h"
#include "tests/fuzz/Require.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace zorbalo::store;

constexpr std::size_t TableLines = 22;

struct Input {
    bool TableDefaults = false;
    std::string Name;
    std::int32_t Score = 0;
    std::string File;
};

Input Split(const std::uint8_t* data, std::size_t size) {
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    const auto take = [&](std::size_t count) {
        const std::string_view part = rest.substr(0, std::min(count, rest.size()));
        rest.remove_prefix(part.size());
        return part;
    };
    Input in;
    const std::string_view flags = take(1);
    in.TableDefaults = !flags.empty() && (flags[0] & 1) != 0;
    const std::string_view length = take(1);
    in.Name = take(length.empty() ? 0 : static_cast<std::uint8_t>(length[0]));
    std::uint32_t score = 0;
    const std::string_view scoreBytes = take(4);
    for (std::size_t i = 0; i < scoreBytes.size(); ++i) {
        score |= std::uint32_t{static_cast<std::uint8_t>(scoreBytes[i])} << (8 * i);
    }
    in.Score = static_cast<std::int32_t>(score);
    in.File = rest;
    return in;
}

using zorbalo::testing::Require;

bool HasControlByte(std::string_view bytes) {
    return std::any_of(bytes.begin(), bytes.end(), [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return b < 0x20 || b == 0x7F;
    });
}

// Control bytes, C1 controls (C2 80..9F) and the line and paragraph separators (E2 80 A8/A9).
bool HasControlCharacter(std::string_view utf8) {
    if (HasControlByte(utf8)) return true;
    for (std::size_t at = 0; at + 1 < utf8.size(); ++at) {
        const auto b = static_cast<unsigned char>(utf8[at]);
        const auto next = static_cast<unsigned char>(utf8[at + 1]);
        if (b == 0xC2 && next >= 0x80 && next <= 0x9F) return true;
        if (b == 0xE2 && next == 0x80 && at + 2 < utf8.size() &&
            (utf8[at + 2] == '\xA8' || utf8[at + 2] == '\xA9')) {
            return true;
        }
    }
    return false;
}

bool PrintableAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c < 0x7F; });
}

// True when every CR is followed by LF and every LF follows a CR.
bool OnlyCrLfLineEnds(std::string_view bytes) {
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        if (bytes[at] == '\r' && (at + 1 == bytes.size() || bytes[at + 1] != '\n')) return false;
        if (bytes[at] == '\n' && (at == 0 || bytes[at - 1] != '\r')) return false;
    }
    return true;
}

std::size_t CountLineEnds(std::string_view bytes) {
    return static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n'));
}

// The line at index of bytes that end every line with CR LF.
std::string_view ByteLine(std::string_view bytes, std::size_t index) {
    for (; index > 0; --index)
        bytes.remove_prefix(bytes.find("\r\n") + 2);
    return bytes.substr(0, bytes.find("\r\n"));
}

// Control bytes are shown as escapes and long quotes are cut, so a message stays one short line.
void RequireShortMessage(std::string_view message) {
    Require(!HasControlByte(message), "an error message holds no control byte");
    Require(message.size() <= 400, "an error message stays short");
}

std::optional<std::int32_t> Number(const std::string& line) {
    std::int32_t value = 0;
    const char* end = line.data() + line.size();
    const auto [stop, error] = std::from_chars(line.data(), end, value);
    if (line.empty() || error != std::errc{} || stop != end) return std::nullopt;
    return value;
}

// The score line of the place a score takes: the first of lines 1, 3, ..., 21 whose number is
// not greater. Only called where the insertion succeeded, so those lines are numbers.
std::size_t PlaceLine(const HighscoreLines& lines, std::int32_t score) {
    for (std::size_t line = 1; line < TableLines; line += 2) {
        const std::optional<std::int32_t> value = Number(lines[line]);
        Require(value.has_value(), "the lines above the place are numbers");
        if (*value <= score) return line;
    }
    Require(false, "a qualifying score finds a place");
    return 0;
}

// The entry sits at its place, the places below moved down by one, every other line as it was.
void RequireInserted(const HighscoreLines& before, const HighscoreLines& after,
                     const std::string& name, std::int32_t score, std::size_t place) {
    Require(after.size() == before.size(), "an insertion keeps the number of lines");
    for (std::size_t k = 0; k < after.size(); ++k) {
        if (k + 1 < place || k >= TableLines) {
            Require(after[k] == before[k], "lines above the place and after line 21 stay");
        } else if (k + 1 == place) {
            Require(after[k] == name, "the name goes to the line above the score");
        } else if (k == place) {
            Require(after[k] == std::to_string(score), "the score goes to its place");
        } else {
            Require(after[k] == before[k - 2], "the places below move down by one");
        }
    }
}

// The play folder of this run; the run script gives each run a temporary TMPDIR of its own.
struct PlayFolder {
    PlayFolder() {
        std::string pattern = (fs::temp_directory_path() / "zorbalo-fuzz-XXXXXX").string();
        Require(::mkdtemp(pattern.data()) != nullptr, "a play folder can be made");
        Path = pattern;
        File = Path / HighscoreFileName;
    }
    ~PlayFolder() {
        std::error_code ignored;
        fs::remove_all(Path, ignored);
    }
    bool HoldsOnlyTheFile() const {
        const auto entries = std::distance(fs::directory_iterator(Path), fs::directory_iterator());
        return entries == 1 && fs::is_regular_file(File);
    }
    fs::path Path;
    fs::path File;
};

PlayFolder& Folder() {
    static PlayFolder folder;
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Input in = Split(data, size);

    // Bytes to lines and back.
    const HighscoreLines lines = ParseHighscoreBytes(in.File);
    const std::string formatted = FormatHighscoreBytes(lines);
    Require(OnlyCrLfLineEnds(formatted) && CountLineEnds(formatted) == lines.size(),
            "formatted bytes hold CR LF after every line and nowhere else");
    Require(ParseHighscoreBytes(formatted) == lines, "parsing formatted lines gives the lines");
    if (OnlyCrLfLineEnds(in.File) && (in.File.empty() || in.File.ends_with("\r\n"))) {
        Require(formatted == in.File, "a file with CR LF line ends is written back as it was");
    }

    // The typed name.
    const std::string name = NameForEntry(in.Name);
    Require(!HasControlCharacter(name), "a name holds no control character");
    Require(name.find_first_not_of(' ') != std::string::npos, "a name is never blank");
    Require(name.size() <= 40, "a name is at most ten characters");
    Require(NameForEntry(name) == name, "a stored name is stored again unchanged");

    // Qualification and insertion in memory.
    std::optional<bool> qualifies;
    try {
        qualifies = QualifiesForHighscores(lines, in.Score);
    } catch (const StoreError& error) {
        RequireShortMessage(error.what());
    }
    HighscoreLines inserted = lines;
    bool insertFailed = false;
    try {
        InsertHighscore(inserted, name, in.Score);
    } catch (const StoreError& error) {
        insertFailed = true;
        RequireShortMessage(error.what());
        Require(inserted == lines, "a failed insertion changes nothing");
    }
    std::size_t place = 0;
    if (!qualifies) {
        Require(insertFailed, "the insertion fails where the qualification test fails");
    } else if (!*qualifies) {
        Require(!insertFailed && inserted == lines, "a score without a place changes nothing");
    } else if (insertFailed) {
        Require(lines.size() < TableLines, "a qualifying insertion fails only in a short table");
    } else {
        place = PlaceLine(lines, in.Score);
        RequireInserted(lines, inserted, name, in.Score, place);
    }

    // The same on disk, as the name-entry window does it.
    PlayFolder& folder = Folder();
    ReplaceFileBytes(folder.File, in.File);
    HighscoreLines entered = lines;
    try {
        entered = EnterHighscore(folder.File, in.Name, in.Score);
        Require(!insertFailed && entered == inserted, "the entry on disk is the one in memory");
    } catch (const StoreError& error) {
        Require(insertFailed, "the entry fails on disk only where it fails in memory");
        RequireShortMessage(error.what());
    }
    const std::string written = ReadFileBytes(folder.File);
    if (insertFailed) {
        Require(written == in.File, "a failed entry writes nothing");
    } else {
        Require(written == FormatHighscoreBytes(entered), "the file holds the entered lines");
        Require(CountLineEnds(written) == lines.size(), "an entry keeps the number of lines");
        // Every line but the new name came from the file; the name loses what 1252 lacks.
        HighscoreLines readBack = ReadHighscoreFile(folder.File);
        if (place != 0) {
            Require(!HasControlByte(ByteLine(written, place - 1)),
                    "a name is written without control bytes");
            if (PrintableAscii(name)) Require(readBack[place - 1] == name, "a name reads back");
            readBack[place - 1] = name;
        }
        Require(readBack == entered, "the file reads back as written");
    }
    Require(folder.HoldsOnlyTheFile(), "no temporary is left behind");

    // A reset from either window.
    const DefaultNames& defaults =
        in.TableDefaults ? DefaultHighscoresTable : DefaultHighscoresMain;
    HighscoreLines reset = entered;
    ResetHighscores(reset, defaults, folder.File);
    Require(reset.size() == std::max(TableLines, entered.size()), "a reset fills a short table");
    for (std::size_t k = 0; k < reset.size(); ++k) {
        const std::string expected = k >= TableLines ? entered[k]
                                     : k % 2 == 0    ? std::string(defaults[k / 2])
                                                     : "150";
        Require(reset[k] == expected, "a reset writes the defaults and keeps the extra lines");
    }
    Require(ReadHighscoreFile(folder.File) == reset, "the reset file reads back as written");
    Require(QualifiesForHighscores(reset, 150) && !QualifiesForHighscores(reset, 149),
            "after a reset 150 qualifies and 149 does not");
    Require(folder.HoldsOnlyTheFile(), "no temporary is left behind");
    return 0;
}
