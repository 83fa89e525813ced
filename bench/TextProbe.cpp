// SPDX-License-Identifier: GPL-3.0-or-later
// The text probe: a bare window of the game's size with one line of bold 17-pixel text, what any
// text-drawing Qt program pays for the toolkit, the X connection and the font system.
#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("1's 2's 3's full house small straight"));
    window.setWindowTitle(QStringLiteral("text probe"));
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(17);
    font.setBold(true);
    window.setFont(font);
    window.setFixedSize(615, 441);
    window.show();
    return QApplication::exec();
}
