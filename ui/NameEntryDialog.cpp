// SPDX-License-Identifier: GPL-3.0-or-later
// The name-entry window: a qualifying score goes into the highscore file under the player's name.
#include "NameEntryDialog.h"

#include "AppTitle.h"
#include "ClassicWidgets.h"
#include "EventBoundary.h"
#include "HighscoreDialog.h"
#include "MessageBox.h"
#include "NameField.h"
#include "store/HighscoreFile.h"

#include <QCloseEvent>

namespace zorbalo::ui {

NameEntryDialog::NameEntryDialog(QWidget* parent, const Game& game, HighscoreDialog* highscores)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), Game_(game),
      HighscoreWindow_(highscores) {
    setObjectName("Form2");
    setWindowTitle("great! a highscore!");
    setFixedSize(327, 195);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::black);
    setPalette(palette);
    setAutoFillBackground(true);

    Prompt = new QLabel("please enter your name!", this);
    Prompt->setObjectName("Label1");
    Prompt->setTextFormat(Qt::PlainText);
    Prompt->setGeometry(64, 40, 228, 24);
    Prompt->setFont(PixelFont("MS Sans Serif", 19, true));
    QPalette labelPalette = Prompt->palette();
    labelPalette.setColor(QPalette::WindowText, Qt::white);
    Prompt->setPalette(labelPalette);

    NameEdit = new QLineEdit(this);
    NameEdit->setObjectName("Edit1");
    NameEdit->setGeometry(96, 88, 145, 32);
    NameEdit->setFont(PixelFont("MS Sans Serif", 19));
    NameEdit->setValidator(new NameValidator(NameEdit));

    DoneButton = new QPushButton("done", this);
    DoneButton->setObjectName("Button1");
    DoneButton->setGeometry(128, 144, 75, 25);
    DoneButton->setDefault(true);
    connect(DoneButton, &QPushButton::clicked, this, &NameEntryDialog::Done);
    setTabOrder(NameEdit, DoneButton);

    LeaveHint = new QLabel("Esc: leave without saving", this);
    LeaveHint->setObjectName("LeaveHint");
    LeaveHint->setTextFormat(Qt::PlainText);
    LeaveHint->setAlignment(Qt::AlignCenter);
    LeaveHint->setGeometry(0, 174, 327, 18);
    LeaveHint->setFont(PixelFont("MS Sans Serif", 11));
    QPalette hintPalette = LeaveHint->palette();
    hintPalette.setColor(QPalette::WindowText, Qt::gray);
    LeaveHint->setPalette(hintPalette);
    LeaveHint->hide();
}

bool NameEntryDialog::event(QEvent* event) {
    if (event->type() == QEvent::Show) CentreOnScreen(this);
    bool handled = QDialog::event(event);
    if (event->type() == QEvent::WindowActivate) FocusName();
    return handled;
}

void NameEntryDialog::closeEvent(QCloseEvent* event) {
    if (Done_) {
        QDialog::closeEvent(event);
        return;
    }
    event->ignore();
    if (!Failure_.isEmpty()) LeaveWithoutEntry();
}

void NameEntryDialog::reject() {
    if (!Failure_.isEmpty()) LeaveWithoutEntry();
}

void NameEntryDialog::done(int result) {
    QDialog::done(result);
    Failure_.clear();
    LeaveHint->hide();
}

void NameEntryDialog::LeaveWithoutEntry() {
    ShowMessageBox(this, QMessageBox::Warning, AppTitle,
                   QStringLiteral("your highscore was not saved!\n\n") + Failure_, QMessageBox::Ok);
    QDialog::reject();
}

void NameEntryDialog::FocusName() {
    NameEdit->setFocus();
}

void NameEntryDialog::Done() {
    RunHandler(this, [this] {
        try {
            store::EnterHighscore(Game_.HighscoreFile(), CleanName(NameEdit->text()).toStdString(),
                                  Game_.State().Card.Counters.TotalScore);
        } catch (const std::exception& error) {
            Failure_ = QString::fromStdString(error.what());
            LeaveHint->show();
            throw;
        }
        Done_ = true; // this window closes once the table has been seen
        HighscoreWindow_->exec();
        Done_ = false;
        accept();
    });
}

} // namespace zorbalo::ui
