// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's widgets by role; the window keeps them, tests read them.
#pragma once

#include "ClassicWidgets.h"
#include "TriangleMark.h"
#include "base/Rules.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <array>

namespace zorbalo::ui {

struct MainWindowWidgets {
    // Board and frame.
    Panel* Frame;
    Panel* Scorecard;
    Panel* Tray;
    std::array<Panel*, CategoryCount> CategoryButtons{};
    std::array<Panel*, CategoryCount> PointsCells{};
    std::array<TriangleMark*, CategoryCount> Triangles{};
    GroupBox* BonusBox;
    GroupBox* TotalBox;
    GroupBox* ExtraBonusBox;
    Panel* BonusCell;
    Panel* TotalCell;
    Panel* ExtraBonusCell;
    Panel* BonusPlus;
    Panel* ExtraBonusPlus;
    TriangleMark* BonusArrow;
    TriangleMark* ExtraBonusArrow;
    Image* TitlePicture;
    Label* Motto;
    // At a table, in the motto's place: whose turn it is, and a computer's moves.
    Label* TurnLabel;
    Image* RightPencil;
    Image* LeftPencil;
    // Dice tray.
    Label* ThrowCounter;
    QPushButton* ThrowButton;
    std::array<Image*, DiceCount> DiceImages{};
    Image* StartPrompt;
    // Side column.
    Panel* HighscoresPanel;
    Image* HighscoresPicture;
    Label* HighscoresCaption;
    Panel* UndoPanel;
    Image* UndoPicture;
    Label* UndoCaption;
    Panel* LinkPanel;
    Image* LogoPicture;
    Label* LinkLabel;
    Panel* RestartPanel;
    Image* RestartPicture;
    Label* RestartCaption;
    Panel* QuitPanel;
    Image* QuitPicture;
    // Menu.
    QMenu* FileMenu;
    QMenu* OptionsMenu;
    QMenu* InfoMenu;
    QAction* NewGameAction;
    QAction* BossAlertAction;
    QAction* QuitAction;
    QAction* LoadGameAction;
    QAction* SaveGameAction;
    QAction* UndoAction;
    QAction* ShowHighscoresAction;
    QAction* ResetHighscoresAction;
    QAction* StatisticsAction;
    QAction* CoachAction;
    QAction* PlayersAction;
    QAction* HelpAction;
    QAction* RulesAction;
    QAction* HandlingAction;
    QAction* LicenceNoticeAction;
    QAction* AboutAction;
};

} // namespace zorbalo::ui
