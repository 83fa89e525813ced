// SPDX-License-Identifier: GPL-3.0-or-later
// The highscore window: the eleven places as they stand in the file, with its own reset.
#include "HighscoreDialog.h"

#include "EventBoundary.h"
#include "MessageBox.h"
#include "PictureFiles.h"
#include "store/HighscoreFile.h"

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

HighscoreDialog::HighscoreDialog(QWidget* parent, std::filesystem::path file)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      File_(std::move(file)) {
    setObjectName("Form3");
    setWindowTitle("best zorbalo");
    setWindowIcon(QIcon(":/pictures/table.ico"));
    setFixedSize(345, 399);

    Background = new Image(this);
    Background->setObjectName("Image1");
    Background->setGeometry(-2, -2, 355, 459);
    Background->SetPicture(StoredPicture(":/pictures/tablebg.bmp"));

    const QFont tableFont = PixelFont("MS Sans Serif", 13, true);
    const QColor text = palette().color(QPalette::WindowText);
    const std::array<int, 11> rows{129, 152, 168, 184, 200, 216, 232, 248, 264, 280, 296};
    for (int place = 0; place < 11; ++place) {
        const auto row = rows[static_cast<std::size_t>(place)];
        const int nameNumber = place == 10 ? 23 : 2 * place + 1;
        const int scoreNumber = place == 10 ? 22 : 2 * place + 2;
        LineLabels[static_cast<std::size_t>(2 * place)] =
            TransparentLabel(this, QString("Label%1").arg(nameNumber), {NameColumn, row, 76, 16},
                             "Topscores", tableFont, text);
        LineLabels[static_cast<std::size_t>(2 * place + 1)] = TransparentLabel(
            this, QString("Label%1").arg(scoreNumber), {112, row, 25, 16}, "100", tableFont, text);
    }
    const QString line(43, '-');
    UpperRule = TransparentLabel(this, "Label34", {78, 118, 173, 13}, line,
                                 PixelFont("MS Sans Serif", 11, true), text);
    LowerRule = TransparentLabel(this, "Label21", {78, 142, 173, 13}, line,
                                 PixelFont("MS Sans Serif", 11, true), text);
    QFont decoration = PixelFont("MS Sans Serif", 13);
    decoration.setItalic(true);
    HighWord = TransparentLabel(this, "Label32", {96, 40, 40, 16}, "high", decoration, Qt::yellow);
    ScoresWord =
        TransparentLabel(this, "Label33", {200, 88, 50, 16}, "scores", decoration, Qt::yellow);
    for (auto* label : {HighWord, ScoresWord})
        label->setContextMenuPolicy(Qt::PreventContextMenu);

    BackButton = new QPushButton("back", this);
    BackButton->setObjectName("Button1");
    BackButton->setGeometry(128, 344, 81, 25);
    connect(BackButton, &QPushButton::clicked, this, &HighscoreDialog::Back);

    ContextMenu = new QMenu(this);
    ContextMenu->setObjectName("PopupMenu1");
    ResetHighscoresAction = ContextMenu->addAction("reset highscores");
    ResetHighscoresAction->setObjectName("Topscoreslschen1");
    connect(ResetHighscoresAction, &QAction::triggered, this, &HighscoreDialog::ResetHighscores);
    BackAction = ContextMenu->addAction("back");
    BackAction->setObjectName("ZumSpiel1");
    connect(BackAction, &QAction::triggered, this, &HighscoreDialog::Back);

    Refresh();
}

bool HighscoreDialog::event(QEvent* event) {
    if (event->type() == QEvent::Show) CentreOnScreen(this);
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
    ContextMenu->popup(event->globalPos());
}

void HighscoreDialog::Refresh() {
    RunHandler(
        this,
        [this] {
            Lines_.clear();
            Lines_ = store::ReadHighscoreFile(File_);
            for (std::size_t line = 0; line < LineLabels.size(); ++line) {
                // A name may run to the plaque's border, a score up to the names' column.
                auto* label = LineLabels[line];
                const int limit =
                    line % 2 == 0 ? PlaqueRight - label->x() : NameColumn - label->x() - 2;
                FitTextWithin(label,
                              QString::fromStdString(store::LineAt(Lines_, static_cast<int>(line))),
                              limit);
            }
        },
        [this] { SkipActivation_ = isVisible(); });
}

void HighscoreDialog::Back() {
    accept();
}

void HighscoreDialog::ResetHighscores() {
    RunHandler(this, [this] {
        if (ShowMessageBox(this, QMessageBox::Question, QStringLiteral("Bestätigen"),
                           QStringLiteral("Wirklich löschen?"),
                           QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
            return;
        store::ResetHighscores(Lines_, store::DefaultHighscoresTable, File_);
        Refresh();
    });
}

} // namespace zorbalo::ui
