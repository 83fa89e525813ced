// SPDX-License-Identifier: GPL-3.0-or-later
// The about box.
#pragma once

#include "ClassicWidgets.h"

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace zorbalo::ui {

// The about box's widgets by role; the window keeps them, tests read them.
struct AboutDialogWidgets {
    QGroupBox* Frame;
    QLabel* TitleLine;
    QLabel* AuthorLine;
    QLabel* ContactLine;
    Image* Logo;
    QLabel* GreetingsTitle;
    QLabel* GreetingsLine1;
    QLabel* GreetingsLine2;
    QPushButton* OkButton;
};

class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent);
    void Ok() { accept(); }

    // The widgets by role, for tests to reach; the window alone changes them.
    const AboutDialogWidgets& Widgets() const { return Widgets_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    AboutDialogWidgets Widgets_;
};

} // namespace zorbalo::ui
