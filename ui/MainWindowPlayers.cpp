// SPDX-License-Identifier: GPL-3.0-or-later
// The main window at a table: the players chosen, the computers' turns, the players panel and
// the end of a game of several players.
#include "Accessibility.h"
#include "AppTitle.h"
#include "CoachTableLoader.h"
#include "ComputerTurns.h"
#include "HighscoreDialog.h"
#include "HistoryModule.h"
#include "LineupSettings.h"
#include "MainWindow.h"
#include "MessageBox.h"
#include "NameEntryDialog.h"
#include "PlayersDialog.h"
#include "PlayersPanel.h"
#include "SeatNames.h"

#include <QApplication>

namespace zorbalo::ui {

namespace {

std::vector<Seat> SeatsOf(const PlayerLineup& lineup) {
    // One player is the solo game, unnamed, whoever was chosen.
    if (lineup.Count() == 1) return {Seat{}};
    std::vector<Seat> seats;
    for (int i = 0; i < lineup.Count(); ++i) {
        const auto& player = lineup.At(i);
        const bool computer = player.Kind == PlayerKind::Computer;
        seats.push_back({lineup.DisplayName(i).toStdString(), computer,
                         computer ? std::string(coach::NameOf(player.Strength)) : std::string()});
    }
    return seats;
}

} // namespace

void MainWindow::BuildPlayers() {
    Computers_ =
        new ComputerTurns(this, Game_, [this]() -> CoachTableSource& { return CoachTable(); },
                          {[this] { Run([this] { Game_.Throw(); }); },
                           [this](int die) { Run([this, die] { Game_.ToggleHold(die); }); },
                           [this](CategoryId c) {
                               Marks_.Select(c, Game_.State().Card());
                               Mirror();
                           },
                           [this](CategoryId c) { Run([this, c] { Game_.Enter(c); }); }});
    Game_.Follow(*Computers_);
    connect(Computers_, &ComputerTurns::Moved, this, [this] { MirrorPlayers(); });
    connect(Computers_, &ComputerTurns::TableFailed, this, [this] {
        Mirror();
        ShowMessageBox(this, QMessageBox::Warning, AppTitle,
                       tr("The table of best play could not be worked out. Until it is, the "
                          "computers play by a simpler rule."),
                       QMessageBox::Ok);
    });
    const auto lineup = LoadLineup();
    Computers_->SetSpeed(lineup.Speed());
    if (lineup.Count() > 1) {
        StartLineup(lineup);
        // Centred again with the players panel beside the board.
        CentreOnScreen(this);
    }
}

bool MainWindow::BoardTakesInput() const {
    return Game_.State().HumanMayAct();
}

void MainWindow::RunForHuman(const std::function<void()>& handler) {
    if (BoardTakesInput()) Run(handler);
}

void MainWindow::ChoosePlayers() {
    const auto before = LoadLineup();
    PlayersDialog dialog(this, before);
    if (dialog.exec() != QDialog::Accepted) return;
    const auto& chosen = dialog.Lineup();
    StartLineup(chosen);
    // No to the question keeps the game under way, and the choice it was played with.
    if (Game_.State().Seats != SeatsOf(chosen)) {
        SaveLineup(before);
        return;
    }
    Computers_->SetSpeed(chosen.Speed());
}

void MainWindow::StartLineup(const PlayerLineup& lineup) {
    auto seats = SeatsOf(lineup);
    // The same players again: the game under way goes on.
    if (seats == Game_.State().Seats) return;
    Run([this, &seats] { Game_.Restart(std::move(seats)); });
}

void MainWindow::MirrorPlayers() {
    const auto& state = Game_.State();
    // The computer's framed entry can leave the focus in the panel; a human's turn gives the
    // keys back to the board.
    const bool computer = Computers_ && Computers_->Playing();
    if (!computer && ComputerWasPlaying_ && PlayersDock_ &&
        PlayersDock_->isAncestorOf(focusWidget()) && Widgets_.ThrowButton->isEnabled())
        Widgets_.ThrowButton->setFocus(Qt::OtherFocusReason);
    ComputerWasPlaying_ = computer;
    const bool table = !state.Solo();
    Widgets_.Motto->setVisible(!table);
    Widgets_.TurnLabel->setVisible(table);
    if (table) {
        QString text;
        if (state.AllCardsFull())
            text = tr("game over");
        else if (Computers_ && Computers_->Playing() && !Computers_->LastMove().isEmpty())
            text = Computers_->LastMove();
        else
            text = tr("%1's turn").arg(SeatName(state, state.Current));
        const auto& metrics = Widgets_.TurnLabel->fontMetrics();
        const QString shown = metrics.elidedText(text, Qt::ElideRight, Widgets_.TurnLabel->width());
        if (Widgets_.TurnLabel->text() != shown) Widgets_.TurnLabel->setText(shown);
        SetAccessibleText(Widgets_.TurnLabel, text);
    }
    if (table && !PlayersDock_) {
        PlayersDock_ = new QDockWidget(tr("players"), this);
        PlayersDock_->setObjectName("PlayersDock");
        PlayersDock_->setFeatures(QDockWidget::NoDockWidgetFeatures);
        PlayersDock_->setAllowedAreas(Qt::RightDockWidgetArea);
        PlayersPanel_ = new PlayersPanel(PlayersDock_);
        PlayersDock_->setWidget(PlayersPanel_);
        addDockWidget(Qt::RightDockWidgetArea, PlayersDock_);
        if (auto* coach = Coach_->Dock(); coach && !coach->isHidden())
            tabifyDockWidget(coach, PlayersDock_);
        PlayersDock_->hide();
    }
    if (!PlayersDock_) return;
    if (table) PlayersPanel_->Show(state);
    if (PlayersDock_->isHidden() == table) {
        PlayersDock_->setVisible(table);
        if (table) PlayersDock_->raise();
    }
    // The panel widens with more players, or with longer names.
    FitToDocks();
}

void MainWindow::GameEnded(const Game& game) {
    if (game.State().Solo()) return;
    // After the entry's handler: a follower must not throw, and the boxes can fail.
    QMetaObject::invokeMethod(
        this,
        [this] {
            Run([this] {
                // Recorded before the boxes: a game left on them, and then killed, is kept.
                const auto recorded = History_.RecordTableGame();
                ShowResults();
                OfferTableHighscores(recorded);
            });
        },
        Qt::QueuedConnection);
}

void MainWindow::ShowResults() {
    QStringList lines;
    for (const auto& standing : Game_.Ranking())
        lines << tr("%1. %2: %3 points")
                     .arg(standing.Rank)
                     .arg(PlayerTitle(Game_.State(), standing.Seat))
                     .arg(standing.Score);
    ShowMessageBox(this, QMessageBox::NoIcon, tr("results"), lines.join('\n'), QMessageBox::Ok);
}

void MainWindow::OfferTableHighscores(const std::vector<std::optional<std::int64_t>>& recorded) {
    const auto& state = Game_.State();
    bool entered = false;
    for (const auto& standing : Game_.HighscoreCandidates()) {
        // Asked for each: the entry before may have pushed the last place out.
        if (!Game_.QualifiesForHighscores(standing.Score)) continue;
        NameEntry_().EnterFor(standing.Score, SeatName(state, standing.Seat));
        if (NameEntry_().exec() == QDialog::Accepted) {
            entered = true;
            if (const auto id = recorded.at(standing.Seat))
                History_.NameGame(*id, NameEntry_().EnteredName());
        }
        NameEntry_().EnterFor(std::nullopt, {});
    }
    if (!entered) HighscoreWindow_->exec();
}

} // namespace zorbalo::ui
