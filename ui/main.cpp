// SPDX-License-Identifier: GPL-3.0-or-later
// The program entry: the windows are created in the game's order, then the event loop runs.
#include "GameWindows.h"
#include "MenuBarIconStyle.h"
#include "PictureFiles.h"
#include "PlayDirectory.h"
#include "Translations.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    using namespace zorbalo::ui;
    // The game's own arguments come out before the toolkit takes its options from the rest.
    auto toolkitArguments = ToolkitArguments(argc, argv);
    int toolkitCount = static_cast<int>(toolkitArguments.size()) - 1;
    QApplication app(toolkitCount, toolkitArguments.data());
    QApplication::setStyle(new MenuBarIconStyle);
    // No application display name: the platform would append it to every window title.
    QApplication::setWindowIcon(StoredIcon(":/pictures/zorbalo.png"));
    QGuiApplication::setDesktopFileName("org.example.zorbalo");

    // The game reads and writes its files in the working directory, so it plays in there.
    InstallTranslators(InstalledDataDirs());
    const QStringList arguments = QApplication::arguments() + GameArguments(argc, argv);
    if (!EnterPlayDirectory(arguments, InstalledDataDirs())) return 1;

    GameWindows windows;
    windows.Main.show();
    return QApplication::exec();
}
