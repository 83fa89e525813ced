// SPDX-License-Identifier: GPL-3.0-or-later
// The name-entry window: a qualifying score goes into the highscore file under the player's name.
#pragma once

#include "engine/Game.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace zorbalo::ui {

class TForm3;

class TForm2 : public QDialog {
    Q_OBJECT
public:
    TForm2(QWidget* parent, const Game& game, TForm3* form3);

    void Button1Click();
    void FormActivate();

    QLineEdit* Edit1;
    QPushButton* Button1;
    QLabel* Label1;

public slots:
    // Left through "done" only: Escape and the window manager's close do nothing.
    void reject() override {}

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    const Game& Game_;
    TForm3* Form3_;
    store::HighscoreLines FileLines;
    bool Done_ = false;
};

} // namespace zorbalo::ui
