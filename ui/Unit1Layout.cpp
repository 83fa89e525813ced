// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's widgets at their places: frame, scorecard, dice tray, side column and menu.
#include "AboutTexts.h"
#include "Unit1.h"

#include <QMenuBar>

namespace zorbalo::ui {

namespace {

// Colours shared by the layout: the frame's green and the value panels' red.
const QColor DarkGreen(0, 64, 0);
const QColor Red(255, 0, 0);

// Top-left corners, in Panel3 coordinates, of a category's button, its points cell and its
// triangle label.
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

// The symbol font's right and left triangles.
const QString RightTriangle = QStringLiteral("\u25B6");
// Upper categories get the right-pointing symbol and lower ones the left, aimed at the points
// cells between the two columns.
const QString LeftTriangle = QStringLiteral("\u25C0");

// Returns the widget it was given, so it can be named and stored in one expression.
template <typename W> W* Named(W* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// Every panel below starts here: named, placed in its parent's coordinates and coloured.
Panel* MakePanel(QWidget* parent, const char* name, QRect place, const QColor& color) {
    auto* panel = Named(new Panel(parent), name);
    Place(panel, place.x(), place.y(), place.width(), place.height());
    panel->SetColor(color);
    return panel;
}

// The black window colour shows only when opaque turns on background filling. FitText runs last,
// after the text and font are set.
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

// A bold 13-pixel symbol centred in a 20 x 19 box, white on a transparent background.
Label* Triangle(QWidget* parent, const char* name, QPoint at, const QString& symbol) {
    auto* label = MakeLabel(parent, name, QRect(at, QSize(20, 19)), symbol,
                            PixelFont("Arial", 13, true), Qt::white, false);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// With no resource the image starts empty and waits for a picture from the model or from its
// caller.
Image* MakeImage(QWidget* parent, const char* name, QRect place, const QString& resource = {}) {
    auto* image = Named(new Image(parent), name);
    Place(image, place.x(), place.y(), place.width(), place.height());
    if (!resource.isEmpty()) image->SetPicture(QPixmap(resource));
    return image;
}

// A black, bevel-free value display that shows "--" until Mirror writes the model's text.
Panel* ValuePanel(QWidget* parent, const char* name, QRect place, int pixels, const QColor& color) {
    auto* panel = MakePanel(parent, name, place, Qt::black);
    panel->SetBevels(Bevel::None, Bevel::None);
    panel->setFont(PixelFont("Arial", pixels, true));
    panel->SetFontColor(color);
    panel->SetCaption("--");
    return panel;
}

// Groups share an 11-pixel face that is smaller than the client's 13; the hint becomes the box's
// tool tip.
GroupBox* MakeGroupBox(QWidget* parent, const char* name, QRect place, const QString& caption,
                       const QString& hint) {
    auto* box = Named(new GroupBox(parent, caption), name);
    Place(box, place.x(), place.y(), place.width(), place.height());
    box->setFont(PixelFont("Arial", 11));
    box->setToolTip(hint);
    return box;
}

} // namespace

void TFMZorbaloMain::BuildBoard() {
    auto* client = new QWidget(this);
    client->setObjectName("Client");
    // A fixed client size; the window itself is fixed to its size hint after construction.
    client->setFixedSize(615, 441);
    client->setFont(PixelFont("Arial", 13));
    setCentralWidget(client);

    Panel1 = MakePanel(client, "Panel1", {0, 0, 641, 441}, DarkGreen);
    Panel1->SetSunkenBorder(true);
    Panel1->SetBevels(Bevel::None, Bevel::None);
    // Each area reports its pointer moves through Hover, which only refreshes colours and the
    // link.
    Panel1->OnMove = [this] { Hover([this] { Game_.HoverFrame(); }); };

    Panel3 = MakePanel(Panel1, "Panel3", {5, 5, 513, 345}, Qt::black);
    Panel3->SetBevels(Bevel::Raised, Bevel::Lowered);
    Panel3->OnMove = [this] { Hover([this] { Game_.HoverBare(); }); };

    // Slots are filled by IndexOf(category.Id) rather than by loop order, so the widget arrays and
    // CategoryPlaces share the same index that Mirror walks.
    for (const auto& category : Categories) {
        const auto index = IndexOf(category.Id);
        const auto& place = CategoryPlaces[index];
        // Upper buttons are 97 pixels wide and lower ones 105.
        const int width = category.Upper ? 97 : 105;
        auto* button = new Panel(Panel3);
        // Built from data() and size(), so the name does not need a terminating null.
        button->setObjectName(QString::fromLatin1(category.Button.data(), category.Button.size()));
        Place(button, place.Button.x(), place.Button.y(), width, 25);
        button->SetBevels(Bevel::Raised, Bevel::Raised);
        button->SetColor(QColor(64, 0, 0));
        button->setToolTip(QString::fromLatin1(category.Hint.data(), category.Hint.size()));
        // The id is captured by value, so each button keeps its own category after the loop moves
        // on.
        button->OnClick = [this, id = category.Id] { CategoryClick(id); };
        button->OnMove = [this, id = category.Id] {
            Hover([this, id] { Game_.HoverCategory(id); });
        };
        CategoryButtons[index] = button;

        auto* cell = new Panel(Panel3);
        cell->setObjectName(
            QString::fromLatin1(category.PointsCell.data(), category.PointsCell.size()));
        Place(cell, place.Cell.x(), place.Cell.y(), 57, 25);
        cell->SetBevels(Bevel::None, Bevel::None);
        cell->setFont(PixelFont("Arial", 19, true));
        PointsCells[index] = cell;

        // Triangle takes a const char*, so the name is copied into a std::string to gain a
        // terminator.
        const std::string triangle(category.Triangle);
        Triangles[index] = Triangle(Panel3, triangle.c_str(), place.Triangle,
                                    category.Upper ? RightTriangle : LeftTriangle);
    }

    const QString bonusHint = "if you score 63 or more left points, you will get 35 bonus points.";
    GroupBox1 = MakeGroupBox(Panel3, "GroupBox1", {66, 288, 95, 41}, "bonus? ", bonusHint);
    // Both the group box and its value panel route to Panel20Click, so the whole box reacts to a
    // click.
    GroupBox1->OnClick = [this] { Panel20Click(); };
    Panel4 = ValuePanel(GroupBox1, "Panel4", {11, 11, 73, 25}, 12, Red);
    Panel4->setToolTip(bonusHint);
    Panel4->OnClick = [this] { Panel20Click(); };
    Label14 = Triangle(Panel3, "Label14", {162, 302}, RightTriangle);
    // The "+" signs and triangles sit between the three total boxes, pointing at the total in the
    // middle.
    Panel38 = ValuePanel(Panel3, "Panel38", {181, 301, 14, 17}, 13, Qt::white);
    Panel38->SetCaption("+");
    GroupBox2 =
        MakeGroupBox(Panel3, "GroupBox2", {200, 288, 105, 41}, "total score", "current score.");
    Panel20 = ValuePanel(GroupBox2, "Panel20", {16, 15, 73, 20}, 16, Red);
    Panel20->setToolTip("current score.");
    Panel39 = ValuePanel(Panel3, "Panel39", {309, 301, 14, 17}, 13, Qt::white);
    Panel39->SetCaption("+");
    Label15 = Triangle(Panel3, "Label15", {321, 302}, LeftTriangle);
    const QString extraHint = "100 bonus points for every additional zorbalo";
    GroupBox3 = MakeGroupBox(Panel3, "GroupBox3", {344, 288, 97, 41}, " +100 ", extraHint);
    Panel37 = ValuePanel(GroupBox3, "Panel37", {13, 13, 73, 20}, 12, Red);
    Panel37->setToolTip(extraHint);

    Image9 = MakeImage(Panel3, "Image9", {120, 18, 281, 63}, ":/pictures/title.jpg");
    StaticText2 = MakeLabel(Panel3, "StaticText2", {195, 74, 113, 20}, "... alea iacta est! ",
                            PixelFont("Arial", 13, true), Red, true);
    // Two stretched, transparent pencil images down either side of the scorecard: Image7 at x 24
    // and Image6 at x 464.
    for (auto [image, name, left] : {std::tuple{&Image7, "Image7", 24}, {&Image6, "Image6", 464}}) {
        *image = Named(new Image(Panel3), name);
        Place(*image, left, 16, 25, 297);
        (*image)->SetStretch(true);
        (*image)->SetTransparent(true);
        (*image)->SetPicture(QPixmap(":/pictures/pencil.bmp"));
    }
}

void TFMZorbaloMain::BuildTray() {
    Panel2 = MakePanel(Panel1, "Panel2", {5, 352, 513, 79}, Qt::black);
    Panel2->SetBevels(Bevel::Raised, Bevel::Lowered);
    Panel2->OnMove = [this] { Hover([this] { Game_.HoverBare(); }); };

    StaticText1 = MakeLabel(Panel2, "StaticText1", {14, 16, 28, 44}, "--", PixelFont("Arial", 35),
                            Qt::white, true);

    // A single-space caption until Mirror writes the model's text.
    BitBtn1 = Named(new QPushButton(" ", Panel2), "BitBtn1");
    Place(BitBtn1, 48, 14, 57, 50);
    BitBtn1->setFont(PixelFont("Arial", 20, true));
    BitBtn1->setIconSize(QSize(30, 30));
    BitBtn1->setToolTip("throw the dice.");
    // Tab focus only, so clicking the button does not take keyboard focus.
    BitBtn1->setFocusPolicy(Qt::TabFocus);
    // Kept as a member because Mirror falls back to it whenever the model names no glyph file.
    StoredGlyph_ = QPixmap(":/pictures/cup.bmp");
    BitBtn1->setIcon(QIcon(StoredGlyph_));
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });

    const std::array<const char*, DiceCount> names{"Image1", "Image2", "Image3", "Image4",
                                                   "Image5"};
    // Dice are spaced 72 pixels apart from x 136: die 0 at 136 and die 4 at 424. The first die is
    // one pixel shorter.
    for (int i = 0; i < DiceCount; ++i) {
        auto index = static_cast<std::size_t>(i);
        Dice[index] = MakeImage(Panel2, names[index], {136 + 72 * i, 16, 50, i == 0 ? 49 : 50});
        // i is copied into the lambda, and mark receives the 1-based number.
        Dice[index]->OnClick = [this, i] { mark(i + 1); };
    }
    Image27 = MakeImage(Panel2, "Image27", {149, 20, 300, 40}, ":/pictures/start.bmp");
    // Created after the dice and raised, so it covers them while Mirror keeps it visible.
    Image27->raise();
}

// Five black panels stacked at x 525 in the frame. Panel21 gets no hint because it carries the
// logo and the link rather than a command.
void TFMZorbaloMain::BuildSideColumn() {
    struct Side {
        Panel** Box;
        const char* Name;
        int Top, Height;
        const char* Hint;
    };
    for (const auto& side : {Side{&Panel11, "Panel11", 5, 82, "who's best?"},
                             Side{&Panel12, "Panel12", 92, 81, "undo last entry?"},
                             Side{&Panel21, "Panel21", 179, 81, nullptr},
                             Side{&Panel36, "Panel36", 266, 81, "restart?"},
                             Side{&Panel13, "Panel13", 353, 78, "exit zorbalo?"}}) {
        *side.Box = MakePanel(Panel1, side.Name, {525, side.Top, 81, side.Height}, Qt::black);
        (*side.Box)->SetBevels(Bevel::Raised, Bevel::Lowered);
        // Only non-null hints are set, so Panel21's tool tip stays empty.
        if (side.Hint) (*side.Box)->setToolTip(side.Hint);
    }
    const QFont labelFont = PixelFont("Arial", 13);
    // One click handler is shared by the panel, its image and its label. The image copies the
    // panel's tool tip, which is why the hints are set in the loop above first. Passing a null
    // label skips the caption.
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
    command(Panel11, Image8, "Image8", {20, 9, 41, 41}, ":/pictures/highscores.bmp", &Label19,
            "Label19", {8, 51, 63, 16}, "highscores", [this] { Image24Click(); });
    command(Panel12, Image10, "Image10", {25, 13, 40, 43}, ":/pictures/eraser.bmp", &Label17,
            "Label17", {25, 55, 28, 16}, "undo", [this] { Image26Click(); });
    command(Panel36, Image25, "Image25", {21, 13, 40, 43}, ":/pictures/restart.bmp", &Label16,
            "Label16", {22, 51, 37, 16}, "restart", [this] { jj1Click(); });
    // The exit panel has only an image and no caption.
    command(Panel13, Image13, "Image13", {9, 21, 65, 43}, ":/pictures/exit.bmp", nullptr, nullptr,
            {}, nullptr, [this] { Ende1Click(); });

    // Panel21 is built by hand: a stretched, transparent logo with no click, and a link label
    // under it.
    Image12 = Named(new Image(Panel21), "Image12");
    Place(Image12, 6, 6, 67, 41);
    Image12->SetStretch(true);
    Image12->SetTransparent(true);
    Image12->SetPicture(QPixmap(":/pictures/logo.jpg"));
    Image12->OnMove = [this] { Hover([this] { Game_.HoverLink(false); }); };
    // Over the logo or the bare panel the link is shown unhighlighted; only Label20 itself
    // highlights it.
    Panel21->OnMove = [this] { Hover([this] { Game_.HoverLink(false); }); };
    Label20 = MakeLabel(Panel21, "Label20", {10, 50, 55, 12},
                        QString::fromLatin1(MakerAddressCaption.data(), MakerAddressCaption.size()),
                        PixelFont("Arial", 9), Qt::white, false);
    Label20->setCursor(Qt::PointingHandCursor);
    Label20->OnClick = [this] { Label20Click(); };
    Label20->OnMove = [this] { Hover([this] { Game_.HoverLink(true); }); };
}

void TFMZorbaloMain::BuildMenu() {
    auto* bar = menuBar();
    bar->setObjectName("MainMenu1");
    // Adds a named action and connects its trigger straight to a member handler, so menu items
    // skip the widget lambdas.
    auto item = [this](QMenu* menu, const char* name, const QString& caption,
                       void (TFMZorbaloMain::*handler)()) {
        auto* action = menu->addAction(caption);
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    auto separator = [](QMenu* menu, const char* name) {
        menu->addSeparator()->setObjectName(name);
    };
    Datei1 = Named(bar->addMenu("&file"), "Datei1");
    jj1 = item(Datei1, "jj1", "&new game", &TFMZorbaloMain::jj1Click);
    separator(Datei1, "N1");
    BosskommtSTRGQ1 =
        item(Datei1, "BosskommtSTRGQ1", "boss alert!", &TFMZorbaloMain::BosskommtSTRGQ1Click);
    // F2 triggers the boss alert from anywhere in the window.
    BosskommtSTRGQ1->setShortcut(Qt::Key_F2);
    separator(Datei1, "N2");
    Ende1 = item(Datei1, "Ende1", "&quit", &TFMZorbaloMain::Ende1Click);

    Neu1 = Named(bar->addMenu("&options"), "Neu1");
    Spielladen1 = item(Neu1, "Spielladen1", "load game", &TFMZorbaloMain::Spielladen1Click);
    Spielspeichern1 =
        item(Neu1, "Spielspeichern1", "save game", &TFMZorbaloMain::Spielspeichern1Click);
    separator(Neu1, "N5");
    Eintragrckgngig1 =
        item(Neu1, "Eintragrckgngig1", "&undo last entry", &TFMZorbaloMain::Image26Click);
    separator(Neu1, "N4");
    Highscore1 = item(Neu1, "Highscore1", "show highscores...", &TFMZorbaloMain::Image24Click);
    Topscoreslschen1 = item(Neu1, "Topscoreslschen1", "reset highscores...",
                            &TFMZorbaloMain::Topscoreslschen1Click);

    Info1 = Named(bar->addMenu("&?"), "Info1");
    Hilfe1 = item(Info1, "Hilfe1", "&help", &TFMZorbaloMain::Hilfe1Click);
    Spielregeln1 = item(Info1, "Spielregeln1", "&rules", &TFMZorbaloMain::Spielregeln1Click);
    Bedienung1 = item(Info1, "Bedienung1", "&handling", &TFMZorbaloMain::Bedienung1Click);
    separator(Info1, "N6");
    Lizenzhinweis1 =
        item(Info1, "Lizenzhinweis1", "&license notice", &TFMZorbaloMain::Lizenzhinweis1Click);
    separator(Info1, "N7");
    About1 = item(Info1, "About1", "&about...", &TFMZorbaloMain::About1Click);
}

} // namespace zorbalo::ui
