// SPDX-License-Identifier: GPL-3.0-or-later
// The highscore window and the name entry: what they show, their resets, their failures.
#include "UiFixture.h"
#include "store/HighscoreFile.h"

#include <QContextMenuEvent>
#include <QKeyEvent>

namespace zorbalo::testing {
namespace {

class HighscoreWindowsTest : public UiTest {
protected:
    void WriteTable(const std::vector<std::pair<std::string, std::string>>& places) {
        store::HighscoreLines lines;
        for (const auto& [name, score] : places) {
            lines.push_back(name);
            lines.push_back(score);
        }
        store::WriteHighscoreFile("khighs.dat", lines);
    }
    // Opens the highscore window from the side panel and hands it to look.
    void OpenTable(std::function<void()> look) {
        Script->Then([look](QDialog* highscores) {
            look();
            highscores->accept();
        });
        Click(Main->HighscoresPanel);
    }
};

TEST_F(HighscoreWindowsTest, ShowsTheFileAsItStandsWithPlaceElevenAtTheBottom) {
    Start();
    std::vector<std::pair<std::string, std::string>> places;
    for (int place = 1; place <= 11; ++place)
        places.push_back({"name" + std::to_string(place), std::to_string(500 - place)});
    places[0].first = "<b>Bold</b>";     // text from the file stays text
    places[1] = {"WWWWWWWWWW", "10375"}; // the widest name and a five-digit score still fit
    WriteTable(places);
    OpenTable([this] {
        for (auto* label : {HighscoreWindow->findChild<QLabel*>("Label3"),
                            HighscoreWindow->findChild<QLabel*>("Label4")})
            EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
        EXPECT_EQ(HighscoreWindow->findChild<QLabel*>("Label1")->text(), "<b>Bold</b>");
        EXPECT_EQ(HighscoreWindow->findChild<QLabel*>("Label1")->textFormat(), Qt::PlainText);
        EXPECT_EQ(HighscoreWindow->findChild<QLabel*>("Label23")->text(), "name11");
        EXPECT_EQ(HighscoreWindow->findChild<QLabel*>("Label22")->text(), "489");
        EXPECT_GT(HighscoreWindow->findChild<QLabel*>("Label23")->y(),
                  HighscoreWindow->findChild<QLabel*>("Label19")->y());
    });
    EXPECT_EQ(Script->Seen.back().Title, "best zorbalo");
}

TEST_F(HighscoreWindowsTest, ResetFromTheTableShowsItsOwnListAtOnce) {
    Start();
    Script->Then([this](QDialog*) {
        HighscoreWindow->ResetHighscoresAction->trigger();
        EXPECT_EQ(TableRows()[7], "Ulf 150");
        EXPECT_EQ(TableRows()[8], "Nils 150");
        HighscoreWindow->BackAction->trigger();
    });
    Script->Then([](QDialog* box) { PressButton(box, QMessageBox::Yes); });
    Main->ShowHighscoresAction->trigger();
    ASSERT_EQ(Script->Seen.size(), 2u);
    EXPECT_EQ(Script->Seen[1].Text, "Wirklich löschen?");
    EXPECT_EQ(Script->Seen[1].Icon, QMessageBox::Question);
    // the main window's copy still holds what it read at start-up
    EXPECT_EQ(G().HighscoreList()[14], "Wiebke");
}

TEST_F(HighscoreWindowsTest, ResetFromTheMenuIsShownNextTime) {
    Start();
    WriteTable(std::vector<std::pair<std::string, std::string>>(11, {"Zed", "999"}));
    Script->Press(QMessageBox::Yes);
    Main->ResetHighscoresAction->trigger();
    EXPECT_EQ(Script->Seen[0].Title, "reset highscores?");
    EXPECT_EQ(Script->Seen[0].Text, "                 Really?");
    OpenTable([this] { EXPECT_EQ(TableRows()[7], "Wiebke 150"); });
    EXPECT_EQ(G().HighscoreList()[0], "Anselm");
}

TEST_F(HighscoreWindowsTest, RightClickOpensThePopupMenu) {
    Start();
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(150, 200), QPoint(150, 200));
    QApplication::sendEvent(HighscoreWindow->findChild<QLabel*>("Label5"), &event);
    EXPECT_TRUE(HighscoreWindow->ContextMenu->isVisible());
    HighscoreWindow->ContextMenu->hide();
}

TEST_F(HighscoreWindowsTest, NameEntryHasNoWayOutButDone) {
    Start();
    EXPECT_FALSE(NameEntry->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(NameEntry->NameEdit->maxLength(), 10);
    Script->Then([this](QDialog*) {
        QTest::keyClick(NameEntry.get(), Qt::Key_Escape);
        NameEntry->close();
        EXPECT_TRUE(NameEntry->isVisible());
        NameEntry->done(QDialog::Accepted);
    });
    NameEntry->exec();
}

TEST_F(HighscoreWindowsTest, DoneWithAMissingFileKeepsTheNameEntryOpen) {
    Start();
    std::filesystem::remove("khighs.dat");
    Script->Then([this](QDialog*) {
        QTest::keyClicks(NameEntry->NameEdit, " Ann ");
        Click(NameEntry->DoneButton);
        EXPECT_TRUE(NameEntry->isVisible());
        WriteTable(std::vector<std::pair<std::string, std::string>>(11, {"Bo", "0"}));
        Click(NameEntry->DoneButton);
    });
    Script->Press(QMessageBox::Ok); // the error box of the first "done"
    Script->Then([](QDialog* highscores) { highscores->accept(); });
    NameEntry->exec();
    EXPECT_EQ(Script->Seen[1].Title, "zorbalo v2.1");
    EXPECT_EQ(store::ReadHighscoreFile("khighs.dat")[0], " Ann ");
}

} // namespace
} // namespace zorbalo::testing
