// SPDX-License-Identifier: GPL-3.0-or-later
// The computers' turns, played out on the board one readable step at a time.
#pragma once

#include "PlayerLineup.h"
#include "StepClock.h"
#include "coach/Advice.h"
#include "engine/Game.h"

#include <QObject>
#include <QString>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <vector>

namespace zorbalo::ui {

class CoachTableSource;

// What a computer does to the game: the same commands a player's clicks give, so the board, the
// coach and the history see its moves as they see a human's.
struct ComputerMoves {
    std::function<void()> Throw;
    std::function<void(int die)> ToggleHold; // die 1..5
    std::function<void(CategoryId)> Select;  // the entry it is about to make, framed
    std::function<void(CategoryId)> Enter;
};

// How long each step stays on screen before the next.
std::chrono::milliseconds PaceOf(PlaySpeed speed);
// How long a computer waits before its turn's first throw: time to see whose turn it is, and for
// the player before it to reach the undo button.
std::chrono::milliseconds FirstStepOf(PlaySpeed speed);

class ComputerTurns : public QObject, public GameEvents {
    Q_OBJECT
public:
    // The coach's table is asked for at the first computer's move, not before. The steps follow
    // clock, by default the event loop's timer.
    ComputerTurns(QObject* parent, const Game& game, std::function<CoachTableSource&()> table,
                  ComputerMoves moves, StepClock* clock = nullptr);

    void SetSpeed(PlaySpeed speed) { Speed_ = speed; }
    PlaySpeed Speed() const { return Speed_; }
    // A computer has the turn in a game not yet over: the board takes no input.
    bool Playing() const;
    // A step is waiting for its pace.
    bool StepDue() const { return Clock_->Pending(); }
    // The table of best play could not be worked out: the computers play by a plain rule until
    // it is there.
    bool PlayingPlainly() const { return TableFailed_; }
    // The last move in words, "computer 2 keeps 5 5 5"; empty while a human plays.
    const QString& LastMove() const { return LastMove_; }

    void GameStarted(const Game&) override { Begin(); }
    void TurnPassed(const Game&, std::size_t) override { Begin(); }
    void Undone(const Game&, CategoryId) override { Begin(); }
    void Loaded(const Game&) override { Begin(); }

signals:
    // After each step, with its words; empty when the turn went to a human.
    void Moved(const QString& words);
    // The table of best play failed and a computer goes on without it; said once until the
    // table is there.
    void TableFailed();

private:
    // A new turn, or a turn given back: the first step waits, so an undo of the entry before it
    // still works.
    void Begin();
    void Schedule();
    void Step();
    void Say(const QString& words);
    QString Name() const;
    // By the table where there is one, else by the plain rule.
    coach::Choice Decide(const coach::ValueTable* table);
    CoachTableSource& Table();

    const Game& Game_;
    std::function<CoachTableSource&()> TableSource_;
    CoachTableSource* Table_ = nullptr;
    bool TableFailed_ = false;
    bool FailureTold_ = false; // once, until the table is there
    ComputerMoves Moves_;
    PlaySpeed Speed_ = PlaySpeed::Normal;
    std::unique_ptr<StepClock> OwnClock_;
    StepClock* Clock_;
    QString LastMove_;
    // The choice drawn for the dice now showing, kept until it is carried out: drawn again at
    // every step, a computer of chance could change its mind half way.
    std::optional<coach::Choice> Pending_;
    bool Shown_ = false; // the pending hold or entry is on the board, the next step carries it out
    std::vector<std::mt19937_64> Random_; // one stream per seat
};

} // namespace zorbalo::ui
