// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: scorecard, dice tray, side column and menu, bound to the game's handlers.
#pragma once

#include "QtPorts.h"
#include "VclWidgets.h"
#include "engine/ClockDice.h"
#include "engine/Game.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <array>
#include <memory>

namespace zorbalo::ui {

class TForm2;
class TForm3;
class TForm4;

class TFMZorbaloMain : public QMainWindow, private WindowPort {
    Q_OBJECT
public:
    // The dice default to the clock-seeded ones; tests pass a script.
    explicit TFMZorbaloMain(DicePort* dice = nullptr);
    ~TFMZorbaloMain() override;

    // The other windows exist after this one, as at start-up.
    void SetWindows(TForm2* form2, TForm3* form3, TForm4* form4);
    Game& game() { return Game_; }
    // Shows the board model in the widgets.
    void Mirror();

    // Handlers, named as the game names them.
    void FormCreate();
    void BitBtn1Click();
    void mark(int die);
    void CategoryClick(CategoryId c);
    void Panel20Click();
    void Image26Click();
    void Image24Click();
    void jj1Click();
    void Spielspeichern1Click();
    void Spielladen1Click();
    void Topscoreslschen1Click();
    void Ende1Click();
    void About1Click();
    void Hilfe1Click();
    void Spielregeln1Click();
    void Bedienung1Click();
    void Lizenzhinweis1Click();
    void Label20Click();
    void BosskommtSTRGQ1Click();

    // Board and frame.
    Panel* Panel1;
    Panel* Panel3;
    Panel* Panel2;
    std::array<Panel*, CategoryCount> CategoryButtons{};
    std::array<Panel*, CategoryCount> PointsCells{};
    std::array<Label*, CategoryCount> Triangles{};
    GroupBox* GroupBox1;
    GroupBox* GroupBox2;
    GroupBox* GroupBox3;
    Panel* Panel4;
    Panel* Panel20;
    Panel* Panel37;
    Panel* Panel38;
    Panel* Panel39;
    Label* Label14;
    Label* Label15;
    Image* Image9;
    Label* StaticText2;
    Image* Image6;
    Image* Image7;
    // Dice tray.
    Label* StaticText1;
    QPushButton* BitBtn1;
    std::array<Image*, DiceCount> Dice{};
    Image* Image27;
    // Side column.
    Panel* Panel11;
    Image* Image8;
    Label* Label19;
    Panel* Panel12;
    Image* Image10;
    Label* Label17;
    Panel* Panel21;
    Image* Image12;
    Label* Label20;
    Panel* Panel36;
    Image* Image25;
    Label* Label16;
    Panel* Panel13;
    Image* Image13;
    // Menu.
    QMenu* Datei1;
    QMenu* Neu1;
    QMenu* Info1;
    QAction* jj1;
    QAction* BosskommtSTRGQ1;
    QAction* Ende1;
    QAction* Spielladen1;
    QAction* Spielspeichern1;
    QAction* Eintragrckgngig1;
    QAction* Highscore1;
    QAction* Topscoreslschen1;
    QAction* Hilfe1;
    QAction* Spielregeln1;
    QAction* Bedienung1;
    QAction* Lizenzhinweis1;
    QAction* About1;

    // The boss alert's image list: the disguise icon first, then each saved application icon.
    QList<QPixmap> ImageList;
    int ImageListTag = 0;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void ShowNameEntry() override;
    void ShowHighscores() override;
    // Every handler goes through here: the event boundary, then the board is shown.
    void Run(const std::function<void()>& handler);
    // Pointer moves change only colours; they cannot fail.
    void Hover(const std::function<void()>& change);
    void MirrorHover();
    void BuildBoard();
    void BuildTray();
    void BuildSideColumn();
    void BuildMenu();
    bool FormCloseQuery();
    void BossIstWiederWeg();
    void ShowHelpTopic(const QString& topic);

    std::unique_ptr<ClockDice> OwnDice_;
    QtPictures Pictures_;
    QtDialogs Dialogs_;
    Game Game_;
    QPixmap StoredGlyph_;
    TForm2* Form2_ = nullptr;
    TForm3* Form3_ = nullptr;
    TForm4* Form4_ = nullptr;
    class HelpViewer* Help_ = nullptr;
    bool RestoreHandlerInstalled_ = false;
    bool QuitConfirmed_ = false;
};

} // namespace zorbalo::ui
