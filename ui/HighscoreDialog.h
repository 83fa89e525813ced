// SPDX-License-Identifier: GPL-3.0-or-later
// The highscore window: the eleven places as they stand in the file, with its own reset.
#pragma once

#include "ClassicWidgets.h"
#include "store/Highscores.h"

#include <QAction>
#include <QDialog>
#include <QMenu>
#include <QPushButton>
#include <array>
#include <filesystem>
#include <optional>

namespace zorbalo::ui {

// The places of the table, each a name line and a score line of the file.
inline constexpr std::size_t HighscorePlaces = 11;

// The highscore window's widgets by role; the window keeps them, tests read them.
struct HighscoreDialogWidgets {
    // The label of each file line 0..21: names and scores, place 1 at the top.
    std::array<QLabel*, 2 * HighscorePlaces> LineLabels{};
    Image* Background;
    QPushButton* BackButton;
    QLabel* LowerRule;
    QLabel* UpperRule;
    QLabel* HighWord;
    QLabel* ScoresWord;
    QMenu* ContextMenu;
    QAction* ResetHighscoresAction;
    QAction* BackAction;
};

class HighscoreDialog : public QDialog {
    Q_OBJECT
public:
    // alreadyRead: the file has just been read without a failure, so the table is left to be
    // filled when the window is first shown; otherwise it is read now, reporting a failure.
    HighscoreDialog(QWidget* parent, std::filesystem::path file, bool alreadyRead = false);

    void Refresh();
    // Highlights the place score took in the table, from now until the window closes.
    void MarkNewEntry(std::int32_t score);
    // The place highlighted, 1..11, or 0.
    int MarkedPlace() const;
    void Back();
    void ResetHighscores();

    // The widgets by role, for tests to reach; the window alone changes them.
    const HighscoreDialogWidgets& Widgets() const { return Widgets_; }

protected:
    bool event(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void done(int result) override;

private:
    HighscoreDialogWidgets Widgets_;
    std::filesystem::path File_;
    store::HighscoreLines Lines_;
    bool SkipActivation_ = false;
    std::optional<std::int32_t> NewScore_; // the new entry's, until the window closes

    void ShowMark();
};

} // namespace zorbalo::ui
