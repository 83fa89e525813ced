// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's commands outside the game: quit, about, help, the maker's page, boss alert.
#include "AboutDialog.h"
#include "AboutTexts.h"
#include "AppTitle.h"
#include "CoachWindow.h"
#include "HelpViewer.h"
#include "MainWindow.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QUrl>

namespace zorbalo::ui {

void MainWindow::Quit() {
    close();
}

bool MainWindow::ConfirmQuit() {
    // The window's own texts, translated here already.
    return Dialogs_.AskYesNo(Text::Verbatim(tr("               really quit?").toStdString()),
                             Text::Verbatim(tr("QUIT").toStdString()));
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (QuitConfirmed_ || ConfirmQuit()) {
        event->accept();
        if (Help_) Help_->close();
        CloseCoach();
    } else {
        event->ignore();
    }
}

void MainWindow::ShowAbout() {
    AboutBox_().exec();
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
    Boss_.Disguise();
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        Boss_.WindowStateChanged(static_cast<QWindowStateChangeEvent*>(event)->oldState());
}

} // namespace zorbalo::ui
