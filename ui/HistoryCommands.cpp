// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's part in the history: a finished game recorded, the statistics window shown.
#include "HistoryRecorder.h"
#include "MainWindow.h"
#include "StatisticsWindow.h"

namespace zorbalo::ui {

void MainWindow::RecordFinishedGame(std::int64_t endedAt) {
    if (!History_) History_ = std::make_unique<HistoryRecorder>(this, store::HistoryFileName);
    auto finished = Game_.Finished(endedAt);
    finished.CoachOpen = CoachSession_.WasOpenDuringGame();
    finished.PointsLost = CoachSession_.PointsLost();
    History_->Record(finished);
    if (Statistics_ && Statistics_->isVisible()) Statistics_->Refresh();
}

void MainWindow::ShowStatistics() {
    if (!History_) History_ = std::make_unique<HistoryRecorder>(this, store::HistoryFileName);
    if (!Statistics_) Statistics_ = new StatisticsWindow(this, *History_, CoachTable());
    Statistics_->Refresh();
    Statistics_->show();
    Statistics_->raise();
    Statistics_->activateWindow();
}

} // namespace zorbalo::ui
