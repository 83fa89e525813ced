// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures of the side column: highscore board, eraser, maker's logo, restart arrows, exit.
#include "Paint.h"
#include "Pictures.h"

#include <QLinearGradient>
#include <QPolygonF>
#include <QtMath>
#include <cmath>

namespace picgen {
namespace {

// Builds a five-pointed star as ten vertices, 36 degrees apart, starting straight up at -90
// degrees. Even indices take the outer radius and odd ones the inner radius, so the tips alternate
// with the notches. For example, i = 0 gives centre + (0, -outer), the top tip.
QPolygonF Star(QPointF centre, double outer, double inner) {
    QPolygonF star;
    for (int i = 0; i < 10; ++i) {
        const double angle = qDegreesToRadians(-90.0 + i * 36.0);
        const double r = i % 2 == 0 ? outer : inner;
        star << centre + QPointF(std::cos(angle), std::sin(angle)) * r;
    }
    return star;
}

// Angles grow clockwise on screen because the image's y axis points down; 0 degrees is to the
// right of the centre and 90 degrees is below it.
QPointF OnCircle(QPointF centre, double radius, double degrees) {
    const double a = qDegreesToRadians(degrees);
    return centre + QPointF(std::cos(a), std::sin(a)) * radius;
}

} // namespace

// A light card on black with three ranked rows. Each row has a medal disc, a grey name bar and a
// dark score block. The gold star is drawn last so it overlaps the card's top edge.
QImage HighscoreBoard() {
    QImage image = Canvas(40, 40, Qt::black);
    Painter p(&image);
    p.setPen(QPen(QColor(150, 95, 30), 2));
    p.setBrush(QColor(252, 244, 220));
    p.drawRoundedRect(QRectF(3, 10, 34, 28), 3, 3);
    p.setPen(Qt::NoPen);
    const QColor medals[] = {QColor(255, 200, 0), QColor(200, 205, 215), QColor(210, 120, 50)};
    for (int row = 0; row < 3; ++row) {
        // The rows are centred at y = 17.5, 25 and 32.5, all inside the card, which spans y = 10
        // to 38.
        const double y = 17.5 + row * 7.5;
        p.setBrush(medals[row]);
        p.drawEllipse(QPointF(9, y), 2.8, 2.8);
        p.setBrush(QColor(90, 90, 90));
        // The name bar shortens by 2 per row, giving widths 12, 10 and 8.
        p.drawRect(QRectF(14, y - 1, 12 - row * 2, 2));
        p.setBrush(QColor(20, 20, 20));
        p.drawRect(QRectF(28, y - 1, 5, 2));
    }
    p.setPen(QPen(QColor(120, 70, 0), 1));
    p.setBrush(QColor(255, 210, 30));
    // The star's top tip lands at y = 0.5, so it just fits the canvas while hanging over the
    // card's border at y = 10.
    p.drawPolygon(Star(QPointF(20, 8.5), 8, 3.4));
    return image;
}

QImage Eraser() {
    QImage image = Canvas(29, 39, Qt::black);
    Painter p(&image);
    // Moving the origin into the canvas and tilting by 28 degrees lets the eraser be drawn as
    // upright rectangles around (0, 0).
    p.translate(14.5, 18);
    p.rotate(28);
    // The visible side face first, then the top face over it.
    p.setBrush(QColor(170, 60, 80));
    // The side face is the top face shifted by (2, 2), so only its lower right rim stays visible.
    p.drawRoundedRect(QRectF(-6, -14, 14, 30), 2.5, 2.5);
    p.setBrush(QColor(245, 125, 145));
    p.drawRoundedRect(QRectF(-8, -16, 14, 30), 2.5, 2.5);
    // The gradient runs along the rotated x axis from -8 to 6, across exactly the sleeve's width.
    QLinearGradient sleeve(-8, 0, 6, 0);
    sleeve.setColorAt(0, QColor(70, 120, 230));
    sleeve.setColorAt(1, QColor(25, 60, 160));
    p.setBrush(sleeve);
    p.drawRect(QRectF(-8, -6, 14, 12));
    p.setBrush(QColor(255, 255, 255));
    p.drawRect(QRectF(-8, -1, 14, 2));
    // The crumbs are placed in plain image coordinates below the eraser, so the tilt must be
    // dropped first.
    p.resetTransform();
    p.setBrush(QColor(245, 160, 175));
    for (const QPointF& crumb : {QPointF(5, 35.5), QPointF(9.5, 37), QPointF(3, 31.5)}) {
        p.drawEllipse(crumb, 1.2, 1.1);
    }
    return image;
}

QImage MakerLogo() {
    QImage image = Canvas(75, 41, Qt::black);
    Painter p(&image);
    p.setPen(QPen(QColor(230, 180, 40), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(2, 2, 71, 37), 8, 8);
    p.setPen(Qt::NoPen);
    const QPainterPath initials = TextPath(QStringLiteral("zb"), {33, true, true});
    p.setBrush(Qt::white);
    // Shifts the initials so their leftmost ink starts at x = 9, whatever the font's side bearing,
    // and moves them down by 32.
    p.drawPath(initials.translated(9 - initials.boundingRect().left(), 32));
    // save and restore keep the die's translation and tilt from touching anything drawn
    // afterwards.
    p.save();
    p.translate(57, 20.5);
    p.rotate(12);
    const DieLook red{QColor(235, 40, 30), QColor(160, 10, 10), QColor(90, 0, 0)};
    DrawDieBody(p, QRectF(-9, -9, 18, 18), 3.5, red);
    DrawPips(p, QPointF(0, 0), 4.4, 1.7, 5, Qt::white);
    p.restore();
    return image;
}

QImage RestartArrows() {
    QImage image = Canvas(40, 40, Qt::black);
    Painter p(&image);
    const QPointF centre(20, 20);
    constexpr double radius = 13;
    const QColor green(80, 220, 90);
    for (int i = 0; i < 3; ++i) {
        // Each arrow runs clockwise over 80 degrees and ends in a head that chases the next one.
        const double start = -90 + i * 120 + 8;
        const double end = start + 78;
        p.setPen(QPen(green, 4.5, Qt::SolidLine, Qt::FlatCap));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius),
                  static_cast<int>(-start * 16), static_cast<int>(-(end - start) * 16));
        p.setPen(Qt::NoPen);
        p.setBrush(green);
        // The head's base crosses the stroke at the arc's end, from radius 6.5 inward to 6.5
        // outward, so it is wider than the 4.5 pen. Its tip lies 20 degrees further along the
        // circle, inside the gap before the next arc.
        const QPointF tip = OnCircle(centre, radius, end + 20);
        p.drawPolygon(QPolygonF{OnCircle(centre, radius - 6.5, end),
                                OnCircle(centre, radius + 6.5, end), tip});
    }
    return image;
}

// A green sign with an inset white outline, the word, and an arrow pointing right to x = 55.
QImage ExitSign() {
    QImage image = Canvas(61, 35, Qt::black);
    Painter p(&image);
    p.setBrush(QColor(0, 150, 70));
    p.drawRoundedRect(QRectF(1, 3, 59, 29), 4, 4);
    p.setPen(QPen(QColor(255, 255, 255), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(3.5, 5.5, 54, 24), 2.5, 2.5);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    const QPainterPath word = TextPath(QStringLiteral("EXIT"), {16, true});
    // Starts the word's ink at x = 8, whatever the font's side bearing.
    p.drawPath(word.translated(8 - word.boundingRect().left(), 23.5));
    p.drawPolygon(
        QPolygonF{{44, 14.5}, {49, 14.5}, {49, 11}, {55, 17.5}, {49, 24}, {49, 20.5}, {44, 20.5}});
    return image;
}

} // namespace picgen
