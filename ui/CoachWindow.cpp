// SPDX-License-Identifier: GPL-3.0-or-later
// Building the coach window's three pages and filling them from the game and its record.
#include "CoachWindow.h"

#include "ReviewChart.h"
#include "WindowPlacement.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QVBoxLayout>
#include <algorithm>

namespace zorbalo::ui {
namespace {

const char* const WorkingText = "Working out the best play for every position of the card. This "
                                "is done once; the game goes on meanwhile.";

QString Score(double value) {
    return QString::number(value, 'f', 2);
}

QString DiceText(const Dice5& dice) {
    QStringList faces;
    for (auto face : dice)
        faces << QString::number(face);
    return faces.join(' ');
}

QString ChoiceText(const coach::Choice& choice, const Dice5& dice) {
    return QString::fromStdString(choice.IsEntry ? EntryText(choice.Category)
                                                 : HoldText(dice, choice.HoldMask));
}

QLabel* PlainLabel(QWidget* parent, const QString& text = {}) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// A titled box of three ranked lines: a name on the left, its expected final score on the right.
QGroupBox* RankedBox(QWidget* parent, const QString& title, const char* name,
                     std::array<QLabel*, AdviceShown>& names,
                     std::array<QLabel*, AdviceShown>& values) {
    auto* box = new QGroupBox(title, parent);
    box->setObjectName(name);
    auto* grid = new QGridLayout(box);
    for (std::size_t i = 0; i < AdviceShown; ++i) {
        const int row = static_cast<int>(i);
        grid->addWidget(PlainLabel(box, QString("%1.").arg(i + 1)), row, 0);
        names[i] = PlainLabel(box);
        values[i] = PlainLabel(box);
        values[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(names[i], row, 1);
        grid->addWidget(values[i], row, 2);
    }
    grid->setColumnStretch(1, 1);
    return box;
}

} // namespace

CoachWindow::CoachWindow(QWidget* parent, CoachTableLoader& loader)
    : QWidget(parent, Qt::Window), Loader_(loader) {
    setObjectName("CoachWindow");
    setWindowTitle("zorbalo coach");
    // The keys stay with the game: the coach is read, not typed into.
    setAttribute(Qt::WA_ShowWithoutActivating);
    resize(440, 400);
    Pages = new QStackedWidget(this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Pages);
    BuildLoadingPage();
    BuildAdvicePage();
    BuildReviewPage();
    connect(&Loader_, &CoachTableLoader::Progress, SolveProgress, &QProgressBar::setValue);
    connect(&Loader_, &CoachTableLoader::Ready, this, [this] {
        ShownAdvice_.reset();
        emit Changed();
    });
    connect(&Loader_, &CoachTableLoader::Failed, this, [this] {
        LoadingText->setText("The coach could not work out its table. The game goes on "
                             "without it; open the coach again to retry later.");
        SolveProgress->hide();
    });
}

void CoachWindow::BuildLoadingPage() {
    LoadingPage = new QWidget(Pages);
    auto* layout = new QVBoxLayout(LoadingPage);
    LoadingText = PlainLabel(LoadingPage, WorkingText);
    LoadingText->setWordWrap(true);
    SolveProgress = new QProgressBar(LoadingPage);
    SolveProgress->setObjectName("SolveProgress");
    SolveProgress->setRange(0, 1000);
    SolveProgress->setTextVisible(false);
    layout->addStretch();
    layout->addWidget(LoadingText);
    layout->addWidget(SolveProgress);
    layout->addStretch();
    Pages->addWidget(LoadingPage);
}

void CoachWindow::BuildAdvicePage() {
    AdvicePage = new QWidget(Pages);
    auto* layout = new QVBoxLayout(AdvicePage);
    layout->addWidget(PlainLabel(AdvicePage, "expected final score"));
    ExpectedValue = PlainLabel(AdvicePage);
    ExpectedValue->setObjectName("ExpectedValue");
    QFont big = ExpectedValue->font();
    big.setPointSizeF(big.pointSizeF() * 2.2);
    big.setBold(true);
    ExpectedValue->setFont(big);
    layout->addWidget(ExpectedValue);
    Situation = PlainLabel(AdvicePage);
    Situation->setWordWrap(true);
    layout->addWidget(Situation);
    HoldBox = RankedBox(AdvicePage, "best holds", "BestHolds", HoldNames, HoldValues);
    EntryBox = RankedBox(AdvicePage, "best categories", "BestCategories", EntryNames, EntryValues);
    layout->addWidget(HoldBox);
    layout->addWidget(EntryBox);
    auto* legend = PlainLabel(AdvicePage, "On the board, a green frame marks the dice to keep "
                                          "or the category to enter. The coach never plays.");
    legend->setWordWrap(true);
    legend->setStyleSheet("color: gray");
    layout->addWidget(legend);
    layout->addStretch();
    Pages->addWidget(AdvicePage);
}

void CoachWindow::BuildReviewPage() {
    ReviewPage = new QWidget(Pages);
    auto* layout = new QVBoxLayout(ReviewPage);
    ReviewSummary = PlainLabel(ReviewPage);
    ReviewSummary->setObjectName("ReviewSummary");
    ReviewSummary->setWordWrap(true);
    layout->addWidget(ReviewSummary);
    ReviewTable = new QTableWidget(0, 6, ReviewPage);
    ReviewTable->setObjectName("ReviewTable");
    ReviewTable->setHorizontalHeaderLabels(
        {"turn", "throw", "dice", "your choice", "best choice", "lost"});
    ReviewTable->verticalHeader()->hide();
    ReviewTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ReviewTable->setSelectionMode(QAbstractItemView::NoSelection);
    ReviewTable->setFocusPolicy(Qt::NoFocus);
    ReviewTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    ReviewTable->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch);
    layout->addWidget(ReviewTable, 3);
    Chart = new ReviewChart(ReviewPage);
    Chart->setObjectName("ReviewChart");
    layout->addWidget(Chart, 2);
    Pages->addWidget(ReviewPage);
}

void CoachWindow::Open() {
    PlaceBesideParentOnce(this);
    if (!Loader_.Table()) { // again after a failure
        LoadingText->setText(WorkingText);
        SolveProgress->show();
    }
    show();
    raise();
    Loader_.Start();
}

void CoachWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    emit Changed();
}

void CoachWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    emit Changed();
}

const LiveAdvice* CoachWindow::Follow(const Game& game, CoachSession& session) {
    const auto table = Loader_.Table();
    if (!table) {
        ShowPage(LoadingPage);
        return nullptr;
    }
    if (session.GameEnded() && !Reviewing_) {
        if (const auto review = session.Review()) {
            Reviewing_ = true;
            ShownAdvice_.reset();
            ShowReview(*review, game);
        }
    }
    if (session.GameEnded() && Reviewing_) {
        ShowPage(ReviewPage);
        return nullptr;
    }
    Reviewing_ = false;
    const LiveAdvice* advice = session.Advice(game);
    if (ShownAdvice_ != session.AdviceVersion()) {
        ShownAdvice_ = session.AdviceVersion();
        ShowAdvice(*advice, game);
    }
    ShowPage(AdvicePage);
    return advice;
}

void CoachWindow::ShowPage(QWidget* page) {
    if (Pages->currentWidget() == page) return;
    Pages->setCurrentWidget(page);
    // The review's table and chart need room; the advice is a few lines.
    if (page == ReviewPage)
        resize(std::max(width(), 600), std::max(height(), 700));
    else
        resize(440, 400);
}

void CoachWindow::ShowAdvice(const LiveAdvice& advice, const Game& game) {
    ExpectedValue->setText(Score(advice.Expected));
    const auto used = game.State().Turn.ThrowCount;
    if (advice.GameOver)
        Situation->setText("The card is full.");
    else if (used < 1)
        Situation->setText("Before the first throw of the turn.");
    else if (advice.NoValue)
        Situation->setText("No advice for these dice: a picture of the turn failed.");
    else if (advice.BestHold)
        Situation->setText(
            QString("After throw %1: throw again, %2.")
                .arg(used)
                .arg(QString::fromStdString(HoldText(game.State().Turn.Dice, *advice.BestHold))));
    else
        Situation->setText(QString("After throw %1: enter the dice now.").arg(used));
    HoldBox->setVisible(!advice.Holds.empty());
    for (std::size_t i = 0; i < AdviceShown; ++i) {
        const bool shown = i < advice.Holds.size();
        HoldNames[i]->setText(shown ? QString::fromStdString(HoldText(advice.Holds[i].Kept)) : "");
        HoldValues[i]->setText(shown ? Score(advice.Holds[i].ExpectedFinal) : "");
    }
    EntryBox->setVisible(!advice.Entries.empty());
    for (std::size_t i = 0; i < AdviceShown; ++i) {
        const bool shown = i < advice.Entries.size();
        QString name;
        if (shown) {
            const auto& entry = advice.Entries[i];
            const auto points = entry.Points + entry.UpperBonus + entry.ExtraBonus;
            name = QString("%1, %2 %3")
                       .arg(QString::fromStdString(EntryText(entry.Category)))
                       .arg(points)
                       .arg(points == 1 ? "point" : "points");
        }
        EntryNames[i]->setText(name);
        EntryValues[i]->setText(shown ? Score(advice.Entries[i].ExpectedFinal) : "");
    }
}

void CoachWindow::ShowReview(const coach::GameReview& review, const Game& game) {
    const double final = game.State().Card.Counters.TotalScore;
    ReviewSummary->setText(QString("Final score %1. Expected at the start: %2.\n"
                                   "Lost to choices (skill): %3. From the dice (luck): %4%5.")
                               .arg(final, 0, 'f', 0)
                               .arg(Score(review.Start), Score(review.SkillLoss))
                               .arg(review.Luck >= 0 ? "+" : "")
                               .arg(Score(review.Luck)));
    ReviewTable->setRowCount(static_cast<int>(review.Decisions.size()));
    const QColor lossColor(255, 225, 225);
    for (std::size_t i = 0; i < review.Decisions.size(); ++i) {
        const auto& d = review.Decisions[i];
        const int row = static_cast<int>(i);
        QString played = ChoiceText(d.Played.Chosen, d.Played.Dice);
        if (d.Played.Undone) played += " (taken back)";
        const std::array<QString, 6> cells{
            QString::number(d.Played.Before.FilledCount() + 1), // a loaded game's own turn
            QString::number(d.Played.ThrowsUsed),
            DiceText(d.Played.Dice),
            played,
            d.Loss < 0.005 ? QString("same") : ChoiceText(d.Best, d.Played.Dice),
            d.Loss < 0.005 ? QString() : Score(d.Loss),
        };
        for (std::size_t column = 0; column < cells.size(); ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            if (column == 5) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (d.Loss >= 0.005 && !d.Played.Undone) item->setBackground(lossColor);
            ReviewTable->setItem(row, static_cast<int>(column), item);
        }
    }
    Chart->SetSeries(review.Series, review.Finished ? std::optional<double>(final) : std::nullopt);
}

} // namespace zorbalo::ui
