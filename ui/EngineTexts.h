// SPDX-License-Identifier: GPL-3.0-or-later
// The engine and the store speak English; their texts are the source texts of the translations,
// translated where the window shows them.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace zorbalo::ui {

// The text in the player's language: a fixed text, or one the engine built from a known pattern
// ("You achieved 187 points!"). Without a translation, or for a text it does not know, it is the
// English text unchanged, so an English game shows exactly what the engine wrote.
QString EngineText(std::string_view english);

// A category button's caption: the abbreviated name a translation may give the narrow button,
// else the category's name as everywhere.
QString CaptionText(std::string_view english);

// What an entry would bring, "now: 9 points + 35 bonus", translated part by part.
QString GainText(std::string_view english);

// Set once a translation of the game is installed; until then every text passes through as is.
void SetEngineTextsTranslated(bool translated);

} // namespace zorbalo::ui
