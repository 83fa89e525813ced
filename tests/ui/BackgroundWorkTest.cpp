// SPDX-License-Identifier: GPL-3.0-or-later
// Work off the ui thread: its result comes back on the ui thread, a failure is logged with its
// reason, and work whose owner goes is stopped and heard of no more.
#include "ui/BackgroundWork.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTest>
#include <QThread>
#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <mutex>
#include <optional>
#include <stdexcept>

namespace zorbalo::testing {
namespace {

using namespace std::chrono_literals;

// The warnings logged, from any thread, while it lives.
class WarningLog {
public:
    // Current_ is set before the handler is installed, so Record finds this log as soon as any
    // thread logs; a second live WarningLog would replace Current_, since Record reaches the log
    // only through that one static.
    WarningLog() {
        Current_ = this;
        Previous_ = qInstallMessageHandler(&Record);
    }
    // The earlier handler is put back before Current_ is cleared, so later messages go to that
    // handler instead of reaching Record with a null Current_.
    ~WarningLog() {
        qInstallMessageHandler(Previous_);
        Current_ = nullptr;
    }
    // Returns a copy taken under the mutex, because Record may be appending from a worker thread
    // at the same moment.
    QStringList Lines() const {
        std::lock_guard lock(Mutex_);
        return Lines_;
    }

private:
    // Only warnings are kept; every other message type is dropped here and is not passed on to
    // Previous_.
    static void Record(QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type != QtWarningMsg) return;
        std::lock_guard lock(Current_->Mutex_);
        Current_->Lines_ << text;
    }

    // Static because a Qt message handler is a plain function with no object, so this pointer is
    // how Record reaches the live log.
    static inline WarningLog* Current_ = nullptr;
    QtMessageHandler Previous_;
    mutable std::mutex Mutex_;
    QStringList Lines_;
};

// Waits on its stop token, then says it was stopped.
std::optional<int> UntilStopped(std::stop_token stop, std::atomic<bool>& running,
                                std::atomic<bool>& stopped) {
    // Set before waiting, so a test can wait on it and know the task has begun before it stops the
    // task.
    running = true;
    while (!stop.stop_requested())
        std::this_thread::sleep_for(1ms);
    // Reached only once the token reports a stop; the 1 it returns is a result the tests expect
    // never to be delivered.
    stopped = true;
    return 1;
}

TEST(BackgroundWork, HandsTheResultBackOnTheOwnersThread) {
    QObject owner;
    ui::BackgroundWork work(&owner, "Adding");
    EXPECT_FALSE(work.Started());
    // Atomic because the work writes it on a worker thread while the test reads it here.
    std::atomic<bool> offTheUiThread = false;
    std::optional<int> result;
    QThread* doneOn = nullptr;
    work.Start(
        [&](std::stop_token) {
            offTheUiThread = QThread::currentThread() != owner.thread();
            return std::optional<int>(42);
        },
        [&](std::optional<int> value) {
            result = value;
            doneOn = QThread::currentThread();
        });
    EXPECT_TRUE(work.Started());
    // qWaitFor runs the event loop while it waits, and that is what lets the result queued by the
    // worker reach the done callback on this thread; the limit is 5000 ms.
    ASSERT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 5000));
    EXPECT_EQ(*result, 42);
    EXPECT_TRUE(offTheUiThread);
    EXPECT_EQ(doneOn, owner.thread());
}

TEST(BackgroundWork, AFailureIsLoggedWithItsReasonAndGivesNoResult) {
    WarningLog log;
    QObject owner;
    ui::BackgroundWork work(&owner, "Adding");
    bool done = false;
    // Starts at 0 rather than empty, so the later check for no value proves the done callback
    // really stored an empty result.
    std::optional<int> result = 0;
    work.Start([](std::stop_token) -> std::optional<int> { throw std::runtime_error("disk full"); },
               [&](std::optional<int> value) {
                   done = true;
                   result = value;
               });
    ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, 5000));
    EXPECT_FALSE(result.has_value());
    // The warning is the name given to the constructor, then "failed: ", then the exception's
    // message.
    EXPECT_EQ(log.Lines(), QStringList{"Adding failed: disk full"});
}

TEST(BackgroundWork, AnOwnerThatGoesStopsItsWorkAndHearsNothing) {
    std::atomic<bool> running = false, stopped = false;
    bool done = false;
    {
        // Leaving this block destroys work and then owner while the task still loops; stopped must
        // be true right after, so the destruction waited for the task to end.
        QObject owner;
        ui::BackgroundWork work(&owner, "Waiting"); // the owner's last member
        work.Start([&](std::stop_token stop) { return UntilStopped(stop, running, stopped); },
                   [&](std::optional<int>) { done = true; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return running.load(); }, 5000));
    }
    EXPECT_TRUE(stopped);
    // Delivers any result already posted to the event loop; done staying false shows that none was
    // posted for the gone owner.
    QCoreApplication::processEvents();
    EXPECT_FALSE(done);
}

TEST(BackgroundWork, AStartAgainStopsTheWorkBefore) {
    QObject owner;
    ui::BackgroundWork work(&owner, "Waiting");
    std::atomic<bool> running = false, stopped = false;
    std::vector<std::optional<int>> results;
    work.Start([&](std::stop_token stop) { return UntilStopped(stop, running, stopped); },
               [&](std::optional<int> value) { results.push_back(value); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return running.load(); }, 5000));
    // The first task is still looping here, and stopped is checked right after this call returns,
    // so Start must wait for the earlier task to stop.
    work.Start([](std::stop_token) { return std::optional<int>(2); },
               [&](std::optional<int> value) { results.push_back(value); });
    EXPECT_TRUE(stopped);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !results.empty(); }, 5000));
    // One more pass of the event loop gives a late result from the first task the chance to
    // arrive; results holding only 2 shows that its 1 was dropped.
    QCoreApplication::processEvents();
    EXPECT_EQ(results, std::vector<std::optional<int>>{2});
}

} // namespace
} // namespace zorbalo::testing
