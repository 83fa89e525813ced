// SPDX-License-Identifier: GPL-3.0-or-later
// The list of every picture file: its name, folder, format and what it sits on in the game.
#include "Catalogue.h"

#include "FileFormats.h"
#include "Paint.h"
#include "Pictures.h"

#include <functional>
#include <utility>

namespace picgen {
namespace {

const QColor Black(0, 0, 0);
const QColor ButtonFace(240, 240, 240);

} // namespace

QString AtScale(const QString& name, int scale) {
    if (scale == 1) return name;
    const qsizetype dot = name.lastIndexOf(u'.');
    return name.left(dot) + QStringLiteral("@%1x").arg(scale) + name.mid(dot);
}

QList<Picture> Catalogue() {
    QList<Picture> all;
    // Appends the picture at scale 1 and then its companion at scale 2, so each entry is directly
    // followed by its @2x. draw runs twice, and the second call runs while the DrawingScale(2)
    // object is alive; that object lasts until the lambda ends.
    const auto add = [&all](const QString& name, Folder where, Format kind,
                            const std::function<QImage()>& draw, QColor backdrop,
                            bool keyed = false) {
        all.append({name, where, kind, draw(), backdrop, keyed, 1});
        const DrawingScale twice(2);
        all.append({AtScale(name, 2), where, kind, draw(), backdrop, keyed, 2});
    };
    add("black.bmp", Folder::Assets, Format::Bmp24, EmptyPlace, Black);
    // Twelve die pictures: wurf1 to wurf6 for free dice, then wurfx1 to wurfx6 for held ones.
    for (bool held : {false, true}) {
        for (int face = 1; face <= 6; ++face) {
            const QString name = QStringLiteral("%1%2.bmp").arg(held ? "wurfx" : "wurf").arg(face);
            add(
                name, Folder::Assets, Format::Bmp24, [=] { return DieFace(face, held); }, Black);
        }
    }
    add("becher.bmp", Folder::Assets, Format::Bmp24, DiceCup, ButtonFace);
    add("schloss.bmp", Folder::Assets, Format::Bmp24, Padlock, ButtonFace);

    add(
        "zorbalo.png", Folder::Ui, Format::IconPng, [] { return GameIcon(); }, ButtonFace);
    add("table.png", Folder::Ui, Format::IconPng, TrophyIcon, ButtonFace);
    add("notepad.png", Folder::Ui, Format::IconPng, NotepadIcon, ButtonFace);
    add(
        "title.png", Folder::Ui, Format::Png, [] { return ThroughJpeg(TitleArtwork()); }, Black);
    // Pencil and logo are the only keyed pictures, whose bottom-left colour is treated as
    // transparent.
    add("pencil.bmp", Folder::Ui, Format::Bmp24, Pencil, Black, true);
    add("start.bmp", Folder::Ui, Format::Bmp24, StartPrompt, Black);
    add("cup.bmp", Folder::Ui, Format::Bmp24, DiceCup, ButtonFace);
    add("highscores.bmp", Folder::Ui, Format::Bmp24, HighscoreBoard, Black);
    add("eraser.bmp", Folder::Ui, Format::Bmp24, Eraser, Black);
    add(
        "logo.png", Folder::Ui, Format::Png, [] { return ThroughJpeg(MakerLogo()); }, Black, true);
    add("restart.bmp", Folder::Ui, Format::Bmp24, RestartArrows, Black);
    add("exit.bmp", Folder::Ui, Format::Bmp8, ExitSign, Black);
    add("tablebg.bmp", Folder::Ui, Format::Bmp24, TableBackground, Black);
    return all;
}

QByteArray Encode(const Picture& picture) {
    // A Format outside the four cases falls through to an empty byte array, both here and in
    // FormatName.
    switch (picture.Kind) {
    case Format::Bmp24:
        return Bmp24(picture.Image);
    case Format::Bmp8:
        return Bmp8(picture.Image);
    case Format::Png:
        return Png(picture.Image);
    case Format::IconPng:
        return IconPng(picture.Image);
    }
    return {};
}

QString FormatName(Format kind) {
    switch (kind) {
    case Format::Bmp24:
        return QStringLiteral("BMP 24-bit");
    case Format::Bmp8:
        return QStringLiteral("BMP 256 colours");
    case Format::Png:
        return QStringLiteral("PNG");
    case Format::IconPng:
        return QStringLiteral("PNG 256 colours");
    }
    return {};
}

QByteArray ResourceFile(const QList<Picture>& pictures) {
    QByteArray out = "<!-- SPDX-License-Identifier: GPL-3.0-or-later -->\n"
                     "<!-- Written by picgen: the pictures compiled into the program. -->\n"
                     "<RCC version=\"1.0\">\n<qresource prefix=\"/pictures\">\n";
    for (const Picture& picture : pictures) {
        // Only Ui pictures are listed, in catalogue order and with their @2x names; Assets
        // pictures stay out of the program. Names are written unescaped.
        if (picture.Where == Folder::Ui) {
            out += "    <file>" + picture.Name.toUtf8() + "</file>\n";
        }
    }
    out += "</qresource>\n</RCC>\n";
    return out;
}

} // namespace picgen
