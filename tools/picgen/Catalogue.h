// SPDX-License-Identifier: GPL-3.0-or-later
// The list of every picture file: its name, folder, format and what it sits on in the game.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>
#include <QString>

namespace picgen {

enum class Folder { Assets, Ui };
enum class Format { Bmp24, Bmp8, Png, IconPng };

struct Picture {
    QString Name;
    Folder Where;
    Format Kind;
    QImage Image;
    QColor Backdrop;    // what the game shows around or under it
    bool Keyed = false; // the colour of the bottom-left pixel is made transparent
    int Scale = 1;      // 2 for the high-DPI companion named with "@2x"
};

// Every picture, each followed by its high-DPI companion.
QList<Picture> Catalogue();
// "wurf1.bmp" becomes "wurf1@2x.bmp".
QString AtScale(const QString& name, int scale);
QByteArray Encode(const Picture& picture);
QString FormatName(Format kind);

// The resource collection file that compiles the ui pictures into the program.
QByteArray ResourceFile(const QList<Picture>& pictures);

} // namespace picgen
