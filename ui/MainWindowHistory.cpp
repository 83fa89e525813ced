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

void MainWindow::Entered(const Game&, CategoryId, const GameState&) {
    // A game ends with its last entry, before the boxes that announce it.
    LastEntryAt_ = std::chrono::duration_cast<std::chrono::seconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                       .count();
}

void MainWindow::GameEnded(const Game&) {
    auto finished = Game_.Finished(LastEntryAt_);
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
