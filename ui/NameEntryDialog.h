// SPDX-License-Identifier: GPL-3.0-or-later
// The name-entry window: a qualifying score goes into the highscore file under the player's name.
#pragma once

#include "engine/Game.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <optional>

namespace zorbalo::ui {

class HighscoreDialog;

// The name-entry window's widgets by role; the window keeps them, tests read them.
struct NameEntryDialogWidgets {
    QLineEdit* NameEdit;
    QPushButton* DoneButton;
    QLabel* Prompt;
    // Shown after a failed "done" only: the way out, which nothing else on the window tells.
    QLabel* LeaveHint;
};

class NameEntryDialog : public QDialog {
    Q_OBJECT
public:
    NameEntryDialog(QWidget* parent, Game& game, HighscoreDialog* highscores);

    void Done();
    void FocusName();
    // Puts name in an empty field, so that a player who has typed keeps what they typed.
    void OfferName(const QString& name);
    // At a table: the score to enter, and the player's name in the field, which stays
    // editable. Nothing: the current card's total, as in solo play.
    void EnterFor(std::optional<std::int32_t> score, const QString& name);
    std::int32_t Score() const;
    // The name the last "done" entered, as the highscore file keeps it.
    const QString& EnteredName() const { return Entered_; }

    // The widgets by role, for tests to reach; the window alone changes them.
    const NameEntryDialogWidgets& Widgets() const { return Widgets_; }

public slots:
    // Left through "done" only. Once "done" has failed, Escape and the window manager's close
    // leave without an entry, after saying so: a file the player cannot mend must not lock them in.
    void reject() override;
    // A new showing starts without the last one's failure.
    void done(int result) override;

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    NameEntryDialogWidgets Widgets_;
    Game& Game_;
    HighscoreDialog* HighscoreWindow_;
    void LeaveWithoutEntry();

    bool Done_ = false;
    QString Failure_; // why the last "done" failed; empty before any failure
    QString Entered_;
    std::optional<std::int32_t> Score_;
};

} // namespace zorbalo::ui
