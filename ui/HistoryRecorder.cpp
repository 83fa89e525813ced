// SPDX-License-Identifier: GPL-3.0-or-later
// The game's history as the windows use it: finished games recorded, failures reported in a box.
#include "HistoryRecorder.h"

#include "AppTitle.h"
#include "EventBoundary.h"
#include "MessageBox.h"

namespace zorbalo::ui {

HistoryRecorder::HistoryRecorder(QWidget* parent, std::filesystem::path file)
    : Parent_(parent), History_(std::move(file)) {}

// The notice of a file set aside comes before the error box, and without one.
void HistoryRecorder::Run(const std::function<void()>& work) {
    if (RunHandler(Parent_, work, [this] { ReportNotice(); })) ReportNotice();
}

void HistoryRecorder::Record(const store::FinishedGame& game) {
    Run([&] { History_.Record(game); });
}

std::vector<store::FinishedGame> HistoryRecorder::ReadAll() {
    std::vector<store::FinishedGame> games;
    Run([&] { games = History_.ReadAll(); });
    return games;
}

void HistoryRecorder::NameLastGame(const QString& name) {
    Run([&] { History_.NameLastGame(name.toStdString()); });
}

std::optional<QString> HistoryRecorder::LastName() {
    std::optional<std::string> name;
    Run([&] { name = History_.LastName(); });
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
