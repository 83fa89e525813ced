// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's part in the history: a finished game recorded, the statistics window shown.
#include "AppTitle.h"
#include "CoachTableLoader.h"
#include "HistoryModuleLoader.h"
#include "MainWindow.h"
#include "MessageBox.h"
#include "store/History.h"

#include <chrono>

namespace zorbalo::ui {

namespace {

std::int64_t Now() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

} // namespace

// The module's file is part of the game: when it is missing or does not fit, the player learns
// why there is no history, over an up-to-date board, and plays on.
void MainWindow::ReportMissingModule(const QString& error) {
    Mirror();
    ShowMessageBox(this, QMessageBox::Warning, AppTitle,
                   tr("The game history and the statistics cannot be used, because a part of "
                      "zorbalo is missing or damaged:\n%1\n\nThe game goes on without them.")
                       .arg(error),
                   QMessageBox::Ok);
}

HistoryBook* MainWindow::History() {
    if (History_) return History_.get();
    QString error;
    if (auto* module = LoadHistoryModule(error))
        History_ = module->OpenHistory(GameHistoryHost(), this, store::HistoryFileName,
                                       [this] { Mirror(); });
    else if (!HistoryMissingSaid_) {
        HistoryMissingSaid_ = true;
        ReportMissingModule(error);
    }
    return History_.get();
}

// A solo game ends with its last entry, and is recorded at once: a game left on the boxes that
// announce its end, and then killed, is kept. A game at a table is recorded by RecordTableGame,
// at the end its windows show.
void MainWindow::Entered(const Game& game, CategoryId, const GameState&) {
    auto played = game.FinishedSoloGame(Now());
    if (!played) return;
    auto& finished = *played;
    finished.CoachOpen = CoachSession_.WasOpenDuringGame();
    finished.PointsLost = CoachSession_.PointsLost();
    if (auto* history = History()) history->Record(finished);
    if (Statistics_ && Statistics_->Window()->isVisible()) Statistics_->Refresh();
}

// Each human's game, in one record: one failure box at most. The coach's record follows one card
// only, so what its advice lost is not known for any seat.
std::vector<std::optional<std::int64_t>> MainWindow::RecordTableGame() {
    std::vector<std::optional<std::int64_t>> ids(Game_.State().Seats.size());
    // A solo game was recorded with its last entry; a game under way has nothing to record.
    std::vector<store::FinishedGame> games;
    std::vector<std::size_t> humans;
    for (auto& [seat, finished] : Game_.FinishedTableGames(Now())) {
        finished.CoachOpen = CoachSession_.WasOpenDuringGame();
        games.push_back(std::move(finished));
        humans.push_back(seat);
    }
    if (games.empty()) return ids;
    auto* history = History();
    if (!history) return ids;
    const auto recorded = history->RecordAll(games);
    for (std::size_t i = 0; i < recorded.size(); ++i)
        ids[humans[i]] = recorded[i];
    if (Statistics_ && Statistics_->Window()->isVisible()) Statistics_->Refresh();
    return ids;
}

void MainWindow::ShowStatistics() {
    if (!Statistics_) {
        QString error;
        auto* module = LoadHistoryModule(error);
        if (!module) {
            // Asked for, so said every time.
            ReportMissingModule(error);
            return;
        }
        auto* history = History();
        if (!history) return;
        Statistics_ = module->NewStatisticsWindow(GameHistoryHost(), this, *history, CoachTable());
    }
    Statistics_->Refresh();
    auto* window = Statistics_->Window();
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace zorbalo::ui
