// SPDX-License-Identifier: GPL-3.0-or-later
// The coach's record of the game under way, kept from the main window's handlers.
#pragma once

#include "coach/GameRecord.h"
#include "coach/Review.h"
#include "engine/Game.h"

#include <memory>
#include <optional>

namespace zorbalo::ui {

class CoachSession {
public:
    // The game as it stood before a handler ran.
    struct Before {
        coach::Card Card;
        GameState State;
        bool ThrowEnabled = true;
        bool operator==(const Before&) const = default;
    };
    static Before Take(const Game& game);

    // Each after its handler ran, whatever the handler did; a refused or failed step records
    // nothing.
    void AfterThrow(const Before& before, const Game& game);
    void AfterEntry(const Before& before, CategoryId c, const Game& game);
    void AfterUndo(const Before& before, const Game& game);
    // A new game, or a load: the record starts again from here.
    void AfterRestart(const Game& game);
    void AfterLoad(const Before& before, const Board& boardBefore, const Game& game);
    void StartOver();

    // Whether the coach window is open; WasOpenDuringGame: at some point of this game.
    void SetCoachOpen(bool open);
    bool WasOpenDuringGame() const { return CoachSeen_; }

    void SetTable(std::shared_ptr<const coach::ValueTable> table) { Table_ = std::move(table); }
    const coach::ValueTable* Table() const { return Table_.get(); }

    const coach::GameRecord& Record() const { return Record_; }
    // The record's last entry filled the card.
    bool GameEnded() const;
    // The expected points the player's choices lost in the game that just ended; nothing while
    // the table is not ready, no game has ended or the coach could not value a decision.
    std::optional<double> PointsLost() const;
    std::optional<coach::GameReview> Review() const;

private:
    coach::GameRecord Record_;
    std::shared_ptr<const coach::ValueTable> Table_;
    // A decision the coach cannot value was taken, after a picture failed: no review this game.
    bool Broken_ = false;
    bool CoachOpen_ = false;
    bool CoachSeen_ = false;
};

} // namespace zorbalo::ui
