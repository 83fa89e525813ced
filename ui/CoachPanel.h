// SPDX-License-Identifier: GPL-3.0-or-later
// The coach as a panel docked beside the board: opened and closed by the player, following the
// game while it is open, and telling the board which dice or category to mark.
#pragma once

#include "engine/Game.h"

#include <QDockWidget>
#include <QMainWindow>
#include <QObject>
#include <cstddef>
#include <functional>

namespace zorbalo::ui {

class CoachSession;
class CoachTableLoader;
class CoachWindow;

// What the coach marks on the board: the dice to keep, and the category to enter
// (CategoryCount for none).
struct CoachMarks {
    unsigned Dice = 0;
    std::size_t Category = CategoryCount;
};

class CoachPanel : public QObject {
    Q_OBJECT
public:
    // The panel is made at the first opening, docked on window's right; at a table it shares the
    // place with the panel otherDock gives, as tabs.
    CoachPanel(QMainWindow* window, const Game& game, CoachSession& session,
               std::function<CoachTableLoader&()> table, std::function<QDockWidget*()> otherDock);
    ~CoachPanel() override;

    void Open();
    void Close();
    CoachWindow* Window() const { return Window_; }
    QDockWidget* Dock() const { return Dock_; }
    // Brings the panel up to date with the game and says what the board should mark; nothing
    // while the panel is closed.
    CoachMarks Follow();

signals:
    // The advice changed, or the panel opened or closed: the board's marks follow.
    void Changed();
    // The panel was shown or hidden: the window fits its size to it.
    void Shown();

private:
    QMainWindow* MainWindow_;
    const Game& Game_;
    CoachSession& Session_;
    std::function<CoachTableLoader&()> Table_;
    std::function<QDockWidget*()> OtherDock_;
    QDockWidget* Dock_ = nullptr;
    CoachWindow* Window_ = nullptr;
};

} // namespace zorbalo::ui
