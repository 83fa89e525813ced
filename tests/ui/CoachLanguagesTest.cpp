// SPDX-License-Identifier: GPL-3.0-or-later
// In every language the game speaks, the coach's advice, its review and the table's turn line
// are in that language: no English word is left in them.
#include "ScopedEnv.h"
#include "UiFixture.h"
#include "ui/CoachWindow.h"
#include "ui/ComputerTurns.h"
#include "ui/LineupSettings.h"
#include "ui/MainWindow.h"
#include "ui/Translations.h"

#include <QRegularExpression>
#include <QTableWidget>

namespace zorbalo::testing {
namespace {

using C = CategoryId;

// The locales each case runs under; the suite's name for each case is its code.
constexpr const char* Languages[] = {"de", "fr", "es", "it", "nl", "pl", "pt_BR", "ru"};

// Words of the English texts that no other of these languages writes alike ("points" is also
// French, "open" also Dutch, so they are not among them).
QStringList EnglishWords(const QString& text) {
    // Built once; \b keeps whole words only, and the last alternative catches an English
    // possessive "'s" at the end of a word.
    static const QRegularExpression words(QStringLiteral(
        "\\b(keep|keys?|the|throw|again|five|taken|back|same|enter|after|before|turn|playing|"
        "lost|score|expected|skill|luck|now)\\b|'s\\b"));
    QStringList found;
    for (auto match = words.globalMatch(text); match.hasNext();)
        found << match.next().captured(0);
    return found;
}

class CoachLanguagesTest : public UiTest, public ::testing::WithParamInterface<const char*> {
protected:
    // The default locale is set before the translators are installed, so they load the files for
    // that language.
    CoachLanguagesTest() {
        QLocale::setDefault(QLocale(QString::fromLatin1(GetParam())));
        ui::InstallTranslators({QStringLiteral(ZORBALO_STAGED_DATA_DIR)});
    }
    // Translators are removed and the earlier default locale put back, so later tests do not run
    // in this language.
    ~CoachLanguagesTest() override {
        ui::RemoveTranslators();
        QLocale::setDefault(Previous_);
    }
    // Collects every English text instead of failing at the first one, so a single run lists them
    // all.
    void Check(const QString& where, const QString& text) {
        if (const auto words = EnglishWords(text); !words.isEmpty())
            English << where + ": \"" + text + "\" (" + words.join(' ') + ")";
    }
    void CheckAdvice(ui::CoachWindow* coach) {
        const auto& widgets = coach->Widgets();
        Check("situation", widgets.Situation->text());
        for (auto* label : widgets.HoldNames)
            Check("hold", label->text());
        for (auto* label : widgets.EntryNames)
            Check("entry", label->text());
    }
    void Hold(std::initializer_list<int> dice) {
        // Die numbers count from 1, the dice images from 0.
        for (int die : dice)
            Click(Main->Widgets().DiceImages[static_cast<std::size_t>(die - 1)]);
    }

    QStringList English;
    TempDir ConfigDir;
    // Points the config home at the empty temporary directory, so settings this test saves stay in
    // it.
    ScopedEnv ConfigHome{"XDG_CONFIG_HOME", QByteArray::fromStdString(ConfigDir.Path.string())};

private:
    // A default-constructed QLocale is the default locale at the time, and members are built
    // before the constructor body runs, so this holds the locale from before setDefault.
    QLocale Previous_;
};

TEST_P(CoachLanguagesTest, TheAdviceAndTheReviewSpeakTheLanguage) {
    Start();
    Click(Main->Widgets().RestartPanel);
    Main->OpenCoach();
    auto* coach = Main->Coach();
    // The coach's table may take a long time to appear, so the wait is up to 120 seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return coach->Table() != nullptr; }, 120000));
    CheckAdvice(coach);
    Throw({6, 2, 6, 3, 6}); // three sixes to keep, with three keys
    CheckAdvice(coach);
    Hold({1, 3, 5});
    Throw({4, 6});
    CheckAdvice(coach);
    Throw({1, 2});
    CheckAdvice(coach); // the third throw: only entries are left
    Enter(C::Sixes);
    Throw({5, 2, 3, 4, 1}); // a straight: one key to keep, or enter now
    CheckAdvice(coach);
    Enter(C::LargeStraight);
    Click(Main->Widgets().UndoPanel);
    Enter(C::SmallStraight);
    // Fills every remaining category, so the last turn below ends the game.
    for (auto c : {C::Ones, C::Twos, C::Threes, C::Fours, C::Fives, C::ThreeOfAKind, C::FourOfAKind,
                   C::FullHouse, C::LargeStraight, C::Zorbalo})
        Turn({1, 2, 3, 5, 5}, c);
    Script->Press(QMessageBox::Ok);
    // After the final Ok, the highscore window opens and is closed with its back button, after
    // which the coach shows its review.
    Script->Then([&](QDialog*) { Click(HighscoreWindow->Widgets().BackButton); });
    Turn({1, 2, 3, 5, 5}, C::Chance);
    ASSERT_TRUE(Script->Done());
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return coach->Widgets().Pages->currentWidget() == coach->Widgets().ReviewPage; }));
    Check("summary", coach->Widgets().ReviewSummary->text());
    const auto* table = coach->Widgets().ReviewTable;
    // More than 13 rows must be checked, so a short or empty review cannot pass.
    ASSERT_GT(table->rowCount(), 13);
    for (int row = 0; row < table->rowCount(); ++row)
        for (int column = 0; column < table->columnCount(); ++column)
            Check(QStringLiteral("review %1/%2").arg(row).arg(column),
                  table->item(row, column)->text());
    EXPECT_TRUE(English.isEmpty()) << English.join('\n').toStdString();
}

TEST_P(CoachLanguagesTest, TheTurnLineSpeaksTheLanguage) {
    // The lineup with a computer player is saved before Start, so the window begins with it, and
    // the dice never run out while the computer plays.
    Dice.Endless = true;
    ASSERT_TRUE(ui::SaveLineup(
        ui::PlayerLineup({ui::Player::Human("Ann"), ui::Player::Computer(coach::Strength::Perfect)},
                         ui::PlaySpeed::Normal)));
    Start();
    Check("turn line", Main->Widgets().TurnLabel->text());
    Turn({1, 2, 3, 5, 5}, C::Chance); // now the computer's turn
    ASSERT_TRUE(Main->Computers().Playing());
    Check("turn line", Main->Widgets().TurnLabel->text());
    Main->OpenCoach();
    Check("coach", Main->Coach()->Widgets().Situation->text());
    EXPECT_TRUE(English.isEmpty()) << English.join('\n').toStdString();
}

// Each case is named by its language code.
INSTANTIATE_TEST_SUITE_P(Languages, CoachLanguagesTest, ::testing::ValuesIn(Languages),
                         [](const auto& language) { return std::string(language.param); });

} // namespace
} // namespace zorbalo::testing
