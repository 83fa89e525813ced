// SPDX-License-Identifier: GPL-3.0-or-later
// The name-entry window: a qualifying score goes into the highscore file under the player's name.
#pragma once

#include "engine/Game.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace zorbalo::ui {

class HighscoreDialog;

class NameEntryDialog : public QDialog {
    Q_OBJECT
public:
    NameEntryDialog(QWidget* parent, const Game& game, HighscoreDialog* highscores);

    void Done();
    void FocusName();

    QLineEdit* NameEdit;
    QPushButton* DoneButton;
    QLabel* Prompt;

public slots:
    // Left through "done" only: Escape and the window manager's close do nothing.
    void reject() override {}

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    const Game& Game_;
    HighscoreDialog* HighscoreWindow_;
    store::HighscoreLines Lines_;
    bool Done_ = false;
};

} // namespace zorbalo::ui
