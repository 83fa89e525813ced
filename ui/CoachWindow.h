// SPDX-License-Identifier: GPL-3.0-or-later
// The coach window: live advice while a game is played, and the review of a finished game.
#pragma once

#include "CoachAdvice.h"
#include "CoachSession.h"
#include "CoachTableLoader.h"

#include <QLabel>
#include <QProgressBar>
#include <QStackedWidget>
#include <QTableWidget>
#include <QWidget>
#include <array>
#include <cstdint>
#include <optional>

namespace zorbalo::ui {

class ReviewChart;

// The coach window's widgets by role; the window keeps them, tests read them.
struct CoachWindowWidgets {
    QStackedWidget* Pages;
    // While the table is read or solved.
    QWidget* LoadingPage;
    QLabel* LoadingText;
    QProgressBar* SolveProgress;
    // During a game.
    QWidget* AdvicePage;
    QLabel* ExpectedValue;
    QLabel* Situation;
    QWidget* HoldBox;
    std::array<QLabel*, AdviceShown> HoldNames{};
    std::array<QLabel*, AdviceShown> HoldValues{};
    QWidget* EntryBox;
    std::array<QLabel*, AdviceShown> EntryNames{};
    std::array<QLabel*, AdviceShown> EntryValues{};
    // After a game.
    QWidget* ReviewPage;
    QLabel* ReviewSummary;
    QTableWidget* ReviewTable;
    ReviewChart* Chart;
};

// The width of the coach's panel beside the board.
inline constexpr int CoachPanelWidth = 400;

// The coach's panel, docked beside the board by the main window.
class CoachWindow : public QWidget {
    Q_OBJECT
public:
    // The table comes from cache, read or solved in the background from the first Open.
    // The loader is the main window's and outlives this panel.
    CoachWindow(QWidget* parent, CoachTableLoader& loader);

    // Starts the table's work, once shown.
    void Open();
    // Shows the game as it stands; the advice it gives, or nothing while the table is not ready
    // or the review is shown.
    const LiveAdvice* Follow(const Game& game, CoachSession& session);
    std::shared_ptr<const coach::ValueTable> Table() const { return Loader_.Table(); }

    // The widgets by role, for tests to reach; the window alone changes them.
    const CoachWindowWidgets& Widgets() const { return Widgets_; }

signals:
    // Shown, hidden or the table got ready: the board's marks follow.
    void Changed();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void BuildLoadingPage();
    void BuildAdvicePage();
    void BuildReviewPage();
    void ShowPage(QWidget* page);
    // A computer's turn at a table: no advice and no marks until a human plays.
    void ShowWaiting(const QString& computer);
    void ShowAdvice(const LiveAdvice& advice, const Game& game);
    void PutEntriesFirst(bool entriesFirst);
    void ShowReview(const coach::GameReview& review, const Game& game);

    CoachWindowWidgets Widgets_;
    CoachTableLoader& Loader_;
    // The session's advice last drawn, so a repeated mirror does not draw it again.
    std::optional<std::uint64_t> ShownAdvice_;
    bool Reviewing_ = false;
};

} // namespace zorbalo::ui
