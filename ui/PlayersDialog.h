// SPDX-License-Identifier: GPL-3.0-or-later
// The players window: who plays, in which order, and how fast the computers move.
#pragma once

#include "PlayerLineup.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace zorbalo::ui {

// The players window's widgets by role; the window keeps them, tests read them.
struct PlayersDialogWidgets {
    QListWidget* PlayerList;
    QPushButton* AddButton;
    QPushButton* RemoveButton;
    QPushButton* UpButton;
    QPushButton* DownButton;
    // The chosen player's kind, a human's name and a computer's strength.
    QComboBox* KindBox;
    QLineEdit* NameEdit;
    QComboBox* StrengthBox;
    QComboBox* SpeedBox;
    QDialogButtonBox* Buttons;
};

// Edits a copy of the lineup; OK saves it to the settings file, Cancel and Escape leave the file
// as it was.
class PlayersDialog : public QDialog {
    Q_OBJECT
public:
    PlayersDialog(QWidget* parent, const PlayerLineup& lineup);

    const PlayerLineup& Lineup() const { return Lineup_; }
    const PlayersDialogWidgets& Widgets() const { return Widgets_; }

public slots:
    // Saves; where the file cannot be written, says so and stays open.
    void accept() override;

protected:
    bool event(QEvent* event) override;

private:
    void Build();
    void Add();
    void Remove();
    void MoveChosen(int step);
    void ChangeChosen(const Player& player);
    void ShowLineup(int chosen);
    void ShowChosen();
    int Chosen() const;

    PlayersDialogWidgets Widgets_;
    PlayerLineup Lineup_;
};

} // namespace zorbalo::ui
