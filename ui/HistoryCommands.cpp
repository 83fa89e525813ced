// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's part in the history: a finished game recorded, the statistics window shown.
#include "HistoryRecorder.h"
#include "MainWindow.h"
#include "StatisticsWindow.h"

namespace zorbalo::ui {

HistoryRecorder& MainWindow::History() {
    if (!History_) History_ = std::make_unique<HistoryRecorder>(this, store::HistoryFileName);
    return *History_;
}

void MainWindow::RecordFinishedGame(std::int64_t endedAt) {
    auto finished = Game_.Finished(endedAt);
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
