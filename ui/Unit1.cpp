// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's game handlers and the mirroring of the board model into its widgets.
#include "Unit1.h"

#include "AppTitle.h"
#include "EventBoundary.h"
#include "MessageBox.h"
#include "Unit2.h"
#include "Unit3.h"

#include <QApplication>
#include <QScreen>
#include <QSessionManager>

namespace zorbalo::ui {

namespace {

// Copies the three channels; alpha stays at its default of fully opaque.
QColor ToQColor(const Rgb& rgb) {
    return QColor(rgb.Red, rgb.Green, rgb.Blue);
}

// Points convert at 96 pixels per inch, so the board looks the same on every screen.
int Pixels(const FontSize& size) {
    // The +36 is half of 72, so the result rounds to the nearest pixel: 8 points is 10.67 pixels,
    // and (768 + 36) / 72 gives 11. Sizes not in points pass through as pixels.
    return size.InPoints ? (size.Value * 96 + 36) / 72 : size.Value;
}

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

// Touches the widget only on a change. An empty file clears the die only if it still shows a
// picture, and a picture is set only when its cache key differs from the one shown.
void ShowPixmap(Image* image, const PictureSlot& slot) {
    if (slot.File.empty()) {
        if (!image->Picture().isNull()) image->Clear();
        return;
    }
    const QPixmap pixmap = PixmapOf(slot);
    if (pixmap.cacheKey() != image->Picture().cacheKey()) image->SetPicture(pixmap);
}

} // namespace

// OwnDice_ is declared before Game_, so it already exists when Game_ is handed *OwnDice_; it is
// only created when no dice are passed in.
TFMZorbaloMain::TFMZorbaloMain(DicePort* dice)
    : OwnDice_(dice ? nullptr : std::make_unique<ClockDice>()),
      Dialogs_(this, [this] { Mirror(); }),
      Game_(Ports{Pictures_, Dialogs_, *this, dice ? *dice : *OwnDice_}) {
    setObjectName("FMZorbaloMain");
    // A single fixed border: minimise and close, no maximise.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(AppTitle);
    setWindowIcon(QIcon(":/pictures/zorbalo.ico"));
    BuildBoard();
    BuildTray();
    BuildSideColumn();
    BuildMenu();
    ImageList.append(QPixmap(":/pictures/notepad.ico").scaled(16, 16));
    // Mirror writes into the widgets, so it runs after all four Build steps. The fixed size is
    // then taken from the filled-in layout.
    Mirror();
    adjustSize();
    setFixedSize(sizeHint());
    CentreOnScreen(this);
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& manager) {
        // Logging off asks the quit question where the session lets us; No cancels it.
        if (!manager.allowsInteraction()) return;
        if (FormCloseQuery())
            QuitConfirmed_ = true;
        else
            manager.cancel();
        // Hands the session back after either answer, so logging off can go on or stop.
        manager.release();
    });
    // Last, so the game's start-up handler finds every widget built and mirrored.
    FormCreate();
}

TFMZorbaloMain::~TFMZorbaloMain() = default;

void TFMZorbaloMain::SetWindows(TForm2* form2, TForm3* form3, TForm4* form4) {
    Form2_ = form2;
    Form3_ = form3;
    Form4_ = form4;
}

void TFMZorbaloMain::Run(const std::function<void()>& handler) {
    // RunHandler is also given Mirror as a callback, and the board is mirrored again once it
    // returns.
    RunHandler(this, handler, [this] { Mirror(); });
    Mirror();
}

void TFMZorbaloMain::Hover(const std::function<void()>& change) {
    change();
    MirrorHover();
}

// Updates only the hover-dependent looks. The link colour and underline are reassigned only when
// they differ, so pointer moves that change nothing leave Label20 untouched.
void TFMZorbaloMain::MirrorHover() {
    const auto& board = Game_.View();
    for (std::size_t i = 0; i < CategoryButtons.size(); ++i)
        CategoryButtons[i]->SetFontColor(ToQColor(board.Buttons[i].FontColor));
    QPalette palette = Label20->palette();
    const QColor link = board.Label20Highlighted ? QColor(0, 0, 255) : QColor(Qt::white);
    if (palette.color(QPalette::WindowText) != link) {
        palette.setColor(QPalette::WindowText, link);
        Label20->setPalette(palette);
    }
    QFont font = Label20->font();
    if (font.underline() != board.Label20Highlighted) {
        font.setUnderline(board.Label20Highlighted);
        Label20->setFont(font);
    }
}

// Walks the model's Buttons and PointsCells by the same index as CategoryButtons, so the model's
// arrays must be at least CategoryCount long.
void TFMZorbaloMain::Mirror() {
    const auto& board = Game_.View();
    for (std::size_t i = 0; i < CategoryButtons.size(); ++i) {
        const auto& look = board.Buttons[i];
        auto* button = CategoryButtons[i];
        button->SetCaption(Text(look.Caption));
        button->setEnabled(look.Enabled);
        button->SetColor(ToQColor(look.Color));
        QFont font = PixelFont("Arial", Pixels(look.Font), true);
        font.setStrikeOut(look.StrikeOut);
        // The font is rebuilt on every call but assigned only when it differs.
        if (button->font() != font) button->setFont(font);
        PointsCells[i]->SetCaption(Text(board.PointsCells[i]));
    }
    for (std::size_t i = 0; i < Dice.size(); ++i)
        ShowPixmap(Dice[i], board.DiceImages[i]);
    Image27->setVisible(board.Image27Visible);
    StaticText1->setText(Text(board.StaticText1));
    BitBtn1->setText(Text(board.BitBtn1Caption));
    BitBtn1->setEnabled(board.BitBtn1Enabled);
    // An empty glyph file falls back to the cup picture loaded in BuildTray. The shown key is kept
    // in a dynamic property, so the icon is replaced only when the picture changes.
    const QPixmap glyph =
        board.BitBtn1Glyph.File.empty() ? StoredGlyph_ : PixmapOf(board.BitBtn1Glyph);
    if (BitBtn1->property("glyphKey").toLongLong() != glyph.cacheKey()) {
        BitBtn1->setIcon(QIcon(glyph));
        BitBtn1->setProperty("glyphKey", glyph.cacheKey());
    }
    Panel4->SetCaption(Text(board.Panel4));
    Panel20->SetCaption(Text(board.Panel20));
    Panel37->SetCaption(Text(board.Panel37));
    MirrorHover();
}

void TFMZorbaloMain::FormCreate() {
    Run([this] { Game_.FormCreate(); });
}

void TFMZorbaloMain::ShowNameEntry() {
    // Mirrors before the modal dialog opens, so the board behind it is up to date.
    Mirror();
    Form2_->exec();
}

void TFMZorbaloMain::ShowHighscores() {
    Mirror();
    Form3_->exec();
}

void TFMZorbaloMain::BitBtn1Click() {
    Run([this] { Game_.BitBtn1Click(); });
}
void TFMZorbaloMain::mark(int die) {
    // die is 1-based, as BuildTray passes i + 1.
    Run([this, die] { Game_.mark(die); });
}
void TFMZorbaloMain::CategoryClick(CategoryId c) {
    Run([this, c] { Game_.Enter(c); });
}
void TFMZorbaloMain::Panel20Click() {
    Run([this] { Game_.Panel20Click(); });
}
void TFMZorbaloMain::Image26Click() {
    Run([this] { Game_.Image26Click(); });
}
void TFMZorbaloMain::Image24Click() {
    // Runs a window method rather than a game call, but still goes through Run so the board is
    // mirrored afterwards.
    Run([this] { ShowHighscores(); });
}
void TFMZorbaloMain::jj1Click() {
    Run([this] { Game_.jj1Click(); });
}
void TFMZorbaloMain::Spielspeichern1Click() {
    Run([this] { Game_.SaveGame(); });
}
void TFMZorbaloMain::Spielladen1Click() {
    Run([this] { Game_.LoadGame(); });
}
void TFMZorbaloMain::Topscoreslschen1Click() {
    Run([this] { Game_.Topscoreslschen1Click(); });
}

} // namespace zorbalo::ui
