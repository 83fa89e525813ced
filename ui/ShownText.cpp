// SPDX-License-Identifier: GPL-3.0-or-later
// The rules' texts in the player's language: each key translated, then its arguments filled in.
#include "ShownText.h"

#include "base/TextError.h"

#include <QCoreApplication>
#include <QStringList>

namespace zorbalo::ui {

namespace {

// False until SetTextsTranslated(true). While it is false, Shown returns the English of the rules
// without going through Qt's translators.
bool Translated = false;

// The narrow buttons' own entries, which a translation may abbreviate; marked here, since the
// rules name these categories by their plain entries.
[[maybe_unused]] constexpr const char* Captions[][2] = {
    QT_TRANSLATE_NOOP3("engine", "full house", "caption"),
    QT_TRANSLATE_NOOP3("engine", "small straight", "caption"),
    QT_TRANSLATE_NOOP3("engine", "large straight", "caption"),
    QT_TRANSLATE_NOOP3("engine", "chance", "caption"),
};

// The count is passed as Qt's plural number, so the translation can choose a plural form; it is
// narrowed to int.
QString Translate(const TextKey& key, std::int64_t count) {
    return QCoreApplication::translate(key.Context, key.Source, key.Disambiguation,
                                       static_cast<int>(count));
}

// Verbatim and number texts skip translation. A keyed text's arguments go through Render first, so
// nested texts are translated too, and Text::Fill then puts them into the translated pattern.
QString Render(const Text& text) {
    switch (text.Type()) {
    case Text::Kind::Verbatim:
        return QString::fromStdString(text.VerbatimText());
    case Text::Kind::Number:
        return QString::number(text.NumberValue());
    case Text::Kind::Keyed:
        break;
    }
    const QString pattern = Translate(text.Key(), text.Count());
    if (text.Args().empty()) return pattern;
    std::vector<std::string> args;
    for (const auto& arg : text.Args())
        args.push_back(Render(arg).toStdString());
    return QString::fromStdString(Text::Fill(pattern.toStdString(), args));
}

} // namespace

void SetTextsTranslated(bool translated) {
    Translated = translated;
}

QString Shown(const Text& text) {
    if (!Translated) return QString::fromStdString(text.English());
    return Render(text);
}

// A caption entry that comes back unchanged has no translation of its own, so the caption falls
// back to the category's normal shown name.
QString CaptionText(const TextKey& caption) {
    if (Translated) {
        const QString shortName =
            QCoreApplication::translate(caption.Context, caption.Source, "caption");
        if (shortName != QString::fromUtf8(caption.Source)) return shortName;
    }
    return Shown(caption);
}

// Only a TextError carries a translatable message; any other exception shows its what() as UTF-8.
QString FailureText(const std::exception& failure) {
    if (const auto* known = dynamic_cast<const TextError*>(&failure))
        return Shown(known->Message());
    return QString::fromUtf8(failure.what());
}

// Each part is shown on its own and the parts are joined with " + "; no parts give an empty
// string.
QString GainText(const EntryGain& gain) {
    QStringList parts;
    for (const auto& part : GainTexts(gain))
        parts << Shown(part);
    return parts.join(QStringLiteral(" + "));
}

} // namespace zorbalo::ui
