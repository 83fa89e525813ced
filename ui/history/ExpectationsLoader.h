// SPDX-License-Identifier: GPL-3.0-or-later
// The points per category under optimal play for the statistics: read from their cache, or
// counted from the coach's table on a thread of their own and cached.
#pragma once

#include "coach/CategoryExpectations.h"
#include "ui/BackgroundWork.h"
#include "ui/CoachTableSource.h"

#include <QObject>
#include <filesystem>
#include <optional>

namespace zorbalo::ui {

class ExpectationsLoader : public QObject {
    Q_OBJECT
public:
    // The coach's loader gives the table and outlives this one; cache: the figures' file, empty
    // for none. A count under way is stopped and waited for when the loader goes.
    ExpectationsLoader(CoachTableSource& coach, std::filesystem::path cache,
                       QObject* parent = nullptr);

    // Ready at once when this process or the cache has the figures; otherwise loads the table
    // through the coach's loader and counts them. Once, or again after a failure.
    void Start();
    const std::optional<coach::CategoryExpectations>& Expectations() const { return Expectations_; }
    // Started and not ready yet: the table is loading or the figures are counted.
    bool Busy() const { return Started_ && !Expectations_; }
    // Whether a count was ever started; a right cache needs none.
    bool Counted() const { return Worker_.Started(); }

signals:
    // Of the count, in permille; the table's loading reports through the coach's loader.
    void Progress(int permille);
    void Ready();
    void Failed();

private:
    void Count();
    void Finish(std::optional<coach::CategoryExpectations> expected);

    CoachTableSource& Coach_;
    std::filesystem::path Cache_;
    std::optional<coach::CategoryExpectations> Expectations_;
    bool Started_ = false;
    // Last, so that it stops first.
    BackgroundWork Worker_{this, "Working out optimal play for the statistics"};
};

} // namespace zorbalo::ui
