// SPDX-License-Identifier: GPL-3.0-or-later
// The board as the window shows it before the first game.
#include "Board.h"

#include "store/Highscores.h"

namespace zorbalo {

namespace {
// The form's caption fonts, in pixels: larger for the short upper captions.
constexpr FontSize UpperFormFont{17, false};
constexpr FontSize LowerFormFont{15, false};
} // namespace

Board Board::AtProgramStart() {
    Board board;
    for (const auto& category : Categories) {
        auto& button = board.Button(category.Id);
        button.Caption = std::string(category.StartCaption);
        button.Font = category.Upper ? UpperFormFont : LowerFormFont;
        board.Cell(category.Id) = "--";
    }
    return board;
}

std::int32_t Board::CellPoints(CategoryId id) const {
    const auto& cell = Cell(id);
    return cell == "--" ? -1 : store::IntegerOf(cell);
}

} // namespace zorbalo
