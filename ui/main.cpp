// SPDX-License-Identifier: GPL-3.0-or-later
// The program entry: the windows are created in the game's order, then the event loop runs.
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    using namespace zorbalo::ui;
    QApplication app(argc, argv);
    // No application display name: the platform would append it to every window title.
    QApplication::setWindowIcon(QIcon(":/pictures/zorbalo.ico"));

    TFMZorbaloMain FMZorbaloMain; // reads the highscore file, then the start state
    TForm3 Form3(&FMZorbaloMain, FMZorbaloMain.game().HighscoreFile());
    TForm2 Form2(&FMZorbaloMain, FMZorbaloMain.game(), &Form3);
    TForm4 Form4(&FMZorbaloMain);
    FMZorbaloMain.SetWindows(&Form2, &Form3, &Form4);
    FMZorbaloMain.show();
    return QApplication::exec();
}
