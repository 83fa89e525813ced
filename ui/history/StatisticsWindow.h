// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics window: key figures, the latest games, the scores over time, their spread and
// the categories, all from the history; with an export to CSV.
#pragma once

#include "ExpectationsLoader.h"
#include "store/FinishedGame.h"
#include "store/HistoryStatistics.h"
#include "ui/HistoryModule.h"

#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QtCharts/QChartView>
#include <filesystem>
#include <optional>
#include <vector>

namespace zorbalo::ui {

// The statistics window's widgets by role; the window keeps them, tests read them.
struct StatisticsWindowWidgets {
    QLabel* GamesValue;
    QLabel* AverageValue;
    QLabel* BestValue;
    QLabel* UpperBonusValue;
    QLabel* UpperBonusOptimal;
    QLabel* ZorbaloValue;
    QLabel* ZorbaloOptimal;
    QLabel* ExtraBonusValue;
    QTableWidget* LastGames;
    QTableWidget* CategoryTable;
    QChartView* ScoreChart;
    QChartView* HistogramChart;
    // Which games the window is over; shown once the history holds games with others.
    QLabel* GameSetLabel;
    QComboBox* GameSetBox;
    // Wins, draws and losses against each strength of computer, with games with others chosen.
    QGroupBox* StrengthBox;
    QTableWidget* StrengthTable;
    QPushButton* ExportButton;
    QPushButton* CloseButton;
};

class StatisticsWindow : public QDialog, public StatisticsView {
    Q_OBJECT
public:
    // The host, the history and the coach's table outlive this window.
    StatisticsWindow(const HistoryHost& host, QWidget* parent, HistoryBook& history,
                     CoachTableSource& coach);

    QDialog* Window() override { return this; }

    // Reads the history again and shows the chosen games; the first time also reads optimal play
    // from its cache, or starts working it out in the background from the coach's table.
    void Refresh() override;
    // Shows set of the games read; solo games at first.
    void Choose(store::GameSet set);
    store::GameSet Chosen() const { return Set_; }
    bool OptimalReady() const { return Optimal_.Expectations().has_value(); }
    // Whether optimal play had to be worked out; a right cache spares it.
    bool OptimalCounted() const { return Optimal_.Counted(); }
    // Asks for a file and writes the games shown into it.
    void Export();
    // Writes the games shown to file as CSV and says how many went where; false after the
    // failure was reported.
    bool ExportCsv(const QString& file);
    // history.csv in the player's documents folder, else in the home folder.
    static QString DefaultExportFile();

    // The widgets by role, for tests to reach; the window alone changes them.
    const StatisticsWindowWidgets& Widgets() const { return Widgets_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ShowChosen();
    void ShowFigures();
    void ShowStrengths();
    void ShowScoreChart();
    void ShowHistogram();
    void StartOptimal();
    static constexpr const char* ExportTitle = QT_TR_NOOP("export the history");
    void ShowOptimalWork(bool table, int permille);
    void ShowOptimal();

    QString OneDecimal(double value) const { return Host_.Decimal(value, 1); }

    const HistoryHost& Host_;
    StatisticsWindowWidgets Widgets_;
    QWidget* Content_ = nullptr; // the figures and charts, in their scroll area
    bool Sized_ = false;
    HistoryBook& History_;
    std::vector<store::FinishedGame> Games_; // all of them
    store::GameSet Set_ = store::GameSet::Solo;
    std::vector<store::FinishedGame> Shown_; // those of Set_
    CoachTableSource& Coach_;
    bool OptimalFailed_ = false;
    QString OptimalWork_; // what the optimal column says while it is worked out
    // Last, so that its count is stopped and waited for before anything it reports to goes away.
    ExpectationsLoader Optimal_;
};

} // namespace zorbalo::ui
