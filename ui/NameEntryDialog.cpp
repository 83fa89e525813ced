// SPDX-License-Identifier: GPL-3.0-or-later
// The name-entry window: a qualifying score goes into the highscore file under the player's name.
#include "NameEntryDialog.h"

#include "AppTitle.h"
#include "EventBoundary.h"
#include "Fonts.h"
#include "HighscoreDialog.h"
#include "MessageBox.h"
#include "NameField.h"
#include "ShownText.h"

#include <QCloseEvent>

namespace zorbalo::ui {

// Enters a qualifying score in the highscore file under a cleaned name and keeps the player on the
// window until that entry succeeds or has visibly failed. Done enters the name with Score, which
// is the score EnterFor set or else the current card's total; on success it marks the new line,
// opens the highscore table with Done_ set, then accepts. A failure stores its text in Failure_,
// shows the leave hint and rethrows to RunHandler. Only once Failure_ is set do Escape and the
// close button leave, through LeaveWithoutEntry; done clears the failure for the next showing.
NameEntryDialog::NameEntryDialog(QWidget* parent, Game& game, HighscoreDialog* highscores)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), Game_(game),
      HighscoreWindow_(highscores) {
    setObjectName("Form2");
    setWindowTitle(tr("great! a highscore!"));
    setFixedSize(327, 195);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::black);
    setPalette(palette);
    setAutoFillBackground(true);

    Widgets_.Prompt = new QLabel(tr("please enter your name!"), this);
    Widgets_.Prompt->setObjectName("Label1");
    Widgets_.Prompt->setTextFormat(Qt::PlainText);
    Widgets_.Prompt->setGeometry(64, 40, 228, 24);
    Widgets_.Prompt->setFont(DialogFont(19, true));
    QPalette labelPalette = Widgets_.Prompt->palette();
    labelPalette.setColor(QPalette::WindowText, Qt::white);
    Widgets_.Prompt->setPalette(labelPalette);

    Widgets_.NameEdit = new QLineEdit(this);
    Widgets_.NameEdit->setObjectName("Edit1");
    Widgets_.NameEdit->setGeometry(96, 88, 145, 32);
    Widgets_.NameEdit->setFont(DialogFont(19));
    Widgets_.NameEdit->setValidator(new NameValidator(Widgets_.NameEdit));

    Widgets_.DoneButton = new QPushButton(tr("done"), this);
    Widgets_.DoneButton->setObjectName("Button1");
    Widgets_.DoneButton->setGeometry(128, 144, 75, 25);
    Widgets_.DoneButton->setDefault(true);
    connect(Widgets_.DoneButton, &QPushButton::clicked, this, &NameEntryDialog::Done);
    setTabOrder(Widgets_.NameEdit, Widgets_.DoneButton);

    Widgets_.LeaveHint = new QLabel(tr("Esc: leave without saving"), this);
    Widgets_.LeaveHint->setObjectName("LeaveHint");
    Widgets_.LeaveHint->setTextFormat(Qt::PlainText);
    Widgets_.LeaveHint->setAlignment(Qt::AlignCenter);
    Widgets_.LeaveHint->setGeometry(0, 174, 327, 18);
    Widgets_.LeaveHint->setFont(DialogFont(11));
    QPalette hintPalette = Widgets_.LeaveHint->palette();
    hintPalette.setColor(QPalette::WindowText, Qt::gray);
    Widgets_.LeaveHint->setPalette(hintPalette);
    Widgets_.LeaveHint->hide();
}

bool NameEntryDialog::event(QEvent* event) {
    // Centred before the base handles the show, and the field focused only after the base has
    // handled the activation.
    if (event->type() == QEvent::Show) CentreOnScreen(this);
    bool handled = QDialog::event(event);
    if (event->type() == QEvent::WindowActivate) FocusName();
    return handled;
}

void NameEntryDialog::closeEvent(QCloseEvent* event) {
    // Done_ is set only while the highscore table is open after a successful entry, so only then
    // does a close go through.
    if (Done_) {
        QDialog::closeEvent(event);
        return;
    }
    // Before any failure the close is ignored and the window stays; after one, it is ignored here
    // and left through LeaveWithoutEntry instead.
    event->ignore();
    if (!Failure_.isEmpty()) LeaveWithoutEntry();
}

void NameEntryDialog::reject() {
    // Without a failure, Escape does nothing, so the window stays open.
    if (!Failure_.isEmpty()) LeaveWithoutEntry();
}

void NameEntryDialog::done(int result) {
    QDialog::done(result);
    // Cleared after the base closes the window, so the next showing starts without the hint or the
    // old text.
    Failure_.clear();
    Widgets_.LeaveHint->hide();
}

void NameEntryDialog::LeaveWithoutEntry() {
    ShowMessageBox(this, QMessageBox::Warning, AppTitle,
                   tr("your highscore was not saved!\n\n") + Failure_, QMessageBox::Ok);
    // The base's reject, since this class's own override would only call back here.
    QDialog::reject();
}

void NameEntryDialog::FocusName() {
    Widgets_.NameEdit->setFocus();
}

void NameEntryDialog::OfferName(const QString& name) {
    if (Widgets_.NameEdit->text().isEmpty()) Widgets_.NameEdit->setText(CleanName(name));
}

void NameEntryDialog::EnterFor(std::optional<std::int32_t> score, const QString& name) {
    Score_ = score;
    // With no score, the field keeps whatever text it holds.
    if (score) Widgets_.NameEdit->setText(CleanName(name));
}

std::int32_t NameEntryDialog::Score() const {
    // For example, EnterFor(250, name) gives 250 here; EnterFor(nullopt, {}) gives the current
    // card's TotalScore.
    return Score_.value_or(Game_.State().Card().Counters.TotalScore);
}

void NameEntryDialog::Done() {
    RunHandler(this, [this] {
        const QString name = CleanName(Widgets_.NameEdit->text());
        try {
            Game_.EnterHighscore(name.toStdString(), Score());
        } catch (const std::exception& error) {
            Failure_ = FailureText(error);
            Widgets_.LeaveHint->show();
            // Failure_ and the hint are set before rethrowing, so Escape works as soon as the
            // error has been shown.
            throw;
        }
        Entered_ = name;
        Done_ = true; // this window closes once the table has been seen
        HighscoreWindow_->MarkNewEntry(Score());
        HighscoreWindow_->exec();
        Done_ = false;
        accept();
    });
}

} // namespace zorbalo::ui
