// SPDX-License-Identifier: GPL-3.0-or-later
// The engine and the store speak English; their texts are the source texts of the translations,
// translated where the window shows them.
#include "EngineTexts.h"

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <vector>

namespace zorbalo::ui {

namespace {

// Turns the English texts of the engine and the store into the shown language, through Qt's
// translator under the "engine" context. EngineText sends a text that is exactly one of FixedTexts
// straight to the translator. Any other text is matched against Patterns in order: the arguments
// are captured by a regular expression built from the pattern, translated where they are fixed
// texts, and put into the translated pattern. The results of pattern matching are cached in Known.
// CaptionText first tries an entry with the "caption" disambiguation, and GainText translates each
// " + " part apart. Until SetEngineTextsTranslated(true) is called, every text comes back as the
// English it was.
constexpr const char* Context = "engine";

// Off by default: while false, EngineText, CaptionText and GainText all return the English
// unchanged and the cache stays empty.
bool Translated = false;

// The board asks for the same few texts at every click.
QHash<QString, QString>& Known() {
    // Keyed by the English text; the value is what FromPattern made of it, including texts no
    // pattern matched, which map to themselves.
    static QHash<QString, QString> known;
    return known;
}

// Every fixed text the engine or the store can show.
constexpr const char* FixedTexts[] = {
    // The board's captions, as a game starts, as a new game shows them, and once filled.
    QT_TRANSLATE_NOOP("engine", "1's"),
    QT_TRANSLATE_NOOP("engine", "2's"),
    QT_TRANSLATE_NOOP("engine", "3's"),
    QT_TRANSLATE_NOOP("engine", "4's"),
    QT_TRANSLATE_NOOP("engine", "5's"),
    QT_TRANSLATE_NOOP("engine", "6's"),
    QT_TRANSLATE_NOOP("engine", "3 of a kind"),
    QT_TRANSLATE_NOOP("engine", "4 of a kind"),
    QT_TRANSLATE_NOOP("engine", "full house"),
    QT_TRANSLATE_NOOP("engine", "full House"),
    QT_TRANSLATE_NOOP("engine", "small straight"),
    QT_TRANSLATE_NOOP("engine", "large straight"),
    QT_TRANSLATE_NOOP("engine", "chance"),
    QT_TRANSLATE_NOOP("engine", "(1's)"),
    QT_TRANSLATE_NOOP("engine", "(2's)"),
    QT_TRANSLATE_NOOP("engine", "(3's)"),
    QT_TRANSLATE_NOOP("engine", "(4's)"),
    QT_TRANSLATE_NOOP("engine", "(5's)"),
    QT_TRANSLATE_NOOP("engine", "(6's)"),
    QT_TRANSLATE_NOOP("engine", "(3 of a kind)"),
    QT_TRANSLATE_NOOP("engine", "(4 of a kind)"),
    QT_TRANSLATE_NOOP("engine", "(full house)"),
    QT_TRANSLATE_NOOP("engine", "(small straight)"),
    QT_TRANSLATE_NOOP("engine", "(large straight)"),
    QT_TRANSLATE_NOOP("engine", "(chance)"),
    // The categories' names for screen readers.
    QT_TRANSLATE_NOOP("engine", "ones"),
    QT_TRANSLATE_NOOP("engine", "twos"),
    QT_TRANSLATE_NOOP("engine", "threes"),
    QT_TRANSLATE_NOOP("engine", "fours"),
    QT_TRANSLATE_NOOP("engine", "fives"),
    QT_TRANSLATE_NOOP("engine", "sixes"),
    QT_TRANSLATE_NOOP("engine", "three of a kind"),
    QT_TRANSLATE_NOOP("engine", "four of a kind"),
    // The rules in the captions' tips.
    QT_TRANSLATE_NOOP("engine", "total just 1's"),
    QT_TRANSLATE_NOOP("engine", "total just 2's"),
    QT_TRANSLATE_NOOP("engine", "total just 3's"),
    QT_TRANSLATE_NOOP("engine", "total just 4's"),
    QT_TRANSLATE_NOOP("engine", "total just 5's"),
    QT_TRANSLATE_NOOP("engine", "total just 6's"),
    QT_TRANSLATE_NOOP("engine", "total all dices"),
    QT_TRANSLATE_NOOP("engine", "25 points"),
    QT_TRANSLATE_NOOP("engine", "30 points"),
    QT_TRANSLATE_NOOP("engine", "40 points"),
    QT_TRANSLATE_NOOP("engine", "50 points"),
    // The bonus box.
    QT_TRANSLATE_NOOP("engine", "+ 35 points"),
    QT_TRANSLATE_NOOP("engine", "no bonus"),
    // Boxes: texts and titles.
    QT_TRANSLATE_NOOP("engine", "Congratulation"),
    QT_TRANSLATE_NOOP("engine", "BONUS !!!!"),
    QT_TRANSLATE_NOOP("engine", "close..."),
    QT_TRANSLATE_NOOP("engine", "sorry!"),
    QT_TRANSLATE_NOOP("engine", "                 Really?"),
    QT_TRANSLATE_NOOP("engine", "reset highscores?"),
    QT_TRANSLATE_NOOP("engine", "game saved!"),
    QT_TRANSLATE_NOOP("engine", "SAVE"),
    QT_TRANSLATE_NOOP("engine", "replace saved game?"),
    QT_TRANSLATE_NOOP("engine", "ATTENTION!"),
    QT_TRANSLATE_NOOP("engine", "The game under way will be lost.\rLoad the saved game?"),
    QT_TRANSLATE_NOOP("engine", "LOAD"),
    QT_TRANSLATE_NOOP("engine", "game loaded!"),
    QT_TRANSLATE_NOOP("engine", "no saved game available!"),
    QT_TRANSLATE_NOOP("engine", "ERROR"),
    QT_TRANSLATE_NOOP("engine", "saved game is damaged!"),
    QT_TRANSLATE_NOOP("engine", "                     Attention ! \r\r  All achieved points will "
                                "be lost.\r       Do you really want to proceed??"),
    QT_TRANSLATE_NOOP("engine", "RESTART"),
    QT_TRANSLATE_NOOP("engine", "undo not possible!"),
    QT_TRANSLATE_NOOP("engine", "Informationen"),
    // Words for screen readers.
    QT_TRANSLATE_NOOP("engine", "blank"),
    QT_TRANSLATE_NOOP("engine", "one"),
    QT_TRANSLATE_NOOP("engine", "two"),
    QT_TRANSLATE_NOOP("engine", "three"),
    QT_TRANSLATE_NOOP("engine", "four"),
    QT_TRANSLATE_NOOP("engine", "five"),
    QT_TRANSLATE_NOOP("engine", "six"),
    QT_TRANSLATE_NOOP("engine", "throw: new game"),
    QT_TRANSLATE_NOOP("engine", "thrown: none"),
    QT_TRANSLATE_NOOP("engine", "bonus: missed"),
    QT_TRANSLATE_NOOP("engine", "total score: none"),
    QT_TRANSLATE_NOOP("engine", "extra zorbalo bonus: none"),
    // The coach's advice.
    QT_TRANSLATE_NOOP("engine", "throw all five again"),
    QT_TRANSLATE_NOOP("engine", "keep all five"),
    // What the store's errors are about.
    QT_TRANSLATE_NOOP("engine", "Cannot create file"),
    QT_TRANSLATE_NOOP("engine", "Cannot write file"),
    QT_TRANSLATE_NOOP("engine", "Cannot open file"),
    QT_TRANSLATE_NOOP("engine", "Cannot read file"),
    QT_TRANSLATE_NOOP("engine", "Not a regular file"),
    QT_TRANSLATE_NOOP("engine", "Cannot keep the name in the game history"),
    QT_TRANSLATE_NOOP("engine", "Cannot read the game history"),
    QT_TRANSLATE_NOOP("engine", "Cannot record the game in the history"),
    QT_TRANSLATE_NOOP("engine", "Cannot record the games in the history"),
};

// The board's buttons are narrow: where a category's name is also what the screen reader and
// the coach say, the caption has an entry of its own, which a translation may abbreviate.
struct Caption {
    // The English text, looked up under the "caption" disambiguation so that it differs from the
    // same text in FixedTexts.
    const char* Source;
    const char* Disambiguation;
};
// Nothing here reads this array: the macro marks the entries for Qt's translation tools, and
// CaptionText asks for them by source text and the "caption" disambiguation.
[[maybe_unused]] constexpr Caption Captions[] = {
    QT_TRANSLATE_NOOP3("engine", "full house", "caption"),
    QT_TRANSLATE_NOOP3("engine", "small straight", "caption"),
    QT_TRANSLATE_NOOP3("engine", "large straight", "caption"),
    QT_TRANSLATE_NOOP3("engine", "chance", "caption"),
};

// How a pattern's argument is matched: digits, a fixed text of the list above (translated), or
// any text such as a file's name (kept).
enum class Arg { Number, Known, Any };

// Args is indexed by the placeholder's number minus one, so "%2" takes Args[1].
struct Pattern {
    const char* Source;
    std::vector<Arg> Args;
    // For a counted pattern, the first Number argument is passed to translate as the count, so the
    // translation can pick a plural form.
    bool Counted = false; // the first number chooses the plural form
};

// The texts the engine and the store build, most particular first.
const std::vector<Pattern>& Patterns() {
    // The first pattern that matches the whole text wins, so a pattern whose broad argument would
    // also take a more particular text must come after it: "keep the %1 (key %2)" is tried before
    // "keep %1", whose any-text argument would also take "the 5 (key 3)".
    static const std::vector<Pattern> patterns{
        {QT_TRANSLATE_N_NOOP("engine", "You achieved %1 points!"), {Arg::Number}, true},
        {QT_TRANSLATE_N_NOOP("engine", "well done, with %1 points you deserve a bonus!"),
         {Arg::Number},
         true},
        {QT_TRANSLATE_N_NOOP("engine", "you still need %1 points on the left side!"),
         {Arg::Number},
         true},
        {QT_TRANSLATE_N_NOOP("engine", "no bonus for %1 points on the left side!"),
         {Arg::Number},
         true},
        {QT_TRANSLATE_NOOP("engine", "(need %1P.)"), {Arg::Number}},
        {QT_TRANSLATE_NOOP("engine", "(need %1p.)"), {Arg::Number}},
        {QT_TRANSLATE_NOOP("engine", "%1x"), {Arg::Number}},
        {QT_TRANSLATE_NOOP("engine", "die %1: not thrown"), {Arg::Number}},
        {QT_TRANSLATE_NOOP("engine", "die %1: %2, held"), {Arg::Number, Arg::Known}},
        {QT_TRANSLATE_NOOP("engine", "die %1: %2"), {Arg::Number, Arg::Known}},
        {QT_TRANSLATE_NOOP("engine", "throw: %1 of %2 thrown"), {Arg::Number, Arg::Number}},
        {QT_TRANSLATE_NOOP("engine", "thrown: %1"), {Arg::Number}},
        {QT_TRANSLATE_NOOP("engine", "%1 points: none"), {Arg::Known}},
        {QT_TRANSLATE_NOOP("engine", "%1 points: %2"), {Arg::Known, Arg::Number}},
        {QT_TRANSLATE_NOOP("engine", "%1: open"), {Arg::Known}},
        {QT_TRANSLATE_NOOP("engine", "%1: %2"), {Arg::Known, Arg::Number}},
        {QT_TRANSLATE_N_NOOP("engine", "bonus: %1 points"), {Arg::Number}, true},
        {QT_TRANSLATE_NOOP("engine", "bonus: need %1 more"), {Arg::Number}},
        {QT_TRANSLATE_NOOP("engine", "total score: %1"), {Arg::Number}},
        {QT_TRANSLATE_N_NOOP("engine", "extra zorbalo bonus: %1 time"), {Arg::Number}, true},
        {QT_TRANSLATE_N_NOOP("engine", "extra zorbalo bonus: %1 times"), {Arg::Number}, true},
        {QT_TRANSLATE_N_NOOP("engine", "now: %1 point"), {Arg::Number}, true},
        {QT_TRANSLATE_N_NOOP("engine", "now: %1 points"), {Arg::Number}, true},
        {QT_TRANSLATE_NOOP("engine", "keep the %1 (key %2)"), {Arg::Any, Arg::Any}},
        {QT_TRANSLATE_NOOP("engine", "keep %1"), {Arg::Any}},
        {QT_TRANSLATE_NOOP("engine", "keep the %1 (keys %2)"), {Arg::Any, Arg::Any}},
        {QT_TRANSLATE_NOOP("engine", "%1 bonus"), {Arg::Number}},
        {QT_TRANSLATE_NOOP("engine", "%1 extra bonus"), {Arg::Number}},
        {QT_TRANSLATE_NOOP("engine", "%1 \"%2\". %3"), {Arg::Known, Arg::Any, Arg::Any}},
        {QT_TRANSLATE_NOOP("engine", "Cannot open the game history %1: it is not a regular file"),
         {Arg::Any}},
        {QT_TRANSLATE_NOOP("engine", "Cannot write to the game history %1: it is read-only"),
         {Arg::Any}},
        {QT_TRANSLATE_NOOP("engine", "Cannot move the game history %1 aside: %2"),
         {Arg::Any, Arg::Any}},
        {QT_TRANSLATE_NOOP("engine", "Cannot record the game in the history %1: it holds a value "
                                     "no game can reach"),
         {Arg::Any}},
        {QT_TRANSLATE_NOOP("engine", "Cannot keep the name %1 in the game history: the "
                                     "highscore file cannot hold it"),
         {Arg::Any}},
        {QT_TRANSLATE_NOOP("engine", "The game history %1 was written by a newer version of "
                                     "zorbalo. It was moved to %2 and a new history was started."),
         {Arg::Any, Arg::Any}},
        {QT_TRANSLATE_NOOP("engine", "The game history %1 is damaged and could not be read. It "
                                     "was moved to %2 and a new history was started."),
         {Arg::Any, Arg::Any}},
        {QT_TRANSLATE_NOOP("engine", "%1 is not a valid integer value"), {Arg::Any}},
        {QT_TRANSLATE_NOOP("engine", "Cannot load picture \"%1\": %2"), {Arg::Any, Arg::Any}},
        {QT_TRANSLATE_NOOP("engine", "List index out of bounds (%1)"), {Arg::Number}},
        {QT_TRANSLATE_NOOP("engine", "%1 %2: %3"), {Arg::Known, Arg::Any, Arg::Any}},
    };
    return patterns;
}

const QSet<QString>& Fixed() {
    // Built once, on first use, from FixedTexts. It decides whether a whole text, or a captured
    // argument, goes to the translator as it stands.
    static const QSet<QString> fixed = [] {
        QSet<QString> texts;
        for (const char* text : FixedTexts)
            texts.insert(QString::fromUtf8(text));
        return texts;
    }();
    return fixed;
}

// The game's name is a category too, and stays itself in every language.
constexpr const char* GameName = "zorbalo";

// Any fixed text, the longest first so that one never stops short inside another.
QString KnownWords() {
    // The game's name is one of the alternatives but not in Fixed, so where it is captured it
    // passes through untranslated.
    QStringList words{QString::fromLatin1(GameName)};
    for (const char* text : FixedTexts)
        words << QRegularExpression::escape(QString::fromUtf8(text));
    // Longest first: "(3 of a kind)" is tried before "3 of a kind", so the alternation takes the
    // whole text before a shorter one found inside it.
    std::sort(words.begin(), words.end(),
              [](const QString& a, const QString& b) { return a.size() > b.size(); });
    // A single capturing group, so each Known argument still takes exactly one capture number.
    return QStringLiteral("(") + words.join('|') + QStringLiteral(")");
}

// A pattern as an expression that matches the whole text and captures each argument.
QRegularExpression Expression(const Pattern& pattern) {
    // Matches a percent sign and one digit, so only %1 to %9 are seen; a placeholder beyond the
    // pattern's Args makes at() throw.
    static const QRegularExpression placeholder(QStringLiteral("%(\\d)"));
    const QString source = QString::fromUtf8(pattern.Source);
    QString expression;
    qsizetype at = 0;
    for (auto found = placeholder.globalMatch(source); found.hasNext();) {
        const auto match = found.next();
        // The literal text between placeholders is escaped, so "(", "." and "?" in a source such
        // as "(need %1P.)" match only themselves.
        expression += QRegularExpression::escape(source.mid(at, match.capturedStart() - at));
        const auto arg = pattern.Args.at(static_cast<std::size_t>(match.captured(1).toInt() - 1));
        // A number may carry a minus sign. An Any argument is lazy, so the literal text after it
        // decides where it ends: in "Cannot move the game history %1 aside: %2" the first capture
        // stops at the first " aside: ".
        expression += arg == Arg::Number  ? QStringLiteral("(-?\\d+)")
                      : arg == Arg::Known ? KnownWords()
                                          : QStringLiteral("(.+?)");
        at = match.capturedEnd();
    }
    expression += QRegularExpression::escape(source.mid(at));
    // Anchored, so the pattern has to cover the whole text. DotMatchesEverything lets an Any
    // argument take line breaks, such as the "\r" in system words or a file name.
    return QRegularExpression(QRegularExpression::anchoredPattern(expression),
                              QRegularExpression::DotMatchesEverythingOption);
}

// A count of -1 asks for no plural form; no disambiguation is given, so the plain entries are
// used.
QString Translate(const char* source, int count = -1) {
    return QCoreApplication::translate(Context, source, nullptr, count);
}

QString FromPattern(const QString& text) {
    // Compiled once, in the same order as Patterns, so index p pairs each expression with its
    // pattern.
    static const std::vector<QRegularExpression> expressions = [] {
        std::vector<QRegularExpression> all;
        for (const auto& pattern : Patterns())
            all.push_back(Expression(pattern));
        return all;
    }();
    const auto& patterns = Patterns();
    for (std::size_t p = 0; p < patterns.size(); ++p) {
        const auto match = expressions[p].match(text);
        if (!match.hasMatch()) continue;
        const Pattern& pattern = patterns[p];
        QStringList args;
        int count = -1;
        for (std::size_t i = 0; i < pattern.Args.size(); ++i) {
            const QString arg = match.captured(static_cast<int>(i) + 1);
            // Only the first Number argument counts. For example, "You achieved 1 points!" gives a
            // count of 1, and the translation may choose its singular form.
            if (pattern.Args[i] == Arg::Number && count < 0) count = arg.toInt();
            // A file's name, the system's words and the game's name stay as they came.
            const bool word = pattern.Args[i] != Arg::Number && Fixed().contains(arg);
            args << (word ? Translate(arg.toUtf8().constData()) : arg);
        }
        // The translated pattern keeps its %1 to %3 placeholders, which arg() then fills with the
        // arguments as built above.
        const QString shown = Translate(pattern.Source, pattern.Counted ? count : -1);
        // Each pattern has one to three arguments; the default case takes three.
        switch (args.size()) {
        case 1:
            return shown.arg(args[0]);
        case 2:
            return shown.arg(args[0], args[1]);
        default:
            return shown.arg(args[0], args[1], args[2]);
        }
    }
    // No pattern matched: the English comes back unchanged, and EngineText caches it as such.
    return text;
}

} // namespace

void SetEngineTextsTranslated(bool translated) {
    Translated = translated;
    // Cached results were made under the earlier setting, so they are dropped and made again on
    // demand.
    Known().clear();
}

QString EngineText(std::string_view english) {
    const QString text = QString::fromUtf8(english.data(), static_cast<qsizetype>(english.size()));
    // An empty text is returned at once, never looked up or cached.
    if (!Translated || text.isEmpty()) return text;
    // Fixed texts skip the cache, since the translator finds them directly.
    if (Fixed().contains(text)) return Translate(text.toUtf8().constData());
    auto& known = Known();
    if (const auto found = known.constFind(text); found != known.constEnd()) return *found;
    // Texts carrying changing numbers would grow the cache without end, so at 4096 entries it is
    // emptied whole rather than trimmed.
    if (known.size() >= 4096) known.clear();
    return known[text] = FromPattern(text);
}

QString CaptionText(std::string_view english) {
    if (!Translated) return EngineText(english);
    const QByteArray source(english.data(), static_cast<qsizetype>(english.size()));
    // When there is no "caption" entry, translate gives back the source itself. The comparison
    // detects this and falls back to EngineText, which for "chance" gives the plain translation.
    const QString caption = QCoreApplication::translate(Context, source.constData(), "caption");
    return caption != QString::fromUtf8(source) ? caption : EngineText(english);
}

QString GainText(std::string_view english) {
    const QString text = QString::fromUtf8(english.data(), static_cast<qsizetype>(english.size()));
    if (!Translated) return text;
    // For example, "25 points + 10 bonus" splits into "25 points" and "10 bonus", which are
    // translated as a fixed text and by the "%1 bonus" pattern, then joined again with " + ".
    QStringList parts = text.split(QStringLiteral(" + "));
    for (auto& part : parts)
        part = EngineText(part.toStdString());
    return parts.join(QStringLiteral(" + "));
}

} // namespace zorbalo::ui
