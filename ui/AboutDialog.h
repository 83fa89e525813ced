// SPDX-License-Identifier: GPL-3.0-or-later
// The about box.
#pragma once

#include "ClassicWidgets.h"

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace zorbalo::ui {

class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent);
    void Ok() { accept(); }

    QGroupBox* Frame;
    QLabel* TitleLine;
    QLabel* AuthorLine;
    QLabel* ContactLine;
    Image* Logo;
    QLabel* GreetingsTitle;
    QLabel* GreetingsLine1;
    QLabel* GreetingsLine2;
    QPushButton* OkButton;

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace zorbalo::ui
