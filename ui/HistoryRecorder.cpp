// SPDX-License-Identifier: GPL-3.0-or-later
// The game's history as the windows use it: finished games recorded, failures reported in a box.
#include "HistoryRecorder.h"

#include "AppTitle.h"
#include "EventBoundary.h"
#include "MessageBox.h"

namespace zorbalo::ui {

HistoryRecorder::HistoryRecorder(QWidget* parent, std::filesystem::path file)
    : Parent_(parent), History_(std::move(file)) {}

void HistoryRecorder::Record(const store::FinishedGame& game) {
    // The notice of a file set aside comes before the error box, and without one.
    if (RunHandler(
            Parent_, [&] { History_.Record(game); }, [this] { ReportNotice(); }))
        ReportNotice();
}

std::vector<store::FinishedGame> HistoryRecorder::ReadAll() {
    std::vector<store::FinishedGame> games;
    if (RunHandler(
            Parent_, [&] { games = History_.ReadAll(); }, [this] { ReportNotice(); }))
        ReportNotice();
    return games;
}

void HistoryRecorder::NameLastGame(const QString& name) {
    if (RunHandler(
            Parent_, [&] { History_.NameLastGame(name.toStdString()); },
            [this] { ReportNotice(); }))
        ReportNotice();
}

std::optional<QString> HistoryRecorder::LastName() {
    std::optional<std::string> name;
    if (RunHandler(
            Parent_, [&] { name = History_.LastName(); }, [this] { ReportNotice(); }))
        ReportNotice();
    if (!name) return std::nullopt;
    return QString::fromStdString(*name);
}

void HistoryRecorder::ReportNotice() {
    const std::string notice = History_.TakeNotice();
    if (!notice.empty())
        ShowMessageBox(Parent_, QMessageBox::Warning, AppTitle, QString::fromStdString(notice),
                       QMessageBox::Ok);
}

} // namespace zorbalo::ui
