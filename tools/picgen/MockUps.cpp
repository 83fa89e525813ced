// SPDX-License-Identifier: GPL-3.0-or-later
// Rough copies of the game's windows built from the written pictures, to judge them in place.
#include "MockUps.h"

#include "Paint.h"

#include <array>

namespace picgen {
namespace {

// Builds rough images of the game's windows from pictures read back through a PictureSource, so
// the written files can be judged in place. Text, Button and Panel draw captions and one-pixel
// bevels on canvases sized in points. Tray serves both tray states and returns early in the start
// state. KeyedOut drops the background colour of the pencil and of the stretched logo before they
// are scaled over other content. Every position is a fixed point coordinate within its window.
const QColor Frame(0, 64, 0);
const QColor ButtonFace(240, 240, 240);

// The baseline point is the left end of the text's baseline. save and restore keep the caller's
// pen and brush.
void Text(QPainter& p, QPointF baseline, const QString& text, const TextStyle& style,
          QColor colour) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(TextPath(text, style).translated(baseline));
    p.restore();
}

// Four nested fills leave white along the top and left and two grey steps along the right and
// bottom, with the face inside. The caption is centred on its outline's bounding box and leaves
// the brush black.
void Button(QPainter& p, const QRect& box, const QString& caption) {
    p.fillRect(box, QColor(120, 120, 120));
    p.fillRect(box.adjusted(0, 0, -1, -1), Qt::white);
    p.fillRect(box.adjusted(1, 1, -1, -1), QColor(160, 160, 160));
    p.fillRect(box.adjusted(1, 1, -2, -2), ButtonFace);
    if (!caption.isEmpty()) {
        const QPainterPath words = TextPath(caption, {12});
        p.setBrush(Qt::black);
        p.drawPath(CentredOn(words, QRectF(box).center()));
    }
}

// A sunken black panel as the game's panels with a lowered inner bevel look.
void Panel(QPainter& p, const QRect& box) {
    // Leaves a one-pixel 160 grey line along the top and left, a 60 grey line along the right and
    // bottom, and black inside.
    p.fillRect(box, QColor(160, 160, 160));
    p.fillRect(box.adjusted(1, 1, 0, 0), QColor(60, 60, 60));
    p.fillRect(box.adjusted(1, 1, -1, -1), Qt::black);
}

// The panel sits 5 points inside a frame of 523 by 89. The counter reads "2." in a turn and "--"
// at the start. The cup picture is placed 13 and 10 points inside its button.
QImage Tray(const PictureSource& load, bool started) {
    QImage image = Canvas(523, 89, Frame);
    Painter p(&image);
    p.translate(5, 5);
    Panel(p, QRect(0, 0, 513, 79));
    Text(p, QPointF(14, 52), started ? QStringLiteral("2.") : QStringLiteral("--"), {35},
         Qt::white);
    Button(p, QRect(48, 14, 57, 50), {});
    p.drawImage(48 + 13, 14 + 10, load(QStringLiteral("cup.bmp")));
    // At the start the prompt takes the place of the dice, so the function returns before the dice
    // are drawn.
    if (!started) {
        p.drawImage(149, 20, load(QStringLiteral("start.bmp")));
        return image;
    }
    const std::array<const char*, 5> dice{"wurf3.bmp", "wurfx5.bmp", "wurf5.bmp", "wurfx5.bmp",
                                          "wurf1.bmp"};
    // Five pictures 72 points apart starting at x 136, so the last one starts at x 424 inside the
    // 513-point panel.
    for (int i = 0; i < 5; ++i) {
        p.drawImage(136 + 72 * i, 16, load(QString::fromLatin1(dice[i])));
    }
    return image;
}

} // namespace

QImage KeyedOut(const QImage& source) {
    QImage image = source.convertToFormat(QImage::Format_ARGB32);
    // The key is the bottom-left pixel. Only exact matches become transparent, alpha included, so
    // antialiased pixels close to the key colour remain.
    const QRgb key = image.pixel(0, image.height() - 1);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == key) {
                image.setPixel(x, y, qRgba(0, 0, 0, 0));
            }
        }
    }
    return image;
}

QImage TrayAtStart(const PictureSource& load) {
    return Tray(load, false);
}

QImage TrayInTurn(const PictureSource& load) {
    return Tray(load, true);
}

QImage BoardTop(const PictureSource& load) {
    QImage image = Canvas(523, 355, Frame);
    Painter p(&image);
    p.translate(5, 5);
    Panel(p, QRect(0, 0, 513, 345));
    // Keying comes before the smooth scaling, so the scaled edges blend into transparency instead
    // of into the key colour.
    const QImage pencil = KeyedOut(load(QStringLiteral("pencil.bmp")))
                              .scaled(25, 297, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    p.drawImage(24, 16, pencil);
    p.drawImage(464, 16, pencil);
    p.drawImage(120, 18, load(QStringLiteral("title.png")));
    p.fillRect(QRect(195, 74, 113, 20), Qt::black);
    Text(p, QPointF(197, 89), QStringLiteral("... alea iacta est! "), {13, true}, Qt::red);
    // Two category rows for scale.
    for (int row = 0; row < 2; ++row) {
        p.fillRect(QRect(72, 112 + 24 * row, 97, 25), QColor(64, 0, 0));
        Text(p, QPointF(100, 130 + 24 * row), QString::number(row + 1) + QStringLiteral("'s"),
             {17, true}, Qt::white);
        p.fillRect(QRect(336, 104 + 24 * row, 105, 25), QColor(64, 0, 0));
        Text(p, QPointF(348, 121 + 24 * row),
             row == 0 ? QStringLiteral("3 of a kind") : QStringLiteral("4 of a kind"), {15, true},
             Qt::white);
    }
    return image;
}

QImage SideColumn(const PictureSource& load) {
    QImage image = Canvas(91, 441, Frame);
    Painter p(&image);
    // Top and Height place the slot's panel in the column; Box is the picture's clip rectangle
    // relative to that panel; Stretch keys out the picture and scales it to Box; LabelAt is the
    // baseline start of Label.
    struct Slot {
        int Top;
        int Height;
        const char* Picture;
        QRect Box;
        bool Stretch;
        const char* Label;
        QPoint LabelAt;
    };
    const std::array<Slot, 5> column{{
        {5, 82, "highscores.bmp", QRect(20, 9, 41, 41), false, "highscores", QPoint(8, 64)},
        {92, 81, "eraser.bmp", QRect(25, 13, 40, 43), false, "undo", QPoint(25, 68)},
        {179, 81, "logo.png", QRect(6, 6, 67, 41), true, "example.org", QPoint(10, 59)},
        {266, 81, "restart.bmp", QRect(21, 13, 40, 43), false, "restart", QPoint(22, 64)},
        {353, 78, "exit.bmp", QRect(9, 21, 65, 43), false, "", QPoint()},
    }};
    for (const Slot& slot : column) {
        p.save();
        p.translate(5, slot.Top);
        Panel(p, QRect(0, 0, 81, slot.Height));
        QImage picture = load(QString::fromLatin1(slot.Picture));
        if (slot.Stretch) {
            picture = KeyedOut(picture).scaled(slot.Box.size(), Qt::IgnoreAspectRatio,
                                               Qt::SmoothTransformation);
        }
        // Clipping cuts off whatever part of an unscaled picture falls outside its box; it is
        // switched off before the label is drawn.
        p.setClipRect(slot.Box);
        p.drawImage(slot.Box.topLeft(), picture);
        p.setClipping(false);
        // Labels are 9 points in the stretched slot and 13 in the others. An empty label adds no
        // outline.
        Text(p, slot.LabelAt, QString::fromLatin1(slot.Label), {slot.Stretch ? 9.0 : 13.0},
             Qt::white);
        p.restore();
    }
    return image;
}

QImage HighscoreWindow(const PictureSource& load) {
    QImage image = Canvas(345, 399, ButtonFace);
    Painter p(&image);
    // Drawn at (-2, -2), so the picture's first two rows and columns fall outside the canvas.
    p.drawImage(-2, -2, load(QStringLiteral("tablebg.bmp")));
    Text(p, QPointF(96, 52), QStringLiteral("high"), {13, false, true}, Qt::yellow);
    Text(p, QPointF(200, 100), QStringLiteral("scores"), {13, false, true}, Qt::yellow);
    const QString dashes(43, QLatin1Char('-'));
    Text(p, QPointF(78, 128), dashes, {11, true}, Qt::black);
    Text(p, QPointF(78, 152), dashes, {11, true}, Qt::black);
    const std::array<const char*, 11> names{"Mr.Nobody", "Marta", "Kuno", "Ilse", "Pips", "Rike",
                                            "Otmar",     "Ulf",   "Nils", "Edda", "Timo"};
    for (int place = 0; place < 11; ++place) {
        // Place 0 sits between the two dashed lines at 129. The others step by 16 from 152, so
        // place 10 starts at 296 with its baseline at 308, above the back button at 344.
        const int top = place == 0 ? 129 : 152 + 16 * (place - 1);
        Text(p, QPointF(112, top + 12), place == 0 ? QStringLiteral("412") : QStringLiteral("150"),
             {13, true}, Qt::black);
        Text(p, QPointF(152, top + 12), QString::fromLatin1(names[place]), {13, true}, Qt::black);
    }
    Button(p, QRect(128, 344, 81, 25), QStringLiteral("back"));
    return image;
}

} // namespace picgen
