// SPDX-License-Identifier: GPL-3.0-or-later
// The game's history as the main window follows it.
#include "HistoryFollower.h"

#include "AppTitle.h"
#include "CoachSession.h"
#include "CoachTableSource.h"
#include "HistoryModuleLoader.h"
#include "MessageBox.h"
#include "store/History.h"

#include <QCoreApplication>
#include <chrono>

namespace zorbalo::ui {

namespace {

std::int64_t Now() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

} // namespace

HistoryFollower::HistoryFollower(QWidget* window, const Game& game, const CoachSession& coach,
                                 std::function<CoachTableSource&()> coachTable,
                                 std::function<void()> beforeBox)
    : Window_(window), Game_(game), Coach_(coach), CoachTable_(std::move(coachTable)),
      BeforeBox_(std::move(beforeBox)) {}

HistoryFollower::~HistoryFollower() = default;

// The module's file is part of the game: when it is missing or does not fit, the player learns
// why there is no history, over an up-to-date board, and plays on.
void HistoryFollower::ReportMissingModule(const QString& error) {
    if (BeforeBox_) BeforeBox_();
    ShowMessageBox(Window_, QMessageBox::Warning, AppTitle,
                   QCoreApplication::translate(
                       "zorbalo::ui::MainWindow",
                       "The game history and the statistics cannot be used, because a part of "
                       "zorbalo is missing or damaged:\n%1\n\nThe game goes on without them.")
                       .arg(error),
                   QMessageBox::Ok);
}

HistoryBook* HistoryFollower::History() {
    if (History_) return History_.get();
    QString error;
    if (auto* module = LoadHistoryModule(error))
        History_ =
            module->OpenHistory(GameHistoryHost(), Window_, store::HistoryFileName, BeforeBox_);
    else if (!MissingSaid_) {
        MissingSaid_ = true;
        ReportMissingModule(error);
    }
    return History_.get();
}

void HistoryFollower::RefreshStatistics() {
    if (Statistics_ && Statistics_->Window()->isVisible()) Statistics_->Refresh();
}

void HistoryFollower::Entered(const Game& game, CategoryId, const GameState&) {
    auto played = game.FinishedSoloGame(Now());
    if (!played) return;
    played->CoachOpen = Coach_.WasOpenDuringGame();
    played->PointsLost = Coach_.PointsLost();
    if (auto* history = History()) history->Record(*played);
    RefreshStatistics();
}

// Each human's game, in one record: one failure box at most. The coach's record follows one card
// only, so what its advice lost is not known for any seat.
std::vector<std::optional<std::int64_t>> HistoryFollower::RecordTableGame() {
    std::vector<std::optional<std::int64_t>> ids(Game_.State().Seats.size());
    std::vector<store::FinishedGame> games;
    std::vector<std::size_t> humans;
    for (auto& [seat, finished] : Game_.FinishedTableGames(Now())) {
        finished.CoachOpen = Coach_.WasOpenDuringGame();
        games.push_back(std::move(finished));
        humans.push_back(seat);
    }
    if (games.empty()) return ids;
    auto* history = History();
    if (!history) return ids;
    const auto recorded = history->RecordAll(games);
    for (std::size_t i = 0; i < recorded.size(); ++i)
        ids[humans[i]] = recorded[i];
    RefreshStatistics();
    return ids;
}

std::optional<QString> HistoryFollower::LastName() {
    auto* history = History();
    return history ? history->LastName() : std::nullopt;
}

void HistoryFollower::NameLastGame(const QString& name) {
    if (auto* history = History()) history->NameLastGame(name);
}

void HistoryFollower::NameGame(std::int64_t id, const QString& name) {
    if (auto* history = History()) history->NameGame(id, name);
}

void HistoryFollower::ShowStatistics() {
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
        Statistics_ =
            module->NewStatisticsWindow(GameHistoryHost(), Window_, *history, CoachTable_());
    }
    Statistics_->Refresh();
    auto* window = Statistics_->Window();
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace zorbalo::ui
