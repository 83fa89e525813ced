// SPDX-License-Identifier: GPL-3.0-or-later
// The player's language: the game's translations and the toolkit's own, chosen by the locale.
#include "Translations.h"

#include "ShownText.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <vector>

namespace zorbalo::ui {

namespace {

// Function-local static, created on first use: the language of the installed game translation,
// left empty when none is installed; Decimal and GameLanguage read it.
QString& Language() {
    static QString language;
    return language;
}

// Every translator this file installed, kept so that RemoveTranslators can detach and delete each
// one.
std::vector<QTranslator*>& Installed() {
    static std::vector<QTranslator*> installed;
    return installed;
}

void Install(QTranslator* translator) {
    QCoreApplication::installTranslator(translator);
    Installed().push_back(translator);
}

} // namespace

QString GameLanguage() {
    return Language();
}

// Formats with a fixed number of places, then localises the point: 151.537 with 2 places gives
// "151.54", and "151,54" once German is installed.
QString Decimal(double value, int places) {
    return Decimal(QString::number(value, 'f', places));
}

QString Decimal(const QString& written) {
    if (Language().isEmpty()) return written;
    // Copies first because replace works in place. Every point is swapped, so "< 0.01" becomes "<
    // 0,01".
    return QString(written).replace('.', QLocale(Language()).decimalPoint());
}

void InstallTranslators(const QStringList& dataDirs) {
    // As gettext does: LANGUAGE leads, except under the C locale; English loads nothing.
    const QLocale locale;
    if (locale.language() == QLocale::C) return;
    const QStringList languages = locale.uiLanguages();
    // Only the first preferred UI language decides. "en" and "en-GB" both install nothing, not
    // even the toolkit's translation.
    if (languages.isEmpty() || languages.front().startsWith(QLatin1String("en"))) return;
    auto* app = QCoreApplication::instance();
    for (const auto& dir : dataDirs) {
        // A translator that fails to load is deleted at once, so Installed holds only translators
        // that were loaded.
        auto* game = new QTranslator(app);
        if (game->load(locale, "zorbalo", "_", QDir(dir).filePath("translations"))) {
            Install(game);
            SetTextsTranslated(true);
            Language() = game->language();
            // The first folder with a matching file wins; later folders are not tried.
            break;
        }
        delete game;
    }
    // The toolkit's translation is tried even when no folder held a game translation.
    auto* toolkit = new QTranslator(app);
    if (toolkit->load(locale, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        Install(toolkit);
    else
        delete toolkit;
}

void RemoveTranslators() {
    for (auto* translator : Installed()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    Installed().clear();
    Language().clear();
    SetTextsTranslated(false);
}

} // namespace zorbalo::ui
