// SPDX-License-Identifier: GPL-3.0-or-later
// The highscore window: the eleven places as they stand in the file, with its own reset.
#include "HighscoreDialog.h"

#include "EventBoundary.h"
#include "Fonts.h"
#include "MessageBox.h"
#include "Palette.h"
#include "PictureFiles.h"
#include "store/HighscoreFile.h"
#include "store/Highscores.h"

#include <QContextMenuEvent>
#include <QMessageBox>

namespace zorbalo::ui {

namespace {

constexpr int NameColumn = 152;
// The right border of the background's plaque: ten of the widest letters still reach it.
constexpr int PlaqueRight = 276;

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

HighscoreDialog::HighscoreDialog(QWidget* parent, std::filesystem::path file, bool alreadyRead)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      File_(std::move(file)) {
    setObjectName("Form3");
    setWindowTitle(tr("best zorbalo"));
    setWindowIcon(StoredIcon(":/pictures/table.png"));
    setFixedSize(345, 399);

    Widgets_.Background = new Image(this);
    Widgets_.Background->setObjectName("Image1");
    Widgets_.Background->setGeometry(-2, -2, 355, 459); // its picture is decoded when first shown

    const QFont tableFont = DialogFont(13, true);
    const QColor text = palette().color(QPalette::WindowText);
    const std::array<int, HighscorePlaces> rows{129, 152, 168, 184, 200, 216,
                                                232, 248, 264, 280, 296};
    for (std::size_t place = 0; place < HighscorePlaces; ++place) {
        const auto row = rows[place];
        // The last place's labels were numbered out of turn.
        const bool last = place == HighscorePlaces - 1;
        const auto nameNumber = last ? 23 : 2 * place + 1;
        const auto scoreNumber = last ? 22 : 2 * place + 2;
        Widgets_.LineLabels[2 * place] =
            TransparentLabel(this, QString("Label%1").arg(nameNumber), {NameColumn, row, 76, 16},
                             "Topscores", tableFont, text);
        Widgets_.LineLabels[2 * place + 1] = TransparentLabel(
            this, QString("Label%1").arg(scoreNumber), {112, row, 25, 16}, "100", tableFont, text);
    }
    const QString line(43, '-');
    Widgets_.UpperRule =
        TransparentLabel(this, "Label34", {78, 118, 173, 13}, line, DialogFont(11, true), text);
    Widgets_.LowerRule =
        TransparentLabel(this, "Label21", {78, 142, 173, 13}, line, DialogFont(11, true), text);
    QFont decoration = DialogFont(13);
    decoration.setItalic(true);
    //: The first of the two words written across the highscore table, "high" "scores".
    const QString high = tr("high");
    //: The second of the two words written across the highscore table, "high" "scores".
    const QString scores = tr("scores");
    Widgets_.HighWord =
        TransparentLabel(this, "Label32", {96, 40, 40, 16}, high, decoration, Qt::yellow);
    Widgets_.ScoresWord =
        TransparentLabel(this, "Label33", {200, 88, 50, 16}, scores, decoration, Qt::yellow);
    for (auto* label : {Widgets_.HighWord, Widgets_.ScoresWord})
        label->setContextMenuPolicy(Qt::PreventContextMenu);

    Widgets_.BackButton = new QPushButton(tr("back"), this);
    Widgets_.BackButton->setObjectName("Button1");
    Widgets_.BackButton->setGeometry(128, 344, 81, 25);
    connect(Widgets_.BackButton, &QPushButton::clicked, this, &HighscoreDialog::Back);

    Widgets_.ContextMenu = new QMenu(this);
    Widgets_.ContextMenu->setObjectName("PopupMenu1");
    Widgets_.ResetHighscoresAction = Widgets_.ContextMenu->addAction(tr("reset highscores"));
    Widgets_.ResetHighscoresAction->setObjectName("Topscoreslschen1");
    connect(Widgets_.ResetHighscoresAction, &QAction::triggered, this,
            &HighscoreDialog::ResetHighscores);
    Widgets_.BackAction = Widgets_.ContextMenu->addAction(tr("back"));
    Widgets_.BackAction->setObjectName("ZumSpiel1");
    connect(Widgets_.BackAction, &QAction::triggered, this, &HighscoreDialog::Back);

    if (!alreadyRead) Refresh();
}

bool HighscoreDialog::event(QEvent* event) {
    if (event->type() == QEvent::Show) {
        if (Widgets_.Background->Picture().isNull())
            Widgets_.Background->SetPicture(StoredPicture(":/pictures/tablebg.bmp"));
        CentreOnScreen(this);
    }
    bool handled = QDialog::event(event);
    // Showing is the first activation; where the platform activates no window, it is the only one.
    if (event->type() == QEvent::Show || event->type() == QEvent::WindowActivate) {
        // Coming back from our own error box is no new look at the table.
        if (SkipActivation_)
            SkipActivation_ = false;
        else
            Refresh();
    }
    return handled;
}

void HighscoreDialog::contextMenuEvent(QContextMenuEvent* event) {
    Widgets_.ContextMenu->popup(event->globalPos());
}

void HighscoreDialog::Refresh() {
    RunHandler(
        this,
        [this] {
            Lines_.clear();
            Lines_ = store::ReadHighscoreFile(File_);
            for (std::size_t line = 0; line < Widgets_.LineLabels.size(); ++line) {
                // A name may run to the plaque's border, a score up to the names' column.
                auto* label = Widgets_.LineLabels[line];
                const int limit =
                    line % 2 == 0 ? PlaqueRight - label->x() : NameColumn - label->x() - 2;
                FitTextWithin(label,
                              QString::fromStdString(store::LineAt(Lines_, static_cast<int>(line))),
                              limit);
            }
            ShowMark();
        },
        [this] { SkipActivation_ = isVisible(); });
}

void HighscoreDialog::MarkNewEntry(std::int32_t score) {
    NewScore_ = score;
    ShowMark();
}

int HighscoreDialog::MarkedPlace() const {
    return NewScore_ && Lines_.size() >= Widgets_.LineLabels.size()
               ? store::HighscorePlace(Lines_, *NewScore_)
               : 0;
}

// Place 1 is always framed, so a new third place would otherwise look like any other line.
void HighscoreDialog::ShowMark() {
    const int place = MarkedPlace();
    for (std::size_t line = 0; line < Widgets_.LineLabels.size(); ++line) {
        auto* label = Widgets_.LineLabels[line];
        const bool marked = static_cast<int>(line / 2) + 1 == place;
        QPalette colours = palette();
        if (marked) {
            colours.setColor(QPalette::Window, NewHighscoreBackground);
            colours.setColor(QPalette::WindowText, NewHighscoreText);
        }
        label->setPalette(colours);
        label->setAutoFillBackground(marked);
    }
}

void HighscoreDialog::done(int result) {
    NewScore_.reset();
    ShowMark();
    QDialog::done(result);
}

void HighscoreDialog::Back() {
    accept();
}

void HighscoreDialog::ResetHighscores() {
    RunHandler(this, [this] {
        // The game's own German title and question for this box, kept on purpose.
        if (ShowMessageBox(this, QMessageBox::Question, tr("Bestätigen"), tr("Wirklich löschen?"),
                           QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
            return;
        store::ResetHighscores(Lines_, store::DefaultHighscoresTable, File_);
        Refresh();
    });
}

} // namespace zorbalo::ui
