// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's English texts reach the window translated: each fixed text and each pattern with
// its numbers, names and plural count; unchanged without a translation.
#include "ui/EngineTexts.h"

#include "engine/Spoken.h"
#include "store/HistoryCsv.h"
#include "tests/engine/GameFixture.h"
#include "ui/history/CsvHeadings.h"

#include <QCoreApplication>
#include <QTranslator>
#include <algorithm>
#include <cctype>
#include <set>

namespace zorbalo::testing {
namespace {

// Marks every text it is asked for, with the count that chose the plural form.
class MarkingTranslator : public QTranslator {
public:
    // Answers only the "engine" and "HistoryCsv" contexts and returns an empty string for any
    // other, which leaves that text untranslated. The result wraps the source as
    // <source|disambiguation#n>, and n is added only when it is not negative. For example, "You
    // achieved 187 points!" with n 187 becomes "<You achieved 187 points!#187>".
    QString translate(const char* context, const char* source, const char* disambiguation,
                      int n) const override {
        const QLatin1String marked(context);
        if (marked != QLatin1String("engine") && marked != QLatin1String("HistoryCsv")) return {};
        const QString kind = disambiguation && *disambiguation
                                 ? QStringLiteral("|") + QString::fromUtf8(disambiguation)
                                 : QString();
        return QStringLiteral("<%1%2%3>")
            .arg(QString::fromUtf8(source), kind,
                 n >= 0 ? QStringLiteral("#") + QString::number(n) : QString());
    }
    // Nothing is loaded into it, so it overrides isEmpty to report that it has texts.
    bool isEmpty() const override { return false; }
};

// The marking translator, for the length of a test.
class MarkedTexts {
protected:
    // Installs the translator and switches on the engine-text lookup; before this call, the tests
    // expect every text to come back unchanged.
    void Translate() {
        QCoreApplication::installTranslator(&Marking_);
        ui::SetEngineTextsTranslated(true);
    }
    // Removes the translator and switches the lookup off, so the next test starts untranslated and
    // the application never keeps a pointer to a destroyed member.
    ~MarkedTexts() {
        QCoreApplication::removeTranslator(&Marking_);
        ui::SetEngineTextsTranslated(false);
    }

private:
    MarkingTranslator Marking_;
};

class EngineTextsTest : public ::testing::Test, protected MarkedTexts {};

TEST_F(EngineTextsTest, EachTextIsTranslatedWithItsArguments) {
    const struct {
        std::string English;
        QString Shown;
    } cases[] = {
        {"game saved!", "<game saved!>"},
        {"You achieved 187 points!", "<You achieved 187 points!#187>"},
        {"You achieved 1 points!", "<You achieved 1 points!#1>"},
        {"(need 12P.)", "<(need 12P.)>"},
        {"(need 5p.)", "<(need 5p.)>"},
        {"2x", "<2x>"},
        {"die 3: five, held", "<die 3: <five>, held>"},
        {"die 1: not thrown", "<die 1: not thrown>"},
        {"full house: 25", "<<full house>: 25>"},
        {"chance: open", "<<chance>: open>"},
        {"three of a kind points: none", "<<three of a kind> points: none>"},
        {"extra zorbalo bonus: 2 times", "<extra zorbalo bonus: 2 times#2>"},
        {"keep the 6 6 6 (keys 1 3 5)", "<keep the 6 6 6 (keys 1 3 5)>"},
        {"keep the 4 (key 2)", "<keep the 4 (key 2)>"},
        {"keep 6 6", "<keep 6 6>"},
        {"                     Attention ! \r\r  All achieved points will be lost.\r       Do you "
         "really want to proceed??",
         "<                     Attention ! \r\r  All achieved points will be lost.\r       Do you "
         "really want to proceed?\?>"},
        // A file's name and the system's reason stay as they came.
        {"Cannot create file \"/home/ann/.local/share/zorbalo/khighs.dat\". No space left on "
         "device",
         "<<Cannot create file> \"/home/ann/.local/share/zorbalo/khighs.dat\". No space left on "
         "device>"},
        {"Cannot read the game history \"h.sqlite\": disk I/O error",
         "<<Cannot read the game history> \"h.sqlite\": disk I/O error>"},
        {"The game history \"/h/history.sqlite\" is damaged and could not be read. It was "
         "moved to \"/h/history.damaged.sqlite\" and a new history was started.",
         "<The game history \"/h/history.sqlite\" is damaged and could not be read. It was "
         "moved to \"/h/history.damaged.sqlite\" and a new history was started.>"},
        // Not the engine's: left alone.
        {"hello: 5", "hello: 5"},
        {"Ann's turn", "Ann's turn"},
        {"187", "187"},
        {"--", "--"},
        {"zorbalo", "zorbalo"},
    };
    // Without a translator, every text, the engine's included, comes back as its UTF-8 bytes.
    for (const auto& c : cases)
        EXPECT_EQ(ui::EngineText(c.English), QString::fromUtf8(c.English.c_str())) << c.English;
    Translate();
    for (const auto& c : cases)
        EXPECT_EQ(ui::EngineText(c.English), c.Shown) << c.English;
    // A button's caption may be shorter than the name the screen reader and the coach say.
    EXPECT_EQ(ui::CaptionText("large straight"), "<large straight|caption>");
    // The same source without the caption disambiguation gets the plain mark, so a caption and a
    // spoken name are translated separately.
    EXPECT_EQ(ui::EngineText("large straight"), "<large straight>");
    // A gain is split at " + " and each part is translated on its own: only the points part
    // carries a plural count, here 9.
    EXPECT_EQ(ui::GainText("now: 9 points + 35 bonus + 100 extra bonus"),
              "<now: 9 points#9> + <35 bonus> + <100 extra bonus>");
}

// Every column of the export has its heading translated; the rows stay.
TEST_F(EngineTextsTest, TheExportsHeadingsAreTranslated) {
    // One default FinishedGame gives a heading line plus one row, with CRLF between them.
    const std::string csv = store::HistoryCsv({store::FinishedGame{}});
    EXPECT_EQ(ui::TranslatedHeadings(csv), csv);
    Translate();
    const std::string translated = ui::TranslatedHeadings(csv);
    // end marks the first CRLF, where the heading line stops.
    const auto end = csv.find("\r\n");
    // Everything from the first CRLF onward, the rows included, must match the untranslated export
    // byte for byte.
    EXPECT_EQ(translated.substr(translated.find("\r\n")), csv.substr(end));
    const QStringList headings =
        QString::fromStdString(translated.substr(0, translated.find("\r\n"))).split(',');
    // The same number of comma-separated headings shows that no heading was merged or split by its
    // translation.
    EXPECT_EQ(headings.size(), QString::fromStdString(csv.substr(0, end)).split(',').size());
    EXPECT_EQ(headings.front(), "<ended_at>");
    for (const auto& heading : headings)
        EXPECT_TRUE(heading.startsWith('<') && heading.endsWith('>')) << heading.toStdString();
}

// A whole game through the engine: every text with a word in it is one the window translates.
class EngineTextsInAGameTest : public GameFixture, protected MarkedTexts {
protected:
    EngineTextsInAGameTest() {
        // Puts the asset's khighs.dat into the test's directory, so that ReadHighscoresAtStartUp
        // has a file to read.
        std::filesystem::copy_file(std::filesystem::path(ZORBALO_ASSETS_DIR) / "khighs.dat",
                                   Dir.Path / "khighs.dat");
    }
    // Gathers every text shown or spoken at this moment: captions, cells, hints, counters, spoken
    // labels and dialog texts. Gains go to their own set because they are checked with GainText.
    // The sets drop duplicates from repeated calls.
    void Collect() {
        const auto& board = B();
        for (std::size_t i = 0; i < CategoryCount; ++i) {
            Texts.insert(board.Buttons[i].Caption);
            if (!board.Buttons[i].Gain.empty()) Gains.insert(board.Buttons[i].Gain);
            Texts.insert(board.PointsCells[i]);
            Texts.insert(std::string(Categories[i].Hint));
        }
        for (const auto& text :
             {board.ThrowCounter, board.BonusCell, board.TotalCell, board.ExtraBonusCell})
            Texts.insert(text);
        const SpokenBoard spoken = Speak(S(), G.Look());
        Texts.insert(spoken.Dice.begin(), spoken.Dice.end());
        Texts.insert(spoken.CategoryButtons.begin(), spoken.CategoryButtons.end());
        Texts.insert(spoken.PointsCells.begin(), spoken.PointsCells.end());
        for (const auto& text : {spoken.ThrowButton, spoken.ThrowCounter, spoken.Bonus,
                                 spoken.Total, spoken.ExtraBonus})
            Texts.insert(text);
        // Calls holds every dialog opened so far, so each Collect adds them all again; the set
        // keeps one copy of each.
        for (const auto& call : Dialogs.Calls) {
            Texts.insert(call.Text);
            Texts.insert(call.Title);
        }
    }
    // Hovers each category after the throw, so the gain text of every category for these dice is
    // collected before entering c.
    void Play(const Dice5& dice, CategoryId c) {
        Dice.Push({dice[0], dice[1], dice[2], dice[3], dice[4]});
        G.Throw();
        for (const auto& category : Categories) {
            G.HoverCategory(category.Id);
            Collect();
        }
        G.Enter(c);
        Collect();
    }
    std::set<std::string> Texts, Gains;
};

TEST_F(EngineTextsInAGameTest, EveryTextOfAGameIsKnown) {
    G.ReadHighscoresAtStartUp();
    StartGame();
    Collect();
    G.ReportBonus();
    G.Undo();
    Dice.Push({1, 2, 3, 4, 5});
    G.Throw();
    G.ToggleHold(2);
    Collect();
    // The four values are used for the four dice that are not held after ToggleHold.
    Dice.Push({1, 1, 1, 1});
    G.Throw();
    G.Enter(CategoryId::Ones);
    Collect();
    for (auto [face, c] : {std::pair{2, CategoryId::Twos},
                           {3, CategoryId::Threes},
                           {4, CategoryId::Fours},
                           {5, CategoryId::Fives},
                           {6, CategoryId::Sixes}})
        Play({face, face, face, face, 1}, c);
    // Ones come to 4 whichever die was held, because the held die or the rethrown 1s give four 1s.
    // Then 4+8+12+16+20+24 = 84, the number in the bonus text expected at the end.
    G.ReportBonus();
    Play({5, 5, 5, 5, 5}, CategoryId::Zorbalo);
    Play({6, 6, 6, 6, 6}, CategoryId::Chance);
    // The answers are used in order by the questions that the following calls ask.
    Dialogs.Answers = {true, true, false};
    G.SaveGame();
    G.SaveGame();
    G.LoadGame();
    G.Restart();
    Collect();
    Play({2, 2, 2, 3, 4}, CategoryId::ThreeOfAKind);
    Play({2, 2, 2, 2, 4}, CategoryId::FourOfAKind);
    Play({2, 2, 3, 3, 3}, CategoryId::FullHouse);
    Play({1, 2, 3, 4, 6}, CategoryId::SmallStraight);
    // Collects the board while a message is still up during this last entry, not only after it.
    Dialogs.OnMessage = [&] { Collect(); };
    Play({2, 3, 4, 5, 6}, CategoryId::LargeStraight);
    Dialogs.Answers = {false};
    G.ResetHighscores();
    Collect();

    Translate();
    std::vector<std::string> unknown;
    for (const auto& text : Texts) {
        // Texts without a letter, such as numbers or "--", are not translated and are skipped.
        const bool word = std::any_of(text.begin(), text.end(),
                                      [](unsigned char c) { return std::isalpha(c) != 0; });
        if (!word || text == "zorbalo" || text == "(zorbalo)") continue;
        // A text that comes back unchanged after Translate is one the window has no translation
        // for.
        if (ui::EngineText(text) == QString::fromUtf8(text.c_str())) unknown.push_back(text);
    }
    for (const auto& gain : Gains)
        if (ui::GainText(gain).count('<') < 1) unknown.push_back(gain);
    EXPECT_TRUE(unknown.empty()) << ::testing::PrintToString(unknown);
    EXPECT_GT(Gains.size(), 0U);
    // Texts that must have come up during the game above.
    const std::string expected[] = {"undo not possible!", "game loaded!", "Congratulation",
                                    "well done, with 84 points you deserve a bonus!",
                                    "you still need 63 points on the left side!"};
    for (const auto& text : expected)
        EXPECT_TRUE(Texts.count(text)) << text;
}

} // namespace
} // namespace zorbalo::testing
