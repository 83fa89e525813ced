// SPDX-License-Identifier: GPL-3.0-or-later
// Placing a side window next to the main window within the screen's free area.
#include "WindowPlacement.h"

#include "MessageBox.h"

#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <utility>

namespace zorbalo::ui {

namespace {

constexpr int Gap = 8;

qint64 Covered(const QRect& window, const QRect& main) {
    const QRect both = window.intersected(main);
    return both.isEmpty() ? 0 : qint64(both.width()) * both.height();
}

} // namespace

QRect BesideRect(QSize size, int minWidth, const QRect& main, const QRect& free,
                 const QRect& menu) {
    size = size.boundedTo(free.size());
    const int height = size.height();
    const int top =
        std::clamp(main.top(), free.top(), std::max(free.top(), free.bottom() + 1 - height));
    const int right = free.right() + 1 - (main.right() + 1 + Gap); // room right of main
    const int left = main.left() - Gap - free.left();              // room left of main
    if (size.width() <= right) return {main.right() + 1 + Gap, top, size.width(), height};
    if (size.width() <= left) return {main.left() - Gap - size.width(), top, size.width(), height};
    // Narrowed to the larger room, if that leaves it wide enough.
    const int narrowest = minWidth > 0 ? std::min(minWidth, size.width()) : size.width();
    if (std::max(right, left) >= narrowest) {
        if (right >= left) return {main.right() + 1 + Gap, top, right, height};
        return {free.left(), top, left, height};
    }
    // Against one edge of the screen, top-aligned or at the top or bottom: clear of the menu if
    // it can be, and of the rest the least covered.
    const int width = size.width();
    const auto cost = [&](const QRect& at) {
        return std::pair(at.intersects(menu), Covered(at, main));
    };
    QRect best;
    for (const int x : {free.right() + 1 - width, free.left()})
        for (const int y : {top, free.top(), free.bottom() + 1 - height}) {
            const QRect here(x, y, width, height);
            if (best.isNull() || cost(here) < cost(best)) best = here;
        }
    return best;
}

void PlaceBeside(QWidget* window, const QWidget* main, int minWidth) {
    const QScreen* screen = main ? main->screen() : QGuiApplication::primaryScreen();
    if (!main || !main->isVisible() || !screen) {
        CentreOnScreen(window);
        return;
    }
    // A window not shown yet has no frame: the usual one is allowed for.
    const QSize frame = window->frameGeometry().size() == window->size()
                            ? FrameAllowance
                            : window->frameGeometry().size() - window->size();
    // The menu's titles, where the player reaches for them.
    QRect menu;
    if (const auto* bar = main->findChild<QMenuBar*>()) {
        for (auto* action : bar->actions())
            menu |= bar->actionGeometry(action);
        menu.moveTopLeft(bar->mapToGlobal(menu.topLeft()));
    }
    const QRect at = BesideRect(window->size() + frame, minWidth > 0 ? minWidth + frame.width() : 0,
                                main->frameGeometry(), screen->availableGeometry(), menu);
    window->resize(at.size() - frame);
    window->move(at.topLeft());
}

void PlaceBesideParentOnce(QWidget* window, int minWidth) {
    static constexpr const char* Placed = "placedBesideParent";
    if (window->property(Placed).toBool()) return;
    window->setProperty(Placed, true);
    const QWidget* parent = window->parentWidget();
    PlaceBeside(window, parent ? parent->window() : nullptr, minWidth);
}

} // namespace zorbalo::ui
