// SPDX-License-Identifier: GPL-3.0-or-later
// The player's language: the game's translations and the toolkit's own, chosen by the locale.
#pragma once

#include <QStringList>

namespace zorbalo::ui {

// Loads the game's translation for the desktop's language (LANGUAGE, LC_ALL, LC_MESSAGES, LANG)
// from the first data folder that has one, and Qt's own for the same language, so standard
// buttons match. English and the C locale load nothing: the texts stay the game's own.
void InstallTranslators(const QStringList& dataDirs);

// Back to English, as if none had been installed.
void RemoveTranslators();

// A number with the decimal point of the game's language ("151,54" in German); in English as the
// game always wrote it.
QString Decimal(double value, int places);
// The same for a number already written with a point, "0.25" or "< 0.01".
QString Decimal(const QString& written);

// The language of the game's installed translation ("de", "pt_BR"), or empty for English.
QString GameLanguage();

} // namespace zorbalo::ui
