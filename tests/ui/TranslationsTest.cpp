// SPDX-License-Identifier: GPL-3.0-or-later
// The game in each of its languages: the board and the menus translated, and every caption of the
// fixed-size windows within its widget.
#include "ui/Translations.h"

#include "UiFixture.h"
#include "ui/AboutDialog.h"
#include "ui/ClassicWidgets.h"
#include "ui/HelpViewer.h"
#include "ui/HighscoreDialog.h"
#include "ui/MainWindow.h"
#include "ui/NameEntryDialog.h"
#include "ui/PictureFiles.h"
#include "ui/SeatNames.h"
#include "ui/ShownText.h"

#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QPushButton>
#include <QTextBrowser>

namespace zorbalo::testing {
namespace {

// Each code becomes one instance of the parameterized suite, set as the default QLocale before
// translators are installed; the name generator at the end uses the same string as the test's
// suffix, so a failure reads as, say, Languages/TranslationsTest.TheHelpIsInTheLanguage/pt_BR.
constexpr const char* Languages[] = {"de", "fr", "es", "it", "nl", "pl", "pt_BR", "ru"};

// The staged translations of the build, or others given to try a translation before it lands.
QString TranslationsData() {
    // An unset or empty variable falls back to the build's staged data directory, so the variable
    // only needs setting to test other translations.
    const QByteArray given = qgetenv("ZORBALO_TEST_TRANSLATIONS");
    return given.isEmpty() ? QStringLiteral(ZORBALO_STAGED_DATA_DIR)
                           : QString::fromLocal8Bit(given);
}

// One caption too wide for its widget: Where joins the window's and the widget's object names,
// Needs and Has are pixel widths.
struct Overflow {
    QString Where;
    QString Text;
    int Needs = 0;
    int Has = 0;
};

// Googletest picks up this overload when printing the vector of overflows, so a failure lists each
// caption with its widths instead of raw bytes.
void PrintTo(const Overflow& o, std::ostream* out) {
    *out << o.Where.toStdString() << " \"" << o.Text.toStdString() << "\" needs " << o.Needs
         << " px, has " << o.Has;
}

// Multi-line captions are measured line by line and the widest line wins; ampersands are removed
// because the mnemonic marker is not drawn. For "&new\ngame" the widths of "new" and "game" are
// compared.
int Widest(const QFontMetrics& metrics, const QString& text) {
    int widest = 0;
    for (const auto& line : text.split('\n'))
        widest = std::max(widest, metrics.horizontalAdvance(QString(line).remove('&')));
    return widest;
}

// Every caption and label shown in a window whose widgets have fixed sizes.
void Measure(QWidget* window, std::vector<Overflow>& found) {
    // findChildren searches the whole tree, so nested widgets are measured too; those hidden
    // within the window are skipped, as they show no caption.
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window)) continue;
        QString text;
        int room = 0;
        if (auto* panel = qobject_cast<ui::Panel*>(w)) {
            text = panel->Caption();
            // The room is the widget's width less a fixed margin per kind: 2 pixels for panels, 12
            // for group boxes and 6 for plain buttons, while labels use their contents rectangle.
            room = w->width() - 2;
        } else if (auto* box = qobject_cast<ui::GroupBox*>(w)) {
            text = box->Caption();
            room = w->width() - 12;
        } else if (auto* label = qobject_cast<QLabel*>(w)) {
            // Wrapping and rich-text labels are skipped, since their drawn width is not the
            // advance of one plain line.
            if (label->wordWrap() || label->textFormat() == Qt::RichText) continue;
            text = label->text();
            room = label->contentsRect().width();
        } else if (auto* button = qobject_cast<QPushButton*>(w)) {
            // Buttons with an icon are skipped, as the icon takes part of the width this measure
            // does not count.
            if (!button->icon().isNull()) continue;
            text = button->text();
            room = w->width() - 6;
        } else {
            continue;
        }
        // Blank captions are skipped.
        if (text.trimmed().isEmpty()) continue;
        const int needs = Widest(w->fontMetrics(), text);
        // Only a caption strictly wider than the room counts; one that exactly fills it passes.
        if (needs > room)
            found.push_back({window->objectName() + "/" + w->objectName(), text, needs, room});
    }
}

// Previous_ is initialised before the constructor body runs, so it holds the default locale from
// before setDefault, and the destructor restores it after removing the translators, undoing the
// steps in reverse order.
class TranslationsTest : public UiTest, public ::testing::WithParamInterface<const char*> {
protected:
    TranslationsTest() {
        QLocale::setDefault(QLocale(QString::fromLatin1(GetParam())));
        ui::InstallTranslators({TranslationsData()});
    }
    ~TranslationsTest() override {
        ui::RemoveTranslators();
        QLocale::setDefault(Previous_);
    }

private:
    QLocale Previous_;
};

TEST_P(TranslationsTest, TheBoardAndTheMenusSpeakTheLanguage) {
    ASSERT_TRUE(ui::GameLanguage().startsWith(QString::fromLatin1(GetParam())))
        << ui::GameLanguage().toStdString();
    Start();
    QStringList shown;
    for (auto* action : Main->menuBar()->actions())
        shown << action->text();
    EXPECT_FALSE(shown.contains("&file") || shown.contains("&options"))
        << shown.join(' ').toStdString();
    // Some categories keep their name in some languages: zorbalo always, full house in several.
    int translated = 0;
    // A caption counts as translated when it differs from the English source text; up to three
    // categories may keep their English name.
    for (std::size_t i = 0; i < CategoryCount; ++i) {
        const auto& english = Categories[i].StartCaption;
        translated +=
            Main->Widgets().CategoryButtons[i]->Caption() != QString::fromUtf8(english.Source);
    }
    EXPECT_GE(translated, CategoryCount - 3);
    EXPECT_NE(Main->Widgets().StartPrompt->accessibleName(), "throw the dice to start");
    // The prompt's words are painted into its picture in the language.
    EXPECT_NE(Main->Widgets().StartPrompt->Picture().toImage(),
              ui::StoredPicture(":/pictures/start.bmp").toImage());
}

// The names the lineup gives stay English in the files and are shown in the language.
TEST_P(TranslationsTest, PlayersWithoutANameAreNamedInTheLanguage) {
    GameState state;
    // Two seats carry the default English names the lineup gives, one a name of its own; only the
    // defaults are expected to be shown in the language.
    state.Seats = {{"player 1", false, ""}, {"Ann", false, ""}, {"computer 1", true, "strong"}};
    EXPECT_NE(ui::SeatName(state, 0), "player 1");
    EXPECT_TRUE(ui::SeatName(state, 0).contains('1'));
    EXPECT_EQ(ui::SeatName(state, 1), "Ann");
    EXPECT_NE(ui::PlayerTitle(state, 2), "computer 1 (strong)");
}

// Every one of these languages writes a decimal comma, and no separator in the thousands.
TEST_P(TranslationsTest, NumbersHaveTheLanguagesDecimalPoint) {
    // Both a formatted number and a text already holding a decimal point get the comma, and 1251
    // gets no thousands separator.
    EXPECT_EQ(ui::Decimal(1251.54, 2), "1251,54");
    EXPECT_EQ(ui::Decimal(QStringLiteral("< 0.01")), "< 0,01");
}

TEST_P(TranslationsTest, TheHelpIsInTheLanguage) {
    Start();
    Main->Widgets().RulesAction->trigger();
    auto* help = Main->findChild<ui::HelpViewer*>("HelpViewer");
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->Topic(), "Rules");
    EXPECT_NE(help->windowTitle(), "zorbalo help - Rules");
    const auto* browser = help->findChild<QTextBrowser*>("HelpBrowser");
    ASSERT_NE(browser, nullptr);
    EXPECT_FALSE(browser->toPlainText().contains("Throw the five dice."));
}

// Filled captions, the bonus's count-down and the name entry, highscore and about windows too.
TEST_P(TranslationsTest, EveryCaptionFitsItsWidgetAtEveryScale) {
    Start();
    std::vector<Overflow> found;
    Measure(Main, found);
    // What no game below shows: the bonus missed or still far, and a new game's captions.
    const auto fits = [&](ui::Panel* panel, const QString& text) {
        const int needs = Widest(panel->fontMetrics(), text);
        if (needs > panel->width() - 2)
            found.push_back({panel->objectName(), text, needs, panel->width() - 2});
    };
    // reached has the upper sum at the bonus threshold, missed has every upper category filled
    // with a zero sum, far stays default-constructed, and afterOnes has 15 points after the ones.
    ScoreCounters reached, missed, far, afterOnes;
    reached.UpperSum = UpperBonusThreshold;
    missed.UpperFilledCount = UpperCategoryCount;
    afterOnes.UpperSum = 15;
    for (const auto& bonus : {UpperBonusText(reached, false), UpperBonusText(missed, false),
                              UpperBonusText(far, false), UpperBonusText(afterOnes, true)})
        fits(Main->Widgets().BonusCell, ui::Shown(bonus));
    for (std::size_t i = 0; i < CategoryCount; ++i)
        fits(Main->Widgets().CategoryButtons[i], ui::CaptionText(Categories[i].NewGameCaption));
    // One throw per category in category order; the loop below plays all but the last, so one
    // category stays open and the thirteenth throw is never entered.
    const std::array<Dice5, CategoryCount> throws{{{1, 1, 1, 2, 3},
                                                   {2, 2, 2, 3, 4},
                                                   {3, 3, 3, 4, 5},
                                                   {4, 4, 4, 5, 6},
                                                   {5, 5, 5, 1, 2},
                                                   {6, 6, 6, 1, 2},
                                                   {2, 2, 2, 2, 5},
                                                   {3, 3, 3, 3, 6},
                                                   {2, 2, 3, 3, 3},
                                                   {1, 2, 3, 4, 6},
                                                   {2, 3, 4, 5, 6},
                                                   {4, 4, 4, 4, 4},
                                                   {1, 3, 5, 6, 6}}};
    for (std::size_t i = 0; i + 1 < throws.size(); ++i) {
        Turn(throws[i], Categories[i].Id);
        // Measuring after every turn shows the filled captions as they appear, but reports the
        // same overflow again and again.
        Measure(Main, found);
    }
    // These fixture windows are shown only long enough to be measured, since Measure skips widgets
    // not visible in their window.
    for (QWidget* window : std::initializer_list<QWidget*>{NameEntry, HighscoreWindow, AboutBox}) {
        window->show();
        Measure(window, found);
        window->hide();
    }
    // Sorting by place and text puts repeated reports side by side, which std::unique needs to
    // drop all but one of each.
    std::sort(found.begin(), found.end(), [](const Overflow& a, const Overflow& b) {
        return std::tie(a.Where, a.Text) < std::tie(b.Where, b.Text);
    });
    found.erase(std::unique(found.begin(), found.end(),
                            [](const Overflow& a, const Overflow& b) {
                                return a.Where == b.Where && a.Text == b.Text;
                            }),
                found.end());
    EXPECT_TRUE(found.empty()) << ::testing::PrintToString(found);
}

// English, and a desktop without a language, load nothing: every text stays the game's own.
TEST(UntranslatedTest, EnglishAndTheCLocaleLoadNothing) {
    // Captured before the loop, so the locale from before the test is restored after every name
    // has been tried.
    const QLocale previous;
    for (const char* name : {"C", "en_US", "en_GB"}) {
        QLocale::setDefault(QLocale(QString::fromLatin1(name)));
        // Translators are installed and removed for each locale in turn, so no language loaded for
        // one name carries into the next.
        ui::InstallTranslators({TranslationsData()});
        EXPECT_TRUE(ui::GameLanguage().isEmpty()) << name;
        EXPECT_EQ(QCoreApplication::translate("zorbalo::ui::MainWindow", "&file"), "&file") << name;
        EXPECT_EQ(QCoreApplication::translate("engine", "game saved!"), "game saved!") << name;
        EXPECT_EQ(ui::Decimal(1251.54, 2), "1251.54") << name;
        ui::RemoveTranslators();
    }
    QLocale::setDefault(previous);
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslationsTest, ::testing::ValuesIn(Languages),
                         [](const auto& language) { return std::string(language.param); });

} // namespace
} // namespace zorbalo::testing
