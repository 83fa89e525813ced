// SPDX-License-Identifier: GPL-3.0-or-later
// The help file against the game: the topics the menu opens, the links between topics, and the
// keys topic against the keys the main window binds.
#include "UiFixture.h"
#include "ui/HelpViewer.h"

#include <QFile>
#include <QMenuBar>
#include <QRegularExpression>
#include <QShortcut>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextTable>
#include <algorithm>
#include <set>

namespace zorbalo::testing {
namespace {

// Reads the help file from the assets directory; a failed open is reported without stopping the
// test.
QString HelpDocument() {
    QFile file(QStringLiteral(ZORBALO_ASSETS_DIR "/ZORBALOHELP.HLP"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return QString::fromUtf8(file.readAll());
}

// Returns the first captured group of each match, in document order.
QStringList Matches(const QString& text, const QString& pattern) {
    QStringList found;
    for (const auto& match : QRegularExpression(pattern).globalMatch(text))
        found << match.captured(1);
    return found;
}

// The key names a cell of the keys table stands for: "1 to 5", "Return or Enter", "arrow keys".
QStringList KeysNamed(const QString& cell) {
    // For example, "1 to 5" gives the keys 1 through 5, "Return or Enter" gives both names, and
    // "arrow keys" gives the four arrow names that PortableText uses.
    QStringList keys;
    // Splits the cell at commas and at " or ", so each part is one key or one range.
    for (const QString& part : cell.split(QRegularExpression(", | or "))) {
        const auto range = QRegularExpression("^(\\d) to (\\d)$").match(part);
        if (range.hasMatch()) {
            for (int digit = range.captured(1).toInt(); digit <= range.captured(2).toInt(); ++digit)
                keys << QString::number(digit);
        } else if (part == "arrow keys") {
            keys << "Left"
                 << "Right"
                 << "Up"
                 << "Down";
        } else {
            keys << part;
        }
    }
    return keys;
}

class HelpTest : public UiTest {
protected:
    ui::HelpViewer* Help() { return Main->findChild<ui::HelpViewer*>("HelpViewer"); }
    QTextBrowser* Browser() { return Help()->Widgets().Browser; }

    // The place of the shown topic's link to href, in the browser's viewport.
    QPoint LinkTo(const QString& href) {
        // Walks every fragment of every block until it finds one whose anchor points to href.
        QTextDocument* document = Browser()->document();
        for (auto block = document->begin(); block != document->end(); block = block.next())
            for (auto it = block.begin(); !it.atEnd(); ++it)
                if (it.fragment().charFormat().anchorHref() == href) {
                    QTextCursor cursor(document);
                    // The +1 puts the cursor inside the anchor's text, not on its left edge.
                    cursor.setPosition(it.fragment().position() + 1);
                    Browser()->setTextCursor(cursor);
                    // Scrolls the link into view, so the point returned lies inside the visible
                    // viewport.
                    Browser()->ensureCursorVisible();
                    return Browser()->cursorRect(cursor).center();
                }
        // When no link matches, the test fails and the returned point is (0,0).
        ADD_FAILURE() << "no link to " << href.toStdString();
        return {};
    }
};

TEST_F(HelpTest, EachHelpItemOpensATopicOfTheFileTitledAsItShows) {
    struct Row {
        QAction* Item;
        const char* Topic;
        const char* Title;
    };
    Start();
    const auto& w = Main->Widgets();
    // Topic is the section id the viewer should show, and Title is the window title it should
    // carry.
    const std::vector<Row> rows{
        {w.HelpAction, "General", "zorbalo help - zorbalo v2.1"},
        {w.RulesAction, "Rules", "zorbalo help - Rules"},
        {w.HandlingAction, "Handling", "zorbalo help - Handling"},
        {w.LicenceNoticeAction, "Disclaimer", "zorbalo help - License notice"},
    };
    const QString document = HelpDocument();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Topic);
        EXPECT_FALSE(ui::HelpSection(document, row.Topic).isEmpty());
        row.Item->trigger();
        ASSERT_NE(Help(), nullptr);
        EXPECT_EQ(Help()->Topic(), row.Topic);
        EXPECT_EQ(Help()->windowTitle(), row.Title);
        EXPECT_FALSE(Browser()->toPlainText().contains("has no topic"));
    }
    // The item that names what it opens finds it so named.
    EXPECT_EQ(Help()->windowTitle().section(" - ", 1).toLower(),
              w.LicenceNoticeAction->text().remove('&'));
    // A new item of the ? menu that opens help needs a row above.
    for (QAction* item : w.InfoMenu->actions()) {
        if (item->isSeparator() || item == w.AboutAction) continue;
        EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [&](const Row& row) {
            return row.Item == item;
        })) << item->text().toStdString();
    }
}

TEST(HelpFile, EveryLinkLeadsToATopicAndEveryTopicCanBeReached) {
    const QString document = HelpDocument();
    // Topics are the section ids; links are every href in the file.
    const QStringList topics = Matches(document, "<section id=\"([^\"]*)\">");
    const QStringList links = Matches(document, "href=\"([^\"]*)\"");
    ASSERT_FALSE(links.isEmpty());
    // These four are reached from the menu, not through links.
    std::set<QString> reached{"General", "Rules", "Handling", "Disclaimer"}; // by the ? menu
    for (const QString& link : links) {
        SCOPED_TRACE(link.toStdString());
        const QString topic = ui::LinkedTopic(QUrl(link));
        EXPECT_FALSE(topic.isEmpty()) << "a link out of the help";
        EXPECT_TRUE(topics.contains(topic));
        reached.insert(topic);
    }
    for (const QString& topic : topics) {
        SCOPED_TRACE(topic.toStdString());
        EXPECT_TRUE(reached.count(topic)) << "no way to this topic";
        QTextDocument shown;
        shown.setHtml(ui::HelpSection(document, topic));
        // Each topic must start with a level-1 heading.
        EXPECT_EQ(shown.begin().blockFormat().headingLevel(), 1) << "no heading to title it";
    }
    // Nothing is fetched from elsewhere.
    EXPECT_TRUE(Matches(document, "(src=|<img|<link|<style|<script)").isEmpty());
}

TEST(HelpLinks, OnlyALinkToATopicStaysInTheHelp) {
    // Only a link made of nothing but "#Name" stays in the help. An empty fragment, a bare name,
    // another page, a query, a network path and any scheme all give an empty topic.
    const std::vector<std::pair<const char*, const char*>> rows{
        {"#Keys", "Keys"},
        {"#Review", "Review"},
        {"#", ""},
        {"Keys", ""},
        {"other.html#Keys", ""},
        {"?topic=Keys#Keys", ""},
        {"//example.org#Keys", ""},
        {"https://example.org/#Keys", ""},
        {"file:///etc/passwd#Keys", ""},
        {"mailto:hi@example.org", ""},
    };
    for (const auto& [link, topic] : rows)
        EXPECT_EQ(ui::LinkedTopic(QUrl(link)), topic) << link;
}

TEST_F(HelpTest, ALinkOpensItsTopicInTheSameWindowByMouseOrKeys) {
    Start();
    Main->Widgets().HelpAction->trigger();
    auto* help = Help();
    QTest::mouseClick(Browser()->viewport(), Qt::LeftButton, {}, LinkTo("#Keys"));
    EXPECT_EQ(help->Topic(), "Keys");
    EXPECT_EQ(help->windowTitle(), "zorbalo help - Keys");
    EXPECT_TRUE(Browser()->toPlainText().contains("Ctrl+S"));
    QTest::mouseClick(Browser()->viewport(), Qt::LeftButton, {}, LinkTo("#Coach"));
    EXPECT_EQ(help->Topic(), "Coach");
    // Following links reuses the open viewer instead of opening a second one.
    EXPECT_EQ(Main->findChildren<ui::HelpViewer*>().size(), 1);

    // Tab finds the first link, Return follows it.
    Main->Widgets().RulesAction->trigger();
    Main->Widgets().HelpAction->trigger();
    help->activateWindow();
    // The window system says so first; the widgets hear of it with the next events.
    ASSERT_TRUE(QTest::qWaitFor([&] { return help->isActiveWindow(); }));
    Browser()->setFocus();
    QTest::keyClick(Browser(), Qt::Key_Tab);
    QTest::keyClick(Browser(), Qt::Key_Return);
    EXPECT_EQ(help->Topic(), "Coach");
}

TEST_F(HelpTest, TheKeysTopicNamesEveryKeyTheWindowBinds) {
    Start();
    // Its panels too, with whatever keys they bring.
    Main->OpenCoach();
    Main->Widgets().StatisticsAction->trigger();
    std::set<QString> bound;
    const auto add = [&](const QKeySequence& key) {
        // PortableText gives names such as "Ctrl+S", the form the help table is compared against.
        if (!key.isEmpty()) bound.insert(key.toString(QKeySequence::PortableText));
    };
    for (const QAction* action : Main->findChildren<QAction*>())
        for (const auto& key : action->shortcuts())
            add(key);
    for (const QShortcut* shortcut : Main->findChildren<QShortcut*>())
        for (const auto& key : shortcut->keys())
            add(key);
    // Menu titles bind their mnemonic as Alt plus the marked letter, for example Alt+F.
    for (const QAction* menu : Main->menuBar()->actions())
        add(QKeySequence::mnemonic(menu->text()));
    ASSERT_TRUE(bound.count("Ctrl+S"));
    ASSERT_TRUE(bound.count("1"));
    ASSERT_TRUE(bound.count("Alt+F"));

    QTextDocument keys;
    keys.setHtml(ui::HelpSection(HelpDocument(), "Keys"));
    QTextTable* table = nullptr;
    // Takes the first table among the topic's top-level frames.
    for (QTextFrame* frame : keys.rootFrame()->childFrames())
        if ((table = qobject_cast<QTextTable*>(frame))) break;
    ASSERT_NE(table, nullptr);
    std::set<QString> named;
    // Starts at row 1 because row 0 holds the headings.
    for (int row = 1; row < table->rows(); ++row) {
        const QTextTableCell cell = table->cellAt(row, 0);
        QTextCursor text(cell.firstCursorPosition());
        // Selects the whole first cell; simplified collapses its whitespace before the key names
        // are split.
        text.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
        for (const QString& key : KeysNamed(text.selectedText().simplified()))
            named.insert(key);
    }
    for (const QString& key : bound)
        EXPECT_TRUE(named.count(key)) << key.toStdString() << " has no line in the keys topic";
    // Qt itself moves the focus with Tab.
    const std::set<QString> ownedByQt{"Tab"};
    for (const QString& key : named)
        EXPECT_TRUE(bound.count(key) || ownedByQt.count(key))
            << key.toStdString() << " is in the keys topic but bound to nothing";
}

} // namespace
} // namespace zorbalo::testing
