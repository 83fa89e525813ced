// SPDX-License-Identifier: GPL-3.0-or-later
// The boss alert: the game minimised under a notepad's title and icon, its other windows hidden
// with it, until the player restores it.
#pragma once

#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <vector>

namespace zorbalo::ui {

class BossAlert {
public:
    // The main window, whose title and icon carry the disguise; it outlives the alert.
    explicit BossAlert(QWidget* window);

    // Disguises the window and the application, hides the other windows and minimises the game.
    void Disguise();
    // The window's state changed from oldState: coming back from minimised ends the disguise.
    void WindowStateChanged(Qt::WindowStates oldState);

    // The image list: the disguise icon first, then each saved application icon.
    const QList<QPixmap>& Icons() const { return Icons_; }
    int SavedIconIndex() const { return SavedIconIndex_; }

private:
    void Restore();

    QWidget* Window_;
    QList<QPixmap> Icons_;
    int SavedIconIndex_ = 0;
    bool RestoreHandlerInstalled_ = false;
    std::vector<QPointer<QWidget>> Hidden_;
};

} // namespace zorbalo::ui
