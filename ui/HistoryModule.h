// SPDX-License-Identifier: GPL-3.0-or-later
// What the game and its history module ask of each other: the history kept in SQLite and the
// statistics window with its charts, and the game's texts and error box. The module is a Qt
// plugin of its own, loaded at its first use, so that start-up maps neither SQLite nor Qt Charts.
#pragma once

#include "CoachTableSource.h"
#include "base/Text.h"
#include "store/FinishedGame.h"

#include <QDialog>
#include <QObject>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace zorbalo::ui {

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

// What the module takes from the game instead of copies of its own, which would not know the
// player's language.
class HistoryHost {
public:
    virtual ~HistoryHost() = default;
    // A rule's or a file's text in the player's language.
    virtual QString Shown(const Text& text) const = 0;
    // A number with places decimals, as the player's language writes it.
    virtual QString Decimal(double value, int places) const = 0;
    // The language of the game's texts; empty for English.
    virtual QString Language() const = 0;
    // Runs handler; a failure shows the game's error box, after beforeBox, and gives false.
    virtual bool RunHandler(QWidget* parent, const std::function<void()>& handler,
                            const std::function<void()>& beforeBox = {}) const = 0;
};

class HistoryModule {
public:
    virtual ~HistoryModule() = default;
    // The history kept in file, with its boxes over parent; beforeBox runs before each box. The
    // host outlives the history.
    virtual std::unique_ptr<HistoryBook> OpenHistory(const HistoryHost& host, QWidget* parent,
                                                     std::filesystem::path file,
                                                     std::function<void()> beforeBox) = 0;
    // A statistics window, a child of parent; host, history and coach outlive it.
    virtual StatisticsView* NewStatisticsWindow(const HistoryHost& host, QWidget* parent,
                                                HistoryBook& history, CoachTableSource& coach) = 0;
};

} // namespace zorbalo::ui

// The plugin's interface: its number grows with each change of the classes above or of what
// they pass, so that a module built for other ones is refused before it is used.
#define ZORBALO_HISTORY_MODULE_IID "org.zorbalo.HistoryModule/1"
Q_DECLARE_INTERFACE(zorbalo::ui::HistoryModule, ZORBALO_HISTORY_MODULE_IID)
