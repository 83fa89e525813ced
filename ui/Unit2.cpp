// SPDX-License-Identifier: GPL-3.0-or-later
// The name-entry window: a qualifying score goes into the highscore file under the player's name.
#include "Unit2.h"

#include "EventBoundary.h"
#include "MessageBox.h"
#include "Unit3.h"
#include "VclWidgets.h"
#include "store/HighscoreFile.h"

#include <QCloseEvent>

namespace zorbalo::ui {

// The window flags give a title bar but no close button. Together with the empty reject and
// closeEvent, this leaves "done" as the way out.
TForm2::TForm2(QWidget* parent, const Game& game, TForm3* form3)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), Game_(game),
      Form3_(form3) {
    setObjectName("Form2");
    setWindowTitle("great! a highscore!");
    setFixedSize(327, 195);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::black);
    setPalette(palette);
    setAutoFillBackground(true);

    Label1 = new QLabel("please enter your name!", this);
    Label1->setObjectName("Label1");
    Label1->setTextFormat(Qt::PlainText);
    Label1->setGeometry(64, 40, 228, 24);
    Label1->setFont(PixelFont("MS Sans Serif", 19, true));
    QPalette labelPalette = Label1->palette();
    labelPalette.setColor(QPalette::WindowText, Qt::white);
    Label1->setPalette(labelPalette);

    Edit1 = new QLineEdit(this);
    Edit1->setObjectName("Edit1");
    Edit1->setGeometry(96, 88, 145, 32);
    Edit1->setFont(PixelFont("MS Sans Serif", 19));
    // A name is at most 10 characters long.
    Edit1->setMaxLength(10);

    Button1 = new QPushButton("done", this);
    Button1->setObjectName("Button1");
    Button1->setGeometry(128, 144, 75, 25);
    // As the default button, "done" is triggered by Enter typed in the name field.
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &TForm2::Button1Click);
    setTabOrder(Edit1, Button1);
}

// The window is centred on every showing. After the base class has handled each activation,
// FormActivate puts the focus back in the name field.
bool TForm2::event(QEvent* event) {
    if (event->type() == QEvent::Show) CentreOnScreen(this);
    bool handled = QDialog::event(event);
    if (event->type() == QEvent::WindowActivate) FormActivate();
    return handled;
}

// Close events get through only while Done_ is set, which Button1Click does for just as long as
// the table window is open.
void TForm2::closeEvent(QCloseEvent* event) {
    if (Done_)
        QDialog::closeEvent(event);
    else
        event->ignore();
}

void TForm2::FormActivate() {
    Edit1->setFocus();
}

// The name and the game's TotalScore are written before the table is shown, and the table window
// rereads its file when shown. Done_ is cleared again before accept ends this dialog.
void TForm2::Button1Click() {
    RunHandler(this, [this] {
        FileLines.clear();
        FileLines = store::EnterHighscore(Game_.HighscoreFile(), Edit1->text().toStdString(),
                                          Game_.State().TotalScore);
        Done_ = true; // this window closes once the table has been seen
        Form3_->exec();
        Done_ = false;
        accept();
    });
}

} // namespace zorbalo::ui
