// SPDX-License-Identifier: GPL-3.0-or-later
// The game's history as the windows use it: finished games recorded, failures reported in a box.
#include "HistoryRecorder.h"

#include "ui/AppTitle.h"
#include "ui/MessageBox.h"

namespace zorbalo::ui {

HistoryRecorder::HistoryRecorder(const HistoryHost& host, QWidget* parent,
                                 std::filesystem::path file, std::function<void()> beforeBox)
    : Host_(host), Parent_(parent), BeforeBox_(std::move(beforeBox)), History_(std::move(file)) {}

// The notice of a file set aside comes before the error box, and without one.
void HistoryRecorder::Run(const std::function<void()>& work) {
    // Hook passed to RunHandler for its error box: the caller's BeforeBox_ first, then any notice
    // the history holds as a box of its own, so that the notice is seen before the error box.
    const auto beforeBox = [this] {
        if (BeforeBox_) BeforeBox_();
        ReportNotice();
    };
    // When the work went through, no error box was shown, so a notice the history left is reported
    // here instead.
    if (Host_.RunHandler(Parent_, work, beforeBox)) ReportNotice();
}

std::optional<std::int64_t> HistoryRecorder::Record(const store::FinishedGame& game) {
    // Stays empty when the work fails, because the assignment inside the lambda is then never
    // reached.
    std::optional<std::int64_t> id;
    Run([&] { id = History_.Record(game); });
    return id;
}

std::vector<std::int64_t>
HistoryRecorder::RecordAll(const std::vector<store::FinishedGame>& games) {
    std::vector<std::int64_t> ids;
    Run([&] { ids = History_.RecordAll(games); });
    return ids;
}

std::vector<store::FinishedGame> HistoryRecorder::ReadAll() {
    std::vector<store::FinishedGame> games;
    Run([&] { games = History_.ReadAll(); });
    return games;
}

void HistoryRecorder::NameLastGame(const QString& name) {
    Run([&] { History_.NameLastGame(name.toStdString()); });
}

void HistoryRecorder::NameGame(std::int64_t id, const QString& name) {
    Run([&] { History_.NameGame(id, name.toStdString()); });
}

std::optional<QString> HistoryRecorder::LastName() {
    std::optional<std::string> name;
    Run([&] { name = History_.LastName(); });
    // Empty both after a failure and when the history gave no name.
    if (!name) return std::nullopt;
    return QString::fromStdString(*name);
}

void HistoryRecorder::ReportNotice() {
    // An empty notice means nothing to show; BeforeBox_ then runs only when a box really follows.
    const Text notice = History_.TakeNotice();
    if (notice.Empty()) return;
    if (BeforeBox_) BeforeBox_();
    ShowMessageBox(Parent_, QMessageBox::Warning, AppTitle, Host_.Shown(notice), QMessageBox::Ok);
}

} // namespace zorbalo::ui
