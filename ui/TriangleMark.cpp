// SPDX-License-Identifier: GPL-3.0-or-later
// The small white triangle that points from a category to its points, painted as a polygon.
#include "TriangleMark.h"

#include <QPainter>
#include <QPolygonF>

namespace zorbalo::ui {

TriangleMark::TriangleMark(QWidget* parent, Pointing pointing)
    : Clickable(parent), Pointing_(pointing) {
    setMouseTracking(true);
}

void TriangleMark::paintEvent(QPaintEvent*) {
    // The place and size the bold 13-pixel symbol had in its 20 x 19 box.
    const double back = Pointing_ == Pointing::Right ? 5.03 : 14.97;
    const double tip = Pointing_ == Pointing::Right ? 14.96 : 5.04;
    const QPolygonF shape{{back, 5.65}, {back, 15.58}, {tip, 10.61}};
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawPolygon(shape);
}

} // namespace zorbalo::ui
