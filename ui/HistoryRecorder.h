// SPDX-License-Identifier: GPL-3.0-or-later
// The game's history as the windows use it: finished games recorded, failures reported in a box.
#pragma once

#include "engine/Game.h"
#include "store/History.h"

#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace zorbalo::ui {

class HistoryRecorder {
public:
    HistoryRecorder(QWidget* parent, std::filesystem::path file);

    // Records the game and gives its row's id; a failure is reported and play goes on without
    // it, and without an id.
    std::optional<std::int64_t> Record(const store::FinishedGame& game);
    // Records the games all together, or none after a reported failure; their ids in order.
    std::vector<std::int64_t> RecordAll(const std::vector<store::FinishedGame>& games);
    // Every game recorded; none after a reported failure.
    std::vector<store::FinishedGame> ReadAll();
    // The highscore name of the game recorded last; a failure is reported.
    void NameLastGame(const QString& name);
    // The highscore name of the game of id, one of those recorded last; a failure is reported.
    void NameGame(std::int64_t id, const QString& name);
    // The name of the latest highscore in the history; none after a reported failure.
    std::optional<QString> LastName();

private:
    void Run(const std::function<void()>& work);
    void ReportNotice();

    QWidget* Parent_;
    store::History History_;
};

} // namespace zorbalo::ui
