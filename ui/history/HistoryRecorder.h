// SPDX-License-Identifier: GPL-3.0-or-later
// The game's history as the windows use it: finished games recorded, failures reported in a box.
#pragma once

#include "store/History.h"
#include "ui/HistoryModule.h"

#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace zorbalo::ui {

class HistoryRecorder : public HistoryBook {
public:
    // beforeBox runs before any box, so that it shows over an up-to-date window; the host
    // outlives the recorder.
    HistoryRecorder(const HistoryHost& host, QWidget* parent, std::filesystem::path file,
                    std::function<void()> beforeBox = {});

    // Records the game and gives its row's id; a failure is reported and play goes on without
    // it, and without an id.
    std::optional<std::int64_t> Record(const store::FinishedGame& game) override;
    // Records the games all together, or none after a reported failure; their ids in order.
    std::vector<std::int64_t> RecordAll(const std::vector<store::FinishedGame>& games) override;
    // Every game recorded; none after a reported failure.
    std::vector<store::FinishedGame> ReadAll() override;
    // The highscore name of the game recorded last; a failure is reported.
    void NameLastGame(const QString& name) override;
    // The highscore name of the game of id, one of those recorded last; a failure is reported.
    void NameGame(std::int64_t id, const QString& name) override;
    // The name of the latest highscore in the history; none after a reported failure.
    std::optional<QString> LastName() override;

private:
    void Run(const std::function<void()>& work);
    void ReportNotice();

    const HistoryHost& Host_;
    QWidget* Parent_;
    std::function<void()> BeforeBox_;
    store::History History_;
};

} // namespace zorbalo::ui
