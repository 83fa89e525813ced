// SPDX-License-Identifier: GPL-3.0-or-later
// Work off the ui thread: its result handed back on the owner's thread, a failure logged with
// its reason, the work stopped and waited for when its owner goes.
#pragma once

#include <QMetaObject>
#include <QObject>
#include <exception>
#include <functional>
#include <stop_token>
#include <thread>
#include <utility>

namespace zorbalo::ui {

// Progress in permille: the work is done.
inline constexpr int ProgressDone = 1000;

// A worker thread's progress from 0 to 1, as owner's Progress signal in permille on owner's own
// thread, each value once. Made anew for each piece of work, so none starts with another's last.
template <typename Owner> std::function<void(double)> PermilleProgress(Owner* owner) {
    return [owner, last = -1](double done) mutable {
        const int permille = static_cast<int>(done * ProgressDone);
        if (permille == last) return;
        last = permille;
        QMetaObject::invokeMethod(
            owner, [owner, permille] { emit owner->Progress(permille); }, Qt::QueuedConnection);
    };
}

class BackgroundWork {
public:
    // owner: where the results go; what: the work's name in the log.
    BackgroundWork(QObject* owner, const char* what) : Owner_(owner), What_(what) {}
    // The thread refers to this object.
    BackgroundWork(const BackgroundWork&) = delete;
    BackgroundWork& operator=(const BackgroundWork&) = delete;

    // Runs work(stop) on a thread of its own, after stopping the work before; unless stopped,
    // done(result) then runs on the owner's thread. A work that throws gives an empty result
    // (no table, no value).
    template <typename Work, typename Done> void Start(Work work, Done done) {
        Thread_ = std::jthread(
            [this, work = std::move(work), done = std::move(done)](std::stop_token stop) mutable {
                decltype(work(stop)) result{};
                try {
                    result = work(stop);
                } catch (const std::exception& error) {
                    LogFailure(error);
                }
                if (stop.stop_requested()) return;
                QMetaObject::invokeMethod(
                    Owner_,
                    [done = std::move(done), result = std::move(result)]() mutable {
                        done(std::move(result));
                    },
                    Qt::QueuedConnection);
            });
    }
    // Whether any work was started, finished or not.
    bool Started() const { return Thread_.joinable(); }

private:
    void LogFailure(const std::exception& error) const;

    QObject* Owner_;
    const char* What_;
    std::jthread Thread_; // stops and joins when the owner's members go
};

} // namespace zorbalo::ui
