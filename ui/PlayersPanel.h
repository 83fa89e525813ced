// SPDX-License-Identifier: GPL-3.0-or-later
// Every player's card side by side, for a game of two or more players.
#pragma once

#include "engine/State.h"

#include <QTableWidget>
#include <QWidget>

namespace zorbalo::ui {

// Rows: the thirteen categories, the bonus, the extra bonus and the total; a column per player
// in turn order. The column of the player whose turn it is is marked in its heading, colour and
// accessible name. Read only; the arrow keys walk it.
class PlayersPanel : public QWidget {
    Q_OBJECT
public:
    explicit PlayersPanel(QWidget* parent);

    // Shows the cards of state; called after every change, it rewrites only what differs.
    void Show(const GameState& state);
    QTableWidget* Table() const { return Table_; }

    // The rows after the categories.
    static constexpr int BonusRow = CategoryCount;
    static constexpr int ExtraBonusRow = CategoryCount + 1;
    static constexpr int TotalRow = CategoryCount + 2;
    static constexpr int RowCount = CategoryCount + 3;

private:
    void SetCell(int row, int column, const QString& text, const QString& spoken, bool current);
    void FitWidth();

    QTableWidget* Table_;
};

} // namespace zorbalo::ui
