// SPDX-License-Identifier: GPL-3.0-or-later
// The about box.
#pragma once

#include "VclWidgets.h"

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace zorbalo::ui {

class TForm4 : public QDialog {
    Q_OBJECT
public:
    explicit TForm4(QWidget* parent);
    // Accepting ends the exec that About1Click started.
    void Button1Click() { accept(); }

    QGroupBox* GroupBox1;
    QLabel* Label1;
    QLabel* Label3;
    QLabel* Label7;
    Image* Image1;
    QLabel* Label6;
    QLabel* Label4;
    QLabel* Label5;
    QPushButton* Button1;

protected:
    // This is overridden only to centre the box on each showing.
    void showEvent(QShowEvent* event) override;
};

} // namespace zorbalo::ui
