// SPDX-License-Identifier: GPL-3.0-or-later
// Where a side window opens beside the main window, for screens and main windows of every kind.
#include "ui/WindowPlacement.h"

#include <gtest/gtest.h>
#include <vector>

namespace zorbalo::testing {
namespace {

TEST(BesideRect, RightThenLeftThenNarrowedThenWhereItHidesLeastOfTheGame) {
    // Rows list the screen's free area first, then main, but BesideRect takes the size and minimum
    // width first and the free area after main.
    struct Row {
        const char* Name;
        QRect Free;
        QRect Main;
        QSize Size;
        int MinWidth;
        QRect Expected;
        QRect Menu = {}; // the titles of main's menu
    };
    // In every row the gap between main and the side window is 8 pixels. For example, main's right
    // edge is 100 + 631 = 731 and the window starts at 739; on the second screen it is 2000 + 615
    // + 8 = 2623.
    const QRect fullHd(0, 0, 1920, 1040);
    // 1280 wide, so right of a 615-wide main at x 0 there are 1280 - 623 = 657 pixels. This fits a
    // MinWidth of 600 (narrowed to 657), but not 700, which puts the 1056-wide window at 1280 -
    // 1056 = 224.
    const QRect at200(0, 0, 1280, 800); // 2560 x 1600 at 200 %
    // More cases: at the right of the screen the window goes left at 1200 - 8 - 1056 = 136. A main
    // low on the screen raises the window to 1040 - 808 = 232. A free width of 1679 gives exactly
    // 623 + 1056, while 1678 puts the window at 1678 - 1056 = 622. The two menu rows differ only
    // in the menu's width (120 or 619), which turns the expected x from 224 to 0.
    const std::vector<Row> rows{
        {"right of main, top-aligned",
         fullHd,
         {100, 50, 631, 489},
         {1056, 808},
         0,
         {739, 50, 1056, 808}},
        {"both sides fit: the right",
         fullHd,
         {500, 50, 300, 489},
         {600, 400},
         0,
         {808, 50, 600, 400}},
        {"main at the right: left of it",
         fullHd,
         {1200, 50, 631, 489},
         {1056, 808},
         0,
         {136, 50, 1056, 808}},
        {"main low on the screen: raised to stay on it",
         fullHd,
         {100, 600, 631, 489},
         {1056, 808},
         0,
         {739, 232, 1056, 808}},
        {"taller than the screen: as tall as it",
         fullHd,
         {100, 50, 631, 489},
         {1056, 1200},
         0,
         {739, 0, 1056, 1040}},
        {"on a second screen",
         {1920, 0, 1920, 1080},
         {2000, 100, 615, 489},
         {1056, 808},
         0,
         {2623, 100, 1056, 808}},
        {"below a panel at the top",
         {0, 30, 1920, 1010},
         {100, 10, 631, 489},
         {1056, 808},
         0,
         {739, 30, 1056, 808}},
        {"narrowed to the room on the right",
         at200,
         {0, 0, 615, 489},
         {1056, 760},
         600,
         {623, 0, 657, 760}},
        {"narrowed to the room on the left",
         at200,
         {665, 0, 615, 489},
         {1056, 760},
         600,
         {0, 0, 657, 760}},
        {"exactly the room on the right",
         {0, 0, 1679, 900},
         {0, 0, 615, 489},
         {1056, 760},
         0,
         {623, 0, 1056, 760}},
        {"one pixel short and never narrowed: at the screen's right edge",
         {0, 0, 1678, 900},
         {0, 0, 615, 489},
         {1056, 900},
         0,
         {622, 0, 1056, 900}},
        {"too little room to narrow: against the edge farther from main",
         at200,
         {0, 0, 615, 489},
         {1056, 800},
         700,
         {224, 0, 1056, 800}},
        {"centred main, no room: the right edge covers no more than the left",
         at200,
         {332, 150, 615, 489},
         {1056, 808},
         0,
         {224, 0, 1056, 800}},
        {"lower than the screen: moved down where that hides less",
         at200,
         {0, 0, 615, 489},
         {1056, 760},
         700,
         {224, 40, 1056, 760}},
        {"left edge hides less of a main near the right",
         at200,
         {600, 100, 615, 489},
         {1000, 800},
         0,
         {0, 0, 1000, 800}},
        {"the left edge would hide less but covers the menu",
         {0, 0, 800, 600},
         {92, 170, 619, 464},
         {576, 568},
         0,
         {224, 0, 576, 568},
         {92, 170, 120, 20}},
        {"both edges cover the menu: the least covered",
         {0, 0, 800, 600},
         {92, 170, 619, 464},
         {576, 568},
         0,
         {0, 0, 576, 568},
         {92, 170, 619, 20}},
    };
    // The row's name goes into the failure message, so a failing case can be told apart from the
    // others in the single loop.
    for (const auto& row : rows)
        EXPECT_EQ(ui::BesideRect(row.Size, row.MinWidth, row.Main, row.Free, row.Menu),
                  row.Expected)
            << row.Name;
}

} // namespace
} // namespace zorbalo::testing
