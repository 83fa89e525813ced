// SPDX-License-Identifier: GPL-3.0-or-later
// The coach's part in the game under way: the record of the player's decisions and the advice.
#include "CoachSession.h"

#include "coach/TurnValues.h"

namespace zorbalo::ui {

// A new game empties the record and drops the cached advice and the broken and end flags, through
// StartOver.
void CoachSession::GameStarted(const Game&) {
    StartOver();
}

// At a table the record would mix several players' cards: the review is for solo games.
void CoachSession::Thrown(const Game&, const GameState& before) {
    // Any throw changes the dice, so the cached advice is dropped and worked out again at the next
    // Advice call.
    Advice_.reset();
    if (!before.Solo()) return;
    const auto& turn = before.Turn;
    const auto used = turn.ThrowCount;
    if (used < 1) return; // the first throw of a turn follows no decision
    // A throw with no throw left, or from dice HasValue rejects, cannot be valued; Broken_ then
    // keeps Review empty until the next StartOver.
    if (used >= MaxThrows || !coach::HasValue(turn)) {
        Broken_ = true;
        return;
    }
    // The held flags become a bit mask with die i at bit i: holding the first and third dice gives
    // 0b101, which is 5.
    unsigned kept = 0;
    for (std::size_t i = 0; i < turn.Held.size(); ++i)
        if (turn.Held[i]) kept |= 1u << i;
    // The card and dice are taken from the state before the throw, the position in which the hold
    // was chosen.
    Record_.Hold(coach::CardOf(before.Card()), turn.Dice, used, kept);
}

void CoachSession::Entered(const Game&, CategoryId c, const GameState& before) {
    Advice_.reset();
    if (!before.Solo()) return;
    const auto& turn = before.Turn;
    if (!coach::HasValue(turn)) {
        Broken_ = true;
        return;
    }
    // The throw lock goes into the record with the entry, as it tells whether throwing again was
    // still a choice.
    Record_.Enter(coach::CardOf(before.Card()), turn.Dice, turn.ThrowCount, c, turn.ThrowLocked);
}

void CoachSession::Undone(const Game& game, CategoryId) {
    Advice_.reset();
    if (!game.State().Solo()) return;
    Record_.UndoEntry();
}

void CoachSession::Loaded(const Game& game) {
    // StartOver runs first, so the record of a loaded game begins at its own dice, with nothing
    // from the game played before.
    StartOver();
    const auto& turn = game.State().Turn;
    if (game.State().Solo() && coach::HasValue(turn))
        Record_.StartWithDice(
            {coach::CardOf(game.State().Card()), turn.Dice, turn.ThrowCount, turn.ThrowLocked});
}

void CoachSession::GameEnded(const Game&) {
    EndAnnounced_ = true;
}

void CoachSession::StartOver() {
    Advice_.reset();
    EndAnnounced_ = false;
    Record_ = {};
    Broken_ = false;
    // A coach already open at the start counts as seen during the new game.
    CoachSeen_ = CoachOpen_;
}

void CoachSession::SetCoachOpen(bool open) {
    CoachOpen_ = open;
    if (open) CoachSeen_ = true;
}

void CoachSession::SetTable(std::shared_ptr<const coach::ValueTable> table) {
    Table_ = std::move(table);
    // Advice worked out with the old table no longer holds, so the next Advice call works it out
    // again.
    Advice_.reset();
}

const LiveAdvice* CoachSession::Advice(const Game& game) {
    if (!Table_) return nullptr;
    if (!Advice_) {
        // Advice is worked out only on demand, and the version count grows so that a window
        // redraws it once.
        Advice_ = AdviceFor(*Table_, game);
        ++AdviceVersion_;
    }
    return &*Advice_;
}

bool CoachSession::GameEnded() const {
    return EndAnnounced_ && Record_.Ended();
}

std::optional<coach::GameReview> CoachSession::Review() const {
    if (!Table_ || Broken_ || Record_.Turns().empty()) return std::nullopt;
    return coach::Review(*Table_, Record_);
}

std::optional<double> CoachSession::PointsLost() const {
    // Until the record's last entry fills the card there is no loss to report, even when a review
    // of the turns so far exists.
    if (!Record_.Ended()) return std::nullopt;
    if (const auto review = Review()) return review->SkillLoss;
    return std::nullopt;
}

} // namespace zorbalo::ui
