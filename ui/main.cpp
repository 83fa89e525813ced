// SPDX-License-Identifier: GPL-3.0-or-later
// The program entry: the windows are created in the game's order, then the event loop runs.
#include "GameWindows.h"
#include "MenuBarIconStyle.h"
#include "PlayDirectory.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    using namespace zorbalo::ui;
    QApplication app(argc, argv);
    QApplication::setStyle(new MenuBarIconStyle);
    // No application display name: the platform would append it to every window title.
    QApplication::setWindowIcon(QIcon(":/pictures/zorbalo.ico"));
    QGuiApplication::setDesktopFileName("org.example.zorbalo");

    // The game reads and writes its files in the working directory, so it plays in there.
    if (!EnterPlayDirectory(QApplication::arguments(), InstalledDataDirs())) return 1;

    GameWindows windows;
    windows.Main.show();
    return QApplication::exec();
}
