// SPDX-License-Identifier: GPL-3.0-or-later
// What paces the computers' steps: a timer in the game, a hand in the tests.
#pragma once

#include <QTimer>
#include <chrono>
#include <functional>

namespace zorbalo::ui {

class StepClock {
public:
    virtual ~StepClock() = default;
    // Runs step once after wait, instead of any step still waiting.
    virtual void After(std::chrono::milliseconds wait, std::function<void()> step) = 0;
    virtual void Cancel() = 0;
    virtual bool Pending() const = 0;
};

// The game's clock: a single-shot timer of the event loop.
class TimerClock : public StepClock {
public:
    TimerClock() {
        Timer_.setSingleShot(true);
        QObject::connect(&Timer_, &QTimer::timeout, [this] {
            if (Step_) Step_();
        });
    }
    void After(std::chrono::milliseconds wait, std::function<void()> step) override {
        Step_ = std::move(step);
        Timer_.start(wait);
    }
    void Cancel() override { Timer_.stop(); }
    bool Pending() const override { return Timer_.isActive(); }

private:
    QTimer Timer_;
    std::function<void()> Step_;
};

} // namespace zorbalo::ui
