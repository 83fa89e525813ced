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

    // Records the game; a failure is reported and play goes on without it.
    void Record(const store::FinishedGame& game);
    // Every game recorded; none after a reported failure.
    std::vector<store::FinishedGame> ReadAll();
    // The highscore name of the game recorded last; a failure is reported.
    void NameLastGame(const QString& name);
    // The name of the latest highscore in the history; none after a reported failure.
    std::optional<QString> LastName();

private:
    void Run(const std::function<void()>& work);
    void ReportNotice();

    QWidget* Parent_;
    store::History History_;
};

} // namespace zorbalo::ui
