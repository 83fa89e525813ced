// SPDX-License-Identifier: GPL-3.0-or-later
// The coach's value table, read from its cache or solved on a thread of its own.
#pragma once

#include "BackgroundWork.h"
#include "CoachTableSource.h"
#include "coach/ValueTable.h"

#include <QObject>
#include <filesystem>
#include <functional>
#include <memory>

namespace zorbalo::ui {

class CoachTableLoader : public QObject, public CoachTableSource {
    Q_OBJECT
public:
    // A solve under way is stopped and waited for when the loader goes.
    explicit CoachTableLoader(std::filesystem::path cache, QObject* parent = nullptr);

    // Starts the work once, or again after a failure; a table this process already has is
    // ready at once.
    void Start() override;
    std::shared_ptr<const coach::ValueTable> Table() const override { return Table_; }
    const std::filesystem::path& Cache() const override { return Cache_; }
    void Follow(QObject* receiver, std::function<void(int)> progress, std::function<void()> ready,
                std::function<void()> failed) override;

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
