// SPDX-License-Identifier: GPL-3.0-or-later
// The die faces on the black tray and the title artwork spelled on dice.
#include "Paint.h"
#include "Pictures.h"

#include <array>

namespace picgen {
namespace {

constexpr int DieSize = 50;
constexpr QPointF DieCentre(25, 25);
constexpr double PipSpacing = 12;
constexpr double PipRadius = 4.6;

const DieLook FreeDie{QColor(255, 255, 255), QColor(208, 208, 208), QColor(120, 120, 120)};
// A held die turns gold inside an orange ring: the player sees at a glance which dice are held.
const DieLook HeldDie{QColor(255, 222, 89), QColor(230, 150, 20), QColor(120, 70, 0)};
const QColor HeldRing(255, 110, 0);

} // namespace

QImage EmptyPlace() {
    return Canvas(DieSize, DieSize, Qt::black);
}

QImage DieFace(int face, bool held) {
    QImage image = Canvas(DieSize, DieSize, Qt::black);
    Painter p(&image);
    if (held) {
        p.setBrush(HeldRing);
        p.drawRoundedRect(QRectF(0, 0, DieSize, DieSize), 11, 11);
        p.setBrush(Qt::black);
        p.drawRoundedRect(QRectF(3, 3, DieSize - 6, DieSize - 6), 8.5, 8.5);
        DrawDieBody(p, QRectF(4, 4, DieSize - 8, DieSize - 8), 7.5, HeldDie);
    } else {
        DrawDieBody(p, QRectF(2, 2, DieSize - 4, DieSize - 4), 8, FreeDie);
    }
    DrawPips(p, DieCentre, PipSpacing, PipRadius, face, held ? QColor(60, 20, 0) : Qt::black);
    return image;
}

QImage TitleArtwork() {
    QImage image = Canvas(247, 63, Qt::black);
    Painter p(&image);
    const QString name = QStringLiteral("zorbalo");
    // A small hop and tilt per die, so the word looks thrown rather than typeset.
    constexpr std::array<double, 7> lift{4, 0, 3, 1, 4, 0, 2};
    constexpr std::array<double, 7> tilt{-7, 5, -3, 6, -5, 4, -6};
    constexpr double size = 31;
    constexpr double step = 34;
    const DieLook look{QColor(255, 255, 255), QColor(200, 200, 200), QColor(110, 110, 110)};
    for (int i = 0; i < name.size(); ++i) {
        p.save();
        p.translate(5 + size / 2 + i * step, 4 + size / 2 + lift[i]);
        p.rotate(tilt[i]);
        DrawDieBody(p, QRectF(-size / 2, -size / 2, size, size), 6, look);
        p.setBrush(i % 2 == 0 ? QColor(190, 0, 0) : QColor(0, 120, 30));
        p.drawPath(CentredOn(TextPath(name.mid(i, 1), {25, true}), QPointF(0, 0)));
        p.restore();
    }
    const QPainterPath version = TextPath(QStringLiteral("v2.1"), {15, true});
    p.setBrush(QColor(255, 204, 0));
    p.drawPath(version.translated(243 - version.boundingRect().right(), 58));
    return image;
}

} // namespace picgen
