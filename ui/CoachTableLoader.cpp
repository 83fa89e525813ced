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

CoachTableLoader::~CoachTableLoader() {
    Worker_.request_stop();
    if (Worker_.joinable()) Worker_.join();
}

void CoachTableLoader::Start() {
    if (Started_) return;
    Started_ = true;
    if (const auto found = Loaded().find(Cache_); found != Loaded().end()) {
        Table_ = found->second;
        emit Progress(ProgressDone);
        emit Ready();
        return;
    }
    Worker_ = std::jthread([this](std::stop_token stop) {
        coach::SolveOptions options;
        options.Stop = stop;
        options.Progress = [this](double done) {
            const int permille = static_cast<int>(done * ProgressDone);
            if (permille == LastPermille_) return;
            LastPermille_ = permille;
            QMetaObject::invokeMethod(
                this, [this, permille] { emit Progress(permille); }, Qt::QueuedConnection);
        };
        std::shared_ptr<const coach::ValueTable> table;
        try {
            if (auto solved = coach::LoadOrSolve(Cache_, options))
                table = std::make_shared<const coach::ValueTable>(std::move(*solved));
        } catch (const std::exception&) {
            // Reported as a failure below: the game goes on without its coach.
        }
        if (stop.stop_requested()) return;
        QMetaObject::invokeMethod(
            this, [this, table] { Finish(table); }, Qt::QueuedConnection);
    });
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
