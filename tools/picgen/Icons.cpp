// SPDX-License-Identifier: GPL-3.0-or-later
// The window icons, drawn on transparency with dark outlines so a one-bit mask cuts them cleanly.
#include "Paint.h"
#include "Pictures.h"

#include <QLinearGradient>
#include <QPolygonF>

namespace picgen {
namespace {

// Window icons drawn on transparent canvases, with dark outlines so a one-bit mask keeps the
// shapes. GameIcon scales the 32-point drawing of DrawGameIcon to any size, and DrawGameIcon can
// paint onto any painter. TrophyIcon is a fixed 32-point picture, and NotepadIcon is a 16-point
// picture laid out in whole-pixel rectangles with a plain QPainter. IconDie draws a 19-point die
// turned about its centre, with white pips.
void IconDie(QPainter& p, QPointF centre, double angle, const DieLook& look, int face) {
    p.save();
    p.translate(centre);
    p.rotate(angle);
    DrawDieBody(p, QRectF(-9.5, -9.5, 19, 19), 4, look);
    DrawPips(p, QPointF(0, 0), 4.6, 1.9, face, Qt::white);
    p.restore();
}

} // namespace

// Two dice overlap on the diagonal of a 32-unit square; the green one is drawn second, so it lies
// on top.
void DrawGameIcon(QPainter& p) {
    const DieLook red{QColor(245, 60, 50), QColor(170, 0, 0), QColor(50, 0, 0)};
    const DieLook green{QColor(70, 215, 90), QColor(0, 120, 30), QColor(0, 40, 0)};
    IconDie(p, QPointF(11.5, 11.5), -14, red, 5);
    IconDie(p, QPointF(20.5, 20.5), 10, green, 3);
}

QImage GameIcon(int size) {
    QImage image = TransparentCanvas(size, size);
    Painter p(&image);
    // Maps the 32-unit drawing onto the canvas: size 16 gives a factor of 0.5, so the red die's
    // centre at 11.5 lands at 5.75.
    p.scale(size / 32.0, size / 32.0);
    DrawGameIcon(p);
    return image;
}

QImage TrophyIcon() {
    QImage image = TransparentCanvas(32, 32);
    Painter p(&image);
    const QPen outline(QColor(90, 55, 0), 1.2);
    QLinearGradient gold(6, 0, 26, 0);
    gold.setColorAt(0, QColor(255, 236, 120));
    gold.setColorAt(0.45, QColor(255, 200, 20));
    gold.setColorAt(1, QColor(190, 120, 0));
    // Handles behind the bowl.
    p.setPen(QPen(QColor(90, 55, 0), 4.4));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(3, 5, 9, 10));
    p.drawEllipse(QRectF(20, 5, 9, 10));
    p.setPen(QPen(QColor(245, 190, 20), 2.2));
    p.drawEllipse(QRectF(3, 5, 9, 10));
    p.drawEllipse(QRectF(20, 5, 9, 10));
    p.setPen(outline);
    p.setBrush(gold);
    // A flat rim at y 3 with two cubic curves meeting at the bottom point (16, 19), where the stem
    // begins.
    QPainterPath bowl;
    bowl.moveTo(7, 3);
    bowl.lineTo(25, 3);
    bowl.cubicTo(25, 14, 21, 19, 16, 19);
    bowl.cubicTo(11, 19, 7, 14, 7, 3);
    p.drawPath(bowl);
    p.drawRect(QRectF(14, 19, 4, 5));
    p.drawRoundedRect(QRectF(10, 23.5, 12, 3), 1, 1);
    p.setBrush(QColor(70, 40, 20));
    p.drawRect(QRectF(8, 26.5, 16, 4.5));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 230));
    p.drawPolygon(QPolygonF{{10, 5}, {12.5, 5}, {13, 12}, {11.5, 12}});
    return image;
}

QImage NotepadIcon() {
    QImage image = TransparentCanvas(16, 16);
    // A plain QPainter does no antialiasing, and fillRect with integer rectangles covers whole
    // pixels only.
    QPainter p(&image);
    // Whole pixels only: at this size every blurred edge would show.
    p.fillRect(QRect(2, 2, 12, 14), QColor(0, 0, 0));
    p.fillRect(QRect(3, 3, 10, 12), QColor(255, 255, 255));
    p.fillRect(QRect(2, 1, 12, 3), QColor(40, 90, 180));
    p.fillRect(QRect(3, 2, 10, 1), QColor(110, 170, 240));
    for (int x : {4, 7, 10}) {
        p.fillRect(QRect(x, 0, 2, 2), QColor(64, 64, 64));
    }
    for (int y : {6, 8, 10, 12}) {
        // The last line is 5 pixels long instead of 8, like the end of a paragraph.
        p.fillRect(QRect(4, y, y == 12 ? 5 : 8, 1), QColor(120, 120, 120));
    }
    return image;
}

} // namespace picgen
