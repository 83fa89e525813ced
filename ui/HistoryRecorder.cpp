// SPDX-License-Identifier: GPL-3.0-or-later
// The game's history as the windows use it: finished games recorded, failures reported in a box.
#include "HistoryRecorder.h"

#include "AppTitle.h"
#include "EventBoundary.h"
#include "MessageBox.h"
#include "store/StoreError.h"

#include <charconv>

namespace zorbalo::ui {

namespace {

static_assert(IndexOf(CategoryId::Zorbalo) == store::ZorbaloIndex);

// A filled points cell holds the decimal points the entry wrote.
std::int32_t CellPoints(const std::string& cell) {
    std::int32_t points = 0;
    std::from_chars(cell.data(), cell.data() + cell.size(), points);
    return points;
}

} // namespace

store::FinishedGame FinishedGameOf(const Game& game, std::int64_t endedAt, bool coachOpen,
                                   std::optional<double> pointsLost) {
    const auto& state = game.State();
    store::FinishedGame finished;
    finished.EndedAt = endedAt;
    finished.FinalScore = state.TotalScore;
    for (const auto& category : Categories)
        finished.Points[IndexOf(category.Id)] = CellPoints(game.View().Cell(category.Id));
    finished.UpperBonus = state.UpperBonusGiven ? UpperBonusPoints : 0;
    finished.ExtraBonuses = state.ExtraZorbaloCount;
    finished.LoadedFromSave = game.LoadedFromSave();
    finished.CoachOpen = coachOpen;
    finished.PointsLost = pointsLost;
    return finished;
}

HistoryRecorder::HistoryRecorder(QWidget* parent, std::filesystem::path file)
    : Parent_(parent), History_(std::move(file)) {}

void HistoryRecorder::Record(const store::FinishedGame& game) {
    try {
        History_.Record(game);
    } catch (const store::StoreError& error) {
        ReportNotice();
        ShowErrorBox(Parent_, QString::fromStdString(error.what()));
        return;
    }
    ReportNotice();
}

std::vector<store::FinishedGame> HistoryRecorder::ReadAll() {
    std::vector<store::FinishedGame> games;
    try {
        games = History_.ReadAll();
    } catch (const store::StoreError& error) {
        ReportNotice();
        ShowErrorBox(Parent_, QString::fromStdString(error.what()));
        return {};
    }
    ReportNotice();
    return games;
}

void HistoryRecorder::ReportNotice() {
    const std::string notice = History_.TakeNotice();
    if (!notice.empty())
        ShowMessageBox(Parent_, QMessageBox::Warning, AppTitle, QString::fromStdString(notice),
                       QMessageBox::Ok);
}

} // namespace zorbalo::ui
