// SPDX-License-Identifier: GPL-3.0-or-later
// Reading or solving the value table off the ui thread, and handing it back to the ui thread.
#include "CoachTableLoader.h"

#include "coach/TableCache.h"

#include <QMetaObject>
#include <map>

namespace zorbalo::ui {
namespace {

// One table per cache file and process: a window opened again needs no second read.
std::map<std::filesystem::path, std::shared_ptr<const coach::ValueTable>>& Loaded() {
    static std::map<std::filesystem::path, std::shared_ptr<const coach::ValueTable>> tables;
    return tables;
}

} // namespace

CoachTableLoader::CoachTableLoader(std::filesystem::path cache, QObject* parent)
    : QObject(parent), Cache_(std::move(cache)) {}

void CoachTableLoader::Start() {
    if (Started_) return;
    Started_ = true;
    if (const auto found = Loaded().find(Cache_); found != Loaded().end()) {
        Table_ = found->second;
        emit Progress(ProgressDone);
        emit Ready();
        return;
    }
    Worker_.Start(
        [this](std::stop_token stop) -> std::shared_ptr<const coach::ValueTable> {
            coach::SolveOptions options;
            options.Stop = stop;
            options.Progress = PermilleProgress(this);
            auto solved = coach::LoadOrSolve(Cache_, options);
            if (!solved) return nullptr; // stopped
            return std::make_shared<const coach::ValueTable>(std::move(*solved));
        },
        [this](std::shared_ptr<const coach::ValueTable> table) { Finish(std::move(table)); });
}

void CoachTableLoader::Follow(QObject* receiver, std::function<void(int)> progress,
                              std::function<void()> ready, std::function<void()> failed) {
    if (progress) connect(this, &CoachTableLoader::Progress, receiver, std::move(progress));
    if (ready) connect(this, &CoachTableLoader::Ready, receiver, std::move(ready));
    if (failed) connect(this, &CoachTableLoader::Failed, receiver, std::move(failed));
}

void CoachTableLoader::Finish(std::shared_ptr<const coach::ValueTable> table) {
    if (!table) {
        Started_ = false; // the next Start tries again
        emit Failed();
        return;
    }
    Table_ = table;
    Loaded()[Cache_] = table;
    emit Progress(ProgressDone);
    emit Ready();
}

} // namespace zorbalo::ui
