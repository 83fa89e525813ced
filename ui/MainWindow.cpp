// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's game handlers and the mirroring of the board model into its widgets.
#include "MainWindow.h"

#include "AppTitle.h"
#include "CoachWindow.h"
#include "EventBoundary.h"
#include "Fonts.h"
#include "HighscoreDialog.h"
#include "HistoryModule.h"
#include "MessageBox.h"
#include "NameEntryDialog.h"
#include "Palette.h"
#include "PictureFiles.h"
#include "ShownText.h"
#include "coach/TableCache.h"

#include <QApplication>
#include <QScreen>
#include <QSessionManager>
#include <QStyle>
#include <utility>

namespace zorbalo::ui {

namespace {

void ShowPixmap(Image* image, const PictureSlot& slot) {
    if (slot.File.empty()) {
        if (!image->Picture().isNull()) image->Clear();
        return;
    }
    const QPixmap pixmap = PixmapOf(slot);
    if (pixmap.cacheKey() != image->Picture().cacheKey()) image->SetPicture(pixmap);
}

} // namespace

MainWindow::MainWindow(DicePort* dice)
    : OwnDice_(dice ? nullptr : std::make_unique<ClockDice>()),
      Dialogs_(this, [this] { Mirror(); }),
      Game_(Ports{Pictures_, Dialogs_, *this, dice ? *dice : *OwnDice_}),
      History_(
          this, Game_, CoachSession_, [this]() -> CoachTableSource& { return CoachTable(); },
          [this] { Mirror(); }) {
    // The coach first: the history asks it what the finished game lost.
    Game_.Follow(CoachSession_);
    Game_.Follow(History_);
    Game_.Follow(*this);
    CoachCachePath = coach::DefaultCachePath();
    Coach_ = new CoachPanel(
        this, Game_, CoachSession_, [this]() -> CoachTableLoader& { return CoachTable(); },
        [this] { return PlayersDock_; });
    connect(Coach_, &CoachPanel::Changed, this, &MainWindow::MirrorCoach);
    connect(Coach_, &CoachPanel::Shown, this, [this] { FitToDocks(); });
    setObjectName("FMZorbaloMain");
    // A single fixed border: minimise and close, no maximise.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(AppTitle);
    setWindowIcon(StoredIcon(":/pictures/zorbalo.png"));
    BuildBoard();
    BuildTray();
    BuildSideColumn();
    BuildMenu();
    BuildKeys();
    BuildAccessibility();
    Mirror();
    adjustSize();
    BoardWindowSize_ = sizeHint();
    setFixedSize(BoardWindowSize_);
    CentreOnScreen(this);
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& manager) {
        // Logging off asks the quit question where the session lets us; No cancels it.
        if (!manager.allowsInteraction()) return;
        if (ConfirmQuit())
            QuitConfirmed_ = true;
        else
            manager.cancel();
        manager.release();
    });
    ReadHighscoresAtStartUp();
    BuildPlayers();
}

MainWindow::~MainWindow() {
    // The application outlives the window: its focus changes must not reach a half-destroyed one.
    disconnect(qApp, nullptr, this, nullptr);
    // Nor may the coach's panel, which hides as the window's children are deleted after this.
    disconnect(Coach_, nullptr, this, nullptr);
}

void MainWindow::SetWindows(std::function<NameEntryDialog&()> nameEntry,
                            HighscoreDialog* highscores, std::function<AboutDialog&()> about) {
    NameEntry_ = std::move(nameEntry);
    HighscoreWindow_ = highscores;
    AboutBox_ = std::move(about);
}

void MainWindow::Run(const std::function<void()>& handler) {
    RunHandler(this, handler, [this] { Mirror(); });
    Mirror();
}

void MainWindow::Hover(const std::function<void()>& change) {
    change();
    MirrorHover();
}

void MainWindow::MirrorHover() {
    for (std::size_t i = 0; i < Widgets_.CategoryButtons.size(); ++i)
        Widgets_.CategoryButtons[i]->SetFontColor(
            Marks_.Hovered() == static_cast<std::int32_t>(i + 1) ? HoverRed : QColor(Qt::white));
    const bool onLink = Marks_.LinkHighlighted();
    QPalette palette = Widgets_.LinkLabel->palette();
    const QColor link = onLink ? LinkBlue : QColor(Qt::white);
    if (palette.color(QPalette::WindowText) != link) {
        palette.setColor(QPalette::WindowText, link);
        Widgets_.LinkLabel->setPalette(palette);
    }
    QFont font = Widgets_.LinkLabel->font();
    if (font.underline() != onLink) {
        font.setUnderline(onLink);
        Widgets_.LinkLabel->setFont(font);
    }
}

void MainWindow::Mirror() {
    const bool wasMirroring = std::exchange(Mirroring_, true);
    const auto& board = Game_.View();
    for (std::size_t i = 0; i < Widgets_.CategoryButtons.size(); ++i) {
        const auto& look = board.Buttons[i];
        auto* button = Widgets_.CategoryButtons[i];
        button->SetCaption(CaptionText(look.Caption));
        button->setEnabled(look.Enabled);
        button->SetColor(ToQColor(look.Color));
        // Compared by its two changing parts: building a font for each button at every click
        // costs more than the rest of the button.
        const QFont& shownFont = button->font();
        if (shownFont.pixelSize() != PixelHeight(look.Font) ||
            shownFont.strikeOut() != look.StrikeOut) {
            QFont font = BoardFont(look.Font, true);
            font.setStrikeOut(look.StrikeOut);
            button->setFont(font);
        }
        Widgets_.PointsCells[i]->SetCaption(QString::fromStdString(board.PointsCells[i]));
        // The rule, and below it what an entry would bring now; built again only when that
        // changes.
        if (!ShownGains_[i] || *ShownGains_[i] != look.Gain) {
            ShownGains_[i] = look.Gain;
            QString hint = Shown(Categories[i].Hint);
            if (look.Gain) hint += "\n" + GainText(*look.Gain);
            button->setToolTip(hint);
        }
    }
    // Dice that are not in play cannot be held, so they take no focus: a frame round an empty
    // place would show a control that does nothing.
    const bool diceInPlay = board.DiceInPlay && BoardTakesInput();
    for (std::size_t i = 0; i < Widgets_.DiceImages.size(); ++i) {
        auto* die = Widgets_.DiceImages[i];
        ShowPixmap(die, board.DiceImages[i]);
        if (!diceInPlay && die->hasFocus()) Widgets_.ThrowButton->setFocus(Qt::OtherFocusReason);
        die->setFocusPolicy(diceInPlay ? Qt::TabFocus : Qt::NoFocus);
    }
    Widgets_.StartPrompt->setVisible(board.StartPromptVisible);
    Widgets_.ThrowCounter->setText(QString::fromStdString(board.ThrowCounter));
    Widgets_.ThrowButton->setText(QString::fromStdString(board.ThrowButtonCaption));
    // Disabled while it has the focus, the button would hand it on to die 1, whose frame would
    // then show to a player who never pressed a key. The board's keys need no focus, so it waits
    // in the tray until the button can take it back.
    if (!(board.ThrowButtonEnabled && BoardTakesInput()) && focusWidget() == Widgets_.ThrowButton)
        Widgets_.Tray->setFocus(Qt::OtherFocusReason);
    const bool throwEnabled = board.ThrowButtonEnabled && BoardTakesInput();
    Widgets_.ThrowButton->setEnabled(throwEnabled);
    if (throwEnabled && focusWidget() == Widgets_.Tray)
        Widgets_.ThrowButton->setFocus(Qt::OtherFocusReason);
    const QPixmap glyph =
        board.ThrowButtonGlyph.File.empty() ? StoredGlyph_ : PixmapOf(board.ThrowButtonGlyph);
    if (Widgets_.ThrowButton->property("glyphKey").toLongLong() != glyph.cacheKey()) {
        Widgets_.ThrowButton->setIcon(QIcon(glyph));
        Widgets_.ThrowButton->setProperty("glyphKey", glyph.cacheKey());
    }
    Widgets_.BonusCell->SetCaption(Shown(board.BonusCell));
    Widgets_.TotalCell->SetCaption(QString::fromStdString(board.TotalCell));
    Widgets_.ExtraBonusCell->SetCaption(Shown(board.ExtraBonusCell));
    MirrorHover();
    MirrorSelection();
    MirrorAccessibility();
    MirrorCoach();
    MirrorPlayers();
    Mirroring_ = wasMirroring;
}

void MainWindow::ReadHighscoresAtStartUp() {
    Run([this] {
        Game_.ReadHighscoresAtStartUp();
        HighscoresRead_ = true;
    });
}

void MainWindow::ShowNameEntry() {
    Mirror();
    // Later highscores find the field as the last one left it.
    if (!NameOffered_) {
        NameOffered_ = true;
        if (const auto name = History_.LastName()) NameEntry_().OfferName(*name);
    }
    if (NameEntry_().exec() == QDialog::Accepted) History_.NameLastGame(NameEntry_().EnteredName());
}

void MainWindow::ShowHighscores() {
    Mirror();
    HighscoreWindow_->exec();
}

// The coach and the history follow the game through its events.
// While a computer plays, the board refuses what a player would do to it.
void MainWindow::Throw() {
    RunForHuman([this] { Game_.Throw(); });
}
void MainWindow::ToggleHold(int die) {
    RunForHuman([this, die] { Game_.ToggleHold(die); });
}
void MainWindow::Enter(CategoryId c) {
    RunForHuman([this, c] { Game_.Enter(c); });
}
void MainWindow::ReportBonus() {
    RunForHuman([this] { Game_.ReportBonus(); });
}
void MainWindow::Undo() {
    Run([this] { Game_.Undo(); });
}
void MainWindow::OpenHighscores() {
    Run([this] { ShowHighscores(); });
}
void MainWindow::Restart() {
    RunForHuman([this] { Game_.Restart(); });
}
void MainWindow::SaveGame() {
    Run([this] { Game_.SaveGame(); });
}
void MainWindow::LoadGame() {
    Run([this] { Game_.LoadGame(); });
}
void MainWindow::ResetHighscores() {
    Run([this] { Game_.ResetHighscores(); });
}

CoachTableLoader& MainWindow::CoachTable() {
    if (!CoachTable_) CoachTable_ = std::make_unique<CoachTableLoader>(CoachCachePath);
    return *CoachTable_;
}

void MainWindow::OpenCoach() {
    Coach_->Open();
}

void MainWindow::CloseCoach() {
    Coach_->Close();
}

void MainWindow::FitToDocks() {
    QSize size = BoardWindowSize_;
    // isHidden, not isVisible: a panel counts while the window itself is minimised, and while
    // it waits behind the other's tab.
    int docked = 0;
    for (auto* dock : {Coach_->Dock(), PlayersDock_})
        if (dock && !dock->isHidden()) docked = std::max(docked, dock->minimumSizeHint().width());
    if (docked > 0)
        size.rwidth() +=
            docked + style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, this);
    if (this->size() != size || minimumSize() != size) setFixedSize(size);
    KeepOnScreen();
}

void MainWindow::KeepOnScreen() {
    if (!isVisible() || !screen()) return;
    // A window that grew past the screen's right edge moves left by as much, where the screen
    // is wide enough for all of it; otherwise the board keeps its place.
    const QRect room = screen()->availableGeometry();
    const QRect frame = frameGeometry();
    const int overflow = frame.right() - room.right();
    if (overflow > 0 && frame.width() <= room.width()) move(frame.x() - overflow, frame.y());
}

void MainWindow::MirrorCoach() {
    const auto marks = Coach_->Follow();
    for (std::size_t i = 0; i < Widgets_.DiceImages.size(); ++i)
        Widgets_.DiceImages[i]->SetCoachMark((marks.Dice >> i & 1u) != 0);
    for (std::size_t i = 0; i < Widgets_.CategoryButtons.size(); ++i)
        Widgets_.CategoryButtons[i]->SetCoachMark(i == marks.Category);
}

} // namespace zorbalo::ui
