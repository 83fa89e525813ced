// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the cached figures at once, or counting them off the ui thread once the table is there.
#include "ExpectationsLoader.h"

#include "coach/ExpectationsCache.h"

#include <QMetaObject>
#include <map>

namespace zorbalo::ui {
namespace {

// One count per cache file and process, also when the cache cannot be written.
std::map<std::filesystem::path, coach::CategoryExpectations>& Known() {
    static std::map<std::filesystem::path, coach::CategoryExpectations> figures;
    return figures;
}

} // namespace

ExpectationsLoader::ExpectationsLoader(CoachTableSource& coach, std::filesystem::path cache,
                                       QObject* parent)
    : QObject(parent), Coach_(coach), Cache_(std::move(cache)) {
    Coach_.Follow(
        this, {},
        [this] {
            if (Started_ && !Expectations_) Count();
        },
        [this] {
            if (!Started_ || Expectations_) return;
            Started_ = false; // the next Start tries again
            emit Failed();
        });
}

void ExpectationsLoader::Start() {
    if (Started_) return;
    Started_ = true;
    if (const auto found = Known().find(Cache_); found != Known().end())
        Expectations_ = found->second;
    else if (!Cache_.empty())
        // A few hundred bytes: read at once, so the statistics never wait for a right cache.
        Expectations_ = coach::ReadExpectations(Cache_);
    if (Expectations_) {
        Known()[Cache_] = *Expectations_;
        emit Progress(ProgressDone);
        emit Ready();
        return;
    }
    if (Coach_.Table())
        Count();
    else
        Coach_.Start(); // its Ready starts the count
}

void ExpectationsLoader::Count() {
    emit Progress(0);
    // One thread, so the game stays quick.
    Worker_.Start(
        [this, table = Coach_.Table()](std::stop_token stop) {
            return coach::LoadOrCount(Cache_, *table, stop, PermilleProgress(this));
        },
        [this](std::optional<coach::CategoryExpectations> expected) {
            Finish(std::move(expected));
        });
}

void ExpectationsLoader::Finish(std::optional<coach::CategoryExpectations> expected) {
    if (!expected) {
        Started_ = false;
        emit Failed();
        return;
    }
    Expectations_ = std::move(expected);
    Known()[Cache_] = *Expectations_;
    emit Progress(ProgressDone);
    emit Ready();
}

} // namespace zorbalo::ui
