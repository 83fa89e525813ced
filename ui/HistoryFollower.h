// SPDX-License-Identifier: GPL-3.0-or-later
// The game's history as the main window follows it: each finished game recorded, the names of
// its highscores kept with it, and the statistics window.
#pragma once

#include "engine/Game.h"

#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace zorbalo::ui {

class CoachSession;
class CoachTableSource;
class HistoryBook;
class StatisticsView;

class HistoryFollower : public GameEvents {
public:
    // Boxes open over window, after beforeBox has brought the board up to date; coach says what
    // the coach saw of a game. The history module is loaded at the first need, not before.
    HistoryFollower(QWidget* window, const Game& game, const CoachSession& coach,
                    std::function<CoachTableSource&()> coachTable, std::function<void()> beforeBox);
    ~HistoryFollower() override;

    // A solo game ends with its last entry and is recorded at once: a game left on the boxes
    // that announce its end, and then killed, is kept.
    void Entered(const Game& game, CategoryId c, const GameState& before) override;
    // At the end of a game at a table: records each human seat's game, and gives, by seat, the
    // id of its row in the history; none for a computer, nor after a failure, which is reported.
    // Nothing for a solo game, which its last entry recorded, nor for a game under way.
    std::vector<std::optional<std::int64_t>> RecordTableGame();
    // The name last entered in the highscores, to offer again; none without a history.
    std::optional<QString> LastName();
    void NameLastGame(const QString& name);
    void NameGame(std::int64_t id, const QString& name);
    void ShowStatistics();

private:
    // Made at first need: start-up neither opens the history nor maps its libraries. Without
    // the module there is none, said once.
    HistoryBook* History();
    void ReportMissingModule(const QString& error);
    void RefreshStatistics();

    QWidget* Window_;
    const Game& Game_;
    const CoachSession& Coach_;
    std::function<CoachTableSource&()> CoachTable_;
    std::function<void()> BeforeBox_;
    std::unique_ptr<HistoryBook> History_;
    bool MissingSaid_ = false;
    StatisticsView* Statistics_ = nullptr;
};

} // namespace zorbalo::ui
