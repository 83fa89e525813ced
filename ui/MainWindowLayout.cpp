// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's widgets at their places: frame, scorecard, dice tray, side column and menu.
#include "AboutTexts.h"
#include "MainWindow.h"
#include "PictureFiles.h"

#include <QMenuBar>

namespace zorbalo::ui {

namespace {

const QColor DarkGreen(0, 64, 0);
const QColor Red(255, 0, 0);

struct CategoryPlace {
    QPoint Button, Cell, Triangle;
};

// By CategoryId: upper buttons on the left, lower on the right, points cells in between.
const std::array<CategoryPlace, CategoryCount> CategoryPlaces{{
    {{72, 112}, {200, 112}, {176, 115}},
    {{72, 136}, {200, 136}, {176, 139}},
    {{72, 160}, {200, 160}, {176, 163}},
    {{72, 184}, {200, 184}, {176, 187}},
    {{72, 208}, {200, 208}, {176, 211}},
    {{72, 232}, {200, 232}, {176, 235}},
    {{336, 104}, {256, 104}, {312, 107}},
    {{336, 128}, {256, 128}, {312, 131}},
    {{336, 152}, {256, 152}, {312, 155}},
    {{336, 176}, {256, 176}, {312, 179}},
    {{336, 200}, {256, 200}, {312, 203}},
    {{336, 224}, {256, 224}, {312, 227}},
    {{336, 248}, {256, 248}, {312, 251}},
}};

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

TriangleMark* Triangle(QWidget* parent, const char* name, QPoint at, TriangleMark::Pointing way) {
    auto* mark = Named(new TriangleMark(parent, way), name);
    Place(mark, at.x(), at.y(), 20, 19);
    return mark;
}

Image* MakeImage(QWidget* parent, const char* name, QRect place, const QString& resource = {}) {
    auto* image = Named(new Image(parent), name);
    Place(image, place.x(), place.y(), place.width(), place.height());
    if (!resource.isEmpty()) image->SetPicture(StoredPicture(resource));
    return image;
}

Panel* ValuePanel(QWidget* parent, const char* name, QRect place, int pixels, const QColor& color) {
    auto* panel = MakePanel(parent, name, place, Qt::black);
    panel->SetBevels(Bevel::None, Bevel::None);
    panel->setFont(PixelFont("Arial", pixels, true));
    panel->SetFontColor(color);
    panel->SetCaption("--");
    return panel;
}

GroupBox* MakeGroupBox(QWidget* parent, const char* name, QRect place, const QString& caption,
                       const QString& hint) {
    auto* box = Named(new GroupBox(parent, caption), name);
    Place(box, place.x(), place.y(), place.width(), place.height());
    box->setFont(PixelFont("Arial", 11));
    box->setToolTip(hint);
    return box;
}

} // namespace

void MainWindow::BuildBoard() {
    auto* client = new QWidget(this);
    client->setObjectName("Client");
    client->setFixedSize(615, 441);
    client->setFont(PixelFont("Arial", 13));
    setCentralWidget(client);

    Frame = MakePanel(client, "Panel1", {0, 0, 641, 441}, DarkGreen);
    Frame->SetSunkenBorder(true);
    Frame->SetBevels(Bevel::None, Bevel::None);
    Frame->OnMove = [this] { Hover([this] { Game_.HoverFrame(); }); };

    Scorecard = MakePanel(Frame, "Panel3", {5, 5, 513, 345}, Qt::black);
    Scorecard->SetBevels(Bevel::Raised, Bevel::Lowered);
    Scorecard->OnMove = [this] { Hover([this] { Game_.HoverBare(); }); };

    for (const auto& category : Categories) {
        const auto index = IndexOf(category.Id);
        const auto& place = CategoryPlaces[index];
        const int width = category.Upper ? 97 : 105;
        auto* button = new Panel(Scorecard);
        button->setObjectName(
            QString::fromLatin1(category.ButtonName.data(), category.ButtonName.size()));
        Place(button, place.Button.x(), place.Button.y(), width, 25);
        button->SetBevels(Bevel::Raised, Bevel::Raised);
        button->SetColor(QColor(64, 0, 0));
        button->setToolTip(QString::fromLatin1(category.Hint.data(), category.Hint.size()));
        button->OnClick = [this, id = category.Id] { Enter(id); };
        button->OnMove = [this, id = category.Id] {
            Hover([this, id] { Game_.HoverCategory(id); });
        };
        CategoryButtons[index] = button;

        auto* cell = new Panel(Scorecard);
        cell->setObjectName(
            QString::fromLatin1(category.PointsCellName.data(), category.PointsCellName.size()));
        Place(cell, place.Cell.x(), place.Cell.y(), 57, 25);
        cell->SetBevels(Bevel::None, Bevel::None);
        cell->setFont(PixelFont("Arial", 19, true));
        PointsCells[index] = cell;

        const std::string triangle(category.TriangleName);
        Triangles[index] =
            Triangle(Scorecard, triangle.c_str(), place.Triangle,
                     category.Upper ? TriangleMark::Pointing::Right : TriangleMark::Pointing::Left);
    }

    const QString bonusHint = "if you score 63 or more left points, you will get 35 bonus points.";
    BonusBox = MakeGroupBox(Scorecard, "GroupBox1", {66, 288, 95, 41}, "bonus? ", bonusHint);
    BonusBox->OnClick = [this] { ReportBonus(); };
    BonusCell = ValuePanel(BonusBox, "Panel4", {11, 11, 73, 25}, 12, Red);
    BonusCell->setToolTip(bonusHint);
    BonusCell->OnClick = [this] { ReportBonus(); };
    BonusArrow = Triangle(Scorecard, "Label14", {162, 302}, TriangleMark::Pointing::Right);
    BonusPlus = ValuePanel(Scorecard, "Panel38", {181, 301, 14, 17}, 13, Qt::white);
    BonusPlus->SetCaption("+");
    TotalBox =
        MakeGroupBox(Scorecard, "GroupBox2", {200, 288, 105, 41}, "total score", "current score.");
    TotalCell = ValuePanel(TotalBox, "Panel20", {16, 15, 73, 20}, 16, Red);
    TotalCell->setToolTip("current score.");
    ExtraBonusPlus = ValuePanel(Scorecard, "Panel39", {309, 301, 14, 17}, 13, Qt::white);
    ExtraBonusPlus->SetCaption("+");
    ExtraBonusArrow = Triangle(Scorecard, "Label15", {321, 302}, TriangleMark::Pointing::Left);
    const QString extraHint = "100 bonus points for every additional zorbalo";
    ExtraBonusBox = MakeGroupBox(Scorecard, "GroupBox3", {344, 288, 97, 41}, " +100 ", extraHint);
    ExtraBonusCell = ValuePanel(ExtraBonusBox, "Panel37", {13, 13, 73, 20}, 12, Red);
    ExtraBonusCell->setToolTip(extraHint);

    TitlePicture = MakeImage(Scorecard, "Image9", {120, 18, 281, 63}, ":/pictures/title.png");
    Motto = MakeLabel(Scorecard, "StaticText2", {195, 74, 113, 20}, "... alea iacta est! ",
                      PixelFont("Arial", 13, true), Red, true);
    for (auto [image, name, left] :
         {std::tuple{&LeftPencil, "Image7", 24}, {&RightPencil, "Image6", 464}}) {
        *image = Named(new Image(Scorecard), name);
        Place(*image, left, 16, 25, 297);
        (*image)->SetStretch(true);
        (*image)->SetTransparent(true);
        (*image)->SetPicture(StoredPicture(":/pictures/pencil.bmp"));
    }
}

void MainWindow::BuildTray() {
    Tray = MakePanel(Frame, "Panel2", {5, 352, 513, 79}, Qt::black);
    Tray->SetBevels(Bevel::Raised, Bevel::Lowered);
    Tray->OnMove = [this] { Hover([this] { Game_.HoverBare(); }); };

    ThrowCounter = MakeLabel(Tray, "StaticText1", {14, 16, 28, 44}, "--", PixelFont("Arial", 35),
                             Qt::white, true);

    ThrowButton = Named(new QPushButton(" ", Tray), "BitBtn1");
    Place(ThrowButton, 48, 14, 57, 50);
    ThrowButton->setFont(PixelFont("Arial", 20, true));
    ThrowButton->setIconSize(QSize(30, 30));
    ThrowButton->setToolTip("throw the dice.");
    ThrowButton->setFocusPolicy(Qt::TabFocus);
    StoredGlyph_ = StoredPicture(":/pictures/cup.bmp");
    ThrowButton->setIcon(QIcon(StoredGlyph_));
    connect(ThrowButton, &QPushButton::clicked, this, [this] { Throw(); });

    const std::array<const char*, DiceCount> names{"Image1", "Image2", "Image3", "Image4",
                                                   "Image5"};
    for (int i = 0; i < DiceCount; ++i) {
        auto index = static_cast<std::size_t>(i);
        DiceImages[index] = MakeImage(Tray, names[index], {136 + 72 * i, 16, 50, i == 0 ? 49 : 50});
        DiceImages[index]->OnClick = [this, i] { ToggleHold(i + 1); };
    }
    StartPrompt = MakeImage(Tray, "Image27", {149, 20, 300, 40}, ":/pictures/start.bmp");
    StartPrompt->raise();
}

void MainWindow::BuildSideColumn() {
    struct Side {
        Panel** Box;
        const char* Name;
        int Top, Height;
        const char* Hint;
    };
    for (const auto& side : {Side{&HighscoresPanel, "Panel11", 5, 82, "who's best?"},
                             Side{&UndoPanel, "Panel12", 92, 81, "undo last entry?"},
                             Side{&LinkPanel, "Panel21", 179, 81, nullptr},
                             Side{&RestartPanel, "Panel36", 266, 81, "restart?"},
                             Side{&QuitPanel, "Panel13", 353, 78, "exit zorbalo?"}}) {
        *side.Box = MakePanel(Frame, side.Name, {525, side.Top, 81, side.Height}, Qt::black);
        (*side.Box)->SetBevels(Bevel::Raised, Bevel::Lowered);
        if (side.Hint) (*side.Box)->setToolTip(side.Hint);
    }
    const QFont labelFont = PixelFont("Arial", 13);
    auto command = [&](Panel* panel, Image*& image, const char* imageName, QRect imagePlace,
                       const char* resource, Label** label, const char* labelName, QRect labelPlace,
                       const char* caption, std::function<void()> click) {
        image = MakeImage(panel, imageName, imagePlace, resource);
        image->setToolTip(panel->toolTip());
        image->OnClick = click;
        panel->OnClick = click;
        if (label) {
            *label = MakeLabel(panel, labelName, labelPlace, caption, labelFont, Qt::white, true);
            (*label)->OnClick = click;
        }
    };
    command(HighscoresPanel, HighscoresPicture, "Image8", {20, 9, 41, 41},
            ":/pictures/highscores.bmp", &HighscoresCaption, "Label19", {8, 51, 63, 16},
            "highscores", [this] { OpenHighscores(); });
    command(UndoPanel, UndoPicture, "Image10", {25, 13, 40, 43}, ":/pictures/eraser.bmp",
            &UndoCaption, "Label17", {25, 55, 28, 16}, "undo", [this] { Undo(); });
    command(RestartPanel, RestartPicture, "Image25", {21, 13, 40, 43}, ":/pictures/restart.bmp",
            &RestartCaption, "Label16", {22, 51, 37, 16}, "restart", [this] { Restart(); });
    command(QuitPanel, QuitPicture, "Image13", {9, 21, 65, 43}, ":/pictures/exit.bmp", nullptr,
            nullptr, {}, nullptr, [this] { Quit(); });

    LogoPicture = Named(new Image(LinkPanel), "Image12");
    Place(LogoPicture, 6, 6, 67, 41);
    LogoPicture->SetStretch(true);
    LogoPicture->SetTransparent(true);
    LogoPicture->SetPicture(StoredPicture(":/pictures/logo.png"));
    LogoPicture->OnMove = [this] { Hover([this] { Game_.HoverLink(false); }); };
    LinkPanel->OnMove = [this] { Hover([this] { Game_.HoverLink(false); }); };
    LinkLabel =
        MakeLabel(LinkPanel, "Label20", {10, 50, 55, 12},
                  QString::fromLatin1(MakerAddressCaption.data(), MakerAddressCaption.size()),
                  PixelFont("Arial", 9), Qt::white, false);
    LinkLabel->setCursor(Qt::PointingHandCursor);
    LinkLabel->OnClick = [this] { OpenMakerPage(); };
    LinkLabel->OnMove = [this] { Hover([this] { Game_.HoverLink(true); }); };
}

void MainWindow::BuildMenu() {
    auto* bar = menuBar();
    bar->setObjectName("MainMenu1");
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
    FileMenu = Named(bar->addMenu("&file"), "Datei1");
    NewGameAction = item(FileMenu, "jj1", "&new game", &MainWindow::Restart);
    separator(FileMenu, "N1");
    BossAlertAction = item(FileMenu, "BosskommtSTRGQ1", "boss alert!", &MainWindow::BossAlert);
    BossAlertAction->setShortcut(Qt::Key_F2);
    separator(FileMenu, "N2");
    QuitAction = item(FileMenu, "Ende1", "&quit", &MainWindow::Quit);

    OptionsMenu = Named(bar->addMenu("&options"), "Neu1");
    LoadGameAction = item(OptionsMenu, "Spielladen1", "load game", &MainWindow::LoadGame);
    SaveGameAction = item(OptionsMenu, "Spielspeichern1", "save game", &MainWindow::SaveGame);
    separator(OptionsMenu, "N5");
    UndoAction = item(OptionsMenu, "Eintragrckgngig1", "&undo last entry", &MainWindow::Undo);
    separator(OptionsMenu, "N4");
    ShowHighscoresAction =
        item(OptionsMenu, "Highscore1", "show highscores...", &MainWindow::OpenHighscores);
    ResetHighscoresAction =
        item(OptionsMenu, "Topscoreslschen1", "reset highscores...", &MainWindow::ResetHighscores);
    StatisticsAction =
        item(OptionsMenu, "Statistics1", "statistics...", &MainWindow::ShowStatistics);
    separator(OptionsMenu, "CoachSeparator");
    CoachAction = item(OptionsMenu, "CoachItem", "coach...", &MainWindow::OpenCoach);
    // Shown beside the item, where players look for a key; the board's own H opens it in play,
    // so this one answers only inside the open menu and never competes with it.
    CoachAction->setShortcut(Qt::Key_H);
    CoachAction->setShortcutContext(Qt::WidgetShortcut);

    InfoMenu = Named(bar->addMenu("&?"), "Info1");
    HelpAction = item(InfoMenu, "Hilfe1", "&help", &MainWindow::ShowHelp);
    RulesAction = item(InfoMenu, "Spielregeln1", "&rules", &MainWindow::ShowRules);
    HandlingAction = item(InfoMenu, "Bedienung1", "&handling", &MainWindow::ShowHandling);
    separator(InfoMenu, "N6");
    LicenceNoticeAction =
        item(InfoMenu, "Lizenzhinweis1", "&license notice", &MainWindow::ShowLicenceNotice);
    separator(InfoMenu, "N7");
    AboutAction = item(InfoMenu, "About1", "&about...", &MainWindow::ShowAbout);
}

} // namespace zorbalo::ui
