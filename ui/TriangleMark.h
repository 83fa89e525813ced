// SPDX-License-Identifier: GPL-3.0-or-later
// The small white triangle that points from a category to its points, painted as a polygon.
#pragma once

#include "ClassicWidgets.h"

namespace zorbalo::ui {

// Painted rather than drawn as a text symbol: the board's font has no triangles, and a fallback
// face would be loaded just for them.
class TriangleMark : public Clickable<QWidget> {
public:
    enum class Pointing { Right, Left };
    TriangleMark(QWidget* parent, Pointing pointing);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Pointing Pointing_;
};

} // namespace zorbalo::ui
