// SPDX-License-Identifier: GPL-3.0-or-later
// The coach's table as windows outside the coach's own follow it: its state and its reports.
#pragma once

#include <QObject>
#include <filesystem>
#include <functional>
#include <memory>

namespace zorbalo::coach {
class ValueTable;
}

namespace zorbalo::ui {

class CoachTableSource {
public:
    virtual ~CoachTableSource() = default;
    // Starts the work once, or again after a failure; a table already there is ready at once.
    virtual void Start() = 0;
    // None until the table is ready.
    virtual std::shared_ptr<const coach::ValueTable> Table() const = 0;
    // The table's cache file; empty for none.
    virtual const std::filesystem::path& Cache() const = 0;
    // From now on, while receiver lives, calls on its thread progress with the work's permille
    // and ready or failed at its end; an empty function is not called.
    virtual void Follow(QObject* receiver, std::function<void(int)> progress,
                        std::function<void()> ready, std::function<void()> failed) = 0;
};

} // namespace zorbalo::ui
