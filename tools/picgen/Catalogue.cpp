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
    const auto add = [&all](const QString& name, Folder where, Format kind,
                            const std::function<QImage()>& draw, QColor backdrop,
                            bool keyed = false) {
        all.append({name, where, kind, draw(), backdrop, keyed, 1});
        const DrawingScale twice(2);
        all.append({AtScale(name, 2), where, kind, draw(), backdrop, keyed, 2});
    };
    add("black.bmp", Folder::Assets, Format::Bmp24, EmptyPlace, Black);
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
        "zorbalo.ico", Folder::Ui, Format::Ico8, [] { return GameIcon(); }, ButtonFace);
    add("table.ico", Folder::Ui, Format::Ico8, TrophyIcon, ButtonFace);
    add("notepad.ico", Folder::Ui, Format::Ico8, NotepadIcon, ButtonFace);
    add("title.jpg", Folder::Ui, Format::Jpeg, TitleArtwork, Black);
    add("pencil.bmp", Folder::Ui, Format::Bmp24, Pencil, Black, true);
    add("start.bmp", Folder::Ui, Format::Bmp24, StartPrompt, Black);
    add("cup.bmp", Folder::Ui, Format::Bmp24, DiceCup, ButtonFace);
    add("highscores.bmp", Folder::Ui, Format::Bmp24, HighscoreBoard, Black);
    add("eraser.bmp", Folder::Ui, Format::Bmp24, Eraser, Black);
    add("logo.jpg", Folder::Ui, Format::Jpeg, MakerLogo, Black, true);
    add("restart.bmp", Folder::Ui, Format::Bmp24, RestartArrows, Black);
    add("exit.bmp", Folder::Ui, Format::Bmp8, ExitSign, Black);
    add("tablebg.bmp", Folder::Ui, Format::Bmp24, TableBackground, Black);
    return all;
}

QByteArray Encode(const Picture& picture) {
    switch (picture.Kind) {
    case Format::Bmp24:
        return Bmp24(picture.Image);
    case Format::Bmp8:
        return Bmp8(picture.Image);
    case Format::Jpeg:
        return Jpeg(picture.Image);
    case Format::Ico8:
        return Ico8(picture.Image);
    }
    return {};
}

QString FormatName(Format kind) {
    switch (kind) {
    case Format::Bmp24:
        return QStringLiteral("BMP 24-bit");
    case Format::Bmp8:
        return QStringLiteral("BMP 256 colours");
    case Format::Jpeg:
        return QStringLiteral("JPEG");
    case Format::Ico8:
        return QStringLiteral("ICO 256 colours");
    }
    return {};
}

QByteArray ResourceFile(const QList<Picture>& pictures) {
    QByteArray out = "<!-- SPDX-License-Identifier: GPL-3.0-or-later -->\n"
                     "<!-- Written by picgen: the pictures compiled into the program. -->\n"
                     "<RCC version=\"1.0\">\n<qresource prefix=\"/pictures\">\n";
    for (const Picture& picture : pictures) {
        if (picture.Where == Folder::Ui) {
            out += "    <file>" + picture.Name.toUtf8() + "</file>\n";
        }
    }
    out += "</qresource>\n</RCC>\n";
    return out;
}

} // namespace picgen
