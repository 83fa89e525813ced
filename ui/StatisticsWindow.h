// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics window: key figures, the latest games, the scores over time, their spread and
// the categories, all from the history; with an export to CSV.
#pragma once

#include "store/FinishedGame.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QtCharts/QChartView>
#include <vector>

namespace zorbalo::ui {

class HistoryRecorder;

class StatisticsWindow : public QDialog {
    Q_OBJECT
public:
    StatisticsWindow(QWidget* parent, HistoryRecorder& history);

    // Reads the history again and shows it.
    void Refresh();
    // Asks for a file and writes the games shown into it.
    void Export();
    // Writes the games shown to file as CSV; false after the failure was reported.
    bool ExportCsv(const QString& file);

    QLabel* GamesValue;
    QLabel* AverageValue;
    QLabel* BestValue;
    QLabel* UpperBonusValue;
    QLabel* ZorbaloValue;
    QLabel* ExtraBonusValue;
    QTableWidget* LastGames;
    QTableWidget* CategoryTable;
    QChartView* ScoreChart;
    QChartView* HistogramChart;
    QPushButton* ExportButton;
    QPushButton* CloseButton;

private:
    void ShowFigures();
    void ShowScoreChart();
    void ShowHistogram();

    HistoryRecorder& History_;
    std::vector<store::FinishedGame> Games_;
};

} // namespace zorbalo::ui
