// SPDX-License-Identifier: GPL-3.0-or-later
// Recording the player's holds, entries and undos as the handlers change the game.
#include "CoachSession.h"

#include "coach/TurnValues.h"

namespace zorbalo::ui {

CoachSession::Before CoachSession::Take(const Game& game) {
    return {coach::CardOf(game), game.State(), game.View().ThrowButtonEnabled};
}

void CoachSession::AfterThrow(const Before& before, const Game& game) {
    if (before.State.FilledCount >= CategoryCount) {
        StartOver(); // the throw after a full card starts a new game
        return;
    }
    const auto used = before.State.ThrowCount;
    if (used < 1 || game.State().ThrowCount != used + 1) return;
    if (used >= MaxThrows || !coach::HasValue(before.State.Dice, used)) {
        Broken_ = true;
        return;
    }
    unsigned kept = 0;
    for (std::size_t i = 0; i < before.State.Held.size(); ++i)
        if (before.State.Held[i]) kept |= 1u << i;
    Record_.Hold(before.Card, before.State.Dice, used, kept);
}

void CoachSession::AfterEntry(const Before& before, CategoryId c, const Game& game) {
    if (before.Card.IsFilled(c) || !game.IsFilled(c)) return;
    if (!coach::HasValue(before.State.Dice, before.State.ThrowCount)) {
        Broken_ = true;
        return;
    }
    Record_.Enter(before.Card, before.State.Dice, before.State.ThrowCount, c);
}

void CoachSession::AfterUndo(const Before& before, const Game& game) {
    if (game.State().FilledCount < before.State.FilledCount) Record_.UndoEntry();
}

void CoachSession::AfterRestart(const Game& game) {
    if (game.State().FilledCount == 0 && game.State().ThrowCount == 0) StartOver();
}

void CoachSession::AfterLoad(const Before& before, const Board& boardBefore, const Game& game) {
    // A refused load leaves everything as it was; a load of the very same game changes nothing
    // the record would need to know.
    if (game.State() != before.State || game.View() != boardBefore) StartOver();
}

void CoachSession::StartOver() {
    Record_ = {};
    Broken_ = false;
    CoachSeen_ = CoachOpen_;
}

void CoachSession::SetCoachOpen(bool open) {
    CoachOpen_ = open;
    if (open) CoachSeen_ = true;
}

bool CoachSession::GameEnded() const {
    return Record_.Ended();
}

std::optional<coach::GameReview> CoachSession::Review() const {
    if (!Table_ || Broken_ || Record_.Turns().empty()) return std::nullopt;
    return coach::Review(*Table_, Record_);
}

std::optional<double> CoachSession::PointsLost() const {
    if (!GameEnded()) return std::nullopt;
    if (const auto review = Review()) return review->SkillLoss;
    return std::nullopt;
}

} // namespace zorbalo::ui
