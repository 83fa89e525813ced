// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing the board from the game's state and the looks that go with it.
#include "Board.h"

#include "EntryGain.h"
#include "Int32.h"

namespace zorbalo {

namespace {

// The captions' fonts before the first game, in pixels: larger for the short upper captions.
constexpr FontSize UpperStartFont{17, false};
constexpr FontSize LowerStartFont{15, false};
constexpr FontSize OpenFont{11, true};
constexpr FontSize FilledFont{9, true};

CategoryButtonLook ButtonLook(const Category& category, bool filled, OpenedBy opened) {
    CategoryButtonLook look;
    if (filled) {
        look.Caption = category.FilledCaption;
        look.Enabled = false;
        look.Color = Black;
        look.Font = FilledFont;
        look.StrikeOut = true;
        return look;
    }
    switch (opened) {
    case OpenedBy::ProgramStart:
        look.Caption = category.StartCaption;
        look.Font = category.Upper ? UpperStartFont : LowerStartFont;
        break;
    case OpenedBy::NewGame:
        look.Caption = category.NewGameCaption;
        look.Font = OpenFont;
        break;
    case OpenedBy::Undo:
        look.Caption = category.StartCaption;
        look.Font = OpenFont;
        break;
    }
    return look;
}

} // namespace

Text UpperBonusText(const ScoreCounters& counters, bool afterOnes) {
    switch (UpperBonusOf(counters.UpperSum, counters.UpperFilledCount)) {
    case UpperBonusState::Earned:
        return ZORBALO_TEXT("engine", "+ 35 points");
    case UpperBonusState::Missed:
        return ZORBALO_TEXT("engine", "no bonus");
    case UpperBonusState::Open:
        break;
    }
    const auto need = Text::Number(Sub(UpperBonusThreshold, counters.UpperSum));
    //: The bonus box after an entry into 1's: the same as "(need %1P.)", in small letters.
    if (afterOnes) return {ZORBALO_TEXT("engine", "(need %1p.)"), {need}};
    //: The bonus box: the points still needed on the left side for the bonus.
    return {ZORBALO_TEXT("engine", "(need %1P.)"), {need}};
}

Board Draw(const GameState& state, const Looks& looks) {
    Board board;
    board.DiceInPlay = state.Turn.ThrowCount > 0;
    const auto& card = state.Card();
    const auto& counters = card.Counters;
    for (const auto& category : Categories) {
        const auto index = IndexOf(category.Id);
        const bool filled = card.IsFilled(category.Id);
        auto& button = board.Buttons[index];
        button = ButtonLook(category, filled, looks.Opened[index]);
        board.PointsCells[index] = filled ? Decimal(card.PointsOf(category.Id)) : "--";
        if (!filled && board.DiceInPlay) button.Gain = GainOf(card, state.Turn.Dice, category.Id);
    }
    board.DiceImages = looks.DiceImages;
    board.StartPromptVisible = looks.StartPromptVisible;
    board.ThrowCounter =
        looks.ThrowCounterShown > 0 ? Decimal(looks.ThrowCounterShown) + "." : "--";
    board.ThrowButtonCaption = looks.ThrowCaptionCleared ? "" : " ";
    board.ThrowButtonEnabled = !state.Turn.ThrowLocked;
    board.ThrowButtonGlyph = looks.ThrowButtonGlyph;
    if (looks.Bonus != BonusText::NotShown)
        board.BonusCell = UpperBonusText(counters, looks.Bonus == BonusText::ShownAfterOnes);
    if (looks.TotalShown) board.TotalCell = Decimal(counters.TotalScore);
    if (looks.ExtraBonusShown)
        //: The extra bonus box: how many extra bonuses of 100 the card holds.
        board.ExtraBonusCell = {ZORBALO_TEXT("engine", "%1x"),
                                {Text::Number(counters.ExtraZorbaloCount)}};
    board.CurrentPlayer = state.CurrentSeat().Name;
    board.PlayerCount = state.Seats.size();
    return board;
}

Board Board::AtProgramStart() {
    return Draw(GameState{}, Looks{});
}

} // namespace zorbalo
