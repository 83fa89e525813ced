// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics window: key figures, the latest games, the scores over time, their spread and
// the categories, all from the history; with an export to CSV.
#pragma once

#include "BackgroundWork.h"
#include "CoachTableLoader.h"
#include "coach/CategoryExpectations.h"
#include "store/FinishedGame.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QtCharts/QChartView>
#include <filesystem>
#include <optional>
#include <vector>

namespace zorbalo::ui {

class HistoryRecorder;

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
    QPushButton* ExportButton;
    QPushButton* CloseButton;
};

class StatisticsWindow : public QDialog {
    Q_OBJECT
public:
    // The coach's loader is the main window's and outlives this window.
    StatisticsWindow(QWidget* parent, HistoryRecorder& history, CoachTableLoader& coach);

    // Reads the history again and shows it; the first time also starts working out optimal play
    // in the background from the coach's table.
    void Refresh();
    bool OptimalReady() const { return Optimal_.has_value(); }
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
    void ShowFigures();
    void ShowScoreChart();
    void ShowHistogram();
    void StartOptimal();
    static constexpr const char* ExportTitle = "export the history";
    void ExpectOptimal();
    void ShowOptimal();

    StatisticsWindowWidgets Widgets_;
    QWidget* Content_ = nullptr; // the figures and charts, in their scroll area
    bool Sized_ = false;
    HistoryRecorder& History_;
    std::vector<store::FinishedGame> Games_;
    CoachTableLoader& Coach_;
    bool OptimalFailed_ = false;
    std::optional<coach::CategoryExpectations> Optimal_;
    // Last, so that it is stopped and waited for before anything it reports to goes away.
    BackgroundWork OptimalWorker_{this, "Working out optimal play for the statistics"};
};

} // namespace zorbalo::ui
