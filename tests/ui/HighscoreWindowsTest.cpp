// SPDX-License-Identifier: GPL-3.0-or-later
// The highscore window and the name entry: what they show, their resets, their failures.
#include "UiFixture.h"
#include "store/HighscoreFile.h"
#include "ui/NameField.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <fstream>

namespace zorbalo::testing {
namespace {

// Fixture with two helpers: one writes the highscore file from name and score pairs, the other
// opens the table window through a scripted modal handler.
class HighscoreWindowsTest : public UiTest {
protected:
    void WriteTable(const std::vector<std::pair<std::string, std::string>>& places) {
        store::HighscoreLines lines;
        for (const auto& [name, score] : places) {
            lines.push_back(name);
            lines.push_back(score);
        }
        // The path is relative: the tests later read, remove and check this same file name.
        store::WriteHighscoreFile("khighs.dat", lines);
    }
    // Opens the highscore window from the side panel and hands it to look.
    void OpenTable(std::function<void()> look) {
        // The handler is queued before the click because the table opens as a modal dialog and the
        // click returns only after it closes. accept() ends that modal, so OpenTable returns once
        // look has run.
        Script->Then([look](QDialog* highscores) {
            look();
            highscores->accept();
        });
        Click(Main->Widgets().HighscoresPanel);
    }
};

// Place n is written as "name n" with score 500−n. Place 11 is then "name11" with 489, and its
// label must lie below Label19.
TEST_F(HighscoreWindowsTest, ShowsTheFileAsItStandsWithPlaceElevenAtTheBottom) {
    Start();
    std::vector<std::pair<std::string, std::string>> places;
    for (int place = 1; place <= 11; ++place)
        places.push_back({"name" + std::to_string(place), std::to_string(500 - place)});
    places[0].first = "<b>Bold</b>";     // text from the file stays text
    places[1] = {"WWWWWWWWWW", "10375"}; // the widest name and a five-digit score still fit
    WriteTable(places);
    OpenTable([this] {
        // Label3 and Label4 hold the ten-W name and five-digit score. Each must be at least as
        // wide as its size hint, so neither is clipped.
        for (auto* label : {HighscoreWindow->findChild<QLabel*>("Label3"),
                            HighscoreWindow->findChild<QLabel*>("Label4")})
            EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
        EXPECT_EQ(HighscoreWindow->findChild<QLabel*>("Label1")->text(), "<b>Bold</b>");
        // The markup in place 1's name is shown literally because the label is set to plain text,
        // not rich text.
        EXPECT_EQ(HighscoreWindow->findChild<QLabel*>("Label1")->textFormat(), Qt::PlainText);
        EXPECT_EQ(HighscoreWindow->findChild<QLabel*>("Label23")->text(), "name11");
        EXPECT_EQ(HighscoreWindow->findChild<QLabel*>("Label22")->text(), "489");
        EXPECT_GT(HighscoreWindow->findChild<QLabel*>("Label23")->y(),
                  HighscoreWindow->findChild<QLabel*>("Label19")->y());
    });
    // The last modal the script saw is the table itself, checked after it was accepted.
    EXPECT_EQ(Script->Seen.back().Title, "best zorbalo");
}

// Garbage from a damaged file stays within its column, cut short, and whole in the tooltip.
TEST_F(HighscoreWindowsTest, LongNamesAndScoresStayInTheirColumns) {
    Start();
    std::vector<std::pair<std::string, std::string>> places(11, {"Bo", "100"});
    // Place 1 gets a 40-character name and a 100000-digit score, far beyond anything play writes.
    places[0] = {std::string(40, 'N'), std::string(100000, '9')};
    places[1] = {"WWWWWWWWWW", "10375"};
    WriteTable(places);
    OpenTable([this] {
        auto* name = HighscoreWindow->findChild<QLabel*>("Label1");
        auto* score = HighscoreWindow->findChild<QLabel*>("Label2");
        // Both labels end in the ellipsis (U+2026). The name's tooltip holds all 40 characters,
        // and the name's right edge stays inside the window.
        EXPECT_TRUE(name->text().endsWith(QChar(0x2026)));
        EXPECT_EQ(name->toolTip(), QString(40, 'N'));
        EXPECT_LE(name->geometry().right(), HighscoreWindow->width());
        EXPECT_TRUE(score->text().endsWith(QChar(0x2026)));
        // The score column lies left of the name column: the score label must end before the name
        // label begins.
        EXPECT_LT(score->geometry().right(), name->x());
        EXPECT_GE(score->width(), score->sizeHint().width());
        for (const char* whole : {"Label3", "Label4"}) { // the widest that play can write
            auto* label = HighscoreWindow->findChild<QLabel*>(whole);
            EXPECT_FALSE(label->text().endsWith(QChar(0x2026))) << label->text().toStdString();
            EXPECT_TRUE(label->toolTip().isEmpty());
        }
    });
}

TEST_F(HighscoreWindowsTest, ResetFromTheTableShowsItsOwnListAtOnce) {
    Start();
    // The first handler runs on the table that the menu action opens. Inside it, reset opens a
    // confirmation box that the second handler answers with Yes. Only then are rows 7 and 8
    // checked, already showing the new list without reopening.
    Script->Then([this](QDialog*) {
        HighscoreWindow->Widgets().ResetHighscoresAction->trigger();
        EXPECT_EQ(TableRows()[7], "Ulf 150");
        EXPECT_EQ(TableRows()[8], "Nils 150");
        HighscoreWindow->Widgets().BackAction->trigger();
    });
    Script->Then([](QDialog* box) { PressButton(box, QMessageBox::Yes); });
    Main->Widgets().ShowHighscoresAction->trigger();
    // Exactly two modals: the table and the confirmation, whose text and question icon are
    // checked.
    ASSERT_EQ(Script->Seen.size(), 2u);
    EXPECT_EQ(Script->Seen[1].Text, "Wirklich löschen?");
    EXPECT_EQ(Script->Seen[1].Icon, QMessageBox::Question);
    // the main window's copy still holds what it read at start-up
    EXPECT_EQ(G().HighscoreList()[14], "Wiebke");
}

TEST_F(HighscoreWindowsTest, ResetFromTheMenuIsShownNextTime) {
    Start();
    // Eleven identical "Zed 999" places, so any other row afterwards shows the reset replaced the
    // file.
    WriteTable(std::vector<std::pair<std::string, std::string>>(11, {"Zed", "999"}));
    // Yes is queued for the confirmation the menu action asks.
    Script->Press(QMessageBox::Yes);
    Main->Widgets().ResetHighscoresAction->trigger();
    EXPECT_EQ(Script->Seen[0].Title, "reset highscores?");
    EXPECT_EQ(Script->Seen[0].Text, "                 Really?");
    // The table is opened only after the reset and reads the new file: row 7 is "Wiebke 150", not
    // "Zed 999".
    OpenTable([this] { EXPECT_EQ(TableRows()[7], "Wiebke 150"); });
    EXPECT_EQ(G().HighscoreList()[0], "Anselm");
}

TEST_F(HighscoreWindowsTest, RightClickOpensThePopupMenu) {
    Start();
    // A context-menu event with mouse reason at (150, 200), both local and global, is sent
    // straight to a label, so no real right click is needed. The menu must then be visible and is
    // hidden again.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(150, 200), QPoint(150, 200));
    QApplication::sendEvent(HighscoreWindow->findChild<QLabel*>("Label5"), &event);
    EXPECT_TRUE(HighscoreWindow->Widgets().ContextMenu->isVisible());
    HighscoreWindow->Widgets().ContextMenu->hide();
}

TEST_F(HighscoreWindowsTest, NameEntryHasNoWayOutButDone) {
    Start();
    // The title bar offers no close button.
    EXPECT_FALSE(NameEntry->windowFlags() & Qt::WindowCloseButtonHint);
    QTest::keyClicks(NameEntry->Widgets().NameEdit, "WilhelminaX"); // at most ten characters
    EXPECT_EQ(NameEntry->Widgets().NameEdit->text(), "Wilhelmina");
    // Runs once exec shows the entry. Escape and close() must both leave it visible, and only
    // done(Accepted) ends exec so the test can return.
    Script->Then([this](QDialog*) {
        QTest::keyClick(NameEntry, Qt::Key_Escape);
        NameEntry->close();
        EXPECT_TRUE(NameEntry->isVisible());
        NameEntry->done(QDialog::Accepted);
    });
    NameEntry->exec();
}

TEST_F(HighscoreWindowsTest, DoneWithAMissingFileKeepsTheNameEntryOpen) {
    Start();
    // With the file removed, the first Done fails. Its error box is answered by the queued Ok and
    // the entry stays open. The handler then writes eleven "Bo 0" places, so the second Done
    // succeeds and opens the table that the last handler accepts.
    std::filesystem::remove("khighs.dat");
    Script->Then([this](QDialog*) {
        QTest::keyClicks(NameEntry->Widgets().NameEdit, " Ann ");
        Click(NameEntry->Widgets().DoneButton);
        EXPECT_TRUE(NameEntry->isVisible());
        WriteTable(std::vector<std::pair<std::string, std::string>>(11, {"Bo", "0"}));
        Click(NameEntry->Widgets().DoneButton);
    });
    Script->Press(QMessageBox::Ok); // the error box of the first "done"
    Script->Then([](QDialog* highscores) { highscores->accept(); });
    NameEntry->exec();
    // Seen[1] is the error box of the first Done, titled with the program name.
    EXPECT_EQ(Script->Seen[1].Title, "zorbalo v2.1");
    // The stored name keeps its leading and trailing spaces.
    EXPECT_EQ(store::ReadHighscoreFile("khighs.dat")[0], " Ann ");
}

// Whatever reaches the field, typed or pasted, the name is one line of composed characters.
TEST_F(HighscoreWindowsTest, TheNameFieldKeepsOneComposedLine) {
    // Name labels the trace, Pasted is the input, and Kept is what both the cleaner and the field
    // must end with.
    struct Row {
        const char* Name;
        QString Pasted, Kept;
    };
    // CR LF, a bare LF, a tab, a delete and a line separator each become one space. A combining
    // acute after "Jose" composes into é, and a character outside the file's set becomes one "?".
    // This holds even for one beyond 16 bits, which is two QChars. Cutting to ten comes last:
    // "Alexander\r\nSmith" cleans to "Alexander Smith" and is cut to "Alexander ". Ten e+acute
    // pairs, 20 QChars, compose to ten é and need no cut.
    const Row rows[] = {
        {"a pasted line break", "Bob\r\nSmith", "Bob Smith"},
        {"a bare line feed", "Bob\nSmith", "Bob Smith"},
        {"a tab and a delete", "\tAnn\x7f", " Ann "},
        {"a line separator", QString("Ann") + QChar(0x2028) + "Bo", "Ann Bo"},
        {"a decomposed accent", QString("Jose") + QChar(0x0301), QString("Jos") + QChar(0xE9)},
        {"ten composed after cleaning", QString("e\u0301").repeated(10),
         QString(QChar(0xE9)).repeated(10)},
        {"cut after cleaning", "Alexander\r\nSmith", "Alexander "},
        {"cut at ten", "Wilhelmina Smith", "Wilhelmina"},
        {"letters the file cannot hold", QString::fromUtf8("\u0141ukasz \u674e"), "?ukasz ?"},
        {"a letter beyond 16 bits is one mark", QString::fromUtf8("Ann\U0001F3B2Bo"), "Ann?Bo"},
        {"the file's own letters stay", QString::fromUtf8("\u20ac\u0160\u00ff\u0152"),
         QString::fromUtf8("\u20ac\u0160\u00ff\u0152")},
        {"cut at ten after marking", QString::fromUtf8("\u674e").repeated(12),
         QString("?").repeated(10)},
    };
    Start();
    // Each row is checked twice: through CleanName directly, and in the field after insert, the
    // path a paste takes. Clearing first keeps each row from seeing the previous one's text.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        EXPECT_EQ(ui::CleanName(row.Pasted), row.Kept);
        NameEntry->Widgets().NameEdit->clear();
        NameEntry->Widgets().NameEdit->insert(row.Pasted); // the way a paste reaches the field
        EXPECT_EQ(NameEntry->Widgets().NameEdit->text(), row.Kept);
    }
}

TEST_F(HighscoreWindowsTest, APastedNameIsStoredOnOneLine) {
    Start();
    WriteTable(std::vector<std::pair<std::string, std::string>>(11, {"Bo", "0"}));
    Script->Then([this](QDialog*) {
        NameEntry->Widgets().NameEdit->clear();
        // "Jose", a combining acute, CR LF and "X" clean to "José X".
        NameEntry->Widgets().NameEdit->insert(QString("Jose") + QChar(0x0301) + "\r\nX");
        Click(NameEntry->Widgets().DoneButton);
    });
    Script->Then([](QDialog* highscores) { highscores->accept(); });
    NameEntry->exec();
    const auto lines = store::ReadHighscoreFile("khighs.dat");
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Jos\u00e9 X");
    EXPECT_EQ(lines[1], "0");
    // The raw bytes show the stored form: é is the single byte 0xE9 and the line ends in CR LF. J,
    // o, s, é, space, X, CR and LF make the first eight bytes.
    std::ifstream file("khighs.dat", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes.substr(0, 8), "Jos\xE9 X\r\n");
}

// Place 1 is always framed; a new entry further down is highlighted until the table closes.
TEST_F(HighscoreWindowsTest, ANewEntryIsHighlightedUntilTheTableCloses) {
    Start();
    // Places 1 and 2 score 300 and 200, and places 3 to 11 score 0, equal to the new score. The
    // new entry goes above the equal scores, at place 3.
    std::vector<std::pair<std::string, std::string>> places = {{"A", "300"}, {"B", "200"}};
    for (int place = 3; place <= 11; ++place)
        places.push_back({"P" + std::to_string(place), "0"}); // equal to the new score of 0
    WriteTable(places);
    // Reads autoFillBackground of each of the 22 line labels, the property that shows the
    // highlight.
    const auto highlighted = [this] {
        std::vector<bool> lines;
        for (auto* label : HighscoreWindow->Widgets().LineLabels)
            lines.push_back(label->autoFillBackground());
        return lines;
    };
    // Place 3's labels are indexes 2×(3−1) = 4 and 5. Only these may be highlighted; place 1's
    // frame does not count as highlight.
    std::vector<bool> third(22, false);
    third[4] = third[5] = true;
    Script->Then([this](QDialog*) {
        NameEntry->Widgets().NameEdit->setText("New");
        Click(NameEntry->Widgets().DoneButton);
    });
    Script->Then([&](QDialog* highscores) {
        EXPECT_EQ(HighscoreWindow->MarkedPlace(), 3);
        EXPECT_EQ(highlighted(), third);
        EXPECT_EQ(HighscoreWindow->Widgets().LineLabels[4]->text(), "New");
        highscores->accept();
    });
    NameEntry->exec();
    // Opened again from the panel, the table marks no place and highlights no line.
    OpenTable([&] {
        EXPECT_EQ(HighscoreWindow->MarkedPlace(), 0);
        EXPECT_EQ(highlighted(), std::vector<bool>(22, false));
    });
}

// Once "done" has failed, Escape and the window manager's close leave without an entry.
TEST_F(HighscoreWindowsTest, AfterAFailedDoneTheNameEntryCanBeLeft) {
    // Leave is the way out tried once Done has failed.
    struct Row {
        const char* Name;
        std::function<void(QDialog*)> Leave;
    };
    const Row rows[] = {
        {"Escape", [](QDialog* entry) { QTest::keyClick(entry, Qt::Key_Escape); }},
        {"the window manager's close", [](QDialog* entry) { entry->close(); }},
    };
    Start();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        // Clearing Seen and removing the file on each pass gives every row a failing Done and its
        // own count of three modals.
        Script->Seen.clear();
        std::filesystem::remove("khighs.dat");
        // The hint is hidden before any failure and shows with its text after the failed Done.
        // Then the row's way out is taken.
        Script->Then([this, &row](QDialog* entry) {
            EXPECT_FALSE(NameEntry->Widgets().LeaveHint->isVisible()); // no way out to tell yet
            QTest::keyClicks(NameEntry->Widgets().NameEdit, "Ann");
            Click(NameEntry->Widgets().DoneButton);
            EXPECT_TRUE(NameEntry->Widgets().LeaveHint->isVisible());
            EXPECT_EQ(NameEntry->Widgets().LeaveHint->text(), "Esc: leave without saving");
            row.Leave(entry);
        });
        Script->Press(QMessageBox::Ok); // the error box of "done"
        Script->Press(QMessageBox::Ok); // not saved, and why
        // exec returns Rejected because the entry was left, not accepted.
        EXPECT_EQ(NameEntry->exec(), QDialog::Rejected);
        ASSERT_EQ(Script->Seen.size(), 3u); // no highscore table among them
        EXPECT_EQ(Script->Seen[2].Title, "zorbalo v2.1");
        EXPECT_TRUE(Script->Seen[2].Text.startsWith("your highscore was not saved!"));
        EXPECT_TRUE(Script->Seen[2].Text.contains("khighs.dat"))
            << Script->Seen[2].Text.toStdString();
        // Leaving writes nothing: the file is still absent.
        EXPECT_FALSE(std::filesystem::exists("khighs.dat"));
    }
    // A new showing has no failure behind it: Escape does nothing again.
    WriteTable(std::vector<std::pair<std::string, std::string>>(11, {"Bo", "0"}));
    // The file is written first, so this Done succeeds and its table is accepted by the second
    // handler.
    Script->Seen.clear();
    // The earlier failure does not carry over to this showing: the hint is hidden and Escape
    // leaves the entry open.
    Script->Then([this](QDialog* entry) {
        EXPECT_FALSE(NameEntry->Widgets().LeaveHint->isVisible());
        QTest::keyClick(entry, Qt::Key_Escape);
        EXPECT_TRUE(entry->isVisible());
        Click(NameEntry->Widgets().DoneButton);
    });
    Script->Then([](QDialog* highscores) { highscores->accept(); });
    EXPECT_EQ(NameEntry->exec(), QDialog::Accepted);
}

} // namespace
} // namespace zorbalo::testing
