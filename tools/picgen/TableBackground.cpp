// SPDX-License-Identifier: GPL-3.0-or-later
// The background of the highscore window: green felt, a trophy and a light plaque for the table.
#include "Paint.h"
#include "Pictures.h"

#include <QLinearGradient>
#include <QPolygonF>
#include <QRadialGradient>
#include <cmath>

namespace picgen {
namespace {

// The window's labels sit on this picture: keep their places dark or light as they need.
const QRectF Plaque(60, 110, 212, 214);
// These rectangles are in the window's coordinates, matching the translation in TableBackground.
// KeepsClear keeps confetti off all of them.
const QRectF HighLabel(92, 36, 40, 22);
const QRectF ScoresLabel(196, 84, 56, 22);
const QRectF BackButton(120, 338, 97, 37);
const QRectF TrophyArea(128, 8, 72, 100);
// Place 1 has its own row at y = 129. Places 2 to 11 follow from y = 152 in steps of RowHeight, so
// place 11 spans 296 to 312, still inside the plaque, which ends at 324.
constexpr int FirstRowY = 129;
constexpr int RowY = 152;
constexpr int RowHeight = 16;

const QColor Gold(236, 186, 40);
const QColor DarkGold(150, 100, 10);

// Beyond the gradient's radius, three quarters of the height, the default pad spread keeps the
// dark edge colour. This makes the corners the darkest part.
void Felt(QPainter& p, const QRectF& all) {
    QRadialGradient felt(all.center(), all.height() * 0.75);
    felt.setColorAt(0, QColor(10, 96, 38));
    felt.setColorAt(1, QColor(0, 42, 12));
    p.fillRect(all, felt);
}

// Leaves the pen off on return. The confetti and the trophy fills that follow rely on this to be
// drawn without outlines.
void Trim(QPainter& p) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Gold, 2));
    p.drawRoundedRect(QRectF(6, 6, 333, 387), 10, 10);
    p.setPen(QPen(DarkGold, 1));
    p.drawRoundedRect(QRectF(10.5, 10.5, 324, 378), 7, 7);
    p.setPen(Qt::NoPen);
}

void Trophy(QPainter& p) {
    // Rays behind the cup.
    p.save();
    p.translate(164, 50);
    // Twelve translucent wedges turned 30 degrees apart make a full circle. The low alpha lets
    // them brighten where they overlap near the centre.
    for (int i = 0; i < 12; ++i) {
        p.setBrush(QColor(255, 230, 120, 36));
        p.drawPolygon(QPolygonF{{0, 0}, {-6, -60}, {6, -60}});
        p.rotate(30);
    }
    p.restore();
    QLinearGradient gold(138, 0, 190, 0);
    gold.setColorAt(0, QColor(255, 240, 150));
    gold.setColorAt(0.4, QColor(255, 204, 30));
    gold.setColorAt(1, QColor(176, 110, 0));
    const QPen outline(QColor(80, 50, 0), 1.5);
    p.setBrush(Qt::NoBrush);
    // Each handle is stroked twice along the same ellipse, first dark and wide, then gold and
    // narrower, to form an outlined ring. The bowl drawn next covers the inner halves.
    for (const QRectF& handle : {QRectF(132, 24, 22, 26), QRectF(174, 24, 22, 26)}) {
        p.setPen(QPen(QColor(80, 50, 0), 7));
        p.drawEllipse(handle);
        p.setPen(QPen(QColor(245, 190, 30), 4));
        p.drawEllipse(handle);
    }
    p.setPen(outline);
    p.setBrush(gold);
    // The bowl is a straight top edge closed by two mirrored curves that meet at (164, 62), where
    // the stem starts.
    QPainterPath bowl;
    bowl.moveTo(142, 18);
    bowl.lineTo(186, 18);
    bowl.cubicTo(186, 48, 176, 62, 164, 62);
    bowl.cubicTo(152, 62, 142, 48, 142, 18);
    p.drawPath(bowl);
    p.drawEllipse(QRectF(142, 14, 44, 8));
    p.drawRect(QRectF(160, 62, 8, 12));
    p.drawRoundedRect(QRectF(151, 73, 26, 6), 2, 2);
    p.setBrush(QColor(70, 36, 14));
    p.drawRect(QRectF(146, 79, 36, 18));
    p.setPen(Qt::NoPen);
    p.setBrush(Gold);
    p.drawRect(QRectF(153, 84, 22, 8));
    p.setBrush(QColor(70, 36, 14));
    const QPainterPath one = TextPath(QStringLiteral("1"), {8, true});
    p.drawPath(CentredOn(one, QPointF(164, 88)));
    p.setBrush(QColor(255, 255, 255, 200));
    // A translucent white strip gives the bowl a highlight on its left side.
    p.drawPolygon(QPolygonF{{148, 22}, {153, 22}, {155, 44}, {151, 44}});
    p.setBrush(QColor(120, 70, 0));
    p.drawPolygon(QPolygonF{{164, 27},
                            {166.5, 33},
                            {173, 33},
                            {168, 37},
                            {170, 43.5},
                            {164, 39.5},
                            {158, 43.5},
                            {160, 37},
                            {155, 33},
                            {161.5, 33}});
}

// The die is rotated about its own centre. save and restore undo this on top of the window
// translation set by TableBackground. The red flag picks both the body look and the pip colour.
void CornerDie(QPainter& p, QPointF centre, double angle, int face, bool red) {
    p.save();
    p.translate(centre);
    p.rotate(angle);
    const DieLook white{QColor(255, 255, 255), QColor(200, 200, 200), QColor(40, 40, 40)};
    const DieLook ruby{QColor(240, 60, 50), QColor(150, 0, 0), QColor(50, 0, 0)};
    DrawDieBody(p, QRectF(-15, -15, 30, 30), 6, red ? ruby : white);
    DrawPips(p, QPointF(0, 0), 7.5, 3, face, red ? Qt::white : Qt::black);
    p.restore();
}

// Grows each busy rectangle by 8 on every side and rejects points inside it. It also rejects the
// four corners where the dice sit and anything outside the area inside the trim. For example, (34,
// 34) fails the corner test.
bool KeepsClear(QPointF at) {
    const QRectF margin(-8, -8, 16, 16);
    for (const QRectF& busy : {Plaque, HighLabel, ScoresLabel, BackButton, TrophyArea}) {
        if (busy.adjusted(margin.left(), margin.top(), margin.right(), margin.bottom())
                .contains(at)) {
            return false;
        }
    }
    const bool inCorner = (at.x() < 60 || at.x() > 285) && (at.y() < 60 || at.y() > 340);
    return !inCorner && QRectF(16, 16, 313, 367).contains(at);
}

void Confetti(QPainter& p) {
    const QColor colours[] = {QColor(255, 80, 80), QColor(255, 210, 40), QColor(90, 200, 255),
                              QColor(255, 140, 220), QColor(160, 255, 120)};
    // A golden-ratio walk spreads the pieces evenly without any random numbers.
    constexpr double golden = 0.6180339887498949;
    int placed = 0;
    // Stops after 46 pieces. The bound of 2000 ends the walk if too few points pass KeepsClear.
    for (int i = 1; placed < 46 && i < 2000; ++i) {
        // For i = 1, x = 16 + 0.618 * 313 ≈ 209.4 and y = 16 + frac(0.382 * 7) * 367 ≈ 263.3. That
        // point lies inside the plaque, so it is skipped.
        const QPointF at(16 + std::fmod(i * golden, 1.0) * 313,
                         16 + std::fmod(i * golden * golden * 7.0, 1.0) * 367);
        if (!KeepsClear(at)) {
            continue;
        }
        p.save();
        p.translate(at);
        // Gives each piece a whole-degree angle from 0 to 179 that varies with i.
        p.rotate(i * 47 % 180);
        // Colours cycle by the pieces actually drawn, not by i, so skipped points do not break the
        // sequence.
        p.setBrush(colours[placed % 5]);
        p.drawRoundedRect(QRectF(-3, -1.2, 6, 2.4), 0.8, 0.8);
        p.restore();
        ++placed;
    }
}

// Three nested rounded rectangles form the plaque: a dark gold edge 4 out, a gold edge 2 out, and
// the cream face.
void PlaqueWithRows(QPainter& p) {
    p.setPen(QPen(QColor(60, 36, 0), 1));
    p.setBrush(DarkGold);
    p.drawRoundedRect(Plaque.adjusted(-4, -4, 4, 4), 10, 10);
    p.setPen(Qt::NoPen);
    p.setBrush(Gold);
    p.drawRoundedRect(Plaque.adjusted(-2, -2, 2, 2), 9, 9);
    p.setBrush(QColor(255, 251, 236));
    p.drawRoundedRect(Plaque, 7, 7);
    p.setBrush(QColor(255, 232, 150));
    // The first-place band reaches one pixel above and below its row, covering y = 128 to 146.
    p.drawRect(QRectF(Plaque.left(), FirstRowY - 1, Plaque.width(), RowHeight + 2));
    for (int place = 2; place <= 11; ++place) {
        // Only the odd places from 3 to 11 are shaded, which alternates the rows below the
        // first-place band.
        if (place % 2 == 1) {
            p.setBrush(QColor(244, 236, 212));
            p.drawRect(
                QRectF(Plaque.left(), RowY + (place - 2) * RowHeight, Plaque.width(), RowHeight));
        }
    }
    const QColor medals[] = {QColor(255, 196, 0), QColor(196, 200, 210), QColor(214, 128, 60)};
    for (int place = 1; place <= 11; ++place) {
        // For example, place 1 centres at 129 + 8 = 137 and place 4 at 152 + 2 * 16 + 8 = 192.
        const double centreY =
            (place == 1 ? FirstRowY : RowY + (place - 2) * RowHeight) + RowHeight / 2.0;
        const QPainterPath number = TextPath(QString::number(place), {10, true});
        // The first three places get a medal disc behind a dark number. The others get a plain
        // brown number. All are centred at x = 94.
        if (place <= 3) {
            p.setPen(QPen(QColor(110, 70, 10), 1));
            p.setBrush(medals[place - 1]);
            p.drawEllipse(QPointF(94, centreY), 6.5, 6.5);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(70, 40, 0));
            p.drawPath(CentredOn(number, QPointF(94, centreY)));
        } else {
            p.setBrush(QColor(150, 120, 80));
            p.drawPath(CentredOn(number, QPointF(94, centreY)));
        }
    }
}

} // namespace

// The drawing order sets the layering. The felt is at the bottom, the trophy's rays lie over the
// confetti, and the plaque is drawn last so nothing covers its rows.
QImage TableBackground() {
    QImage image = Canvas(355, 459, Qt::black);
    Painter p(&image);
    // The picture lies at -2, -2 in the window: draw in the window's coordinates.
    p.translate(2, 2);
    // In the translated coordinates this rectangle covers the whole 355 x 459 image.
    Felt(p, QRectF(-2, -2, 355, 459));
    Trim(p);
    Confetti(p);
    Trophy(p);
    CornerDie(p, QPointF(34, 34), -12, 6, true);
    CornerDie(p, QPointF(311, 34), 10, 5, false);
    CornerDie(p, QPointF(34, 365), 8, 5, false);
    CornerDie(p, QPointF(311, 365), -10, 6, true);
    PlaqueWithRows(p);
    return image;
}

} // namespace picgen
