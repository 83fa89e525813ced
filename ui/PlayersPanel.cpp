// SPDX-License-Identifier: GPL-3.0-or-later
// Every player's card side by side, for a game of two or more players.
#include "PlayersPanel.h"

#include "Fonts.h"
#include "SeatNames.h"
#include "ShownText.h"
#include "base/Rules.h"

#include <QHeaderView>
#include <QVBoxLayout>

namespace zorbalo::ui {

namespace {

// A column is as wide as its heading needs, within these limits: six of the narrowest fit beside
// the board on a screen 1280 pixels wide.
constexpr int NarrowestColumn = 64;
// Columns are clamped between 64 and 120 pixels, and 560 pixels caps the whole table. Each
// column's share of that cap is 560 minus the row headings' width, divided by the number of
// columns. With 120-pixel row headings and six players this is (560 - 120) / 6 = 73.
constexpr int WidestColumn = 120;
constexpr int WidestTable = 560;
// The background of every cell in the turn player's column; other columns get the default brush,
// so the mark moves with the turn.
const QColor CurrentColumn(255, 244, 179);

// The accessible name of a row. Rows below CategoryCount index the categories from 0, and any row
// past the extra bonus row falls through to the total.
QString RowName(int row) {
    if (row < CategoryCount) return Shown(Categories[static_cast<std::size_t>(row)].SpokenName);
    if (row == PlayersPanel::BonusRow) return PlayersPanel::tr("bonus");
    if (row == PlayersPanel::ExtraBonusRow) return PlayersPanel::tr("extra zorbalo bonus");
    return PlayersPanel::tr("total score");
}

// The visible row heading. Categories use CaptionText, which may be a translation's shorter
// caption, while RowName keeps the full spoken name.
QString RowCaption(int row) {
    if (row < CategoryCount)
        return CaptionText(Categories[static_cast<std::size_t>(row)].NewGameCaption);
    if (row == PlayersPanel::BonusRow) return PlayersPanel::tr("bonus");
    if (row == PlayersPanel::ExtraBonusRow) return PlayersPanel::tr("+100");
    return PlayersPanel::tr("total");
}

} // namespace

// Rows and their headings are set once here; columns depend on the number of players and are made
// in Show. Scroll bars are off because FitWidth sizes the table to hold every cell.
PlayersPanel::PlayersPanel(QWidget* parent) : QWidget(parent), Table_(new QTableWidget(this)) {
    setObjectName("PlayersPanel");
    Table_->setObjectName("PlayersTable");
    Table_->setAccessibleName(tr("players' cards"));
    Table_->setRowCount(RowCount);
    Table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Table_->setSelectionMode(QAbstractItemView::SingleSelection);
    Table_->setSelectionBehavior(QAbstractItemView::SelectItems);
    Table_->setFocusPolicy(Qt::StrongFocus);
    Table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Table_->setWordWrap(false);
    Table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // FitWidth multiplies this default height by RowCount to size the table, so a change here
    // changes the table's height too.
    Table_->verticalHeader()->setDefaultSectionSize(22);
    Table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Table_->horizontalHeader()->setTextElideMode(Qt::ElideRight);
    Table_->setTextElideMode(Qt::ElideRight);
    for (int row = 0; row < RowCount; ++row) {
        auto* heading = new QTableWidgetItem(RowCaption(row));
        heading->setData(Qt::AccessibleTextRole, RowName(row));
        if (row == TotalRow) {
            QFont bold = heading->font();
            bold.setBold(true);
            heading->setFont(bold);
        }
        Table_->setVerticalHeaderItem(row, heading);
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(Table_);
    layout->addStretch();
}

void PlayersPanel::SetCell(int row, int column, const QString& text, const QString& spoken,
                           bool current) {
    // Cells are created on first use, also after Show clears the contents. Their flags make them
    // selectable for the arrow keys but never editable.
    auto* item = Table_->item(row, column);
    if (!item) {
        item = new QTableWidgetItem;
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        Table_->setItem(row, column, item);
    }
    if (item->text() != text) item->setText(text);
    if (item->data(Qt::AccessibleTextRole).toString() != spoken)
        item->setData(Qt::AccessibleTextRole, spoken);
    // A default QBrush means no background of the cell's own.
    const QBrush background = current ? QBrush(CurrentColumn) : QBrush();
    if (item->background() != background) item->setBackground(background);
    QFont font = item->font();
    // The total row is always bold, and every cell of the turn player's column is bold as well.
    const bool bold = row == TotalRow || current;
    if (font.bold() != bold) {
        font.setBold(bold);
        item->setFont(font);
    }
}

void PlayersPanel::Show(const GameState& state) {
    const int players = static_cast<int>(state.Seats.size());
    // clearContents drops the cells but not the header items. SetCell then recreates the cells,
    // and the loop below reuses or adds the headings for the new column count.
    if (Table_->columnCount() != players) {
        Table_->clearContents();
        Table_->setColumnCount(players);
    }
    // Once every card is full, no column is marked as current.
    const bool over = state.AllCardsFull();
    for (int column = 0; column < players; ++column) {
        const auto seat = static_cast<std::size_t>(column);
        const auto& card = state.Cards[seat];
        const QString name = SeatName(state, seat);
        const bool current = !over && seat == state.Current;
        auto* heading = Table_->horizontalHeaderItem(column);
        if (!heading) {
            heading = new QTableWidgetItem;
            Table_->setHorizontalHeaderItem(column, heading);
        }
        // A triangle before the name: whose turn it is, without colour too.
        const QString caption = current ? QString::fromUtf8("\u25B6 ") + name : name;
        if (heading->text() != caption) heading->setText(caption);
        const QString spoken = current ? tr("%1, playing now").arg(name) : name;
        heading->setData(Qt::AccessibleTextRole, spoken);
        heading->setToolTip(PlayerTitle(state, seat));
        // The bare name, without the triangle, is kept here for FitWidth to measure every heading
        // as if it were marked.
        heading->setData(Qt::UserRole, name);
        QFont font = heading->font();
        if (font.bold() != current) {
            font.setBold(current);
            heading->setFont(font);
        }
        for (int row = 0; row < CategoryCount; ++row) {
            // Row 0 is category id 1: ids start at 1 while rows start at 0.
            const auto id = static_cast<CategoryId>(row + 1);
            const bool filled = card.IsFilled(id);
            // An open category shows an empty cell and is read as "open".
            const QString points = filled ? QString::number(card.PointsOf(id)) : QString();
            SetCell(row, column, points,
                    tr("%1, %2: %3").arg(name, RowName(row), filled ? points : tr("open")),
                    current);
        }
        const auto& counters = card.Counters;
        // An earned bonus shows UpperBonusPoints and a missed one shows 0. Otherwise the cell is
        // empty and is read with the points still needed, which is the threshold minus the upper
        // sum, never below 0.
        const auto upper = UpperBonusOf(counters.UpperSum, counters.UpperFilledCount);
        const QString bonus = upper == UpperBonusState::Earned   ? QString::number(UpperBonusPoints)
                              : upper == UpperBonusState::Missed ? QString("0")
                                                                 : QString();
        SetCell(BonusRow, column, bonus,
                tr("%1, bonus: %2")
                    .arg(name, bonus.isEmpty()
                                   ? tr("need %1 more")
                                         .arg(std::max(0, UpperBonusThreshold - counters.UpperSum))
                                   : bonus),
                current);
        // The count of extra zorbalos times ExtraZorbaloBonus; a count of zero leaves the cell
        // empty and is read as "none".
        const QString extra = counters.ExtraZorbaloCount > 0
                                  ? QString::number(counters.ExtraZorbaloCount * ExtraZorbaloBonus)
                                  : QString();
        SetCell(ExtraBonusRow, column, extra,
                tr("%1, extra zorbalo bonus: %2").arg(name, extra.isEmpty() ? tr("none") : extra),
                current);
        // The total is always shown, 0 included.
        const QString total = QString::number(counters.TotalScore);
        SetCell(TotalRow, column, total, tr("%1, total score: %2").arg(name, total), current);
    }
    // This must come after the headings are written, because the width is measured from their
    // names.
    FitWidth();
}

void PlayersPanel::FitWidth() {
    // Every column and row shows without scrolling: the dock is as wide as the table. The
    // columns share one width, that of the widest heading in bold with its mark, so the marked
    // one does not jump as the turn passes.
    const int columns = Table_->columnCount();
    // With no players there is nothing to size, and the division by columns below would be by
    // zero.
    if (columns == 0) return;
    QFont bold = Table_->horizontalHeader()->font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    int needed = NarrowestColumn;
    for (int column = 0; column < columns; ++column)
        if (const auto* heading = Table_->horizontalHeaderItem(column))
            needed =
                std::max(needed, metrics.horizontalAdvance(QString::fromUtf8("\u25B6 ") +
                                                           heading->data(Qt::UserRole).toString()) +
                                     16);
    // The width of the row headings, which the column width is taken from and the table's width
    // includes.
    const int rows = Table_->verticalHeader()->sizeHint().width();
    // For example, a needed width of 90, row headings of 120 and six columns give min(90, 73) =
    // 73, inside the limits. Eight columns give 440 / 8 = 55, raised to 64, so the table becomes
    // 120 + 8 * 64 = 632 wide, past the 560 cap.
    const int columnWidth =
        std::clamp(std::min(needed, (WidestTable - rows) / columns), NarrowestColumn, WidestColumn);
    for (int column = 0; column < columns; ++column)
        if (Table_->columnWidth(column) != columnWidth) Table_->setColumnWidth(column, columnWidth);
    const int width = rows + columns * columnWidth + 2 * Table_->frameWidth();
    const int height = Table_->horizontalHeader()->sizeHint().height() +
                       RowCount * Table_->verticalHeader()->defaultSectionSize() +
                       2 * Table_->frameWidth();
    // A fixed size keeps the layout from stretching the table; the stretch below it takes the
    // spare height.
    if (Table_->size() != QSize(width, height)) Table_->setFixedSize(width, height);
}

} // namespace zorbalo::ui
