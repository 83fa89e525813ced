// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's keys, each doing what a click does, and the selection that focus follows.
#include "MainWindow.h"

#include <QApplication>
#include <QShortcut>
#include <algorithm>

namespace zorbalo::ui {

void MainWindow::BuildKeys() {
    // Window shortcuts: a message box or an open menu is another window and takes the keys.
    auto key = [this](QKeySequence sequence, bool repeat, std::function<void()> action) {
        auto* shortcut = new QShortcut(sequence, this);
        shortcut->setContext(Qt::WindowShortcut);
        shortcut->setAutoRepeat(repeat);
        connect(shortcut, &QShortcut::activated, this, std::move(action));
    };
    // A key of the number pad finds these too: the shortcut map retries without its modifier.
    for (int die = 1; die <= DiceCount; ++die)
        key(QKeySequence(Qt::Key_0 + die), false, [this, die] { ToggleHold(die); });
    key(QKeySequence(Qt::Key_Space), false, [this] { Widgets_.ThrowButton->click(); });
    for (auto [arrow, direction] : {std::pair{Qt::Key_Left, Direction::Left},
                                    {Qt::Key_Right, Direction::Right},
                                    {Qt::Key_Up, Direction::Up},
                                    {Qt::Key_Down, Direction::Down}})
        key(QKeySequence(arrow), true, [this, d = direction] { MoveSelection(d); });
    key(QKeySequence(Qt::Key_Return), false, [this] { EnterSelected(); });
    key(QKeySequence(Qt::Key_Enter), false, [this] { EnterSelected(); });
    // The keys desktop players expect, on the menu items so that the menus show them.
    Widgets_.UndoAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    Widgets_.QuitAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    Widgets_.SaveGameAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    Widgets_.LoadGameAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    Widgets_.HelpAction->setShortcut(QKeySequence(Qt::Key_F1));
    for (auto* action : {Widgets_.UndoAction, Widgets_.QuitAction, Widgets_.SaveGameAction,
                         Widgets_.LoadGameAction, Widgets_.HelpAction})
        action->setAutoRepeat(false);

    for (auto* button : Widgets_.CategoryButtons)
        button->setFocusPolicy(Qt::TabFocus);
    for (auto* die : Widgets_.DiceImages)
        die->setFocusPolicy(Qt::TabFocus);
    QWidget* previous = Widgets_.ThrowButton;
    for (QWidget* next : Widgets_.DiceImages) {
        setTabOrder(previous, next);
        previous = next;
    }
    for (QWidget* next : Widgets_.CategoryButtons) {
        setTabOrder(previous, next);
        previous = next;
    }
    // The window opens with focus on the throw button, so no selection shows before a key.
    Widgets_.ThrowButton->setFocus(Qt::OtherFocusReason);
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { FollowFocus(now); });
}

void MainWindow::MoveSelection(Direction d) {
    RunForHuman([this, d] { Marks_.Move(d, Game_.State().Card()); });
}

void MainWindow::EnterSelected() {
    if (const auto selected = Marks_.Selected()) Enter(static_cast<CategoryId>(selected));
}

void MainWindow::FollowFocus(QWidget* now) {
    if (Mirroring_ || !now || now->window() != this) return;
    for (std::size_t i = 0; i < Widgets_.CategoryButtons.size(); ++i)
        if (now == Widgets_.CategoryButtons[i]) {
            Marks_.Select(static_cast<CategoryId>(i + 1), Game_.State().Card());
            Mirror();
            return;
        }
    if (now == Widgets_.ThrowButton ||
        std::find(Widgets_.DiceImages.begin(), Widgets_.DiceImages.end(), now) !=
            Widgets_.DiceImages.end()) {
        Marks_.Clear();
        Mirror();
    }
}

void MainWindow::MirrorSelection() {
    Marks_.KeepOpen(Game_.State().Card());
    const auto selected = Marks_.Selected();
    for (std::size_t i = 0; i < Widgets_.CategoryButtons.size(); ++i)
        Widgets_.CategoryButtons[i]->SetSelected(static_cast<std::size_t>(selected) == i + 1);
    if (selected == 0) return;
    auto* button = Widgets_.CategoryButtons[static_cast<std::size_t>(selected) - 1];
    if (focusWidget() != button && button->isEnabled()) button->setFocus(Qt::OtherFocusReason);
}

} // namespace zorbalo::ui
