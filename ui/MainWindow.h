// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: scorecard, dice tray, side column and menu, bound to the game's handlers.
#pragma once

#include "BoardMarks.h"
#include "BossAlert.h"
#include "CoachPanel.h"
#include "CoachSession.h"
#include "HistoryFollower.h"
#include "MainWindowWidgets.h"
#include "QtPorts.h"
#include "engine/ClockDice.h"
#include "engine/Game.h"

#include <QDockWidget>
#include <QMainWindow>
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zorbalo::ui {

class NameEntryDialog;
class HighscoreDialog;
class AboutDialog;
class HistoryBook;
class StatisticsView;
class CoachWindow;
class CoachTableLoader;
class ComputerTurns;
class PlayersPanel;
class PlayerLineup;

class MainWindow : public QMainWindow, private WindowPort, private GameEvents {
    Q_OBJECT
public:
    // The dice default to the clock-seeded ones; tests pass a script.
    explicit MainWindow(DicePort* dice = nullptr);
    ~MainWindow() override;

    // The other windows exist after this one, as at start-up; the name entry and the about box
    // are made at their first use, so start-up does not pay for them.
    void SetWindows(std::function<NameEntryDialog&()> nameEntry, HighscoreDialog* highscores,
                    std::function<AboutDialog&()> about);
    Game& CurrentGame() { return Game_; }
    // The pointer's and the keyboard's marks, for tests.
    BoardMarks& Marks() { return Marks_; }
    // Whether the start-up read of the highscore file went without a failure.
    bool HighscoresReadAtStartUp() const { return HighscoresRead_; }
    // Shows the board model in the widgets.
    void Mirror();

    // The player's commands: each runs through the event boundary, then the board is shown.
    void ReadHighscoresAtStartUp();
    void Throw();
    void ToggleHold(int die);
    void Enter(CategoryId c);
    void ReportBonus();
    void Undo();
    void OpenHighscores();
    void ShowStatistics() { History_.ShowStatistics(); }
    // Who plays the next games; the choice is kept in the settings file. A new choice of
    // players starts a game for them, asking first while one is under way.
    void ChoosePlayers();
    // The computers' turns, and the panel of every player's card at a table.
    ComputerTurns& Computers() const { return *Computers_; }
    QDockWidget* PlayersDock() const { return PlayersDock_; }
    PlayersPanel* Players() const { return PlayersPanel_; }
    // Whether the board takes a player's input: not while a computer has the turn. Asked in one
    // place, by every command a player gives the board, by mouse, key or screen reader.
    bool BoardTakesInput() const;
    void Restart();
    void SaveGame();
    void LoadGame();
    void ResetHighscores();
    void Quit();
    void ShowAbout();
    void ShowHelp();
    void ShowRules();
    void ShowHandling();
    void ShowLicenceNotice();
    void OpenMakerPage();
    void BossAlert();
    // The keyboard: arrows move the selection, Return enters it.
    void MoveSelection(Direction d);
    void EnterSelected();
    // The coach, a panel docked to the right of the board; it follows the game until it is
    // closed. The window widens by the panel and keeps its height; the board stays in place.
    void OpenCoach();
    void CloseCoach();
    CoachWindow* Coach() const { return Coach_->Window(); }
    QDockWidget* CoachDock() const { return Coach_->Dock(); }
    // The record of the game under way and what the coach made of it.
    const CoachSession& Coaching() const { return CoachSession_; }
    // Where the coach keeps its table; read when the coach or the statistics first need it.
    std::filesystem::path CoachCachePath;
    // The coach's table, one loader for the coach and the statistics, so it is never worked out
    // twice at once; made at first use.
    CoachTableLoader& CoachTable();
    // The widgets by role, for tests to reach; the window alone changes them.
    const MainWindowWidgets& Widgets() const { return Widgets_; }
    // The history the window records each finished game in.
    HistoryFollower& History() { return History_; }
    // The boss alert and its icons, for tests to read.
    const ui::BossAlert& Boss() const { return Boss_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void ShowNameEntry() override;
    void ShowHighscores() override;
    // At a table: the ranking, then the humans' highscores in finishing order.
    void GameEnded(const Game& game) override;
    void ShowResults();
    // Each name entered goes to the seat's game in the history too, where it was recorded.
    void OfferTableHighscores(const std::vector<std::optional<std::int64_t>>& recorded);
    // The seats of a lineup; one player is the solo game as it has always been.
    void StartLineup(const PlayerLineup& lineup);
    void BuildPlayers();
    void MirrorPlayers();
    // Every handler goes through here: the event boundary, then the board is shown.
    void Run(const std::function<void()>& handler);
    // The same for a player's move on the board, refused while a computer has the turn.
    void RunForHuman(const std::function<void()>& handler);
    // Pointer moves change only colours; they cannot fail.
    void Hover(const std::function<void()>& change);
    // Both take the board that Mirror drew, so that a click draws it once.
    void MirrorHover();
    void BuildBoard();
    void BuildTray();
    void BuildSideColumn();
    void BuildMenu();
    void BuildKeys();
    void BuildAccessibility();
    // Focus on a category button is the selection; on a die or the throw button, none.
    void FollowFocus(QWidget* now);
    void MirrorSelection();
    void MirrorAccessibility();
    // The coach panel and its marks on the board follow the game while the panel is open.
    void MirrorCoach();
    // The window's size: the board's alone, or with the docked panels beside it.
    void FitToDocks();
    void KeepOnScreen();
    bool ConfirmQuit();
    void ShowHelpTopic(const QString& topic);

    MainWindowWidgets Widgets_;
    std::unique_ptr<ClockDice> OwnDice_;
    QtPictures Pictures_;
    QtDialogs Dialogs_;
    Game Game_;
    // The pointer's and the keyboard's marks on the board, which the game does not know.
    BoardMarks Marks_;
    QPixmap StoredGlyph_;
    std::function<NameEntryDialog&()> NameEntry_;
    HighscoreDialog* HighscoreWindow_ = nullptr;
    std::function<AboutDialog&()> AboutBox_;
    class HelpViewer* Help_ = nullptr;
    CoachSession CoachSession_;
    HistoryFollower History_;
    CoachPanel* Coach_ = nullptr; // a child of the window
    QDockWidget* PlayersDock_ = nullptr;
    PlayersPanel* PlayersPanel_ = nullptr;
    ComputerTurns* Computers_ = nullptr;
    bool ComputerWasPlaying_ = false;
    QSize BoardWindowSize_; // the window without the coach, fixed at start-up
    std::unique_ptr<CoachTableLoader> CoachTable_;
    ui::BossAlert Boss_{this};
    bool QuitConfirmed_ = false;
    bool Mirroring_ = false; // focus moves while mirroring are the window's, not the player's
    bool HighscoresRead_ = false;
    bool NameOffered_ = false; // the history's last name, once after a start

    // What each category button's tooltip was last built from; none before the first.
    std::array<std::optional<std::optional<EntryGain>>, CategoryCount> ShownGains_;
};

} // namespace zorbalo::ui
