// SPDX-License-Identifier: GPL-3.0-or-later
// The coach's value table, read from its cache or solved on a thread of its own.
#pragma once

#include "BackgroundWork.h"
#include "coach/ValueTable.h"

#include <QObject>
#include <filesystem>
#include <functional>
#include <memory>

namespace zorbalo::ui {

// The progress of the work in permille: the table is ready.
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

class CoachTableLoader : public QObject {
    Q_OBJECT
public:
    // A solve under way is stopped and waited for when the loader goes.
    explicit CoachTableLoader(std::filesystem::path cache, QObject* parent = nullptr);

    // Starts the work once, or again after a failure; a table this process already has is
    // ready at once.
    void Start();
    std::shared_ptr<const coach::ValueTable> Table() const { return Table_; }
    // The table's cache file; empty for none.
    const std::filesystem::path& Cache() const { return Cache_; }

signals:
    void Progress(int permille);
    void Ready();
    void Failed();

private:
    void Finish(std::shared_ptr<const coach::ValueTable> table);

    std::filesystem::path Cache_;
    std::shared_ptr<const coach::ValueTable> Table_;
    bool Started_ = false;
    BackgroundWork Worker_{this, "Working out the coach's table"}; // last: it stops first
};

} // namespace zorbalo::ui
