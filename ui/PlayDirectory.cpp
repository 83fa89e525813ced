// SPDX-License-Identifier: GPL-3.0-or-later
// The per-user play directory: chosen from the command line, seeded from the installed data.
#include "PlayDirectory.h"

#include "EventBoundary.h"
#include "store/BaseDirectory.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <algorithm>
#include <cstdio>
#include <string_view>

namespace zorbalo::ui {
namespace {

// Looks the text up under the "PlayDirectory" context at run time. Callers mark each text with
// QT_TRANSLATE_NOOP so that lupdate finds it.
QString Words(const char* text) {
    return QCoreApplication::translate("PlayDirectory", text);
}

// An error names the path in double quotes, with the platform's separators, such as
// "C:\games\zorbalo" on Windows.
QString Quoted(const QString& path) {
    return QStringLiteral("\"%1\"").arg(QDir::toNativeSeparators(path));
}

// Writing a file is the only test that also holds for root and read-only file systems.
QString CheckWritable(const QString& dir) {
    // QTemporaryFile fills the Xs with a unique suffix, so an existing file is never touched. The
    // probe removes itself when it goes out of scope. An empty result means the directory takes
    // writes.
    QTemporaryFile probe(QDir(dir).filePath(QStringLiteral(".zorbalo-XXXXXX")));
    if (!probe.open())
        return Words(QT_TRANSLATE_NOOP("PlayDirectory",
                                       "Cannot write into the play directory %1: %2"))
            .arg(Quoted(dir), probe.errorString());
    return {};
}

// The copy keeps the installed file's time, so a newer installed file is seen as newer.
QString CopyFile(const QFileInfo& from, const QString& to) {
    // Writing under NAME.part and renaming means an interrupted copy never leaves a half file
    // under the real name. A leftover part is removed first because QFile::copy refuses an
    // existing target.
    const QString partial = to + QStringLiteral(".part");
    QFile::remove(partial);
    QFile source(from.filePath());
    if (!source.copy(partial))
        return Words(QT_TRANSLATE_NOOP("PlayDirectory", "Cannot copy %1 to %2: %3"))
            .arg(Quoted(from.filePath()), Quoted(to), source.errorString());
    QFile copy(partial);
    // Setting the time is not checked, and a failure here is not reported.
    if (copy.open(QIODevice::ReadWrite))
        copy.setFileTime(from.lastModified(), QFileDevice::FileModificationTime);
    copy.close();
    // QFile::rename will not overwrite, so the old copy is removed first.
    QFile::remove(to);
    if (!QFile::rename(partial, to))
        return Words(QT_TRANSLATE_NOOP("PlayDirectory", "Cannot write %1")).arg(Quoted(to));
    return {};
}

// Either file failing to open counts as a difference. The sizes are compared first, so both files
// are read whole only when their sizes match.
bool SameBytes(const QString& a, const QString& b) {
    QFile first(a), second(b);
    if (!first.open(QIODevice::ReadOnly) || !second.open(QIODevice::ReadOnly)) return false;
    return first.size() == second.size() && first.readAll() == second.readAll();
}

// A file the player changed, a picture drawn over, is kept beside its replacement as NAME.old.
QString KeepPlayersCopy(const QFileInfo& installed, const QFileInfo& copy) {
    // An unchanged copy needs no keeping, and CopyFile simply replaces it.
    if (SameBytes(installed.filePath(), copy.filePath())) return {};
    const QString kept = copy.filePath() + QStringLiteral(".old");
    // rename will not overwrite, so an earlier NAME.old gives way and only the latest replaced
    // version is kept.
    QFile::remove(kept);
    if (!QFile::rename(copy.filePath(), kept))
        return Words(QT_TRANSLATE_NOOP("PlayDirectory", "Cannot keep %1 as %2"))
            .arg(Quoted(copy.filePath()), Quoted(kept));
    return {};
}

// Only the delivered highscore file is looked for to decide that a directory holds the game's
// data.
bool HoldsData(const QString& dir) {
    return QFileInfo::exists(QDir(dir).filePath(QString::fromLatin1(DeliveredHighscores)));
}

} // namespace

QString PreparePlayDirectory(const QString& dir, const QString& dataDir) {
    // The isDir test also rejects a path that exists but is not a directory.
    if (!QDir().mkpath(dir) || !QFileInfo(dir).isDir())
        return Words(QT_TRANSLATE_NOOP("PlayDirectory", "Cannot create the play directory %1."))
            .arg(Quoted(dir));
    // Writability is checked before anything is copied, so a read-only directory gets this one
    // error instead of a failing copy.
    if (QString error = CheckWritable(dir); !error.isEmpty()) return error;
    // Only regular, non-hidden files are listed, sorted by name, so the copies happen in a fixed
    // order. Subdirectories are not copied.
    const QFileInfoList installed = QDir(dataDir).entryInfoList(QDir::Files, QDir::Name);
    for (const QFileInfo& file : installed) {
        const QFileInfo copy(QDir(dir).filePath(file.fileName()));
        const bool player = file.fileName() == QLatin1String(DeliveredHighscores);
        // Example: the installed file is dated 10:00. A copy dated 10:00, as CopyFile leaves it,
        // is skipped. A copy dated 09:00 is replaced. The highscores are skipped whenever a copy
        // exists.
        if (copy.exists() && (player || copy.lastModified() >= file.lastModified())) continue;
        if (copy.exists())
            if (QString error = KeepPlayersCopy(file, copy); !error.isEmpty()) return error;
        // The first error ends the loop. Files copied before it stay in place.
        if (QString error = CopyFile(file, copy.filePath()); !error.isEmpty()) return error;
    }
    return {};
}

PlayDirectory ChoosePlayDirectory(const QStringList& arguments, const QStringList& dataDirs) {
    const QString dirOption = QStringLiteral("--dir");
    const QString dirEquals = dirOption + QLatin1Char('=');
    // Index 0 is the program. Every branch that sets given returns, so only the first --dir
    // counts. Any other argument prints the usage line and is skipped.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        QString given;
        if (arguments[i].startsWith(dirEquals)) {
            given = arguments[i].mid(dirEquals.size());
        } else if (arguments[i] == dirOption && i + 1 < arguments.size()) {
            given = arguments[i + 1];
        } else if (arguments[i] != dirOption) {
            std::fprintf(stderr, "usage: zorbalo [--dir DIR]\n");
            continue;
        }
        // Covers both "--dir=" and a "--dir" with nothing after it, which leaves given empty.
        if (given.isEmpty())
            return {
                {},
                Words(QT_TRANSLATE_NOOP("PlayDirectory", "--dir needs the directory to play in."))};
        // A relative folder is resolved against the working directory the program was started in.
        const QString dir = QFileInfo(given).absoluteFilePath();
        if (!QFileInfo(dir).isDir())
            return {dir, Words(QT_TRANSLATE_NOOP("PlayDirectory",
                                                 "The play directory %1 does not exist."))
                             .arg(Quoted(dir))};
        // A folder the player chose is only checked for writing, never seeded with data.
        return {dir, CheckWritable(dir)};
    }
    const auto base = store::BaseDirectory("XDG_DATA_HOME", ".local/share");
    // Without a base directory there is no default path to name.
    if (!base)
        return {
            {},
            Words(QT_TRANSLATE_NOOP(
                "PlayDirectory", "Cannot find your home folder to play in. Set HOME, or choose the "
                                 "folder to play in with --dir DIR."))};
    const QString dir = QString::fromStdString((*base / "zorbalo").string());
    // The first directory holding the data wins, so InstalledDataDirs' order decides between them.
    for (const QString& dataDir : dataDirs) {
        if (HoldsData(dataDir)) return {dir, PreparePlayDirectory(dir, dataDir)};
    }
    // The error lists every folder searched, joined by " or ". With none, it says "any folder".
    return {dir, Words(QT_TRANSLATE_NOOP("PlayDirectory", "Cannot find the game's data in %1."))
                     .arg(dataDirs.isEmpty()
                              ? Words(QT_TRANSLATE_NOOP("PlayDirectory", "any folder"))
                              : dataDirs.join(Words(QT_TRANSLATE_NOOP("PlayDirectory", " or "))))};
}

namespace {

// How many arguments from argv[i] on are the game's own: --dir with its folder, or --dir=DIR.
int OwnArguments(int i, int argc, char* argv[]) {
    const std::string_view argument(argv[i]);
    // A trailing "--dir" still counts as one own argument, so the toolkit never sees it.
    if (argument == "--dir") return i + 1 < argc ? 2 : 1;
    return argument.starts_with("--dir=") ? 1 : 0;
}

} // namespace

QStringList GameArguments(int argc, char* argv[]) {
    QStringList own;
    for (int i = 1; i < argc;) {
        // Each pass takes n own arguments, or steps over one foreign argument. Example: {prog,
        // "-reverse", "--dir", "-reverse"} gives {"--dir", "-reverse"} here.
        const int n = std::max(OwnArguments(i, argc, argv), 0);
        for (int k = 0; k < n; ++k)
            own << QString::fromLocal8Bit(argv[i + k]);
        i += std::max(n, 1);
    }
    return own;
}

std::vector<char*> ToolkitArguments(int argc, char* argv[]) {
    std::vector<char*> rest;
    for (int i = 0; i < argc; ++i) {
        // argv[0] always goes to the toolkit. Adding own - 1 plus the loop's ++i skips the whole
        // option.
        const int own = i > 0 ? OwnArguments(i, argc, argv) : 0;
        if (own > 0)
            i += own - 1;
        else
            rest.push_back(argv[i]);
    }
    // The same example gives {prog, "-reverse", nullptr}. The toolkit's argc is then size() - 1.
    rest.push_back(nullptr);
    return rest;
}

bool EnterPlayDirectory(const QStringList& arguments, const QStringList& dataDirs) {
    PlayDirectory play = ChoosePlayDirectory(arguments, dataDirs);
    // Entering the directory is attempted only when choosing it succeeded.
    if (play.Error.isEmpty() && !QDir::setCurrent(play.Path))
        play.Error =
            Words(QT_TRANSLATE_NOOP("PlayDirectory", "Cannot play in %1.")).arg(Quoted(play.Path));
    if (play.Error.isEmpty()) return true;
    ShowErrorBox(nullptr, play.Error);
    return false;
}

QStringList InstalledDataDirs() {
    // applicationDirPath needs the QCoreApplication to exist already. cleanPath folds the relative
    // directory's ".." parts into the path.
    const QDir program(QCoreApplication::applicationDirPath());
    return {QDir::cleanPath(program.filePath(QStringLiteral(ZORBALO_RELATIVE_DATA_DIR))),
            QStringLiteral(ZORBALO_INSTALLED_DATA_DIR)};
}

} // namespace zorbalo::ui
