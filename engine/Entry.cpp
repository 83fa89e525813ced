// SPDX-License-Identifier: GPL-3.0-or-later
// An entry into a category: points, the two bonuses, the total, and the end of the game.
#include "Game.h"
#include "Int32.h"

namespace zorbalo {

void Game::Enter(CategoryId c) {
    if (State_.ThrowCount == 0 || IsFilled(c)) return;
    State_.UndoAllowed = true;
    UndoSnapshot_ = {.Category = static_cast<std::int32_t>(c), .Dice = State_.Dice};
    CopyScorecardCounters(State_, UndoSnapshot_);

    const auto& category = CategoryOf(c);
    auto points = category.Score(State_.Dice);
    Board_.Cell(c) = Decimal(points);
    State_.TotalScore = Add(State_.TotalScore, points);
    if (category.Upper) State_.UpperSum = Add(State_.UpperSum, points);
    if (c == CategoryId::Zorbalo && points == ZorbaloPoints) State_.ZorbaloScored = true;

    State_.ThrowCount = 0;
    MarkFilled(c);
    Board_.ThrowCounter = "--";
    Board_.ThrowButtonEnabled = true;
    State_.Held = {};

    if (category.Upper) {
        State_.UpperFilledCount = Add(State_.UpperFilledCount, 1);
        if (State_.UpperSum >= UpperBonusThreshold && !State_.UpperBonusGiven) {
            State_.TotalScore = Add(State_.TotalScore, UpperBonusPoints);
            State_.UpperBonusGiven = true;
        }
        Board_.BonusCell = UpperBonusText(c == CategoryId::Ones);
    }

    bool extra = category.ExtraBonus && IsFiveOfAKind() && State_.ZorbaloScored;
    if (extra) {
        State_.ExtraZorbaloCount = Add(State_.ExtraZorbaloCount, 1);
        Board_.ExtraBonusCell = Decimal(State_.ExtraZorbaloCount) + "x";
        State_.TotalScore = Add(State_.TotalScore, ExtraZorbaloBonus);
    }

    // A lower entry that scores nothing leaves the total as it was shown.
    if (category.Upper || points != 0 || extra) Board_.TotalCell = Decimal(State_.TotalScore);

    State_.FilledCount = Add(State_.FilledCount, 1);
    // Pictures after the scorecard, so a missing file never leaves it half-scored; the end of the
    // game runs all the same, and the picture's failure is reported after it.
    try {
        ClearTray();
    } catch (const PictureError&) {
        if (State_.FilledCount == CategoryCount) EndOfGame();
        throw;
    }
    if (State_.FilledCount == CategoryCount) EndOfGame();
}

} // namespace zorbalo
