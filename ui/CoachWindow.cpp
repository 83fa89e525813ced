// SPDX-License-Identifier: GPL-3.0-or-later
// Building the coach window's three pages and filling them from the game and its record.
#include "CoachWindow.h"

#include "Palette.h"
#include "ReviewChart.h"
#include "SeatNames.h"
#include "ShownText.h"
#include "Translations.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QVBoxLayout>
#include <algorithm>

namespace zorbalo::ui {
namespace {

// Marked for translation but kept in English here: tr translates it where it is set, at building
// and again in Open after a failure replaced it.
const char* const WorkingText = QT_TRANSLATE_NOOP(
    "zorbalo::ui::CoachWindow", "Working out the best play for every position of the card. "
                                "This is done once; the game goes on meanwhile.");

QString Score(double value) {
    return Decimal(value, 2);
}

// The faces are joined by single spaces: the dice 6, 6, 3, 2, 1 give "6 6 3 2 1".
QString DiceText(const Dice5& dice) {
    QStringList faces;
    for (auto face : dice)
        faces << QString::number(face);
    return faces.join(' ');
}

// A hold is written in KeptText's short form, not HoldText's, since the review's columns are
// narrow.
QString ChoiceText(const coach::Choice& choice, const Dice5& dice) {
    return Shown(choice.IsEntry ? EntryText(choice.Category) : KeptText(dice, choice.HoldMask));
}

// Plain text, so a translated name with angle brackets shows as typed and is not read as markup.
QLabel* PlainLabel(QWidget* parent, const QString& text = {}) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// A titled box of three ranked lines: a name on the left, its expected final score on the right.
QGroupBox* RankedBox(QWidget* parent, const QString& title, const char* name,
                     std::array<QLabel*, AdviceShown>& names,
                     std::array<QLabel*, AdviceShown>& values) {
    // The name arrays and value arrays are filled through the references given, so that the caller
    // can write the ranked lines later without searching the box.
    auto* box = new QGroupBox(title, parent);
    box->setObjectName(name);
    auto* grid = new QGridLayout(box);
    for (std::size_t i = 0; i < AdviceShown; ++i) {
        const int row = static_cast<int>(i);
        // Column 0 holds the rank, "1.", "2.", "3.", which never changes; only columns 1 and 2 are
        // rewritten.
        grid->addWidget(PlainLabel(box, QString("%1.").arg(i + 1)), row, 0);
        names[i] = PlainLabel(box);
        values[i] = PlainLabel(box);
        values[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(names[i], row, 1);
        grid->addWidget(values[i], row, 2);
    }
    // The name column takes all spare width, which keeps the values on the right edge.
    grid->setColumnStretch(1, 1);
    return box;
}

// One heading per review column in column order; ExtraReviewWidth indexes it by column number, so
// the table must not have more columns than headings.
constexpr const char* ReviewHeadings[] = {
    QT_TRANSLATE_NOOP("zorbalo::ui::CoachWindow", "turn"),
    QT_TRANSLATE_NOOP("zorbalo::ui::CoachWindow", "throw"),
    QT_TRANSLATE_NOOP("zorbalo::ui::CoachWindow", "dice"),
    QT_TRANSLATE_NOOP("zorbalo::ui::CoachWindow", "your choice"),
    QT_TRANSLATE_NOOP("zorbalo::ui::CoachWindow", "best choice"),
    QT_TRANSLATE_NOOP("zorbalo::ui::CoachWindow", "lost")};

// How much wider than in English the review's columns are in the player's language, with the
// headings and the longest usual cells: the panel grows by that, so an English panel keeps its
// width and a translated review does not scroll sideways more than the English one.
int ExtraReviewWidth(const QTableWidget* table) {
    // Headings and cells are measured each with their own font, as the header's font can differ
    // from the table's.
    const QFontMetrics heading(table->horizontalHeader()->font());
    const QFontMetrics cell(table->font());
    // Samples of the longest usual cells: mask 0b01111 keeps four of the five dice, "keep 1 2 3
    // 4", and 0b11111 gives "keep all five"; every category's spoken name follows.
    std::vector<Text> choices{KeptText({1, 2, 3, 4, 5}, 0b01111u),
                              KeptText({1, 2, 3, 4, 5}, 0b11111u)};
    for (const auto& category : Categories)
        choices.emplace_back(EntryText(category.Id));
    int extra = 0;
    for (int column = 0; column < table->columnCount(); ++column) {
        // The widest of a column's heading and, for the two choice columns 3 and 4, of each
        // sample, measured either translated or as the English source.
        const auto width = [&](bool translated) {
            const char* source = ReviewHeadings[column];
            int widest = heading.horizontalAdvance(
                translated ? QCoreApplication::translate("zorbalo::ui::CoachWindow", source)
                           : QString::fromLatin1(source));
            if (column == 3 || column == 4)
                for (const auto& choice : choices)
                    widest = std::max(
                        widest,
                        cell.horizontalAdvance(
                            translated ? Shown(choice) : QString::fromStdString(choice.English())));
            return widest;
        };
        // Only the difference from English counts: in English every column adds zero, and a
        // narrower translation can make the sum negative, which the constructor clamps to zero.
        extra += width(true) - width(false);
    }
    return extra;
}

} // namespace

CoachWindow::CoachWindow(QWidget* parent, CoachTableLoader& loader)
    : QWidget(parent), Loader_(loader) {
    setObjectName("CoachWindow");
    // As wide as the panel, and never taller than the board beside it: what does not fit
    // scrolls.
    setFixedWidth(CoachPanelWidth);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
    Widgets_.Pages = new QStackedWidget(this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Widgets_.Pages);
    BuildLoadingPage();
    BuildAdvicePage();
    BuildReviewPage();
    // Set again once the review table exists, as the extra width is measured on it: translated
    // columns 40 pixels wider in all make the panel CoachPanelWidth plus 40.
    setFixedWidth(CoachPanelWidth + std::max(0, ExtraReviewWidth(Widgets_.ReviewTable)));
    // Progress goes straight into the bar, whose range of 0 to ProgressDone is set when the
    // loading page is built.
    connect(&Loader_, &CoachTableLoader::Progress, Widgets_.SolveProgress, &QProgressBar::setValue);
    // Forgetting the version drawn makes the next Follow draw the advice even if the session's
    // version did not change; Changed makes the panel follow again.
    connect(&Loader_, &CoachTableLoader::Ready, this, [this] {
        ShownAdvice_.reset();
        emit Changed();
    });
    // The loading page says the work failed and hides the bar; Open puts both back before trying
    // again.
    connect(&Loader_, &CoachTableLoader::Failed, this, [this] {
        Widgets_.LoadingText->setText(tr("The coach could not work out its table. The game goes on "
                                         "without it; open the coach again to retry later."));
        Widgets_.SolveProgress->hide();
    });
}

void CoachWindow::BuildLoadingPage() {
    Widgets_.LoadingPage = new QWidget(Widgets_.Pages);
    auto* layout = new QVBoxLayout(Widgets_.LoadingPage);
    Widgets_.LoadingText = PlainLabel(Widgets_.LoadingPage, tr(WorkingText));
    Widgets_.LoadingText->setWordWrap(true);
    Widgets_.SolveProgress = new QProgressBar(Widgets_.LoadingPage);
    Widgets_.SolveProgress->setObjectName("SolveProgress");
    Widgets_.SolveProgress->setRange(0, ProgressDone);
    Widgets_.SolveProgress->setTextVisible(false);
    // The two stretches keep the text and bar together in the middle of the page's height.
    layout->addStretch();
    layout->addWidget(Widgets_.LoadingText);
    layout->addWidget(Widgets_.SolveProgress);
    layout->addStretch();
    Widgets_.Pages->addWidget(Widgets_.LoadingPage);
}

void CoachWindow::BuildAdvicePage() {
    Widgets_.AdvicePage = new QWidget(Widgets_.Pages);
    auto* layout = new QVBoxLayout(Widgets_.AdvicePage);
    layout->addWidget(PlainLabel(Widgets_.AdvicePage, tr("expected final score")));
    Widgets_.ExpectedValue = PlainLabel(Widgets_.AdvicePage);
    Widgets_.ExpectedValue->setObjectName("ExpectedValue");
    QFont big = Widgets_.ExpectedValue->font();
    // The expected score is the page's main figure, at 2.2 times the label's usual size and bold.
    big.setPointSizeF(big.pointSizeF() * 2.2);
    big.setBold(true);
    Widgets_.ExpectedValue->setFont(big);
    layout->addWidget(Widgets_.ExpectedValue);
    Widgets_.Situation = PlainLabel(Widgets_.AdvicePage);
    Widgets_.Situation->setWordWrap(true);
    layout->addWidget(Widgets_.Situation);
    // The holds come first as built; PutEntriesFirst swaps the two boxes when entering is best.
    Widgets_.HoldBox = RankedBox(Widgets_.AdvicePage, tr("best holds"), "BestHolds",
                                 Widgets_.HoldNames, Widgets_.HoldValues);
    Widgets_.EntryBox = RankedBox(Widgets_.AdvicePage, tr("best categories"), "BestCategories",
                                  Widgets_.EntryNames, Widgets_.EntryValues);
    layout->addWidget(Widgets_.HoldBox);
    layout->addWidget(Widgets_.EntryBox);
    auto* legend =
        PlainLabel(Widgets_.AdvicePage, tr("On the board, a green frame marks the dice to keep "
                                           "or the category to enter. The coach never plays."));
    legend->setWordWrap(true);
    legend->setStyleSheet("color: gray");
    layout->addWidget(legend);
    layout->addStretch();
    Widgets_.Pages->addWidget(Widgets_.AdvicePage);
}

void CoachWindow::BuildReviewPage() {
    Widgets_.ReviewPage = new QWidget(Widgets_.Pages);
    auto* layout = new QVBoxLayout(Widgets_.ReviewPage);
    Widgets_.ReviewSummary = PlainLabel(Widgets_.ReviewPage);
    Widgets_.ReviewSummary->setObjectName("ReviewSummary");
    Widgets_.ReviewSummary->setWordWrap(true);
    layout->addWidget(Widgets_.ReviewSummary);
    Widgets_.ReviewTable = new QTableWidget(0, 6, Widgets_.ReviewPage);
    Widgets_.ReviewTable->setObjectName("ReviewTable");
    QStringList headings;
    for (const char* heading : ReviewHeadings)
        headings << tr(heading);
    Widgets_.ReviewTable->setHorizontalHeaderLabels(headings);
    Widgets_.ReviewTable->verticalHeader()->hide();
    Widgets_.ReviewTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Widgets_.ReviewTable->setSelectionMode(QAbstractItemView::NoSelection);
    Widgets_.ReviewTable->setFocusPolicy(Qt::NoFocus);
    // Every column fits its content, except column 3, the player's choice, which takes the width
    // left over.
    Widgets_.ReviewTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    Widgets_.ReviewTable->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch);
    // Rows as high as their text, so that the panel shows a good part of the game at once.
    auto* rows = Widgets_.ReviewTable->verticalHeader();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    // Each row is one line of text high plus 6 pixels, fixed so that rows do not grow with their
    // content.
    rows->setMinimumSectionSize(Widgets_.ReviewTable->fontMetrics().height() + 6);
    rows->setDefaultSectionSize(rows->minimumSectionSize());
    // The stretch factor 1 gives the table all height to spare; the chart, added with none, keeps
    // its own.
    layout->addWidget(Widgets_.ReviewTable, 1);
    // The chart is the overview and keeps its height; the table of decisions takes the rest.
    Widgets_.Chart = new ReviewChart(Widgets_.ReviewPage);
    Widgets_.Chart->setObjectName("ReviewChart");
    layout->addWidget(Widgets_.Chart);
    Widgets_.Pages->addWidget(Widgets_.ReviewPage);
}

void CoachWindow::Open() {
    // No table yet means a first opening or a retry, so the working text and the bar are put back
    // before Start.
    if (!Loader_.Table()) { // again after a failure
        Widgets_.LoadingText->setText(tr(WorkingText));
        Widgets_.SolveProgress->show();
    }
    Loader_.Start();
}

void CoachWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The board's marks depend on whether the window is visible, so showing it is reported as a
    // change.
    emit Changed();
}

void CoachWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // Hiding it is reported too, so the board drops its marks.
    emit Changed();
}

// The checks run in order: no table, a computer's turn, the end of the game with a review, then
// live advice; only that last case returns advice and so marks the board.
const LiveAdvice* CoachWindow::Follow(const Game& game, CoachSession& session) {
    const auto table = Loader_.Table();
    if (!table) {
        ShowPage(Widgets_.LoadingPage);
        return nullptr;
    }
    // At a table the coach advises the humans; a computer's turn is not theirs to follow.
    const auto& state = game.State();
    if (state.ComputerToMove()) {
        // The review is left, so that after a computer's turn the end of the game is checked
        // again.
        Reviewing_ = false;
        ShowWaiting(SeatName(state, state.Current));
        ShowPage(Widgets_.AdvicePage);
        return nullptr;
    }
    // The review is built once for each end of a game; without one, when the game was broken or
    // nothing was recorded, the advice page shows instead.
    if (session.GameEnded() && !Reviewing_) {
        if (const auto review = session.Review()) {
            Reviewing_ = true;
            // Forgetting the version drawn makes the advice page redraw once play goes on after
            // the review.
            ShownAdvice_.reset();
            ShowReview(*review, game);
        }
    }
    if (session.GameEnded() && Reviewing_) {
        ShowPage(Widgets_.ReviewPage);
        return nullptr;
    }
    // The game is not over, or there is no review to show: live advice follows.
    Reviewing_ = false;
    const LiveAdvice* advice = session.Advice(game);
    // ShownAdvice_ holds the version last drawn, or nothing after a reset; the page is rewritten
    // only when the session worked out new advice.
    if (ShownAdvice_ != session.AdviceVersion()) {
        ShownAdvice_ = session.AdviceVersion();
        ShowAdvice(*advice, game);
    }
    ShowPage(Widgets_.AdvicePage);
    return advice;
}

void CoachWindow::ShowPage(QWidget* page) {
    // The page is switched only when it differs from the one shown.
    if (Widgets_.Pages->currentWidget() != page) Widgets_.Pages->setCurrentWidget(page);
}

void CoachWindow::ShowWaiting(const QString& computer) {
    // Forgetting the version drawn makes the next human turn redraw its advice, even when the
    // session's version has not changed since.
    ShownAdvice_.reset();
    Widgets_.ExpectedValue->setText("");
    Widgets_.Situation->setText(
        tr("%1 is playing. The coach advises the next human player at their turn.").arg(computer));
    Widgets_.HoldBox->hide();
    Widgets_.EntryBox->hide();
}

void CoachWindow::ShowAdvice(const LiveAdvice& advice, const Game& game) {
    Widgets_.ExpectedValue->setText(Score(advice.Expected));
    const auto used = game.State().Turn.ThrowCount;
    // The sentence is chosen in order: full card, before the first throw, dice with no value,
    // throw again with the best hold, or else enter now.
    if (advice.GameOver)
        Widgets_.Situation->setText(tr("The card is full."));
    else if (used < 1)
        Widgets_.Situation->setText(tr("Before the first throw of the turn."));
    else if (advice.NoValue)
        Widgets_.Situation->setText(tr("No advice for these dice: a picture of the turn failed."));
    else if (advice.BestHold)
        Widgets_.Situation->setText(
            tr("After throw %1: throw again, %2.")
                .arg(used)
                .arg(Shown(HoldText(game.State().Turn.Dice, *advice.BestHold))));
    else
        Widgets_.Situation->setText(tr("After throw %1: enter the dice now.").arg(used));
    // With no throw left the holds list is empty and its box is hidden.
    Widgets_.HoldBox->setVisible(!advice.Holds.empty());
    for (std::size_t i = 0; i < AdviceShown; ++i) {
        const bool shown = i < advice.Holds.size();
        // Lines past the advice's count are emptied, so two ranked holds leave no third line from
        // earlier advice.
        Widgets_.HoldNames[i]->setText(
            shown ? Shown(HoldText(game.State().Turn.Dice, advice.Holds[i].Mask)) : "");
        Widgets_.HoldValues[i]->setText(shown ? Score(advice.Holds[i].ExpectedFinal) : "");
    }
    Widgets_.EntryBox->setVisible(!advice.Entries.empty());
    PutEntriesFirst(advice.BestCategory.has_value());
    for (std::size_t i = 0; i < AdviceShown; ++i) {
        const bool shown = i < advice.Entries.size();
        QString name;
        if (shown) {
            const auto& entry = advice.Entries[i];
            // The points the entry brings, with both bonuses: 25 points and a 35 upper bonus show
            // as 60 points.
            const auto points = entry.Points + entry.UpperBonus + entry.ExtraBonus;
            // Two texts, not a plural form: with no translation loaded, English shows as it is.
            name = (points == 1 ? tr("%1, %2 point") : tr("%1, %2 points"))
                       .arg(Shown(EntryText(entry.Category)))
                       .arg(points);
        }
        Widgets_.EntryNames[i]->setText(name);
        Widgets_.EntryValues[i]->setText(shown ? Score(advice.Entries[i].ExpectedFinal) : "");
    }
}

// When entering is best, the categories come first, so the first line under the sentence agrees
// with it even where keeping all five ties with the best entry.
void CoachWindow::PutEntriesFirst(bool entriesFirst) {
    // The advice page's layout is the QVBoxLayout built in BuildAdvicePage, so the cast to
    // QBoxLayout holds.
    auto* layout = static_cast<QBoxLayout*>(Widgets_.AdvicePage->layout());
    const int holds = layout->indexOf(Widgets_.HoldBox);
    const int entries = layout->indexOf(Widgets_.EntryBox);
    // The boxes already stand in the wanted order: nothing to move.
    if ((entries < holds) == entriesFirst) return;
    // The two boxes are next to each other, so both are taken out and put back at the lower of
    // their two places, and every other widget keeps its place.
    const int first = std::min(holds, entries);
    layout->removeWidget(Widgets_.HoldBox);
    layout->removeWidget(Widgets_.EntryBox);
    layout->insertWidget(first, entriesFirst ? Widgets_.EntryBox : Widgets_.HoldBox);
    layout->insertWidget(first + 1, entriesFirst ? Widgets_.HoldBox : Widgets_.EntryBox);
}

void CoachWindow::ShowReview(const coach::GameReview& review, const Game& game) {
    // The card's total, shown with no decimals in the summary.
    const double final = game.State().Card().Counters.TotalScore;
    // The plus is written only for luck of zero or more; negative luck shows with its own minus
    // sign.
    Widgets_.ReviewSummary->setText(tr("Final score %1. Expected at the start: %2.\n"
                                       "Lost to choices (skill): %3. From the dice (luck): %4%5.")
                                        .arg(final, 0, 'f', 0)
                                        .arg(Score(review.Start), Score(review.SkillLoss))
                                        .arg(review.Luck >= 0 ? "+" : "")
                                        .arg(Score(review.Luck)));
    // The row count follows the decisions, and each cell gets a new item, so nothing is left from
    // a review shown before.
    Widgets_.ReviewTable->setRowCount(static_cast<int>(review.Decisions.size()));
    for (std::size_t i = 0; i < review.Decisions.size(); ++i) {
        const auto& d = review.Decisions[i];
        const int row = static_cast<int>(i);
        QString played = ChoiceText(d.Played.Chosen, d.Played.Dice);
        if (d.Played.Undone) played += tr(" (taken back)");
        const auto loss = LossText(d.Loss);
        // Four filled categories before the decision make it turn 5.
        const std::array<QString, 6> cells{
            QString::number(d.Played.Before.FilledCount() + 1), // a loaded game's own turn
            QString::number(d.Played.ThrowsUsed),
            DiceText(d.Played.Dice),
            played,
            loss ? ChoiceText(d.Best, d.Played.Dice) : tr("same"),
            loss ? Decimal(QString::fromStdString(*loss)) : QString(),
        };
        for (std::size_t column = 0; column < cells.size(); ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            if (column == 5) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // Rows of choices that lost points are tinted, except a choice taken back.
            if (loss && !d.Played.Undone) item->setBackground(LossRowColor);
            Widgets_.ReviewTable->setItem(row, static_cast<int>(column), item);
        }
    }
    // The chart gets the final score only for a finished review, and no final point otherwise.
    Widgets_.Chart->SetSeries(review.Series,
                              review.Finished ? std::optional<double>(final) : std::nullopt);
}

} // namespace zorbalo::ui
