// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard's frame over the two columns of category buttons.
#include "BoardMarks.h"

#include <cstdlib>
#include <vector>

namespace zorbalo::ui {

namespace {

// The categories of one column, top to bottom, in the table's order.
std::vector<CategoryId> Column(bool upper) {
    std::vector<CategoryId> column;
    for (const auto& category : Categories)
        if (category.Upper == upper) column.push_back(category.Id);
    return column;
}

int RowOf(CategoryId c) {
    const auto column = Column(CategoryOf(c).Upper);
    for (std::size_t row = 0; row < column.size(); ++row)
        if (column[row] == c) return static_cast<int>(row);
    return 0;
}

// Height on the board in thirds of a row: the left column sits a third of a row lower.
int Height(CategoryId c) {
    return RowOf(c) * 3 + (CategoryOf(c).Upper ? 1 : 0);
}

// The open category of the column nearest to a height; on a tie the lower one.
std::int32_t NearestOpen(const Scorecard& card, bool upper, int height) {
    std::int32_t best = 0;
    int bestDistance = 0;
    for (auto c : Column(upper)) {
        if (card.IsFilled(c)) continue;
        const int distance = std::abs(Height(c) - height);
        if (best == 0 || distance <= bestDistance) {
            best = static_cast<std::int32_t>(c);
            bestDistance = distance;
        }
    }
    return best;
}

} // namespace

void BoardMarks::Move(Direction d, const Scorecard& card) {
    if (Selected_ == 0) {
        for (const auto& category : Categories)
            if (!card.IsFilled(category.Id)) {
                Selected_ = static_cast<std::int32_t>(category.Id);
                return;
            }
        return;
    }
    const auto current = static_cast<CategoryId>(Selected_);
    const bool upper = CategoryOf(current).Upper;
    if (d == Direction::Left || d == Direction::Right) {
        // Two columns: left and right both reach the other one.
        if (auto other = NearestOpen(card, !upper, Height(current))) Selected_ = other;
        return;
    }
    const auto column = Column(upper);
    const auto size = static_cast<int>(column.size());
    const int step = d == Direction::Down ? 1 : size - 1;
    for (int k = 1; k < size; ++k) {
        auto candidate = column[static_cast<std::size_t>((RowOf(current) + step * k) % size)];
        if (!card.IsFilled(candidate)) {
            Selected_ = static_cast<std::int32_t>(candidate);
            return;
        }
    }
}

void BoardMarks::Select(CategoryId c, const Scorecard& card) {
    if (!card.IsFilled(c)) Selected_ = static_cast<std::int32_t>(c);
}

void BoardMarks::KeepOpen(const Scorecard& card) {
    if (Selected_ == 0 || !card.IsFilled(static_cast<CategoryId>(Selected_))) return;
    const auto from = static_cast<CategoryId>(Selected_);
    const bool upper = CategoryOf(from).Upper;
    Selected_ = NearestOpen(card, upper, Height(from));
    if (Selected_ == 0) Selected_ = NearestOpen(card, !upper, Height(from));
}

} // namespace zorbalo::ui
