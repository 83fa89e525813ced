// SPDX-License-Identifier: GPL-3.0-or-later
// The colours the windows paint with, by role.
#pragma once

#include "engine/Board.h"

#include <QColor>

namespace zorbalo::ui {

// The board model's colours as Qt's.
inline QColor ToQColor(const Rgb& rgb) {
    return QColor(rgb.Red, rgb.Green, rgb.Blue);
}

// The board around the scorecard, the dice tray and the side column.
inline const QColor FrameGreen(0, 64, 0);
// The category buttons before the board model first paints them.
inline const QColor ButtonRed = ToQColor(DarkRed);
// The points under the scorecard (bonus, total, extra bonus) and the motto.
inline const QColor PointsRed(255, 0, 0);
// The maker's address under the pointer.
inline const QColor LinkBlue(0, 0, 255);
// A category caption under the pointer.
inline const QColor HoverRed(255, 0, 0);
// Whose turn it is at a table, where the motto stands in solo play.
inline const QColor TurnYellow(255, 220, 0);
// The keyboard selection's frame: clear on the dark red buttons, unlike the red of the hover.
inline const QColor SelectionFrameColor(255, 255, 0);
// A new entry's line in the highscore table, until the table closes.
inline const QColor NewHighscoreBackground(255, 255, 0);
inline const QColor NewHighscoreText(0, 0, 0);
// The coach's marks: green, apart from the selection's yellow and the hover's red.
inline const QColor CoachMarkColor(0, 230, 90);
// The classic controls' bevels, sunken borders and etched frames.
inline const QColor BevelHighlight(255, 255, 255);
inline const QColor BevelLight(227, 227, 227);
inline const QColor BevelShadow(160, 160, 160);
inline const QColor BevelDarkShadow(105, 105, 105);
// A row of the coach's review whose choice lost points.
inline const QColor LossRowColor(255, 225, 225);
// The review's chart: the expected final score after each decision, and the final score.
inline const QColor ReviewLineColor(0, 102, 204);
inline const QColor ReviewFinalColor(0, 150, 60);
inline const QColor ReviewGridColor(225, 225, 225);
// The statistics' charts, in the board's colours: the scorecard's black, the frame's green, the
// points' red and a darker red for the bars.
inline const QColor ChartBackground(0, 0, 0);
inline const QColor ChartGrid = FrameGreen;
inline const QColor ChartDots(0, 176, 0);
inline const QColor ChartLine = PointsRed;
inline const QColor ChartBars(128, 0, 0);

} // namespace zorbalo::ui
