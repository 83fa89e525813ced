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
        look.Caption = std::string(category.FilledCaption);
        look.Enabled = false;
        look.Color = Black;
        look.Font = FilledFont;
        look.StrikeOut = true;
        return look;
    }
    switch (opened) {
    case OpenedBy::ProgramStart:
        look.Caption = std::string(category.StartCaption);
        look.Font = category.Upper ? UpperStartFont : LowerStartFont;
        break;
    case OpenedBy::NewGame:
        look.Caption = std::string(category.NewGameCaption);
        look.Font = OpenFont;
        break;
    case OpenedBy::Undo:
        look.Caption = std::string(category.StartCaption);
        look.Font = OpenFont;
        break;
    }
    return look;
}

} // namespace

std::string UpperBonusText(const ScoreCounters& counters, bool afterOnes) {
    if (counters.UpperSum >= UpperBonusThreshold) return "+ 35 points";
    if (counters.UpperFilledCount == UpperCategoryCount) return "no bonus";
    return "(need " + Decimal(Sub(UpperBonusThreshold, counters.UpperSum)) +
           (afterOnes ? "p.)" : "P.)");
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
        if (looks.HoveredCategory == static_cast<std::int32_t>(category.Id))
            button.FontColor = HoverRed;
        board.PointsCells[index] = filled ? Decimal(card.PointsOf(category.Id)) : "--";
        if (!filled && board.DiceInPlay)
            button.Gain = GainText(GainOf(card, state.Turn.Dice, category.Id));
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
    if (looks.ExtraBonusShown) board.ExtraBonusCell = Decimal(counters.ExtraZorbaloCount) + "x";
    board.LinkHighlighted = looks.LinkHighlighted;
    board.SelectedCategory = looks.SelectedCategory;
    board.CurrentPlayer = state.CurrentSeat().Name;
    board.PlayerCount = state.Seats.size();
    return board;
}

Board Board::AtProgramStart() {
    return Draw(GameState{}, Looks{});
}

} // namespace zorbalo
