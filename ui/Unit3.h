// SPDX-License-Identifier: GPL-3.0-or-later
// The highscore window: the eleven places as they stand in the file, with its own reset.
#pragma once

#include "VclWidgets.h"
#include "store/Highscores.h"

#include <QAction>
#include <QDialog>
#include <QMenu>
#include <QPushButton>
#include <array>
#include <filesystem>

namespace zorbalo::ui {

class TForm3 : public QDialog {
    Q_OBJECT
public:
    TForm3(QWidget* parent, std::filesystem::path file);

    void FormCreate();
    void Button1Click();
    void Topscoreslschen1Click();

    // The label of each file line 0..21: names and scores, place 11 in Label23/Label22.
    std::array<QLabel*, 22> LineLabels{};
    Image* Image1;
    QPushButton* Button1;
    QLabel* Label21;
    QLabel* Label34;
    QLabel* Label32;
    QLabel* Label33;
    QMenu* PopupMenu1;
    QAction* Topscoreslschen1;
    QAction* ZumSpiel1;

protected:
    bool event(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    std::filesystem::path File_;
    store::HighscoreLines FileLines;
    bool SkipActivation_ = false;
};

} // namespace zorbalo::ui
