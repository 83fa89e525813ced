// SPDX-License-Identifier: GPL-3.0-or-later
// What the name field keeps of typed or pasted text: one line, composed, ten characters.
#include "NameField.h"

#include "store/Utf8.h"
#include "store/Windows1252.h"

namespace zorbalo::ui {

namespace {

// The store's own rule, so the field shows the name as it will be stored.
bool IsControl(QChar c) {
    return store::IsControlCharacter(c.unicode());
}

} // namespace

QString CleanName(const QString& text) {
    QString oneLine;
    oneLine.reserve(text.size());
    bool inControls = false;
    for (const QChar c : text) {
        if (IsControl(c)) {
            if (!inControls) oneLine += QLatin1Char(' ');
            inControls = true;
            continue;
        }
        inControls = false;
        oneLine += c;
    }
    // A letter the file cannot hold is stored as "?", so the field shows it so at once; a
    // character beyond the 16-bit range is one "?", never half a pair.
    QString name;
    for (const char32_t c : oneLine.normalized(QString::NormalizationForm_C).toUcs4()) {
        if (name.size() == NameLength) break;
        name += store::FitsWindows1252(c) ? QString::fromUcs4(&c, 1) : QStringLiteral("?");
    }
    return name;
}

QValidator::State NameValidator::validate(QString& input, int& position) const {
    const QString cleaned = CleanName(input);
    if (cleaned != input) {
        // The cursor stays after what was typed or pasted, as far as that is kept.
        position = std::min<int>(static_cast<int>(cleaned.size()),
                                 position - static_cast<int>(input.size() - cleaned.size()));
        position = std::max(position, 0);
        input = cleaned;
    }
    return Acceptable;
}

} // namespace zorbalo::ui
