// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's commands outside the game: quit, about, help, the maker's page, boss alert.
#include "AboutTexts.h"
#include "AppTitle.h"
#include "HelpViewer.h"
#include "Unit1.h"
#include "Unit4.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QUrl>

namespace zorbalo::ui {

void TFMZorbaloMain::Ende1Click() {
    close();
}

bool TFMZorbaloMain::FormCloseQuery() {
    return Dialogs_.AskYesNo("               really quit?", "QUIT");
}

// Closing goes ahead without a question when QuitConfirmed_ is already set; otherwise only a yes
// to FormCloseQuery lets it through. Once accepted, the help viewer is closed as well, if one was
// ever created; a refused close leaves everything open.
void TFMZorbaloMain::closeEvent(QCloseEvent* event) {
    if (QuitConfirmed_ || FormCloseQuery()) {
        event->accept();
        if (Help_) Help_->close();
    } else {
        event->ignore();
    }
}

void TFMZorbaloMain::About1Click() {
    Form4_->exec();
}

// The help viewer is created on the first topic asked for and kept in Help_; every later call
// reuses that same window and only switches it to the new topic.
void TFMZorbaloMain::ShowHelpTopic(const QString& topic) {
    if (!Help_) Help_ = new HelpViewer(this);
    Help_->ShowTopic(HelpFile, topic);
}

void TFMZorbaloMain::Hilfe1Click() {
    ShowHelpTopic("General");
}
void TFMZorbaloMain::Spielregeln1Click() {
    ShowHelpTopic("Rules");
}
void TFMZorbaloMain::Bedienung1Click() {
    ShowHelpTopic("Handling");
}
void TFMZorbaloMain::Lizenzhinweis1Click() {
    ShowHelpTopic("Disclaimer");
}

void TFMZorbaloMain::Label20Click() {
    // The browser's answer is not ours to report.
    QDesktopServices::openUrl(
        QUrl(QString::fromLatin1(MakerAddressUrl.data(), MakerAddressUrl.size())));
}

// The current icon is appended to ImageList, and ImageListTag keeps its index so that
// BossIstWiederWeg can put it back. For example, with three pictures already in the list, the icon
// lands at index 3. The disguise is the list's first picture; if the list was empty, that is the
// saved icon itself.
void TFMZorbaloMain::BosskommtSTRGQ1Click() {
    setWindowTitle("Unnamed - Notepad");
    ImageList.append(windowIcon().pixmap(16, 16));
    ImageListTag = static_cast<int>(ImageList.size()) - 1;
    const QIcon disguise(ImageList.front());
    QApplication::setWindowIcon(disguise);
    setWindowIcon(disguise);
    showMinimized();
    // From now on, changeEvent watches for the window leaving its minimised state. The flag is
    // never cleared here.
    RestoreHandlerInstalled_ = true;
}

void TFMZorbaloMain::BossIstWiederWeg() {
    setWindowTitle(AppTitle);
    const QIcon saved(ImageList.at(ImageListTag));
    QApplication::setWindowIcon(saved);
    setWindowIcon(saved);
}

// The base class runs first. The icon and title come back only on the step from minimised to not
// minimised, and only after a boss alert has set RestoreHandlerInstalled_.
void TFMZorbaloMain::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || !RestoreHandlerInstalled_) return;
    const auto* change = static_cast<QWindowStateChangeEvent*>(event);
    if ((change->oldState() & Qt::WindowMinimized) && !(windowState() & Qt::WindowMinimized))
        BossIstWiederWeg();
}

} // namespace zorbalo::ui
