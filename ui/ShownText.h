// SPDX-License-Identifier: GPL-3.0-or-later
// The rules' texts in the player's language: each key translated, then its arguments filled in.
#pragma once

#include "base/Text.h"
#include "engine/EntryGain.h"

#include <QString>
#include <exception>

namespace zorbalo::ui {

// The text in the player's language; without a translation, exactly the English of the rules.
QString Shown(const Text& text);

// A category button's caption: the short name a translation may give the narrow button, else
// the category's name as everywhere.
QString CaptionText(const TextKey& caption);

// What an entry would bring, "now: 9 points + 35 bonus".
QString GainText(const EntryGain& gain);

// What a failure says: the game's own text of it where it has one, else the library's words.
QString FailureText(const std::exception& failure);

// Set once a translation of the game is installed; until then every text is its English.
void SetTextsTranslated(bool translated);

} // namespace zorbalo::ui
