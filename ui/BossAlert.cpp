// SPDX-License-Identifier: GPL-3.0-or-later
// The boss alert: the game minimised under a notepad's title and icon, its other windows hidden
// with it, until the player restores it.
#include "BossAlert.h"

#include "AppTitle.h"
#include "PictureFiles.h"

#include <QApplication>
#include <QCoreApplication>
#include <utility>

namespace zorbalo::ui {

BossAlert::BossAlert(QWidget* window) : Window_(window) {
    Icons_.append(StoredPicture(":/pictures/notepad.png").scaled(16, 16));
}

void BossAlert::Disguise() {
    Window_->setWindowTitle(QCoreApplication::translate("BossAlert", "Unnamed - Notepad"));
    Icons_.append(Window_->windowIcon().pixmap(16, 16));
    SavedIconIndex_ = static_cast<int>(Icons_.size()) - 1;
    const QIcon disguise(Icons_.front());
    // The main window's icon first: the other windows take theirs from it when the
    // application's icon changes.
    Window_->setWindowIcon(disguise);
    QApplication::setWindowIcon(disguise);
    // A minimised application shows none of its windows: the coach, the statistics and the help
    // go with the main window and come back with it.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window != Window_ && window->isVisible() &&
            (window->windowType() == Qt::Window || window->windowType() == Qt::Dialog)) {
            Hidden_.emplace_back(window);
            window->hide();
        }
    Window_->showMinimized();
    RestoreHandlerInstalled_ = true;
}

void BossAlert::WindowStateChanged(Qt::WindowStates oldState) {
    if (!RestoreHandlerInstalled_) return;
    if ((oldState & Qt::WindowMinimized) && !(Window_->windowState() & Qt::WindowMinimized))
        Restore();
}

void BossAlert::Restore() {
    Window_->setWindowTitle(AppTitle);
    const QIcon saved(Icons_.at(SavedIconIndex_));
    Window_->setWindowIcon(saved);
    QApplication::setWindowIcon(saved);
    for (const auto& window : std::exchange(Hidden_, {}))
        if (window) window->show();
}

} // namespace zorbalo::ui
