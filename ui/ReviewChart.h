// SPDX-License-Identifier: GPL-3.0-or-later
// A small line chart of the expected final score after every decision of a game.
#pragma once

#include <QWidget>
#include <optional>
#include <vector>

namespace zorbalo::ui {

class ReviewChart : public QWidget {
    Q_OBJECT
public:
    explicit ReviewChart(QWidget* parent = nullptr);
    // The expected final score at the start and after each decision; the final score once the
    // game is over.
    void SetSeries(std::vector<double> series, std::optional<double> finalScore);
    const std::vector<double>& Series() const { return Series_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<double> Series_;
    std::optional<double> Final_;
};

} // namespace zorbalo::ui
