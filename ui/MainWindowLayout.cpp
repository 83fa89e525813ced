// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's widgets at their places: frame, scorecard, dice tray, side column and menu.
#include "AboutTexts.h"
#include "Fonts.h"
#include "MainWindow.h"
#include "Palette.h"
#include "PictureFiles.h"

#include <QFontMetricsF>
#include <QMenuBar>
#include <QPainter>
#include <algorithm>

namespace zorbalo::ui {

namespace {

// The prompt's English words are drawn into its picture, right of the arrow; a translation
// paints its own over them, as large as the picture's words where it fits.
QPixmap WithWords(QPixmap picture, const QString& words) {
    // Words is the area for the translated words, from x 80 to 292 and 40 pixels high. The black
    // fill from x 66 to 300 first hides the English words. The picture is a copy, so the stored
    // original stays untouched.
    constexpr QRectF Words(80, 0, 212, 40);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(QRectF(66, 0, 234, 40), Qt::black);
    QFont font = BoardFont(28, true);
    // The font shrinks one pixel at a time from 28 until the words fit the 212-pixel width. For
    // example, words 250 pixels wide at 28 pixels keep shrinking until they measure 212 or less.
    // The loop stops at 12 pixels, whatever the width is then.
    while (font.pixelSize() > 12 && QFontMetricsF(font).horizontalAdvance(words) > Words.width())
        font.setPixelSize(font.pixelSize() - 1);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(Words, Qt::AlignCenter, words);
    return picture;
}

// A widget of a category's row: the designer's name, by which tests and outside tools find it,
// and its place on the scorecard.
struct RowWidget {
    // Set as the widget's objectName by Named.
    const char* Name;
    // The top-left corner, in the scorecard's coordinates.
    QPoint At;
};

// The three widgets of one category: its button, its points cell and the triangle between them.
struct CategoryRow {
    RowWidget Button, Cell, Triangle;
};

// By CategoryId: upper buttons on the left, lower on the right, points cells in between.
const std::array<CategoryRow, CategoryCount> CategoryRows{{
    {{"Panel5", {72, 112}}, {"Panel14", {200, 112}}, {"Label2", {176, 115}}},
    {{"Panel6", {72, 136}}, {"Panel15", {200, 136}}, {"Label6", {176, 139}}},
    {{"Panel7", {72, 160}}, {"Panel16", {200, 160}}, {"Label4", {176, 163}}},
    {{"Panel8", {72, 184}}, {"Panel17", {200, 184}}, {"Label5", {176, 187}}},
    {{"Panel9", {72, 208}}, {"Panel18", {200, 208}}, {"Label3", {176, 211}}},
    {{"Panel10", {72, 232}}, {"Panel19", {200, 232}}, {"Label1", {176, 235}}},
    {{"Panel28", {336, 104}}, {"Panel22", {256, 104}}, {"Label7", {312, 107}}},
    {{"Panel29", {336, 128}}, {"Panel23", {256, 128}}, {"Label8", {312, 131}}},
    {{"Panel30", {336, 152}}, {"Panel24", {256, 152}}, {"Label9", {312, 155}}},
    {{"Panel31", {336, 176}}, {"Panel25", {256, 176}}, {"Label10", {312, 179}}},
    {{"Panel32", {336, 200}}, {"Panel26", {256, 200}}, {"Label11", {312, 203}}},
    {{"Panel33", {336, 224}}, {"Panel27", {256, 224}}, {"Label12", {312, 227}}},
    {{"Panel34", {336, 248}}, {"Panel35", {256, 248}}, {"Label13", {312, 251}}},
}};

// Returns the widget with its own type, so a name can be given inside a larger expression.
template <typename W> W* Named(W* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

Panel* MakePanel(QWidget* parent, const char* name, QRect place, const QColor& color) {
    auto* panel = Named(new Panel(parent), name);
    Place(panel, place.x(), place.y(), place.width(), place.height());
    panel->SetColor(color);
    return panel;
}

// The black Window colour shows only when opaque is true, because it is painted only when the
// background is auto-filled. FitText runs last, after the font and the text are set.
Label* MakeLabel(QWidget* parent, const char* name, QRect place, const QString& text,
                 const QFont& font, const QColor& color, bool opaque) {
    auto* label = Named(new Label(parent, text), name);
    Place(label, place.x(), place.y(), place.width(), place.height());
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Window, Qt::black);
    label->setPalette(palette);
    label->setAutoFillBackground(opaque);
    FitText(label);
    return label;
}

// Every triangle has the same size, 20 by 19. Only its place and direction vary.
TriangleMark* Triangle(QWidget* parent, const char* name, QPoint at, TriangleMark::Pointing way) {
    auto* mark = Named(new TriangleMark(parent, way), name);
    Place(mark, at.x(), at.y(), 20, 19);
    return mark;
}

// With an empty resource no picture is set. The dice are made this way and get their faces later.
Image* MakeImage(QWidget* parent, const char* name, QRect place, const QString& resource = {}) {
    auto* image = Named(new Image(parent), name);
    Place(image, place.x(), place.y(), place.width(), place.height());
    if (!resource.isEmpty()) image->SetPicture(StoredPicture(resource));
    return image;
}

// A value panel is black with no bevels, and shows "--" until it is given a value.
Panel* ValuePanel(QWidget* parent, const char* name, QRect place, int pixels, const QColor& color) {
    auto* panel = MakePanel(parent, name, place, Qt::black);
    panel->SetBevels(Bevel::None, Bevel::None);
    panel->setFont(BoardFont(pixels, true));
    panel->SetFontColor(color);
    panel->SetCaption("--");
    return panel;
}

GroupBox* MakeGroupBox(QWidget* parent, const char* name, QRect place, const QString& caption,
                       const QString& hint) {
    auto* box = Named(new GroupBox(parent, caption), name);
    Place(box, place.x(), place.y(), place.width(), place.height());
    box->setFont(BoardFont(11));
    box->setToolTip(hint);
    return box;
}

} // namespace

// Widgets are nested: client, then Frame, then Scorecard, then each row's widgets, and every place
// is relative to the parent. The Frame made here is the parent that BuildTray and BuildSideColumn
// use, so this must run before them.
void MainWindow::BuildBoard() {
    auto* client = new QWidget(this);
    client->setObjectName("Client");
    client->setFixedSize(615, 441);
    client->setFont(BoardFont(13));
    setCentralWidget(client);

    Widgets_.Frame = MakePanel(client, "Panel1", {0, 0, 641, 441}, FrameGreen);
    Widgets_.Frame->SetSunkenBorder(true);
    Widgets_.Frame->SetBevels(Bevel::None, Bevel::None);
    // Each region's move handler passes Hover a different Marks_ action. Moving over the frame,
    // the bare scorecard or a category button therefore marks different things.
    Widgets_.Frame->OnMove = [this] { Hover([this] { Marks_.HoverFrame(); }); };

    Widgets_.Scorecard = MakePanel(Widgets_.Frame, "Panel3", {5, 5, 513, 345}, Qt::black);
    Widgets_.Scorecard->SetBevels(Bevel::Raised, Bevel::Lowered);
    Widgets_.Scorecard->OnMove = [this] { Hover([this] { Marks_.HoverBare(); }); };

    // The button, the cell and the triangle of a category share the index from IndexOf.
    // FollowFocus and MirrorSelection read index i as CategoryId i + 1.
    for (const auto& category : Categories) {
        const auto index = IndexOf(category.Id);
        const auto& row = CategoryRows[index];
        // The widths fill each row exactly. An upper button runs from x 72 to 169, its triangle
        // sits at 176 and its cell at 200. A lower cell runs from 256 to 313, its triangle sits at
        // 312 and its button runs from 336 to 441.
        const int width = category.Upper ? 97 : 105;
        auto* button = Named(new Panel(Widgets_.Scorecard), row.Button.Name);
        Place(button, row.Button.At.x(), row.Button.At.y(), width, 25);
        button->SetBevels(Bevel::Raised, Bevel::Raised);
        button->SetColor(ButtonRed);
        // The id is captured by value, so each button enters its own category.
        button->OnClick = [this, id = category.Id] { Enter(id); };
        button->OnMove = [this, id = category.Id] {
            Hover([this, id] { Marks_.HoverCategory(id); });
        };
        Widgets_.CategoryButtons[index] = button;

        auto* cell = Named(new Panel(Widgets_.Scorecard), row.Cell.Name);
        Place(cell, row.Cell.At.x(), row.Cell.At.y(), 57, 25);
        cell->SetBevels(Bevel::None, Bevel::None);
        cell->setFont(BoardFont(19, true));
        Widgets_.PointsCells[index] = cell;

        // Each triangle points from its button to its cell: right in the upper half, left in the
        // lower half.
        Widgets_.Triangles[index] =
            Triangle(Widgets_.Scorecard, row.Triangle.Name, row.Triangle.At,
                     category.Upper ? TriangleMark::Pointing::Right : TriangleMark::Pointing::Left);
    }

    const QString bonusHint =
        tr("if you score 63 or more left points, you will get 35 bonus points.");
    Widgets_.BonusBox =
        MakeGroupBox(Widgets_.Scorecard, "GroupBox1", {66, 288, 95, 41}, tr("bonus? "), bonusHint);
    // The box and its cell both report the bonus, because the cell covers most of the box.
    Widgets_.BonusBox->OnClick = [this] { ReportBonus(); };
    Widgets_.BonusCell = ValuePanel(Widgets_.BonusBox, "Panel4", {11, 11, 73, 25}, 12, PointsRed);
    Widgets_.BonusCell->setToolTip(bonusHint);
    Widgets_.BonusCell->OnClick = [this] { ReportBonus(); };
    // These widgets form one line at y about 300: bonus box (66 to 161), right arrow, "+" at 181,
    // total box (200 to 305), "+" at 309, left arrow at 321, and the extra bonus box from 344.
    Widgets_.BonusArrow =
        Triangle(Widgets_.Scorecard, "Label14", {162, 302}, TriangleMark::Pointing::Right);
    Widgets_.BonusPlus =
        ValuePanel(Widgets_.Scorecard, "Panel38", {181, 301, 14, 17}, 13, Qt::white);
    Widgets_.BonusPlus->SetCaption("+");
    Widgets_.TotalBox = MakeGroupBox(Widgets_.Scorecard, "GroupBox2", {200, 288, 105, 41},
                                     tr("total score"), tr("current score."));
    Widgets_.TotalCell = ValuePanel(Widgets_.TotalBox, "Panel20", {16, 15, 73, 20}, 16, PointsRed);
    Widgets_.TotalCell->setToolTip(tr("current score."));
    Widgets_.ExtraBonusPlus =
        ValuePanel(Widgets_.Scorecard, "Panel39", {309, 301, 14, 17}, 13, Qt::white);
    Widgets_.ExtraBonusPlus->SetCaption("+");
    Widgets_.ExtraBonusArrow =
        Triangle(Widgets_.Scorecard, "Label15", {321, 302}, TriangleMark::Pointing::Left);
    const QString extraHint = tr("100 bonus points for every additional zorbalo");
    Widgets_.ExtraBonusBox =
        MakeGroupBox(Widgets_.Scorecard, "GroupBox3", {344, 288, 97, 41}, tr(" +100 "), extraHint);
    Widgets_.ExtraBonusCell =
        ValuePanel(Widgets_.ExtraBonusBox, "Panel37", {13, 13, 73, 20}, 12, PointsRed);
    Widgets_.ExtraBonusCell->setToolTip(extraHint);

    Widgets_.TitlePicture =
        MakeImage(Widgets_.Scorecard, "Image9", {120, 18, 281, 63}, ":/pictures/title.png");
    // The motto sits at y 74, inside the title picture's band, which runs from y 18 to 81.
    Widgets_.Motto = MakeLabel(Widgets_.Scorecard, "StaticText2", {195, 74, 113, 20},
                               tr("... alea iacta est! "), BoardFont(13, true), PointsRed, true);
    // Below the title and above the categories, clear of the picture's version number.
    Widgets_.TurnLabel = MakeLabel(Widgets_.Scorecard, "TurnLabel", {120, 82, 281, 20}, QString(),
                                   BoardFont(13, true), TurnYellow, false);
    Widgets_.TurnLabel->setAlignment(Qt::AlignCenter);
    // The turn label starts hidden.
    Widgets_.TurnLabel->hide();
    // Each tuple holds the address of a Widgets_ member, so the loop stores each new pencil in its
    // field. Both pencils get the same setup and differ only in their x, 24 or 464.
    for (auto [image, name, left] :
         {std::tuple{&Widgets_.LeftPencil, "Image7", 24}, {&Widgets_.RightPencil, "Image6", 464}}) {
        *image = Named(new Image(Widgets_.Scorecard), name);
        Place(*image, left, 16, 25, 297);
        (*image)->SetStretch(true);
        (*image)->SetTransparent(true);
        (*image)->SetPicture(StoredPicture(":/pictures/pencil.bmp"));
    }
}

// The tray sits under the scorecard, from y 352 to 431, inside the Frame that BuildBoard made.
void MainWindow::BuildTray() {
    Widgets_.Tray = MakePanel(Widgets_.Frame, "Panel2", {5, 352, 513, 79}, Qt::black);
    Widgets_.Tray->SetBevels(Bevel::Raised, Bevel::Lowered);
    Widgets_.Tray->OnMove = [this] { Hover([this] { Marks_.HoverBare(); }); };

    Widgets_.ThrowCounter = MakeLabel(Widgets_.Tray, "StaticText1", {14, 16, 28, 44}, "--",
                                      BoardFont(35), Qt::white, true);

    auto* throwButton = Named(new FramedButton(" ", Widgets_.Tray), "BitBtn1");
    // The button takes the tray's colour as its backdrop, so its frame blends into the black tray.
    throwButton->SetBackdrop(Widgets_.Tray->Color());
    Widgets_.ThrowButton = throwButton;
    Place(Widgets_.ThrowButton, 48, 14, 57, 50);
    Widgets_.ThrowButton->setFont(BoardFont(20, true));
    Widgets_.ThrowButton->setIconSize(QSize(30, 30));
    Widgets_.ThrowButton->setToolTip(tr("throw the dice."));
    Widgets_.ThrowButton->setFocusPolicy(Qt::TabFocus);
    StoredGlyph_ = StoredPicture(":/pictures/cup.bmp");
    Widgets_.ThrowButton->setIcon(QIcon(StoredGlyph_));
    // The Space key in BuildKeys clicks this button, so a key and a mouse click both reach Throw
    // through this one connection.
    connect(Widgets_.ThrowButton, &QPushButton::clicked, this, [this] { Throw(); });

    const std::array<const char*, DiceCount> names{"Image1", "Image2", "Image3", "Image4",
                                                   "Image5"};
    // Die i is placed at x 136 + 72 * i: the first at 136, the fifth at 424, ending at 474.
    // ToggleHold takes one-based numbers, as the number keys 1 to 5 do.
    for (int i = 0; i < DiceCount; ++i) {
        auto index = static_cast<std::size_t>(i);
        Widgets_.DiceImages[index] =
            MakeImage(Widgets_.Tray, names[index], {136 + 72 * i, 16, 50, i == 0 ? 49 : 50});
        Widgets_.DiceImages[index]->OnClick = [this, i] { ToggleHold(i + 1); };
    }
    // The prompt overlaps the dice area from x 149 to 449. It is created after the dice, and raise
    // keeps it on top of them.
    Widgets_.StartPrompt =
        MakeImage(Widgets_.Tray, "Image27", {149, 20, 300, 40}, ":/pictures/start.bmp");
    // The picture is repainted only when the translation differs from the English source. An
    // untranslated or identical text keeps the stored picture.
    if (const QString words = tr("Let's start!"); words != QLatin1String("Let's start!"))
        Widgets_.StartPrompt->SetPicture(WithWords(Widgets_.StartPrompt->Picture(), words));
    Widgets_.StartPrompt->raise();
}

// The five panels stack at x 525, 81 wide. Each starts a small gap below the one above it: 5, 92,
// 179, 266 and 353. The last ends at 431, level with the tray's bottom.
void MainWindow::BuildSideColumn() {
    struct Side {
        Panel** Box;
        const char* Name;
        int Top, Height;
        const char* Hint;
    };
    for (const auto& side :
         {Side{&Widgets_.HighscoresPanel, "Panel11", 5, 82, QT_TR_NOOP("who's best?")},
          Side{&Widgets_.UndoPanel, "Panel12", 92, 81, QT_TR_NOOP("undo last entry?")},
          Side{&Widgets_.LinkPanel, "Panel21", 179, 81, nullptr},
          Side{&Widgets_.RestartPanel, "Panel36", 266, 81, QT_TR_NOOP("restart?")},
          Side{&Widgets_.QuitPanel, "Panel13", 353, 78, QT_TR_NOOP("exit zorbalo?")}}) {
        *side.Box =
            MakePanel(Widgets_.Frame, side.Name, {525, side.Top, 81, side.Height}, Qt::black);
        (*side.Box)->SetBevels(Bevel::Raised, Bevel::Lowered);
        // The link panel has no hint, so it gets no tooltip.
        if (side.Hint) (*side.Box)->setToolTip(tr(side.Hint));
    }
    const QFont labelFont = BoardFont(13);
    // The picture, the panel and the caption all run the same click. The picture copies the
    // panel's tooltip, which the loop above must already have set.
    auto command = [&](Panel* panel, Image*& image, const char* imageName, QRect imagePlace,
                       const char* resource, Label** label, const char* labelName, QRect labelPlace,
                       const char* caption, std::function<void()> click) {
        image = MakeImage(panel, imageName, imagePlace, resource);
        image->setToolTip(panel->toolTip());
        image->OnClick = click;
        panel->OnClick = click;
        if (label) {
            *label =
                MakeLabel(panel, labelName, labelPlace, tr(caption), labelFont, Qt::white, true);
            (*label)->OnClick = click;
            // A translated caption, longer or shorter, is centred under its picture, within
            // the panel; the English ones keep their places.
            if ((*label)->text() != QLatin1String(caption)) {
                // The caption is re-centred on the centre of its English place. For the highscores
                // caption at {8, 51, 63, 16}, center().x() is 39, so a width of 50 gives left = 40
                // - 25 = 15. The clamp keeps the caption inside the panel. std::max keeps the
                // upper bound at 0 or more when the caption is wider than the panel, which
                // std::clamp requires.
                const int width = (*label)->sizeHint().width();
                const int left = labelPlace.center().x() + 1 - width / 2;
                (*label)->setGeometry(std::clamp(left, 0, std::max(0, panel->width() - width)),
                                      labelPlace.y(), width, labelPlace.height());
            }
        }
    };
    command(Widgets_.HighscoresPanel, Widgets_.HighscoresPicture, "Image8", {20, 9, 41, 41},
            ":/pictures/highscores.bmp", &Widgets_.HighscoresCaption, "Label19", {8, 51, 63, 16},
            QT_TR_NOOP("highscores"), [this] { OpenHighscores(); });
    command(Widgets_.UndoPanel, Widgets_.UndoPicture, "Image10", {25, 13, 40, 43},
            ":/pictures/eraser.bmp", &Widgets_.UndoCaption, "Label17", {25, 55, 28, 16},
            QT_TR_NOOP("undo"), [this] { Undo(); });
    command(Widgets_.RestartPanel, Widgets_.RestartPicture, "Image25", {21, 13, 40, 43},
            ":/pictures/restart.bmp", &Widgets_.RestartCaption, "Label16", {22, 51, 37, 16},
            QT_TR_NOOP("restart"), [this] { Restart(); });
    // The quit panel has no caption, so a null label pointer skips the whole caption step.
    command(Widgets_.QuitPanel, Widgets_.QuitPicture, "Image13", {9, 21, 65, 43},
            ":/pictures/exit.bmp", nullptr, nullptr, {}, nullptr, [this] { Quit(); });

    Widgets_.LogoPicture = Named(new Image(Widgets_.LinkPanel), "Image12");
    Place(Widgets_.LogoPicture, 6, 6, 67, 41);
    Widgets_.LogoPicture->SetStretch(true);
    Widgets_.LogoPicture->SetTransparent(true);
    Widgets_.LogoPicture->SetPicture(StoredPicture(":/pictures/logo.png"));
    // The logo and its panel report HoverLink(false). Only the link label below reports true.
    Widgets_.LogoPicture->OnMove = [this] { Hover([this] { Marks_.HoverLink(false); }); };
    Widgets_.LinkPanel->OnMove = [this] { Hover([this] { Marks_.HoverLink(false); }); };
    // The caption is built from data() and size() together, so its text need not end in a null
    // character.
    Widgets_.LinkLabel =
        MakeLabel(Widgets_.LinkPanel, "Label20", {10, 50, 55, 12},
                  QString::fromLatin1(MakerAddressCaption.data(), MakerAddressCaption.size()),
                  BoardFont(9), Qt::white, false);
    Widgets_.LinkLabel->setCursor(Qt::PointingHandCursor);
    Widgets_.LinkLabel->OnClick = [this] { OpenMakerPage(); };
    Widgets_.LinkLabel->OnMove = [this] { Hover([this] { Marks_.HoverLink(true); }); };
}

// Creates the actions that BuildKeys gives shortcuts to, such as undo, quit, save, load and help,
// so this must run before BuildKeys. The object names are fixed strings given as they stand.
void MainWindow::BuildMenu() {
    auto* bar = menuBar();
    bar->setObjectName("MainMenu1");
    // Each item connects triggered to a MainWindow member with no arguments, and returns the
    // action so it can be stored in Widgets_.
    auto item = [this](QMenu* menu, const char* name, const QString& caption,
                       void (MainWindow::*handler)()) {
        auto* action = menu->addAction(caption);
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    auto separator = [](QMenu* menu, const char* name) {
        menu->addSeparator()->setObjectName(name);
    };
    Widgets_.FileMenu = Named(bar->addMenu(tr("&file")), "Datei1");
    Widgets_.NewGameAction = item(Widgets_.FileMenu, "jj1", tr("&new game"), &MainWindow::Restart);
    separator(Widgets_.FileMenu, "N1");
    Widgets_.BossAlertAction =
        item(Widgets_.FileMenu, "BosskommtSTRGQ1", tr("boss alert!"), &MainWindow::BossAlert);
    // F2 is set here. The other menu keys are set in BuildKeys.
    Widgets_.BossAlertAction->setShortcut(Qt::Key_F2);
    separator(Widgets_.FileMenu, "N2");
    Widgets_.QuitAction = item(Widgets_.FileMenu, "Ende1", tr("&quit"), &MainWindow::Quit);

    Widgets_.OptionsMenu = Named(bar->addMenu(tr("&options")), "Neu1");
    Widgets_.LoadGameAction =
        item(Widgets_.OptionsMenu, "Spielladen1", tr("load game"), &MainWindow::LoadGame);
    Widgets_.SaveGameAction =
        item(Widgets_.OptionsMenu, "Spielspeichern1", tr("save game"), &MainWindow::SaveGame);
    separator(Widgets_.OptionsMenu, "N5");
    Widgets_.UndoAction =
        item(Widgets_.OptionsMenu, "Eintragrckgngig1", tr("&undo last entry"), &MainWindow::Undo);
    separator(Widgets_.OptionsMenu, "N4");
    Widgets_.ShowHighscoresAction = item(Widgets_.OptionsMenu, "Highscore1",
                                         tr("show highscores..."), &MainWindow::OpenHighscores);
    Widgets_.ResetHighscoresAction = item(Widgets_.OptionsMenu, "Topscoreslschen1",
                                          tr("reset highscores..."), &MainWindow::ResetHighscores);
    Widgets_.StatisticsAction =
        item(Widgets_.OptionsMenu, "Statistics1", tr("statistics..."), &MainWindow::ShowStatistics);
    separator(Widgets_.OptionsMenu, "CoachSeparator");
    Widgets_.CoachAction =
        item(Widgets_.OptionsMenu, "CoachItem", tr("coach..."), &MainWindow::OpenCoach);
    // The one binding of H, in play and in the open menu alike, shown beside the item where
    // players look for a key. A second binding on the board made the key ambiguous to Qt.
    Widgets_.CoachAction->setShortcut(Qt::Key_H);
    // Holding H down does not open the coach again and again.
    Widgets_.CoachAction->setAutoRepeat(false);
    Widgets_.PlayersAction =
        item(Widgets_.OptionsMenu, "PlayersItem", tr("players..."), &MainWindow::ChoosePlayers);

    Widgets_.InfoMenu = Named(bar->addMenu(tr("&?")), "Info1");
    Widgets_.HelpAction = item(Widgets_.InfoMenu, "Hilfe1", tr("&help"), &MainWindow::ShowHelp);
    Widgets_.RulesAction =
        item(Widgets_.InfoMenu, "Spielregeln1", tr("&rules"), &MainWindow::ShowRules);
    Widgets_.HandlingAction =
        item(Widgets_.InfoMenu, "Bedienung1", tr("&handling"), &MainWindow::ShowHandling);
    separator(Widgets_.InfoMenu, "N6");
    Widgets_.LicenceNoticeAction = item(Widgets_.InfoMenu, "Lizenzhinweis1", tr("&license notice"),
                                        &MainWindow::ShowLicenceNotice);
    separator(Widgets_.InfoMenu, "N7");
    Widgets_.AboutAction =
        item(Widgets_.InfoMenu, "About1", tr("&about..."), &MainWindow::ShowAbout);
}

} // namespace zorbalo::ui
