// SPDX-License-Identifier: GPL-3.0-or-later
// The rules' texts reach the window translated key by key, each argument in its place and itself
// translated where it is a word; unchanged English without a translation.
#include "ui/ShownText.h"

#include "UiFixture.h"
#include "engine/Board.h"
#include "engine/Spoken.h"
#include "store/HistoryCsv.h"
#include "store/SafeFile.h"
#include "store/StoreError.h"
#include "ui/CoachAdvice.h"
#include "ui/MainWindow.h"
#include "ui/history/CsvHeadings.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QRegularExpression>
#include <QTranslator>

namespace zorbalo::testing {
namespace {

// Each source text's own mark: two texts whose fillings read alike still differ.
QString IdOf(const char* context, const char* source, const char* disambiguation) {
    const QByteArray key =
        QByteArray(context) + '\x04' + source + '\x04' + (disambiguation ? disambiguation : "");
    return QString::number(qHash(key) & 0xffffffu, 16).rightJustified(6, '0');
}

// Marks every text it is asked for with its id, and with the count that chose a plural form.
class MarkingTranslator : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char* disambiguation,
                      int n) const override {
        return QStringLiteral("[%1:%2%3]")
            .arg(IdOf(context, source, disambiguation), QString::fromUtf8(source),
                 n >= 0 ? QStringLiteral("#") + QString::number(n) : QString());
    }
    bool isEmpty() const override { return false; }
};

// The marking translator, for the length of a test.
class MarkedTexts {
protected:
    void Translate() {
        QCoreApplication::installTranslator(&Marking_);
        ui::SetTextsTranslated(true);
    }
    ~MarkedTexts() {
        QCoreApplication::removeTranslator(&Marking_);
        ui::SetTextsTranslated(false);
    }

private:
    MarkingTranslator Marking_;
};

QString Marked(const char* source, const QString& filled, int n = -1,
               const char* context = "engine") {
    return QStringLiteral("[%1:%2%3]")
        .arg(IdOf(context, source, nullptr), filled,
             n >= 0 ? QStringLiteral("#") + QString::number(n) : QString());
}

Text StoreFailure(const std::function<void()>& action) {
    try {
        action();
    } catch (const store::StoreError& error) {
        return error.Message();
    }
    return {};
}

class ShownTextTest : public ::testing::Test, protected MarkedTexts {};

TEST_F(ShownTextTest, EachKeyIsTranslatedThenFilledWithItsArguments) {
    ScoreCounters counters;
    counters.UpperSum = 51;
    GameState state;
    Looks looks;
    looks.DiceImages[2].Face = 5;
    looks.DiceImages[2].Held = true;
    const SpokenBoard spoken = Speak(state, looks);
    const std::string noFolder = "/no/such/folder/khighs.dat";
    const Text failure = StoreFailure([&] { store::ReplaceFileBytes(noFolder, "x"); });
    const struct {
        Text Source;
        QString Shown;
    } cases[] = {
        {UpperBonusText(counters, false), Marked("(need %1P.)", "(need 12P.)")},
        {UpperBonusText(counters, true), Marked("(need %1p.)", "(need 12p.)")},
        {spoken.Dice[2], Marked("die %1: %2, held", "die 3: " + Marked("five", "five") + ", held")},
        {spoken.CategoryButtons[IndexOf(CategoryId::FullHouse)],
         Marked("%1: open", Marked("full house", "full house") + ": open")},
        {spoken.ExtraBonus, Marked("extra zorbalo bonus: none", "extra zorbalo bonus: none")},
        // The advice to keep and the hold kept read alike once filled, yet are two texts.
        {ui::HoldText({6, 2, 6, 3, 6}, 0b10101u),
         Marked("keep the %1 (keys %2)", "keep the 6 6 6 (keys 1 3 5)")},
        {ui::HoldText({6, 2, 6, 3, 6}, 0b00001u),
         Marked("keep the %1 (key %2)", "keep the 6 (key 1)")},
        {ui::KeptText({6, 2, 6, 3, 6}, 0b10101u), Marked("keep %1", "keep 6 6 6")},
        {ui::KeptText({6, 2, 6, 3, 6}, 0), Marked("throw all five again", "throw all five again")},
        // A file's name and the system's reason stay as they came, even with a % sign.
        {Text(ZORBALO_TEXT("engine", "Cannot load picture \"%1\": %2"),
              {Text::Verbatim("wurf%1.bmp"), Text::Verbatim("100% gone")}),
         Marked("Cannot load picture \"%1\": %2", "Cannot load picture \"wurf%1.bmp\": 100% gone")},
        {failure, Marked("%1 \"%2\". %3", Marked("Cannot create file", "Cannot create file") +
                                              " \"" + QString::fromStdString(noFolder) +
                                              "\". No such file or directory")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ui::Shown(c.Source), QString::fromStdString(c.Source.English()))
            << c.Source.English();
    Translate();
    for (const auto& c : cases)
        EXPECT_EQ(ui::Shown(c.Source), c.Shown) << c.Source.English();
}

TEST_F(ShownTextTest, CountedTextsHandTheirNumberToThePluralForm) {
    Translate();
    EXPECT_EQ(ui::Shown({ZORBALO_TEXT_N("engine", "You achieved %1 points!"), {Text::Number(187)}}),
              Marked("You achieved %1 points!", "You achieved 187 points!", 187));
    EntryGain gain;
    gain.Points = 9;
    gain.UpperBonus = UpperBonusPoints;
    gain.ExtraBonus = ExtraZorbaloBonus;
    EXPECT_EQ(ui::GainText(gain), Marked("now: %1 points", "now: 9 points", 9) + " + " +
                                      Marked("%1 bonus", "35 bonus") + " + " +
                                      Marked("%1 extra bonus", "100 extra bonus"));
    gain = {};
    gain.Points = 1;
    EXPECT_EQ(ui::GainText(gain), Marked("now: %1 point", "now: 1 point", 1));
}

TEST_F(ShownTextTest, ACaptionTakesTheButtonsShortNameWhereATranslationHasOne) {
    const TextKey chance = CategoryOf(CategoryId::Chance).NewGameCaption;
    EXPECT_EQ(ui::CaptionText(chance), "chance");
    Translate();
    EXPECT_EQ(ui::CaptionText(chance),
              QStringLiteral("[%1:chance]").arg(IdOf("engine", "chance", "caption")));
}

// Every column of the export has its heading translated; the rows stay.
TEST_F(ShownTextTest, TheExportsHeadingsAreTranslated) {
    const std::string csv = store::HistoryCsv({store::FinishedGame{}});
    EXPECT_EQ(ui::TranslatedHeadings(csv), csv);
    Translate();
    const std::string translated = ui::TranslatedHeadings(csv);
    const auto end = csv.find("\r\n");
    EXPECT_EQ(translated.substr(translated.find("\r\n")), csv.substr(end));
    const QStringList headings =
        QString::fromStdString(translated.substr(0, translated.find("\r\n"))).split(',');
    EXPECT_EQ(headings.size(), QString::fromStdString(csv.substr(0, end)).split(',').size());
    for (const auto& heading : headings)
        EXPECT_TRUE(heading.startsWith('[') && heading.endsWith(']')) << heading.toStdString();
}

// A whole game played by clicks with every text marked: nothing the window shows, says to a
// screen reader or asks in a box is left in English.
class MarkedGameTest : public UiTest, protected MarkedTexts {
protected:
    // What is left of a text once every marked part is taken out.
    static QString Unmarked(QString text) {
        static const QRegularExpression marked(QStringLiteral("\\[[0-9a-f]{6}:[^\\[\\]]*\\]"));
        for (qsizetype before = -1; before != text.size();) {
            before = text.size();
            text.remove(marked);
        }
        return text;
    }
    void Check(const QString& where, const QString& text) {
        static const QRegularExpression letters(QStringLiteral("[A-Za-z]{2,}"));
        // The game's name is a category of its own and stays itself in every language, and a
        // web address is in none.
        static const QRegularExpression address(QStringLiteral("\\b[a-z]+\\.(org|com|net)\\b"));
        const QString left = Unmarked(text).remove(QStringLiteral("zorbalo")).remove(address);
        if (left.contains(letters)) English << where + ": " + text;
    }
    void Collect() {
        for (auto* widget : Main->findChildren<QWidget*>()) {
            const QString where = widget->objectName();
            if (!widget->isVisibleTo(Main)) continue;
            Check(where + " tip", widget->toolTip());
            Check(where + " name", widget->accessibleName());
            if (auto* panel = qobject_cast<ui::Panel*>(widget)) Check(where, panel->Caption());
            if (auto* label = qobject_cast<QLabel*>(widget)) Check(where, label->text());
            if (auto* button = qobject_cast<QAbstractButton*>(widget)) Check(where, button->text());
        }
    }
    void PlayTurn(const Dice5& dice, CategoryId c) {
        Throw({dice[0], dice[1], dice[2], dice[3], dice[4]});
        Move(Button(c));
        Collect();
        Enter(c);
        Collect();
    }
    QStringList English;
};

TEST_F(MarkedGameTest, NoEnglishIsLeft) {
    Translate();
    Start();
    Collect();
    Script->Press(QMessageBox::Ok); // the bonus report
    Click(Main->Widgets().BonusCell);
    Script->Press(QMessageBox::Ok); // nothing to undo
    Main->Undo();
    Throw({6, 2, 6, 3, 1});
    Click(Main->Widgets().DiceImages[0]);
    Collect();
    Enter(CategoryId::Sixes);
    PlayTurn({1, 1, 1, 2, 3}, CategoryId::Ones);
    PlayTurn({2, 2, 2, 1, 3}, CategoryId::Twos);
    PlayTurn({3, 3, 3, 1, 2}, CategoryId::Threes);
    PlayTurn({4, 4, 4, 1, 2}, CategoryId::Fours);
    PlayTurn({5, 5, 5, 5, 5}, CategoryId::Zorbalo);
    PlayTurn({5, 5, 5, 5, 5}, CategoryId::Fives);
    PlayTurn({2, 2, 2, 5, 5}, CategoryId::ThreeOfAKind);
    PlayTurn({2, 2, 2, 2, 5}, CategoryId::FourOfAKind);
    PlayTurn({2, 2, 2, 5, 5}, CategoryId::FullHouse);
    PlayTurn({1, 2, 3, 4, 6}, CategoryId::SmallStraight);
    PlayTurn({2, 3, 4, 5, 6}, CategoryId::LargeStraight);
    Script->Press(QMessageBox::Ok); // the points achieved
    Script->Then([this](QDialog* nameEntry) {
        EXPECT_EQ(nameEntry, NameEntry);
        QTest::keyClick(NameEntry->Widgets().NameEdit, Qt::Key_Return);
    });
    Script->Then([this](QDialog*) { Click(HighscoreWindow->Widgets().BackButton); });
    PlayTurn({6, 6, 6, 5, 2}, CategoryId::Chance);
    EXPECT_TRUE(Script->Done());
    ASSERT_GE(Script->Seen.size(), 3u);
    for (const auto& seen : Script->Seen) {
        Check(seen.Name + " title", seen.Title);
        Check(seen.Name, seen.Text);
    }
    EXPECT_TRUE(English.isEmpty()) << English.join('\n').toStdString();
}

} // namespace
} // namespace zorbalo::testing
