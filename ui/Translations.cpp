// SPDX-License-Identifier: GPL-3.0-or-later
// The player's language: the game's translations and the toolkit's own, chosen by the locale.
#include "Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace zorbalo::ui {

void InstallTranslators(const QStringList& dataDirs) {
    const QLocale locale;
    if (locale.language() == QLocale::English || locale.language() == QLocale::C) return;
    auto* app = QCoreApplication::instance();
    for (const auto& dir : dataDirs) {
        auto* game = new QTranslator(app);
        if (game->load(locale, "zorbalo", "_", QDir(dir).filePath("translations"))) {
            QCoreApplication::installTranslator(game);
            break;
        }
        delete game;
    }
    auto* toolkit = new QTranslator(app);
    if (toolkit->load(locale, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(toolkit);
    else
        delete toolkit;
}

} // namespace zorbalo::ui
