// SPDX-License-Identifier: GPL-3.0-or-later
// What the name field keeps of typed or pasted text: one line, composed, ten characters.
#include "NameField.h"

#include "store/Utf8.h"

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
    QString name = oneLine.normalized(QString::NormalizationForm_C);
    if (name.size() > NameLength) {
        // Never keep half of a surrogate pair.
        const bool splitsPair = name.at(NameLength - 1).isHighSurrogate();
        name.truncate(splitsPair ? NameLength - 1 : NameLength);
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
