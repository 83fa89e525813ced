// SPDX-License-Identifier: GPL-3.0-or-later
// The coach as a panel docked beside the board.
#include "CoachPanel.h"

#include "CoachSession.h"
#include "CoachTableLoader.h"
#include "CoachWindow.h"

#include <QCoreApplication>

namespace zorbalo::ui {

CoachPanel::CoachPanel(QMainWindow* window, const Game& game, CoachSession& session,
                       std::function<CoachTableLoader&()> table,
                       std::function<QDockWidget*()> otherDock)
    : QObject(window), MainWindow_(window), Game_(game), Session_(session),
      Table_(std::move(table)), OtherDock_(std::move(otherDock)) {}

CoachPanel::~CoachPanel() {
    // The panel may hide after this part is gone, as the window's children are deleted.
    if (Dock_) disconnect(Dock_, nullptr, this, nullptr);
    if (Window_) disconnect(Window_, nullptr, this, nullptr);
}

void CoachPanel::Open() {
    if (!Dock_) {
        Dock_ = new QDockWidget(
            QCoreApplication::translate("zorbalo::ui::MainWindow", "zorbalo coach"), MainWindow_);
        Dock_->setObjectName("CoachDock");
        // Docked on the right and nowhere else: a floating coach covered the board or hid
        // behind it.
        Dock_->setFeatures(QDockWidget::DockWidgetClosable);
        Dock_->setAllowedAreas(Qt::RightDockWidgetArea);
        Window_ = new CoachWindow(Dock_, Table_());
        Dock_->setWidget(Window_);
        MainWindow_->addDockWidget(Qt::RightDockWidgetArea, Dock_);
        // At a table the two panels share the place beside the board, as tabs.
        if (auto* other = OtherDock_(); other && !other->isHidden())
            MainWindow_->tabifyDockWidget(other, Dock_);
        connect(Window_, &CoachWindow::Changed, this, &CoachPanel::Changed);
        connect(Dock_, &QDockWidget::visibilityChanged, this, &CoachPanel::Shown);
    }
    Dock_->show();
    Dock_->raise();
    emit Shown();
    Window_->Open();
    emit Changed();
}

void CoachPanel::Close() {
    if (Dock_) Dock_->close();
}

CoachMarks CoachPanel::Follow() {
    const bool open = Window_ && Window_->isVisible();
    Session_.SetCoachOpen(open);
    if (Window_ && !Session_.Table()) Session_.SetTable(Window_->Table());
    const LiveAdvice* advice = open ? Window_->Follow(Game_, Session_) : nullptr;
    CoachMarks marks;
    if (advice && advice->BestHold) marks.Dice = *advice->BestHold;
    if (advice && advice->BestCategory) marks.Category = IndexOf(*advice->BestCategory);
    return marks;
}

} // namespace zorbalo::ui
