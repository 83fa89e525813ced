// SPDX-License-Identifier: GPL-3.0-or-later
// The highscore window: the eleven places as they stand in the file, with its own reset.
#include "Unit3.h"

#include "EventBoundary.h"
#include "MessageBox.h"
#include "store/HighscoreFile.h"

#include <QContextMenuEvent>
#include <QMessageBox>

namespace zorbalo::ui {

namespace {

// The label is built without a background fill, so whatever lies beneath shows through, and it
// carries its own text colour.
QLabel* TransparentLabel(QWidget* parent, const QString& name, QRect place, const QString& text,
                         const QFont& font, const QColor& color) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText); // names come from a file
    label->setGeometry(place);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    return label;
}

} // namespace

TForm3::TForm3(QWidget* parent, std::filesystem::path file)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      File_(std::move(file)) {
    setObjectName("Form3");
    setWindowTitle("best zorbalo");
    setWindowIcon(QIcon(":/pictures/table.ico"));
    setFixedSize(345, 399);

    Image1 = new Image(this);
    Image1->setObjectName("Image1");
    // The picture starts 2 pixels beyond the top left and is larger than the dialog, so the dialog
    // clips its edges.
    Image1->setGeometry(-2, -2, 355, 459);
    Image1->SetPicture(QPixmap(":/pictures/tablebg.bmp"));

    const QFont tableFont = PixelFont("MS Sans Serif", 13, true);
    const QColor text = palette().color(QPalette::WindowText);
    // The y position of each of the 11 places: the first row lies at 129, the second 23 pixels
    // lower, and every later row 16 pixels below the one before.
    const std::array<int, 11> rows{129, 152, 168, 184, 200, 216, 232, 248, 264, 280, 296};
    for (int place = 0; place < 11; ++place) {
        const auto row = rows[static_cast<std::size_t>(place)];
        // Place p gets the object names Label(2p+1) for its name and Label(2p+2) for its score.
        // For example, place 9 gets Label19 and Label20. Place 10 takes Label23 and Label22
        // instead, as Label21 is a separator line. LineLabels holds the name of each place at
        // index 2p and its score at 2p+1. "Topscores" and "100" are placeholders that FormCreate
        // overwrites.
        const int nameNumber = place == 10 ? 23 : 2 * place + 1;
        const int scoreNumber = place == 10 ? 22 : 2 * place + 2;
        LineLabels[static_cast<std::size_t>(2 * place)] =
            TransparentLabel(this, QString("Label%1").arg(nameNumber), {152, row, 76, 16},
                             "Topscores", tableFont, text);
        LineLabels[static_cast<std::size_t>(2 * place + 1)] = TransparentLabel(
            this, QString("Label%1").arg(scoreNumber), {112, row, 25, 16}, "100", tableFont, text);
    }
    const QString line(43, '-');
    Label34 = TransparentLabel(this, "Label34", {78, 118, 173, 13}, line,
                               PixelFont("MS Sans Serif", 11, true), text);
    Label21 = TransparentLabel(this, "Label21", {78, 142, 173, 13}, line,
                               PixelFont("MS Sans Serif", 11, true), text);
    QFont decoration = PixelFont("MS Sans Serif", 13);
    decoration.setItalic(true);
    Label32 = TransparentLabel(this, "Label32", {96, 40, 40, 16}, "high", decoration, Qt::yellow);
    Label33 =
        TransparentLabel(this, "Label33", {200, 88, 50, 16}, "scores", decoration, Qt::yellow);
    // PreventContextMenu keeps a right click on these two labels from reaching the dialog, so it
    // opens no reset menu there.
    for (auto* label : {Label32, Label33})
        label->setContextMenuPolicy(Qt::PreventContextMenu);

    Button1 = new QPushButton("back", this);
    Button1->setObjectName("Button1");
    Button1->setGeometry(128, 344, 81, 25);
    connect(Button1, &QPushButton::clicked, this, &TForm3::Button1Click);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    Topscoreslschen1 = PopupMenu1->addAction("reset highscores");
    Topscoreslschen1->setObjectName("Topscoreslschen1");
    connect(Topscoreslschen1, &QAction::triggered, this, &TForm3::Topscoreslschen1Click);
    ZumSpiel1 = PopupMenu1->addAction("back");
    ZumSpiel1->setObjectName("ZumSpiel1");
    connect(ZumSpiel1, &QAction::triggered, this, &TForm3::Button1Click);

    // The labels are filled from the file once, while the window is built.
    FormCreate();
}

// The file is reread on the first showing and again on every activation. SkipActivation_ is set by
// FormCreate's second handler when the window is visible. It swallows exactly one following
// activation, so closing the error box does not trigger the read again.
bool TForm3::event(QEvent* event) {
    if (event->type() == QEvent::Show) CentreOnScreen(this);
    bool handled = QDialog::event(event);
    // Showing is the first activation; where the platform activates no window, it is the only one.
    if (event->type() == QEvent::Show || event->type() == QEvent::WindowActivate) {
        // Coming back from our own error box is no new look at the table.
        if (SkipActivation_)
            SkipActivation_ = false;
        else
            FormCreate();
    }
    return handled;
}

// A right click anywhere else on the dialog opens the menu at the cursor.
void TForm3::contextMenuEvent(QContextMenuEvent* event) {
    PopupMenu1->popup(event->globalPos());
}

void TForm3::FormCreate() {
    RunHandler(
        this,
        [this] {
            FileLines.clear();
            FileLines = store::ReadHighscoreFile(File_);
            for (std::size_t line = 0; line < LineLabels.size(); ++line) {
                LineLabels[line]->setText(
                    QString::fromStdString(store::LineAt(FileLines, static_cast<int>(line))));
                FitText(LineLabels[line]);
            }
        },
        [this] { SkipActivation_ = isVisible(); });
}

void TForm3::Button1Click() {
    accept();
}

// Any answer other than Yes leaves the file untouched. After a reset, FormCreate rereads the file
// so that the labels show what was written.
void TForm3::Topscoreslschen1Click() {
    RunHandler(this, [this] {
        if (ShowMessageBox(this, QMessageBox::Question, QStringLiteral("Bestätigen"),
                           QStringLiteral("Wirklich löschen?"),
                           QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
            return;
        store::ResetHighscores(FileLines, store::DefaultHighscoresTable, File_);
        FormCreate();
    });
}

} // namespace zorbalo::ui
