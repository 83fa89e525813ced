// SPDX-License-Identifier: GPL-3.0-or-later
// Placing a side window next to the main window within the screen's free area.
#include "WindowPlacement.h"

#include "MessageBox.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace zorbalo::ui {

void PlaceBeside(QWidget* window, const QWidget* main) {
    const QScreen* screen = main ? main->screen() : QGuiApplication::primaryScreen();
    if (!main || !main->isVisible() || !screen) {
        CentreOnScreen(window);
        return;
    }
    constexpr int Gap = 8;
    const QRect free = screen->availableGeometry();
    const QRect beside = main->frameGeometry();
    const int height = window->height();
    const int width = window->width();
    const int top =
        std::clamp(beside.top(), free.top(), std::max(free.top(), free.bottom() - height));
    if (beside.right() + Gap + width <= free.right())
        window->move(beside.right() + Gap, top);
    else if (beside.left() - Gap - width >= free.left())
        window->move(beside.left() - Gap - width, top);
    else // against the screen's right edge, clear of the main window's menu
        window->move(std::max(free.left(), free.right() - width), top);
}

void PlaceBesideParentOnce(QWidget* window) {
    static constexpr const char* Placed = "placedBesideParent";
    if (window->property(Placed).toBool()) return;
    window->setProperty(Placed, true);
    const QWidget* parent = window->parentWidget();
    PlaceBeside(window, parent ? parent->window() : nullptr);
}

} // namespace zorbalo::ui
