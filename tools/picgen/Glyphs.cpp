// SPDX-License-Identifier: GPL-3.0-or-later
// The throw button's glyphs, the start prompt over the dice row and the pencil of the board.
#include "Paint.h"
#include "Pictures.h"

#include <QLinearGradient>
#include <QPolygonF>

namespace picgen {
namespace {

// Draws the button glyphs, the start prompt and the pencil on opaque canvases with the shared
// antialiased Painter: the cup and padlock on the button's red, the prompt and pencil on black.
// All coordinates are canvas points, so inside a DrawingScale the same calls fill proportionally
// more pixels. Shapes have no outline unless a pen is set, as Painter starts with none. SmallDie
// reuses the die body and pip helpers of the game's dice.
const QColor ButtonRed(200, 16, 16);

// Side, corner radius and pips all scale with size: size 9 gives a corner radius of 1.8, a pip
// spacing of 2.34 and a pip radius of 0.9. save and restore undo the translate and rotate, so the
// next die starts from the caller's frame.
void SmallDie(QPainter& p, QPointF centre, double size, double angle, int face) {
    p.save();
    p.translate(centre);
    p.rotate(angle);
    const DieLook look{QColor(255, 255, 255), QColor(215, 215, 215), QColor(40, 40, 40)};
    DrawDieBody(p, QRectF(-size / 2, -size / 2, size, size), size * 0.2, look);
    DrawPips(p, QPointF(0, 0), size * 0.26, size * 0.1, face, Qt::black);
    p.restore();
}

} // namespace

QImage DiceCup() {
    QImage image = Canvas(30, 30, ButtonRed);
    Painter p(&image);
    // A leather cup tipped onto its side, mouth to the right, two dice rolling out of it.
    p.save();
    // The cup is drawn upright in its own frame, mouth at y -9 and base at y 10, and this frame is
    // then turned 62 degrees clockwise. Every shape up to restore shares it.
    p.translate(10, 14);
    p.rotate(62);
    QLinearGradient leather(-8, 0, 8, 0);
    leather.setColorAt(0, QColor(50, 25, 8));
    leather.setColorAt(0.35, QColor(150, 92, 40));
    leather.setColorAt(1, QColor(40, 20, 6));
    p.setPen(QPen(QColor(25, 10, 0), 1));
    p.setBrush(leather);
    // The body is a trapezoid wider at the mouth; the gradient across x puts the highlight about a
    // third of the way from the left edge.
    p.drawPolygon(QPolygonF{{-8, -9}, {8, -9}, {6, 10}, {-6, 10}});
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(245, 195, 40));
    // Two gold bands, one under the mouth and one near the base.
    p.drawPolygon(QPolygonF{{-7.8, -7}, {7.8, -7}, {7.5, -4.5}, {-7.5, -4.5}});
    p.drawPolygon(QPolygonF{{-6.4, 6}, {6.4, 6}, {6.1, 8}, {-6.1, 8}});
    p.setPen(QPen(QColor(25, 10, 0), 1));
    p.setBrush(QColor(250, 205, 60));
    // The rim ellipse, then a smaller dark ellipse on the same centre as the opening.
    p.drawEllipse(QPointF(0, -9), 8.5, 3.2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 8, 0));
    p.drawEllipse(QPointF(0, -9), 6.5, 2.0);
    p.restore();
    // Drawn after restore, in plain canvas coordinates, so the dice sit upright to the right of
    // the cup and on top of it.
    SmallDie(p, QPointF(23.5, 8.5), 9, 18, 3);
    SmallDie(p, QPointF(22.5, 21.5), 9.5, -12, 5);
    return image;
}

QImage Padlock() {
    QImage image = Canvas(30, 30, ButtonRed);
    Painter p(&image);
    p.setBrush(Qt::NoBrush);
    // The shackle is stroked twice on the same geometry, a thick dark pen and then a thinner light
    // pen, which leaves a dark outline. drawArc takes sixteenths of a degree, so 0 to 180*16 is
    // the upper half. The arc's box spans x 8.5 to 21.5 with its centre at y 10.5, exactly where
    // the legs begin.
    p.setPen(QPen(QColor(30, 30, 30), 5.2, Qt::SolidLine, Qt::FlatCap));
    p.drawArc(QRectF(8.5, 3.5, 13, 14), 0, 180 * 16);
    p.drawLine(QPointF(8.5, 10.5), QPointF(8.5, 14));
    p.drawLine(QPointF(21.5, 10.5), QPointF(21.5, 14));
    p.setPen(QPen(QColor(215, 215, 220), 2.6, Qt::SolidLine, Qt::FlatCap));
    p.drawArc(QRectF(8.5, 3.5, 13, 14), 0, 180 * 16);
    p.drawLine(QPointF(8.5, 10.5), QPointF(8.5, 14));
    p.drawLine(QPointF(21.5, 10.5), QPointF(21.5, 14));
    // The body is drawn after the shackle; its top at 13.5 covers the leg ends at 14.
    QLinearGradient brass(0, 13, 0, 27);
    brass.setColorAt(0, QColor(255, 226, 90));
    brass.setColorAt(1, QColor(200, 130, 10));
    p.setPen(QPen(QColor(60, 35, 0), 1));
    p.setBrush(brass);
    p.drawRoundedRect(QRectF(5.5, 13.5, 19, 14), 2.5, 2.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(50, 28, 0));
    // The keyhole is a circle with a flared slot below it.
    p.drawEllipse(QPointF(15, 19), 2.2, 2.2);
    p.drawPolygon(QPolygonF{{14, 19.5}, {16, 19.5}, {16.8, 24.5}, {13.2, 24.5}});
    return image;
}

QImage StartPrompt() {
    QImage image = Canvas(300, 40, Qt::black);
    Painter p(&image);
    // The arrow points at the throw button, to the left of the dice row.
    const QPolygonF arrow{{4, 20}, {26, 3}, {26, 13}, {62, 13}, {62, 27}, {26, 27}, {26, 37}};
    QLinearGradient glow(0, 3, 0, 37);
    glow.setColorAt(0, QColor(255, 220, 60));
    glow.setColorAt(1, QColor(240, 130, 0));
    p.setBrush(glow);
    p.drawPolygon(arrow);
    const QPainterPath words = TextPath(QStringLiteral("Let's start!"), {28, true});
    p.setBrush(Qt::white);
    const QRectF box = words.boundingRect();
    // Centres the words in the 212-point span from x 80 to 292. Subtracting box.left cancels the
    // first glyph's side bearing; the baseline sits at y 30.
    p.drawPath(words.translated(80 + (212 - box.width()) / 2 - box.left(), 30));
    return image;
}

QImage Pencil() {
    QImage image = Canvas(25, 300, Qt::black);
    Painter p(&image);
    constexpr double left = 3;
    constexpr double right = 22;
    // The 19-point width splits into three facet stripes of about 6.33 points each.
    constexpr double third = (right - left) / 3;
    // Eraser at the top, tip at the bottom.
    p.setBrush(QColor(240, 120, 140));
    // The ferrule that follows starts at y 20 and covers the eraser's bottom edge; the three dark
    // lines drawn on it are its grooves.
    p.drawRoundedRect(QRectF(left, 1, right - left, 26), 4, 4);
    p.setBrush(QColor(250, 165, 180));
    p.drawRect(QRectF(left + 3, 4, 3, 20));
    QLinearGradient metal(left, 0, right, 0);
    metal.setColorAt(0, QColor(150, 150, 155));
    metal.setColorAt(0.35, QColor(235, 235, 240));
    metal.setColorAt(1, QColor(110, 110, 115));
    p.setBrush(metal);
    p.drawRect(QRectF(left, 20, right - left, 18));
    p.setBrush(QColor(90, 90, 95));
    for (double y : {24.0, 29.0, 34.0}) {
        p.drawRect(QRectF(left, y, right - left, 1));
    }
    const QColor facets[] = {QColor(255, 224, 60), QColor(250, 196, 0), QColor(214, 150, 0)};
    for (int i = 0; i < 3; ++i) {
        p.setBrush(facets[i]);
        // The painted body runs from y 38 to y 260, where the sharpened wood starts.
        p.drawRect(QRectF(left + i * third, 38, third, 222));
    }
    // The sharpened wood, then the lead.
    p.setBrush(QColor(232, 196, 140));
    // The wood narrows from the full width at y 260 to 6 points around the centre line x 12.5 at y
    // 290. A darker polygon shades its right third, and the lead ends in a point at y 298.
    p.drawPolygon(QPolygonF{{left, 260}, {right, 260}, {12.5 + 3, 290}, {12.5 - 3, 290}});
    p.setBrush(QColor(200, 160, 105));
    p.drawPolygon(QPolygonF{{left + 2 * third, 260}, {right, 260}, {15.5, 290}, {14, 290}});
    p.setBrush(QColor(60, 60, 64));
    p.drawPolygon(QPolygonF{{9.5, 290}, {15.5, 290}, {12.5, 298}});
    return image;
}

} // namespace picgen
