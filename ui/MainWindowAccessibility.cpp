// SPDX-License-Identifier: GPL-3.0-or-later
// The main window for a screen reader: roles, decorations and names that follow the board.
#include "Accessibility.h"
#include "MainWindow.h"
#include "engine/Spoken.h"

namespace zorbalo::ui {

void MainWindow::BuildAccessibility() {
    SetAccessibleRole(Frame, QAccessible::Pane);
    Frame->setAccessibleName("board");
    SetAccessibleRole(Scorecard, QAccessible::Pane);
    Scorecard->setAccessibleName("scorecard");
    SetAccessibleRole(Tray, QAccessible::Pane);
    Tray->setAccessibleName("dice tray");
    for (auto* button : CategoryButtons)
        SetAccessibleRole(button, QAccessible::Button);
    for (auto* cell : PointsCells)
        SetAccessibleRole(cell, QAccessible::StaticText);
    for (auto* die : DiceImages)
        SetAccessibleRole(die, QAccessible::CheckBox);
    for (auto [box, name] : {std::pair{BonusBox, "bonus"},
                             {TotalBox, "total score"},
                             {ExtraBonusBox, "extra zorbalo bonus"}}) {
        SetAccessibleRole(box, QAccessible::Grouping);
        box->setAccessibleName(name);
    }
    for (auto* cell : {BonusCell, TotalCell, ExtraBonusCell})
        SetAccessibleRole(cell, QAccessible::StaticText);
    StartPrompt->setAccessibleName("throw the dice to start");
    SetAccessibleRole(StartPrompt, QAccessible::Graphic);
    for (auto [panel, name] : {std::pair{HighscoresPanel, "highscores"},
                               {UndoPanel, "undo last entry"},
                               {RestartPanel, "restart"},
                               {QuitPanel, "quit"}}) {
        SetAccessibleRole(panel, QAccessible::Button);
        panel->setAccessibleName(name);
    }
    SetAccessibleRole(LinkPanel, QAccessible::Pane);
    for (QWidget* decoration : std::initializer_list<QWidget*>{
             TitlePicture, LeftPencil, RightPencil, BonusArrow, ExtraBonusArrow, BonusPlus,
             ExtraBonusPlus, HighscoresPicture, UndoPicture, RestartPicture, QuitPicture,
             LogoPicture})
        MarkDecoration(decoration);
    for (auto* triangle : Triangles)
        MarkDecoration(triangle);
}

void MainWindow::MirrorAccessibility() {
    const auto& state = Game_.State();
    const SpokenBoard spoken = Speak(state, Game_.Look());
    auto text = [](const std::string& s) { return QString::fromStdString(s); };
    for (std::size_t i = 0; i < DiceImages.size(); ++i) {
        SetAccessibleText(DiceImages[i], text(spoken.Dice[i]));
        SetAccessibleChecked(DiceImages[i], state.Turn.ThrowCount > 0 && state.Turn.Held[i]);
    }
    SetAccessibleText(ThrowButton, text(spoken.ThrowButton));
    SetAccessibleText(ThrowCounter, text(spoken.ThrowCounter));
    for (std::size_t i = 0; i < CategoryButtons.size(); ++i) {
        SetAccessibleText(CategoryButtons[i], text(spoken.CategoryButtons[i]));
        SetAccessibleText(PointsCells[i], text(spoken.PointsCells[i]));
    }
    SetAccessibleText(BonusCell, text(spoken.Bonus));
    SetAccessibleText(TotalCell, text(spoken.Total));
    SetAccessibleText(ExtraBonusCell, text(spoken.ExtraBonus));
}

} // namespace zorbalo::ui
