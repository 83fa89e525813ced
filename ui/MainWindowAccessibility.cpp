// SPDX-License-Identifier: GPL-3.0-or-later
// The main window for a screen reader: roles, decorations and names that follow the board.
#include "Accessibility.h"
#include "MainWindow.h"
#include "ShownText.h"
#include "engine/Spoken.h"

namespace zorbalo::ui {

// Runs once and sets only fixed things: roles, and names that never change. Texts that follow the
// game are set by MirrorAccessibility. The dice get the CheckBox role because MirrorAccessibility
// reports a held die as checked. Every widget named here must already exist, so this runs after
// the board, the tray and the side column are built.
void MainWindow::BuildAccessibility() {
    SetAccessibleRole(Widgets_.Frame, QAccessible::Pane);
    Widgets_.Frame->setAccessibleName(tr("board"));
    SetAccessibleRole(Widgets_.Scorecard, QAccessible::Pane);
    Widgets_.Scorecard->setAccessibleName(tr("scorecard"));
    SetAccessibleRole(Widgets_.Tray, QAccessible::Pane);
    Widgets_.Tray->setAccessibleName(tr("dice tray"));
    for (auto* button : Widgets_.CategoryButtons)
        SetAccessibleRole(button, QAccessible::Button);
    for (auto* cell : Widgets_.PointsCells)
        SetAccessibleRole(cell, QAccessible::StaticText);
    for (auto* die : Widgets_.DiceImages)
        SetAccessibleRole(die, QAccessible::CheckBox);
    // QT_TR_NOOP only marks each literal for translation; tr(name) below does the translating when
    // the window is built.
    for (auto [box, name] : {std::pair{Widgets_.BonusBox, QT_TR_NOOP("bonus")},
                             {Widgets_.TotalBox, QT_TR_NOOP("total score")},
                             {Widgets_.ExtraBonusBox, QT_TR_NOOP("extra zorbalo bonus")}}) {
        SetAccessibleRole(box, QAccessible::Grouping);
        box->setAccessibleName(tr(name));
    }
    for (auto* cell : {Widgets_.BonusCell, Widgets_.TotalCell, Widgets_.ExtraBonusCell})
        SetAccessibleRole(cell, QAccessible::StaticText);
    Widgets_.StartPrompt->setAccessibleName(tr("throw the dice to start"));
    // The start prompt is a picture with no text of its own, so its name is all a screen reader
    // has to speak.
    SetAccessibleRole(Widgets_.StartPrompt, QAccessible::Graphic);
    for (auto [panel, name] : {std::pair{Widgets_.HighscoresPanel, QT_TR_NOOP("highscores")},
                               {Widgets_.UndoPanel, QT_TR_NOOP("undo last entry")},
                               {Widgets_.RestartPanel, QT_TR_NOOP("restart")},
                               {Widgets_.QuitPanel, QT_TR_NOOP("quit")}}) {
        SetAccessibleRole(panel, QAccessible::Button);
        panel->setAccessibleName(tr(name));
    }
    SetAccessibleRole(Widgets_.LinkPanel, QAccessible::Pane);
    // The explicit QWidget* list is needed because the members have different types (Image*,
    // TriangleMark*, Panel*), and a braced list of mixed pointers cannot be deduced.
    for (QWidget* decoration : std::initializer_list<QWidget*>{
             Widgets_.TitlePicture, Widgets_.LeftPencil, Widgets_.RightPencil, Widgets_.BonusArrow,
             Widgets_.ExtraBonusArrow, Widgets_.BonusPlus, Widgets_.ExtraBonusPlus,
             Widgets_.HighscoresPicture, Widgets_.UndoPicture, Widgets_.RestartPicture,
             Widgets_.QuitPicture, Widgets_.LogoPicture})
        MarkDecoration(decoration);
    for (auto* triangle : Widgets_.Triangles)
        MarkDecoration(triangle);
}

// Rebuilds every spoken text from the game's current state and look on each call. Spoken.Dice,
// CategoryButtons and PointsCells are read at the widgets' own indices, so each must have at least
// as many entries as its widget array.
void MainWindow::MirrorAccessibility() {
    const auto& state = Game_.State();
    const SpokenBoard spoken = Speak(state, Game_.Look());
    auto text = [](const Text& t) { return Shown(t); };
    for (std::size_t i = 0; i < Widgets_.DiceImages.size(); ++i) {
        SetAccessibleText(Widgets_.DiceImages[i], text(spoken.Dice[i]));
        const auto& shown = Game_.Look().DiceImages[i];
        // A die counts as checked only when it shows a face and is held. A held flag on a die with
        // face 0 leaves it unchecked.
        SetAccessibleChecked(Widgets_.DiceImages[i], shown.Face != 0 && shown.Held);
    }
    SetAccessibleText(Widgets_.ThrowButton, text(spoken.ThrowButton));
    SetAccessibleText(Widgets_.ThrowCounter, text(spoken.ThrowCounter));
    // One index serves both the category buttons and the points cells, because BuildBoard fills
    // both arrays at the same index for each category.
    for (std::size_t i = 0; i < Widgets_.CategoryButtons.size(); ++i) {
        SetAccessibleText(Widgets_.CategoryButtons[i], text(spoken.CategoryButtons[i]));
        SetAccessibleText(Widgets_.PointsCells[i], text(spoken.PointsCells[i]));
    }
    SetAccessibleText(Widgets_.BonusCell, text(spoken.Bonus));
    SetAccessibleText(Widgets_.TotalCell, text(spoken.Total));
    SetAccessibleText(Widgets_.ExtraBonusCell, text(spoken.ExtraBonus));
}

} // namespace zorbalo::ui
