// SPDX-License-Identifier: GPL-3.0-or-later
// What the name field keeps of typed or pasted text: one line, composed, ten characters.
#pragma once

#include "store/Highscores.h"

#include <QString>
#include <QValidator>

namespace zorbalo::ui {

inline constexpr int NameLength = static_cast<int>(store::NameLength);

// Each run of control characters (a pasted line break among them) becomes one blank; the rest is
// composed to NFC, so that a decomposed accent is one character, each letter the highscore file
// cannot hold becomes "?", and the name is cut to NameLength.
QString CleanName(const QString& text);

// Cleans the field as the player types or pastes, so the name shown is the name stored. The length
// is held here rather than by the field's own limit, which would cut a paste before cleaning it.
class NameValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& position) const override;
};

} // namespace zorbalo::ui
