// SPDX-License-Identifier: GPL-3.0-or-later
// Quit, about box, help topics and the boss alert.
#include "UiFixture.h"
#include "ui/CoachWindow.h"
#include "ui/HelpViewer.h"

#include <QApplication>
#include <QFile>
#include <QMenuBar>
#include <QWindow>

namespace zorbalo::testing {
namespace {

using C = CategoryId;

class ShellTest : public UiTest {
protected:
    // Leaves one entry filled on the card, as the help test checks after playing it alongside the
    // open viewer.
    void PlayAFewMoves() {
        Click(Main->Widgets().RestartPanel);
        Turn({6, 6, 6, 2, 2}, C::FullHouse);
        Throw({1, 2, 3, 4, 5});
        Click(Main->Widgets().DiceImages[1]);
    }
    // Found by object name; null until a help item first opens the viewer.
    ui::HelpViewer* Help() { return Main->findChild<ui::HelpViewer*>("HelpViewer"); }
};

TEST_F(ShellTest, NoToTheQuitQuestionLeavesTheGameAsItWas) {
    Start();
    PlayAFewMoves();
    const auto state = G().State();
    const auto board = G().View();
    // Four ways of asking to quit; each one must put the same question.
    const std::vector<std::pair<const char*, std::function<void()>>> ways{
        {"menu", [this] { Main->Widgets().QuitAction->trigger(); }},
        {"exit panel", [this] { Click(Main->Widgets().QuitPanel); }},
        {"exit sign", [this] { Click(Main->Widgets().QuitPicture); }},
        {"close box", [this] { Main->close(); }},
    };
    for (const auto& [name, way] : ways) {
        SCOPED_TRACE(name);
        // Queued before each attempt because the question box is modal.
        Script->Press(QMessageBox::No);
        way();
        EXPECT_TRUE(Main->isVisible());
        EXPECT_EQ(Script->Seen.back().Title, "QUIT");
        EXPECT_EQ(Script->Seen.back().Text, "               really quit?");
        EXPECT_EQ(Script->Seen.back().Icon, QMessageBox::NoIcon);
    }
    // Even after four questions answered No, the state and board match the snapshot.
    EXPECT_EQ(G().State(), state);
    EXPECT_EQ(G().View(), board);

    Script->Press(QMessageBox::Yes);
    Main->Widgets().QuitAction->trigger();
    EXPECT_FALSE(Main->isVisible());
}

TEST_F(ShellTest, AboutBoxShowsItsTextsAndCloses) {
    Start();
    // Runs inside the modal about box; clicking OK there is what lets trigger return.
    Script->Then([this](QDialog* about) {
        EXPECT_EQ(about, AboutBox);
        EXPECT_EQ(about->windowTitle(), "about zorbalo");
        EXPECT_EQ(AboutBox->Widgets().TitleLine->text(), "zorbalo v2.1");
        EXPECT_EQ(AboutBox->Widgets().GreetingsTitle->text(), "greetings to:");
        EXPECT_TRUE(AboutBox->Widgets().GreetingsLine2->text().endsWith("!"));
        EXPECT_FALSE(AboutBox->Widgets().Logo->Picture().isNull());
        Click(AboutBox->Widgets().OkButton);
    });
    Main->Widgets().AboutAction->trigger();
    EXPECT_FALSE(AboutBox->isVisible());
    EXPECT_EQ(AboutBox->result(), QDialog::Accepted);
}

TEST_F(ShellTest, EachHelpItemOpensItsTopicBesideTheGame) {
    Start();
    const std::vector<std::pair<QAction*, QString>> items{
        {Main->Widgets().HelpAction, "General"},
        {Main->Widgets().RulesAction, "Rules"},
        {Main->Widgets().HandlingAction, "Handling"},
        {Main->Widgets().LicenceNoticeAction, "Disclaimer"}};
    for (const auto& [item, topic] : items) {
        item->trigger();
        ASSERT_NE(Help(), nullptr);
        EXPECT_TRUE(Help()->isVisible());
        EXPECT_FALSE(Help()->isModal());
        EXPECT_EQ(Help()->Topic(), topic);
        // Over 200 characters rules out an empty or error text for each topic.
        EXPECT_GT(Help()->Widgets().Browser->toPlainText().size(), 200) << topic.toStdString();
    }
    // The last topic opened is the licence notice, so its text is the one still shown.
    EXPECT_TRUE(Help()->Widgets().Browser->toPlainText().contains("WITHOUT ANY WARRANTY"));
    // beside the main window where the screen has room, and never over its menu
    const auto* bar = Main->menuBar();
    // In global coordinates, the rectangle spans from the menu bar's top-left corner to the
    // bottom-right corner of the Info menu's title.
    const QRect menu(
        bar->mapToGlobal(QPoint(0, 0)),
        bar->mapToGlobal(
            bar->actionGeometry(Main->Widgets().InfoMenu->menuAction()).bottomRight()));
    EXPECT_FALSE(Help()->frameGeometry().intersects(menu)) << Help()->x() << "," << Help()->y();
    PlayAFewMoves(); // the game goes on while help is open
    EXPECT_EQ(G().State().Card().Counters.FilledCount, 1);
}

TEST_F(ShellTest, AMissingHelpFileOrTopicIsReportedInTheWindow) {
    Start();
    // Removed from the working directory; the viewer reports the missing file in its own window,
    // not in a box.
    QFile::remove("ZORBALOHELP.HLP");
    Main->Widgets().RulesAction->trigger();
    EXPECT_TRUE(Help()->Widgets().Browser->toPlainText().contains("cannot be found"));

    QFile file("ZORBALOHELP.HLP");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A file with only the General section, so Handling is missing while General loads.
    file.write("<section id=\"General\"><p>only this</p></section>");
    file.close();
    Main->Widgets().HandlingAction->trigger();
    EXPECT_TRUE(Help()->Widgets().Browser->toPlainText().contains("no topic \"Handling\""));
    Main->Widgets().HelpAction->trigger();
    EXPECT_EQ(Help()->Widgets().Browser->toPlainText().trimmed(), "only this");
}

TEST_F(ShellTest, HelpSectionsAreFoundByTheirIds) {
    // Ids must match whole: "A" must not pick the "AB" section, and "B" must not match inside
    // "AB".
    const QString doc = "<section id=\"A\">a</section><section id=\"AB\">ab</section>";
    EXPECT_EQ(ui::HelpSection(doc, "A"), "<section id=\"A\">a</section>");
    EXPECT_EQ(ui::HelpSection(doc, "AB"), "<section id=\"AB\">ab</section>");
    EXPECT_EQ(ui::HelpSection(doc, "B"), "");
}

TEST_F(ShellTest, BossAlertDisguisesAndRestoreBringsTheGameBack) {
    Start();
    EXPECT_EQ(Main->Boss().Icons().size(), 1);
    Main->showMinimized(); // before any alert a minimise and restore run nothing of ours
    Main->showNormal();
    EXPECT_EQ(Main->Boss().Icons().size(), 1);
    const auto gameIcon = Main->windowIcon().pixmap(16, 16).toImage();

    // The alert renames and minimises the window and saves the game's icon as a second entry,
    // while the window shows entry 0.
    Main->Widgets().BossAlertAction->trigger();
    EXPECT_EQ(Main->windowTitle(), "Unnamed - Notepad");
    EXPECT_TRUE(Main->isMinimized());
    EXPECT_EQ(Main->Boss().Icons().size(), 2);
    EXPECT_EQ(Main->Boss().SavedIconIndex(), 1);
    EXPECT_EQ(Main->windowIcon().pixmap(16, 16).toImage(), Main->Boss().Icons()[0].toImage());

    Main->showNormal();
    EXPECT_EQ(Main->windowTitle(), "zorbalo v2.1");
    EXPECT_EQ(Main->windowIcon().pixmap(16, 16).toImage(), gameIcon);

    Main->activateWindow();
    // F2 raises the alert as well; each alert adds one more saved icon.
    QTest::keyClick(Main, Qt::Key_F2);
    EXPECT_EQ(Main->Boss().Icons().size(), 3);
    EXPECT_EQ(Main->Boss().SavedIconIndex(), 2);
    Main->showNormal();
    EXPECT_EQ(Main->windowTitle(), "zorbalo v2.1");

    Main->showMinimized(); // the restore handler stays installed
    Main->setWindowTitle("changed");
    Main->showNormal();
    EXPECT_EQ(Main->windowTitle(), "zorbalo v2.1");
}

TEST_F(ShellTest, BossAlertTakesTheOtherWindowsAlongAndRestoreBringsThemBack) {
    Start();
    Main->OpenCoach();
    Main->Widgets().HelpAction->trigger();
    auto* coach = Main->Coach();
    ASSERT_TRUE(coach->isVisible());
    ASSERT_TRUE(Help()->isVisible());
    EXPECT_EQ(coach->window(), Main); // the coach's panel goes wherever the board goes
    const auto gameIcon = Main->windowIcon().pixmap(16, 16).toImage();

    Main->Widgets().BossAlertAction->trigger();
    // The help window is hidden along with the minimised main window.
    EXPECT_FALSE(Help()->isVisible()); // nothing of the game is left in sight

    Main->showNormal();
    EXPECT_TRUE(coach->isVisible());
    EXPECT_TRUE(Help()->isVisible());
    // Its own icon, which it takes from the main window, is the game's again.
    EXPECT_EQ(Help()->windowHandle()->icon().pixmap(16, 16).toImage(), gameIcon);
    Help()->close();
    // After the alert and restore, only windows open at alert time come back.
    Main->Widgets().BossAlertAction->trigger();
    Main->showNormal();
    EXPECT_FALSE(Help()->isVisible()); // a window closed before stays closed
}

} // namespace
} // namespace zorbalo::testing
