// SPDX-License-Identifier: GPL-3.0-or-later
// What each kind of click repaints: the game's windows in one process, clicked through their
// handlers; every paint event counted by widget, with the pixels it covers.
#include "PlayDirectory.h"
#include "ui/GameWindows.h"

#include <QApplication>
#include <QDir>
#include <QPaintEvent>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace zorbalo;

// Counts what each kind of click repaints, inside one process. PaintCounter is installed as an
// application-wide event filter. It adds every widget paint event, and the area of its region's
// rectangles, into the Paints record that Current points at. The click lambda points Current at
// its kind's record for the action and the settling after it, then clears it, so paints outside
// clicks go uncounted. The totals are then printed as means per click and as paints per widget.
struct Paints {
    long Events = 0;
    long Pixels = 0;
    std::map<std::string, long> ByWidget;
};

class PaintCounter : public QObject {
public:
    Paints* Current = nullptr;

protected:
    // Never consumes the event: returning false lets every paint proceed. Nothing is counted while
    // no click is under way.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint || !Current || !watched->isWidgetType()) return false;
        long pixels = 0;
        for (const QRect& rect : static_cast<QPaintEvent*>(event)->region())
            pixels += static_cast<long>(rect.width()) * rect.height();
        ++Current->Events;
        Current->Pixels += pixels;
        const QString name = watched->objectName();
        // Keyed by object name, or by class name when the widget has none, so unnamed widgets of
        // one class share one count.
        ++Current->ByWidget[(name.isEmpty() ? QString(watched->metaObject()->className()) : name)
                                .toStdString()];
        return false;
    }
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const int games = argc > 1 ? std::stoi(argv[1]) : 4;
    bench::PlayDirectory play(ZORBALO_ASSETS_DIR);
    // The play directory becomes the working directory, so relative file paths the windows open
    // resolve inside it.
    QDir::setCurrent(QString::fromStdString(play.Path().string()));

    ui::GameWindows windows;
    ui::MainWindow& main = windows.Main;
    main.show();
    PaintCounter counter;
    app.installEventFilter(&counter);
    // Three passes of the event loop let the updates a click posts reach their paint events before
    // the counter is detached.
    auto settle = [] {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    };
    settle();

    std::map<std::string, Paints> kinds;
    std::map<std::string, int> clicks;
    auto click = [&](const char* kind, const std::function<void()>& action) {
        counter.Current = &kinds[kind];
        ++clicks[kind];
        action();
        settle();
        counter.Current = nullptr;
    };
    const auto& widgets = main.Widgets();
    const Game& game = main.CurrentGame();
    for (int played = 0; played < games; ++played) {
        // Twelve turns: chance stays open, so no game reaches the boxes at its end.
        for (int turn = 0; turn < 12; ++turn) {
            click("throw", [&] { widgets.ThrowButton->click(); });
            // Holds die turn % 5, for example die 2 on turns 2 and 7.
            click("hold", [&] { widgets.DiceImages[turn % 5]->OnClick(); });
            click("throw", [&] { widgets.ThrowButton->click(); });
            // Enters the first open category other than Chance, one per turn. After twelve turns
            // every other category is filled and Chance stays open.
            for (const auto& category : Categories) {
                if (game.IsFilled(category.Id) || category.Id == CategoryId::Chance) continue;
                click("entry", [&] { widgets.CategoryButtons[IndexOf(category.Id)]->OnClick(); });
                break;
            }
        }
        // The new game and its repaint happen while Current is null, so they count toward no kind.
        main.CurrentGame().NewGame();
        main.Mirror();
        settle();
    }
    const QSize size = main.size();
    const double windowPixels = static_cast<double>(size.width()) * size.height();
    std::printf("paints: what a click repaints, %d games of 12 turns, in one process\n", games);
    std::printf("  %-8s %6s %14s %14s %10s\n", "", "clicks", "paints/click", "pixels/click",
                "of window");
    for (const auto& [kind, paints] : kinds) {
        // A double, so the means below are not cut short by integer division.
        const double n = clicks[kind];
        std::printf("  %-8s %6d %14.1f %14.0f %9.1f%%\n", kind.c_str(), clicks[kind],
                    paints.Events / n, paints.Pixels / n, 100.0 * paints.Pixels / n / windowPixels);
    }
    for (const auto& [kind, paints] : kinds) {
        std::vector<std::pair<long, std::string>> widgetsPainted;
        for (const auto& [name, count] : paints.ByWidget)
            widgetsPainted.emplace_back(count, name);
        // Sorting through reverse iterators orders widgets with the most paints first, ties by
        // name in reverse.
        std::sort(widgetsPainted.rbegin(), widgetsPainted.rend());
        std::printf("  %s repaints, per click:", kind.c_str());
        for (const auto& [count, name] : widgetsPainted)
            std::printf(" %s %.2f", name.c_str(), count / static_cast<double>(clicks[kind]));
        std::printf("\n");
    }
    return 0;
}
