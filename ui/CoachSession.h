// SPDX-License-Identifier: GPL-3.0-or-later
// The coach's part in the game under way: the record of the player's decisions and the advice.
#pragma once

#include "CoachAdvice.h"
#include "coach/GameRecord.h"
#include "coach/Review.h"
#include "engine/Game.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace zorbalo::ui {

// Follows the game through its events; a refused or failed step brings none, and records nothing.
class CoachSession : public GameEvents {
public:
    void GameStarted(const Game& game) override;
    void Thrown(const Game& game, const GameState& before) override;
    void Entered(const Game& game, CategoryId c, const GameState& before) override;
    void Undone(const Game& game, CategoryId c) override;
    // The record starts again from the loaded game.
    void Loaded(const Game& game) override;
    void GameEnded(const Game& game) override;
    void StartOver();

    // Whether the coach window is open; WasOpenDuringGame: at some point of this game.
    void SetCoachOpen(bool open);
    bool WasOpenDuringGame() const { return CoachSeen_; }

    void SetTable(std::shared_ptr<const coach::ValueTable> table);
    const coach::ValueTable* Table() const { return Table_.get(); }

    // The advice for the game as it stands, worked out once after each change of the dice, the
    // card or the throw lock; nothing while the table is not ready.
    const LiveAdvice* Advice(const Game& game);
    // Counts the advice worked out, so a window redraws only what is new.
    std::uint64_t AdviceVersion() const { return AdviceVersion_; }

    const coach::GameRecord& Record() const { return Record_; }
    // The record's last entry filled the card, and the boxes that announce the end are done.
    bool GameEnded() const;
    // The expected points the player's choices lost in the game that just ended with its last
    // entry; nothing while the table is not ready, no game has ended or the coach could not value
    // a decision.
    std::optional<double> PointsLost() const;
    std::optional<coach::GameReview> Review() const;

private:
    coach::GameRecord Record_;
    std::shared_ptr<const coach::ValueTable> Table_;
    std::optional<LiveAdvice> Advice_;
    std::uint64_t AdviceVersion_ = 0;
    // A decision the coach cannot value was taken, after a picture failed: no review this game.
    bool Broken_ = false;
    bool EndAnnounced_ = false;
    bool CoachOpen_ = false;
    bool CoachSeen_ = false;
};

} // namespace zorbalo::ui
