// SPDX-License-Identifier: GPL-3.0-or-later
// The per-user play directory: chosen from the command line, seeded from the installed data.
#include "PlayDirectory.h"

#include "EventBoundary.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <cstdio>

namespace zorbalo::ui {
namespace {

QString Quoted(const QString& path) {
    return QStringLiteral("\"%1\"").arg(QDir::toNativeSeparators(path));
}

// Writing a file is the only test that also holds for root and read-only file systems.
QString CheckWritable(const QString& dir) {
    QTemporaryFile probe(QDir(dir).filePath(QStringLiteral(".zorbalo-XXXXXX")));
    if (!probe.open())
        return QStringLiteral("Cannot write into the play directory %1: %2")
            .arg(Quoted(dir), probe.errorString());
    return {};
}

// The copy keeps the installed file's time, so a newer installed file is seen as newer.
QString CopyFile(const QFileInfo& from, const QString& to) {
    const QString partial = to + QStringLiteral(".part");
    QFile::remove(partial);
    QFile source(from.filePath());
    if (!source.copy(partial))
        return QStringLiteral("Cannot copy %1 to %2: %3")
            .arg(Quoted(from.filePath()), Quoted(to), source.errorString());
    QFile copy(partial);
    if (copy.open(QIODevice::ReadWrite))
        copy.setFileTime(from.lastModified(), QFileDevice::FileModificationTime);
    copy.close();
    QFile::remove(to);
    if (!QFile::rename(partial, to)) return QStringLiteral("Cannot write %1").arg(Quoted(to));
    return {};
}

bool HoldsData(const QString& dir) {
    return QFileInfo::exists(QDir(dir).filePath(QString::fromLatin1(DeliveredHighscores)));
}

} // namespace

QString PreparePlayDirectory(const QString& dir, const QString& dataDir) {
    if (!QDir().mkpath(dir) || !QFileInfo(dir).isDir())
        return QStringLiteral("Cannot create the play directory %1.").arg(Quoted(dir));
    if (QString error = CheckWritable(dir); !error.isEmpty()) return error;
    const QFileInfoList installed = QDir(dataDir).entryInfoList(QDir::Files, QDir::Name);
    for (const QFileInfo& file : installed) {
        const QFileInfo copy(QDir(dir).filePath(file.fileName()));
        const bool player = file.fileName() == QLatin1String(DeliveredHighscores);
        if (copy.exists() && (player || copy.lastModified() >= file.lastModified())) continue;
        if (QString error = CopyFile(file, copy.filePath()); !error.isEmpty()) return error;
    }
    return {};
}

PlayDirectory ChoosePlayDirectory(const QStringList& arguments, const QStringList& dataDirs) {
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments[i] != QLatin1String("--dir")) {
            std::fprintf(stderr, "usage: zorbalo [--dir DIR]\n");
            continue;
        }
        if (i + 1 >= arguments.size())
            return {{}, QStringLiteral("--dir needs the directory to play in.")};
        const QString dir = QFileInfo(arguments[i + 1]).absoluteFilePath();
        if (!QFileInfo(dir).isDir())
            return {dir, QStringLiteral("The play directory %1 does not exist.").arg(Quoted(dir))};
        return {dir, CheckWritable(dir)};
    }
    const QString dir =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/zorbalo";
    for (const QString& dataDir : dataDirs) {
        if (HoldsData(dataDir)) return {dir, PreparePlayDirectory(dir, dataDir)};
    }
    return {dir, QStringLiteral("Cannot find the game's data in %1.")
                     .arg(dataDirs.isEmpty() ? QStringLiteral("any folder")
                                             : dataDirs.join(QStringLiteral(" or ")))};
}

bool EnterPlayDirectory(const QStringList& arguments, const QStringList& dataDirs) {
    PlayDirectory play = ChoosePlayDirectory(arguments, dataDirs);
    if (play.Error.isEmpty() && !QDir::setCurrent(play.Path))
        play.Error = QStringLiteral("Cannot play in %1.").arg(Quoted(play.Path));
    if (play.Error.isEmpty()) return true;
    ShowErrorBox(nullptr, play.Error);
    return false;
}

QStringList InstalledDataDirs() {
    const QDir program(QCoreApplication::applicationDirPath());
    return {QDir::cleanPath(program.filePath(QStringLiteral(ZORBALO_RELATIVE_DATA_DIR))),
            QStringLiteral(ZORBALO_INSTALLED_DATA_DIR)};
}

} // namespace zorbalo::ui
