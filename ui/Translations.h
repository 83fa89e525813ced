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

// The language of the game's installed translation ("de", "pt_BR"), or empty for English.
QString GameLanguage();

} // namespace zorbalo::ui
