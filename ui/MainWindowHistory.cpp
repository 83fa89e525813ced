// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's part in the history: a finished game recorded, the statistics window shown.
#include "HistoryRecorder.h"
#include "MainWindow.h"
#include "StatisticsWindow.h"

#include <chrono>

namespace zorbalo::ui {

HistoryRecorder& MainWindow::History() {
    if (!History_) History_ = std::make_unique<HistoryRecorder>(this, store::HistoryFileName);
    return *History_;
}

// A game ends with its last entry, and is recorded at once: a game left on the boxes that
// announce its end, and then killed, is kept.
void MainWindow::Entered(const Game& game, CategoryId, const GameState&) {
    if (game.State().Card().Counters.FilledCount != CategoryCount) return;
    const auto endedAt = std::chrono::duration_cast<std::chrono::seconds>(
        std::chrono::system_clock::now().time_since_epoch());
    auto finished = Game_.Finished(endedAt.count());
    finished.CoachOpen = CoachSession_.WasOpenDuringGame();
    finished.PointsLost = CoachSession_.PointsLost();
    History().Record(finished);
    if (Statistics_ && Statistics_->isVisible()) Statistics_->Refresh();
}

void MainWindow::ShowStatistics() {
    if (!Statistics_) Statistics_ = new StatisticsWindow(this, History(), CoachTable());
    Statistics_->Refresh();
    Statistics_->show();
    Statistics_->raise();
    Statistics_->activateWindow();
}

} // namespace zorbalo::ui
