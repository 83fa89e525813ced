// SPDX-License-Identifier: GPL-3.0-or-later
// The per-user play directory: chosen from the command line, seeded from the installed data.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace zorbalo::ui {

// The delivered highscore file; the player's copy of it is never replaced.
inline constexpr const char* DeliveredHighscores = "khighs.dat";

struct PlayDirectory {
    QString Path;  // the directory to play in, absolute
    QString Error; // why the game cannot play there; names the path
};

// `--dir DIR` (or `--dir=DIR`) plays in DIR as it is; otherwise the player's data directory is
// prepared from the first of dataDirs that holds the game's data. Other arguments are left alone.
PlayDirectory ChoosePlayDirectory(const QStringList& arguments, const QStringList& dataDirs);

// The arguments split before the toolkit reads its options, so that a folder given to --dir is
// never taken for one of them, such as "-reverse": the game's own (--dir and its folder) and the
// rest, ending in a null pointer as argv does.
QStringList GameArguments(int argc, char* argv[]);
std::vector<char*> ToolkitArguments(int argc, char* argv[]);

// Creates dir when needed and copies into it every file of dataDir that is missing there or
// older than the installed one, except the delivered highscores, which are copied only when
// there are none. Returns an error naming the path, or an empty text.
QString PreparePlayDirectory(const QString& dir, const QString& dataDir);

// Chooses and prepares the play directory and makes it the working directory. A failure is
// shown in an error box that names the path, and false tells the program not to start.
bool EnterPlayDirectory(const QStringList& arguments, const QStringList& dataDirs);

// Where the installed data may be: next to the program (an unpacked package or the build
// tree) and at the configured prefix.
QStringList InstalledDataDirs();

} // namespace zorbalo::ui
