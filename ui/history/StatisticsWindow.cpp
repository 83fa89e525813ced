// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics window: key figures, the latest games, the scores over time, their spread and
// the categories, all from the history; with an export to CSV.
#include "StatisticsWindow.h"

#include "CsvHeadings.h"
#include "StatisticsCharts.h"
#include "coach/ExpectationsCache.h"
#include "engine/Categories.h"
#include "store/HistoryCsv.h"
#include "store/HistoryStatistics.h"
#include "store/SafeFile.h"
#include "store/StoreError.h"
#include "ui/Fonts.h"
#include "ui/MessageBox.h"
#include "ui/WindowPlacement.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QScreen>
#include <QScrollArea>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <algorithm>
#include <tuple>
#include <utility>

namespace zorbalo::ui {

namespace {

// A dash, shown in every label and cell whose figure cannot be given: no games in the chosen set,
// a failed optimal calculation, or no win rate.
const QString Unknown = QStringLiteral("\u2014");
// Height in pixels of every table row; Table uses it both for the rows and for the table's fixed
// height, so the two must stay in step.
constexpr int RowHeight = 20;
// The latest games listed by date: enough to see a trend, few enough to fit beside the chart.
constexpr int LastGamesShown = 10;

// share is a fraction, rounded to a whole percent: 0.237 gives "24%", 1.0 gives "100%".
QString Percent(double share) {
    return QString::number(share * 100, 'f', 0) + "%";
}

// Puts the caption in column 0 and the value in column 1 of the given row; the value reads Unknown
// until ShowFigures fills it, and plain text keeps any text from being read as markup.
QLabel* ValueLabel(QGridLayout* grid, int row, const QString& caption, const char* name) {
    auto* captionLabel = new QLabel(caption);
    captionLabel->setTextFormat(Qt::PlainText);
    auto* value = new QLabel(Unknown);
    value->setObjectName(name);
    value->setTextFormat(Qt::PlainText);
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    value->setFont(BoardFont(13, true));
    grid->addWidget(captionLabel, row, 0);
    grid->addWidget(value, row, 1);
    return value;
}

// The optimal figure beside a player's figure in the grid; empty while it is worked out.
QLabel* OptimalLabel(QGridLayout* grid, int row, const char* name) {
    auto* value = new QLabel;
    value->setObjectName(name);
    value->setTextFormat(Qt::PlainText);
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Column 2 of the figures grid, under the "optimal play" heading the constructor puts in row
    // 0.
    value->setToolTip(StatisticsWindow::tr("optimal play"));
    grid->addWidget(value, row, 2);
    return value;
}

// The table shows exactly its rows: scroll bars are off and the height is fixed, so rows added
// beyond the count given here would be cut off.
QTableWidget* Table(const char* name, const QStringList& headers, int rows) {
    auto* table = new QTableWidget(rows, static_cast<int>(headers.size()));
    table->setObjectName(name);
    table->setHorizontalHeaderLabels(headers);
    table->verticalHeader()->hide();
    table->verticalHeader()->setDefaultSectionSize(RowHeight);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setFocusPolicy(Qt::NoFocus);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    // Header plus rows plus two pixels for the frame: a 24-pixel header and 10 rows give 24 + 200
    // + 2 = 226.
    table->setFixedHeight(table->horizontalHeader()->sizeHint().height() + rows * RowHeight + 2);
    return table;
}

// Every heading whole. The English tables (english) keep the widths they always had: the table of
// strengths as wide as its headings side by side. A translation's longer headings need the
// first column as wide as its heading and cells, and the stretched ones, sharing the rest
// equally, each as wide as the widest of their headings.
void KeepHeadingsWhole(QTableWidget* table, bool sideBySide, bool english) {
    const auto* header = table->horizontalHeader();
    // The frame counts twice, once on each side.
    const int frame = 2 * table->frameWidth();
    int sum = 0;
    for (int column = 0; column < table->columnCount(); ++column)
        sum += header->sectionSizeHint(column);
    // The English headings only ever widen the side-by-side table; the others keep whatever width
    // the layout gives them.
    if (english) {
        if (sideBySide) table->setMinimumWidth(frame + sum);
        return;
    }
    // The last games table fixes its first column at 150 before this call, so only a column that
    // is not Fixed is sized to its contents.
    if (header->sectionResizeMode(0) != QHeaderView::Fixed) table->resizeColumnToContents(0);
    const int first = table->columnWidth(0);
    int widest = 0;
    for (int column = 1; column < table->columnCount(); ++column)
        widest = std::max(widest, header->sectionSizeHint(column));
    // Three columns, a first column of 120 and a widest heading of 90 need 120 + 2 * 90 = 300,
    // unless the headings side by side need more.
    table->setMinimumWidth(frame + std::max(sum, first + widest * (table->columnCount() - 1)));
}

// Each call makes a new item; setItem hands it to the table, which drops any item already in that
// cell. Numbers are right-aligned unless told otherwise.
void SetCell(QTableWidget* table, int row, int column, const QString& text,
             Qt::Alignment alignment = Qt::AlignRight | Qt::AlignVCenter) {
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(alignment);
    table->setItem(row, column, item);
}

QChartView* ChartView(const char* name, int height) {
    auto* view = new QChartView;
    view->setObjectName(name);
    view->setRenderHint(QPainter::Antialiasing);
    // Narrower, the dates, the legend and the bands' labels would no longer fit.
    view->setMinimumSize(320, height);
    // Black around the chart where its own background does not reach.
    view->setBackgroundBrush(Qt::black);
    return view;
}

// At least 1040 x 760 and as large as the figures and charts need, but never beyond the screen.
QSize FittingSize(QSize content, const QVBoxLayout* all, const QScreen* screen) {
    // Item 1 of the window's layout is the button row, as the constructor adds the scroll area
    // first and the buttons second; the height adds it, the spacing and the margins to the
    // content's.
    const QMargins margins = all->contentsMargins();
    const QLayoutItem* buttons = all->itemAt(1);
    QSize natural(content.width() + margins.left() + margins.right(),
                  content.height() + all->spacing() + buttons->sizeHint().height() + margins.top() +
                      margins.bottom());
    // Grown to the minimum first and bounded by the screen last, so on a small screen the screen
    // wins and the content scrolls.
    natural = natural.expandedTo({1040, 760});
    // Without a screen there is nothing to bound against.
    if (!screen) return natural;
    return natural.boundedTo(screen->availableGeometry().size() - FrameAllowance);
}

QGroupBox* Box(const QString& title, QLayout* layout) {
    auto* box = new QGroupBox(title);
    box->setLayout(layout);
    return box;
}

} // namespace

StatisticsWindow::StatisticsWindow(const HistoryHost& host, QWidget* parent, HistoryBook& history,
                                   CoachTableSource& coach)
    : QDialog(parent), Host_(host), History_(history), Coach_(coach),
      Optimal_(coach, coach::ExpectationsCachePath(coach.Cache())) {
    setObjectName("FMStatistics");
    setWindowTitle(tr("zorbalo statistics"));
    setModal(false);
    setFont(BoardFont(13));
    // An empty language is taken as English, which picks the headings' width rule in
    // KeepHeadingsWhole.
    const bool english = Host_.Language().isEmpty();

    // Row 0 holds the two headings and rows 1 to 6 the figures; only rows 4 and 5 have an optimal
    // figure in column 2.
    auto* figures = new QGridLayout;
    // The two columns of figures say whose they are, as the category table's do.
    for (const auto& [column, text, name] :
         {std::tuple{1, QT_TR_NOOP("you"), "YouHeading"},
          std::tuple{2, QT_TR_NOOP("optimal play"), "OptimalHeading"}}) {
        auto* heading = new QLabel(tr(text));
        heading->setObjectName(name);
        heading->setTextFormat(Qt::PlainText);
        heading->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        figures->addWidget(heading, 0, column);
    }
    Widgets_.GamesValue = ValueLabel(figures, 1, tr("games played"), "GamesValue");
    Widgets_.AverageValue = ValueLabel(figures, 2, tr("average"), "AverageValue");
    Widgets_.BestValue = ValueLabel(figures, 3, tr("best"), "BestValue");
    Widgets_.UpperBonusValue = ValueLabel(figures, 4, tr("upper bonus made"), "UpperBonusValue");
    Widgets_.UpperBonusOptimal = OptimalLabel(figures, 4, "UpperBonusOptimal");
    Widgets_.ZorbaloValue = ValueLabel(figures, 5, tr("zorbalo scored"), "ZorbaloValue");
    Widgets_.ZorbaloOptimal = OptimalLabel(figures, 5, "ZorbaloOptimal");
    Widgets_.ExtraBonusValue =
        ValueLabel(figures, 6, tr("extra bonuses per game"), "ExtraBonusValue");

    Widgets_.LastGames = Table("LastGames", {tr("ended"), tr("score")}, LastGamesShown);
    Widgets_.LastGames->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
    // Wide enough for a date written as "yyyy-MM-dd hh:mm" in ShowFigures.
    Widgets_.LastGames->setColumnWidth(0, 150);
    KeepHeadingsWhole(Widgets_.LastGames, false, english);
    auto* last = new QVBoxLayout;
    last->addWidget(Widgets_.LastGames);

    Widgets_.CategoryTable = Table(
        "CategoryTable", {tr("category"), tr("your average"), tr("optimal play")}, CategoryCount);
    Widgets_.CategoryTable->setToolTip(
        tr("points per game in each category; optimal play is the average "
           "of a player who always makes the best choice"));
    for (const auto& category : Categories) {
        // Each category goes to the row given by IndexOf, the same row index ShowFigures and
        // ShowOptimal fill from their arrays.
        const auto row = static_cast<int>(IndexOf(category.Id));
        SetCell(Widgets_.CategoryTable, row, 0, Host_.Shown(category.StartCaption),
                Qt::AlignLeft | Qt::AlignVCenter);
    }
    KeepHeadingsWhole(Widgets_.CategoryTable, false, english);
    auto* categories = new QVBoxLayout;
    categories->addWidget(Widgets_.CategoryTable);

    Widgets_.StrengthTable = Table(
        "StrengthTable", {tr("strength"), tr("wins"), tr("draws"), tr("losses"), tr("win rate")},
        static_cast<int>(StrengthNames.size()));
    Widgets_.StrengthTable->setToolTip(
        tr("games with others: against each computer at the table, a win when your final score "
           "beat its score, a loss when it was below, a draw when equal"));
    for (std::size_t row = 0; row < StrengthNames.size(); ++row) {
        const auto name = StrengthNames[row];
        // Translated in the players dialog's context, so each strength reads as it does there.
        SetCell(Widgets_.StrengthTable, static_cast<int>(row), 0,
                QCoreApplication::translate("PlayersDialog", std::string(name).c_str()),
                Qt::AlignLeft | Qt::AlignVCenter);
    }
    KeepHeadingsWhole(Widgets_.StrengthTable, true, english);
    auto* strengths = new QVBoxLayout;
    strengths->addWidget(Widgets_.StrengthTable);
    Widgets_.StrengthBox = Box(tr("against the computer"), strengths);
    Widgets_.StrengthBox->setObjectName("StrengthBox");
    // Shown by ShowStrengths only while the chosen set is not solo games.
    Widgets_.StrengthBox->hide();

    Widgets_.GameSetBox = new QComboBox;
    Widgets_.GameSetBox->setObjectName("GameSetBox");
    for (const auto& [text, set] :
         {std::pair{QT_TR_NOOP("solo games"), store::GameSet::Solo},
          std::pair{QT_TR_NOOP("games with others"), store::GameSet::WithOthers},
          std::pair{QT_TR_NOOP("all games"), store::GameSet::All}})
        Widgets_.GameSetBox->addItem(tr(text), static_cast<int>(set));
    Widgets_.GameSetBox->setAccessibleName(tr("games shown"));
    Widgets_.GameSetBox->setToolTip(tr("the games the figures, charts and export are over"));
    Widgets_.GameSetLabel = new QLabel(tr("&show:"));
    Widgets_.GameSetLabel->setObjectName("GameSetLabel");
    Widgets_.GameSetLabel->setBuddy(Widgets_.GameSetBox);
    // Hidden while the history holds no game with others: there would be nothing to choose.
    Widgets_.GameSetLabel->hide();
    Widgets_.GameSetBox->hide();
    // activated fires only on the player's choice, not on setCurrentIndex, so ShowChosen selecting
    // the item does not call Choose again.
    connect(Widgets_.GameSetBox, &QComboBox::activated, this, [this](int index) {
        Choose(static_cast<store::GameSet>(Widgets_.GameSetBox->itemData(index).toInt()));
    });

    Widgets_.ScoreChart = ChartView("ScoreChart", 330);
    Widgets_.HistogramChart = ChartView("HistogramChart", 300);

    Widgets_.ExportButton = new QPushButton(tr("export..."));
    Widgets_.ExportButton->setObjectName("ExportButton");
    connect(Widgets_.ExportButton, &QPushButton::clicked, this, &StatisticsWindow::Export);
    Widgets_.CloseButton = new QPushButton(tr("close"));
    Widgets_.CloseButton->setObjectName("CloseButton");
    connect(Widgets_.CloseButton, &QPushButton::clicked, this, &QDialog::close);

    auto* left = new QVBoxLayout;
    left->addWidget(Box(tr("figures"), figures));
    left->addWidget(Box(tr("last %1 games").arg(LastGamesShown), last));
    auto* top = new QHBoxLayout;
    top->addLayout(left);
    top->addWidget(Widgets_.ScoreChart, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Box(tr("categories"), categories));
    // Beside the categories, where the histogram can give up the room: below them it would push
    // the window's content past its height.
    bottom->addWidget(Widgets_.StrengthBox, 0, Qt::AlignTop);
    bottom->addWidget(Widgets_.HistogramChart, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Widgets_.GameSetLabel);
    buttons->addWidget(Widgets_.GameSetBox);
    buttons->addStretch(1);
    buttons->addWidget(Widgets_.ExportButton);
    buttons->addWidget(Widgets_.CloseButton);
    auto* figuresAndCharts = new QVBoxLayout;
    figuresAndCharts->setContentsMargins(0, 0, 0, 0);
    figuresAndCharts->addLayout(top);
    figuresAndCharts->addLayout(bottom);
    auto* content = new QWidget;
    content->setLayout(figuresAndCharts);
    // On a screen lower than the window, the figures and charts scroll and the buttons stay.
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    // The scroll area and then the buttons: FittingSize reads the button row as item 1.
    auto* all = new QVBoxLayout(this);
    all->addWidget(scroll, 1);
    all->addLayout(buttons);
    // Kept so that the first showing can size the window from the content's minimum size.
    Content_ = content;

    // The coach's table first, when this process has not loaded it yet; then the count.
    Coach_.Follow(this,
                  [this](int permille) {
                      // The coach's own progress is shown only while its table is still missing
                      // and the loader waits on it; the text then names the coach's table.
                      if (!Coach_.Table() && Optimal_.Busy()) ShowOptimalWork(true, permille);
                  },
                  {}, {});
    connect(&Optimal_, &ExpectationsLoader::Progress, this, [this](int permille) {
        // Progress after the loader has finished is dropped, so it cannot overwrite the figures
        // already shown.
        if (Optimal_.Busy()) ShowOptimalWork(false, permille);
    });
    connect(&Optimal_, &ExpectationsLoader::Ready, this, &StatisticsWindow::ShowOptimal);
    connect(&Optimal_, &ExpectationsLoader::Failed, this, [this] {
        // Set before ShowOptimal so that the column shows dashes rather than the work text.
        OptimalFailed_ = true;
        ShowOptimal();
    });
}

void StatisticsWindow::showEvent(QShowEvent* event) {
    // Sized at the first showing, when the fonts and styles that set the content's size apply.
    if (!Sized_) {
        Sized_ = true;
        // The layout set on this dialog in the constructor, the scroll area above the buttons.
        const auto* all = static_cast<QVBoxLayout*>(layout());
        resize(FittingSize(Content_->minimumSizeHint(), all, screen()));
        // Beside the game where the screen has room, if need be narrowed as far as the figures
        // and charts allow; only the first time, after that where the player put it.
        const QMargins margins = all->contentsMargins();
        // The narrowest width the content allows, with the margins, is the most the placement may
        // shrink the window to.
        PlaceBesideParentOnce(this, Content_->minimumSizeHint().width() + margins.left() +
                                        margins.right());
    }
    QDialog::showEvent(event);
}

void StatisticsWindow::Refresh() {
    // The history is read again at every refresh; after a failure it gives no games and the window
    // shows dashes.
    Games_ = History_.ReadAll();
    const bool withOthers = std::any_of(Games_.begin(), Games_.end(),
                                        [](const auto& game) { return game.Players > 1; });
    Widgets_.GameSetLabel->setVisible(withOthers);
    Widgets_.GameSetBox->setVisible(withOthers);
    // With no game with others the hidden box cannot be changed, so solo games are shown;
    // otherwise the earlier choice is kept.
    if (!withOthers) Set_ = store::GameSet::Solo;
    // Before the figures, so that ShowFigures finds the work text or the result ready.
    StartOptimal();
    ShowChosen();
}

void StatisticsWindow::Choose(store::GameSet set) {
    Set_ = set;
    ShowChosen();
}

void StatisticsWindow::ShowChosen() {
    // Keeps the box on Set_, which Refresh may have reset to solo games.
    Widgets_.GameSetBox->setCurrentIndex(Widgets_.GameSetBox->findData(static_cast<int>(Set_)));
    // Every figure, chart and the export read this subset, not the full history.
    Shown_ = store::GamesIn(Games_, Set_);
    ShowFigures();
    ShowStrengths();
    ShowScoreChart();
    ShowHistogram();
}

void StatisticsWindow::StartOptimal() {
    // After a failure the next refresh tries again; work under way goes on.
    if (Optimal_.Expectations() || Optimal_.Busy()) return;
    OptimalFailed_ = false;
    // The text names the coach's table while the coach has none loaded yet.
    ShowOptimalWork(!Coach_.Table(), 0);
    Optimal_.Start(); // ready at once from the cache
}

void StatisticsWindow::ShowOptimalWork(bool table, int permille) {
    // permille over ProgressDone is the share done, so a permille of half of ProgressDone shows
    // "50%".
    const QString done = Percent(permille / static_cast<double>(ProgressDone));
    OptimalWork_ = table ? tr("working out\nthe coach's table\u2026\n%1").arg(done)
                         : tr("working out\u2026\n%1").arg(done);
    ShowOptimal();
}

void StatisticsWindow::ShowOptimal() {
    const auto& optimal = Optimal_.Expectations();
    auto* table = Widgets_.CategoryTable;
    // While it is worked out, one cell down the whole column says how far it got.
    const bool working = !optimal && !OptimalFailed_;
    // The span changes only when the state does: spanned over all category rows while working,
    // back to one row when done.
    if (working != (table->rowSpan(0, 2) > 1)) table->setSpan(0, 2, working ? CategoryCount : 1, 1);
    if (working) {
        // Only the top cell is written; the span covers the cells below it.
        SetCell(table, 0, 2, OptimalWork_, Qt::AlignCenter);
        Widgets_.UpperBonusOptimal->clear();
        Widgets_.ZorbaloOptimal->clear();
        return;
    }
    // optimal can still be empty here after a failure, which shows a dash.
    Widgets_.UpperBonusOptimal->setText(optimal ? Percent(optimal->UpperBonusRate()) : Unknown);
    Widgets_.ZorbaloOptimal->setText(optimal ? Percent(optimal->ZorbaloRate()) : Unknown);
    for (std::size_t i = 0; i < CategoryCount; ++i)
        SetCell(table, static_cast<int>(i), 2, optimal ? OneDecimal(optimal->Points[i]) : Unknown);
}

void StatisticsWindow::ShowFigures() {
    // The summary of the chosen games, its list of last games at most LastGamesShown long.
    const auto summary = store::Summarize(Shown_, LastGamesShown);
    // Without games every figure but the count of zero reads as a dash.
    const bool any = summary.Games > 0;
    Widgets_.GamesValue->setText(QString::number(summary.Games));
    Widgets_.AverageValue->setText(any ? OneDecimal(summary.Average) : Unknown);
    Widgets_.BestValue->setText(any ? QString::number(summary.Best) : Unknown);
    Widgets_.UpperBonusValue->setText(any ? Percent(summary.UpperBonusRate) : Unknown);
    Widgets_.ZorbaloValue->setText(any ? Percent(summary.ZorbaloRate) : Unknown);
    Widgets_.ExtraBonusValue->setText(any ? Host_.Decimal(summary.ExtraBonusesPerGame, 2)
                                          : Unknown);

    // Cleared first so that fewer than ten games leave empty rows, not the rows of an earlier set.
    Widgets_.LastGames->clearContents();
    for (std::size_t row = 0; row < summary.Last.size(); ++row) {
        const auto& game = summary.Last[row];
        const auto at = static_cast<int>(row);
        SetCell(Widgets_.LastGames, at, 0,
                QDateTime::fromSecsSinceEpoch(game.EndedAt).toString("yyyy-MM-dd hh:mm"),
                Qt::AlignLeft | Qt::AlignVCenter);
        SetCell(Widgets_.LastGames, at, 1, QString::number(game.FinalScore));
    }
    for (std::size_t i = 0; i < summary.CategoryAverage.size(); ++i) {
        const auto row = static_cast<int>(i);
        SetCell(Widgets_.CategoryTable, row, 1,
                any ? OneDecimal(summary.CategoryAverage[i]) : Unknown);
    }
    // Writes column 2 and the optimal labels again, beside the figures just written.
    ShowOptimal();
}

void StatisticsWindow::ShowStrengths() {
    // Shown for games with others and for all games.
    Widgets_.StrengthBox->setVisible(Set_ != store::GameSet::Solo);
    const auto results = store::ResultsByStrength(Shown_);
    for (std::size_t row = 0; row < results.size(); ++row) {
        const auto& against = results[row];
        const auto at = static_cast<int>(row);
        const auto rate = against.WinRate();
        SetCell(Widgets_.StrengthTable, at, 1, QString::number(against.Wins));
        SetCell(Widgets_.StrengthTable, at, 2, QString::number(against.Draws));
        SetCell(Widgets_.StrengthTable, at, 3, QString::number(against.Losses));
        // An empty rate shows a dash instead of a percentage.
        SetCell(Widgets_.StrengthTable, at, 4, rate ? Percent(*rate) : Unknown);
    }
}

void StatisticsWindow::ShowScoreChart() {
    auto* old = Widgets_.ScoreChart->chart();
    // setChart gives up the view's hold on the old chart without deleting it, so it is deleted
    // here once the new one is shown, the view's first, default chart included.
    Widgets_.ScoreChart->setChart(ScoreChartOf(Shown_));
    delete old;
}

void StatisticsWindow::ShowHistogram() {
    auto* old = Widgets_.HistogramChart->chart();
    Widgets_.HistogramChart->setChart(HistogramOf(Shown_));
    delete old;
}

QString StatisticsWindow::DefaultExportFile() {
    // Where the player keeps documents, not the hidden folder the game plays in.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Falls back to the home folder when the system has no documents folder or it is missing.
    if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
    return QDir(folder).filePath("history.csv");
}

void StatisticsWindow::Export() {
    const QString file = QFileDialog::getSaveFileName(this, tr(ExportTitle), DefaultExportFile(),
                                                      tr("CSV files (*.csv)"));
    // An empty name means the dialog was cancelled, and nothing is written.
    if (!file.isEmpty()) ExportCsv(file);
}

bool StatisticsWindow::ExportCsv(const QString& file) {
    // RunHandler reports a failure in a box of its own; written tells whether the work went
    // through.
    const bool written = Host_.RunHandler(this, [&] {
        // The CSV covers only the games shown, its headings translated before the file is
        // replaced.
        store::ReplaceFileBytes(file.toStdString(), TranslatedHeadings(store::HistoryCsv(Shown_)));
    });
    if (written) {
        const auto games = static_cast<qsizetype>(Shown_.size());
        // The count is passed to tr for the plural forms; the two source texts cover English's
        // singular and plural.
        const QString text = games == 1 ? tr("%1 game was written to\n%2", nullptr, games)
                                        : tr("%1 games were written to\n%2", nullptr, games);
        ShowMessageBox(this, QMessageBox::Information, tr(ExportTitle),
                       text.arg(QString::number(games), QDir::toNativeSeparators(file)),
                       QMessageBox::Ok);
    }
    // Returned so that a caller can tell whether the file was written.
    return written;
}

} // namespace zorbalo::ui
