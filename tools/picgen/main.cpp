// SPDX-License-Identifier: GPL-3.0-or-later
// picgen: draws every picture of the game and writes the files, the resource list, the desktop
// icons and two sheets.
#include "Catalogue.h"
#include "ContactSheet.h"
#include "DesktopIcons.h"
#include "FileFormats.h"
#include "Paint.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStringList>
#include <cstdio>
#include <exception>
#include <stdexcept>

namespace {

// Prints the usage to stderr and returns 2, which main passes on as its exit status.
int Usage() {
    std::fputs("usage: picgen --assets DIR --ui DIR --icons DIR --sheet FILE.png\n", stderr);
    return 2;
}

} // namespace

int main(int argc, char* argv[]) {
    // The generator never opens a window, so it must not depend on a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QString assetsDir;
    QString uiDir;
    QString iconsDir;
    QString sheetPath;
    const QStringList args = app.arguments();
    // Reads the arguments in flag and value pairs; a repeated flag keeps its last value. Any
    // unknown flag ends the run with the usage.
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == QLatin1String("--assets")) {
            assetsDir = args[i + 1];
        } else if (args[i] == QLatin1String("--ui")) {
            uiDir = args[i + 1];
        } else if (args[i] == QLatin1String("--icons")) {
            iconsDir = args[i + 1];
        } else if (args[i] == QLatin1String("--sheet")) {
            sheetPath = args[i + 1];
        } else {
            return Usage();
        }
    }
    // Nine arguments are the program name plus four pairs. Together with the emptiness checks,
    // this means each of the four flags was given. For example, --assets given twice leaves
    // another flag empty.
    if (args.size() != 9 || assetsDir.isEmpty() || uiDir.isEmpty() || iconsDir.isEmpty() ||
        sheetPath.isEmpty()) {
        return Usage();
    }
    QString error;
    // Fonts are loaded before any picture is drawn, since the pictures draw text.
    if (!picgen::LoadFonts(&error)) {
        std::fprintf(stderr, "picgen: %s\n", qPrintable(error));
        return 1;
    }
    try {
        // Also creates the sheet's parent directory. Any failure is thrown and reported below with
        // exit status 1.
        for (const QString& dir : {assetsDir, uiDir, iconsDir, QFileInfo(sheetPath).path()}) {
            if (!QDir().mkpath(dir)) {
                throw std::runtime_error("cannot create " + dir.toStdString());
            }
        }
        const QList<picgen::Picture> pictures = picgen::Catalogue();
        for (const picgen::Picture& picture : pictures) {
            // Pictures in the assets folder go to the assets directory; every other picture goes
            // to the ui directory.
            const QString dir = picture.Where == picgen::Folder::Assets ? assetsDir : uiDir;
            const QString path = QDir(dir).filePath(picture.Name);
            picgen::WriteFile(path, picgen::Encode(picture));
            std::printf("%-28s %3d x %-3d %s\n", qPrintable(path), picture.Image.width(),
                        picture.Image.height(), qPrintable(picgen::FormatName(picture.Kind)));
        }
        const QString qrc = QDir(uiDir).filePath(QStringLiteral("pictures.qrc"));
        // The resource list is built from the same list of pictures that was just written.
        picgen::WriteFile(qrc, picgen::ResourceFile(pictures));
        std::printf("%s\n", qPrintable(qrc));
        picgen::WriteFile(sheetPath, picgen::Png(picgen::ContactSheet(pictures, assetsDir, uiDir)));
        std::printf("%s\n", qPrintable(sheetPath));
        // Prints each path that WriteDesktopIcons returns, after the desktop icons have been
        // written.
        for (const QString& path : picgen::WriteDesktopIcons(iconsDir)) {
            std::printf("%s\n", qPrintable(path));
        }
        // The icon sheet goes next to the contact sheet.
        const QString iconSheet = QFileInfo(sheetPath).dir().filePath(QStringLiteral("icons.png"));
        picgen::WriteFile(iconSheet, picgen::Png(picgen::DesktopIconSheet(iconsDir)));
        std::printf("%s\n", qPrintable(iconSheet));
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "picgen: %s\n", failure.what());
        return 1;
    }
    return 0;
}
