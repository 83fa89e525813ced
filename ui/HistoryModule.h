// SPDX-License-Identifier: GPL-3.0-or-later
// What the game asks of its history module: the history kept in SQLite and the statistics window
// with its charts. The module is a library of its own, loaded at its first use, so that start-up
// maps neither SQLite nor Qt Charts.
#pragma once

#include "store/FinishedGame.h"

#include <QDialog>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace zorbalo::ui {

class CoachTableLoader;

// The game's history as the windows use it; every failure is reported in a box and play goes on.
class HistoryBook {
public:
    virtual ~HistoryBook() = default;
    // Records the game and gives its row's id; none after a failure.
    virtual std::optional<std::int64_t> Record(const store::FinishedGame& game) = 0;
    // Records the games all together, or none after a failure; their ids in order.
    virtual std::vector<std::int64_t> RecordAll(const std::vector<store::FinishedGame>& games) = 0;
    // Every game recorded; none after a failure.
    virtual std::vector<store::FinishedGame> ReadAll() = 0;
    // The highscore name of the game recorded last.
    virtual void NameLastGame(const QString& name) = 0;
    // The highscore name of the game of id, one of those recorded last.
    virtual void NameGame(std::int64_t id, const QString& name) = 0;
    // The name of the latest highscore in the history; none after a failure.
    virtual std::optional<QString> LastName() = 0;
};

// The statistics window as the main window keeps it.
class StatisticsView {
public:
    virtual ~StatisticsView() = default;
    virtual QDialog* Window() = 0;
    // Reads the history again.
    virtual void Refresh() = 0;
};

class HistoryModule {
public:
    virtual ~HistoryModule() = default;
    // The history kept in file, with its boxes over parent; beforeBox runs before each box.
    virtual std::unique_ptr<HistoryBook> OpenHistory(QWidget* parent, std::filesystem::path file,
                                                     std::function<void()> beforeBox) = 0;
    // A statistics window, a child of parent; history and coach outlive it.
    virtual StatisticsView* NewStatisticsWindow(QWidget* parent, HistoryBook& history,
                                                CoachTableLoader& coach) = 0;
};

// The one symbol the module's library exports for the game to find.
inline constexpr const char* HistoryModuleEntry = "zorbalo_history_module";
using HistoryModuleEntryFunction = HistoryModule* (*)();

} // namespace zorbalo::ui
