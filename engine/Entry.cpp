// SPDX-License-Identifier: GPL-3.0-or-later
// An entry into a category: points, the two bonuses, the total, and the end of the game.
#include "AtExit.h"
#include "EntryGain.h"
#include "Game.h"
#include "Int32.h"

namespace zorbalo {

void Game::Enter(CategoryId c) {
    auto& turn = State_.Turn;
    auto& card = State_.Card(); // the mover's, also once the turn has passed
    auto& counters = card.Counters;
    if (turn.ThrowCount == 0 || IsFilled(c)) return;
    const GameState before = State_;
    State_.UndoAllowed = !State_.CurrentSeat().Computer;
    UndoSnapshot_ = {.Category = static_cast<std::int32_t>(c),
                     .Dice = turn.Dice,
                     .ThrowCount = turn.ThrowCount,
                     .Counters = counters,
                     .Rolled = turn.Rolled,
                     .EnteredBy = State_.Current};

    const auto& category = CategoryOf(c);
    const EntryGain gain = GainOf(card, turn.Dice, c);
    const auto points = gain.Points;
    card.Points[IndexOf(c)] = points;
    counters.TotalScore = Add(counters.TotalScore, points);
    if (category.Upper) counters.UpperSum = Add(counters.UpperSum, points);
    if (c == CategoryId::Zorbalo && points == ZorbaloPoints) counters.ZorbaloScored = true;

    turn.ThrowCount = 0;
    Looks_.ThrowCounterShown = 0;
    turn.ThrowLocked = false;
    turn.Held = {};
    turn.Rolled = {}; // the faces stay, as the last turn's

    if (category.Upper) {
        counters.UpperFilledCount = Add(counters.UpperFilledCount, 1);
        if (gain.UpperBonus != 0) {
            counters.TotalScore = Add(counters.TotalScore, gain.UpperBonus);
            counters.UpperBonusGiven = true;
        }
        Looks_.Bonus = c == CategoryId::Ones ? BonusText::ShownAfterOnes : BonusText::Shown;
    }

    const bool extra = gain.ExtraBonus != 0;
    if (extra) {
        counters.ExtraZorbaloCount = Add(counters.ExtraZorbaloCount, 1);
        Looks_.ExtraBonusShown = true;
        counters.TotalScore = Add(counters.TotalScore, gain.ExtraBonus);
    }

    // A lower entry that scores nothing leaves the total as it was shown.
    if (category.Upper || points != 0 || extra) Looks_.TotalShown = true;

    counters.FilledCount = Add(counters.FilledCount, 1);
    Tell([&](GameEvents& f) { f.Entered(*this, c, before); });
    const bool ended = State_.AllCardsFull();
    if (!ended) PassTurn();
    // Pictures after the scorecard, so a missing file never leaves it half-scored; the end of the
    // game runs all the same, and the picture's failure is reported after it.
    try {
        ClearTray();
    } catch (const PictureError&) {
        if (ended) EndGame();
        throw;
    }
    if (ended) EndGame();
}

void Game::EndGame() {
    AtExit tell([this] { Tell([this](GameEvents& f) { f.GameEnded(*this); }); });
    if (State_.Solo()) {
        EndOfGame();
        return;
    }
    State_.UndoAllowed = false;
}

} // namespace zorbalo
