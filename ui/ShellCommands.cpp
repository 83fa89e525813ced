// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's commands outside the game: quit, about, help, the maker's page, boss alert.
#include "AboutDialog.h"
#include "AboutTexts.h"
#include "AppTitle.h"
#include "CoachWindow.h"
#include "HelpViewer.h"
#include "MainWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QUrl>
#include <utility>

namespace zorbalo::ui {

void MainWindow::Quit() {
    close();
}

bool MainWindow::ConfirmQuit() {
    return Dialogs_.AskYesNo("               really quit?", "QUIT");
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (QuitConfirmed_ || ConfirmQuit()) {
        event->accept();
        if (Help_) Help_->close();
        if (CoachWindow_) CoachWindow_->close();
    } else {
        event->ignore();
    }
}

void MainWindow::ShowAbout() {
    AboutBox_->exec();
}

void MainWindow::ShowHelpTopic(const QString& topic) {
    if (!Help_) Help_ = new HelpViewer(this);
    Help_->ShowTopic(HelpFile, topic);
}

void MainWindow::ShowHelp() {
    ShowHelpTopic("General");
}
void MainWindow::ShowRules() {
    ShowHelpTopic("Rules");
}
void MainWindow::ShowHandling() {
    ShowHelpTopic("Handling");
}
void MainWindow::ShowLicenceNotice() {
    ShowHelpTopic("Disclaimer");
}

void MainWindow::OpenMakerPage() {
    // The browser's answer is not ours to report.
    QDesktopServices::openUrl(
        QUrl(QString::fromLatin1(MakerAddressUrl.data(), MakerAddressUrl.size())));
}

void MainWindow::BossAlert() {
    setWindowTitle("Unnamed - Notepad");
    BossIcons.append(windowIcon().pixmap(16, 16));
    SavedIconIndex = static_cast<int>(BossIcons.size()) - 1;
    const QIcon disguise(BossIcons.front());
    // The main window's icon first: the other windows take theirs from it when the
    // application's icon changes.
    setWindowIcon(disguise);
    QApplication::setWindowIcon(disguise);
    // A minimised application shows none of its windows: the coach, the statistics and the help
    // go with the main window and come back with it.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window != this && window->isVisible() &&
            (window->windowType() == Qt::Window || window->windowType() == Qt::Dialog)) {
            HiddenByBossAlert_.emplace_back(window);
            window->hide();
        }
    showMinimized();
    RestoreHandlerInstalled_ = true;
}

void MainWindow::BossGone() {
    setWindowTitle(AppTitle);
    const QIcon saved(BossIcons.at(SavedIconIndex));
    setWindowIcon(saved);
    QApplication::setWindowIcon(saved);
    for (const auto& window : std::exchange(HiddenByBossAlert_, {}))
        if (window) window->show();
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || !RestoreHandlerInstalled_) return;
    const auto* change = static_cast<QWindowStateChangeEvent*>(event);
    if ((change->oldState() & Qt::WindowMinimized) && !(windowState() & Qt::WindowMinimized))
        BossGone();
}

} // namespace zorbalo::ui
