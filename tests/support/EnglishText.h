// SPDX-License-Identifier: GPL-3.0-or-later
// The rules' texts compared and printed as an English game shows them.
#pragma once

#include "base/Text.h"
#include "engine/EntryGain.h"

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace zorbalo {

inline bool operator==(const Text& text, std::string_view english) {
    return text.English() == english;
}
inline bool operator==(const TextKey& key, std::string_view english) {
    return std::string_view(key.Source) == english;
}
inline void PrintTo(const Text& text, std::ostream* out) {
    *out << '"' << text.English() << '"';
}
inline void PrintTo(const TextKey& key, std::ostream* out) {
    *out << '"' << key.Source << '"';
}

// What a category's tooltip adds under its rule, "now: 9 points + 35 bonus"; empty for none.
inline std::string English(const std::optional<EntryGain>& gain) {
    if (!gain) return {};
    std::string text;
    for (const auto& part : GainTexts(*gain))
        text += (text.empty() ? "" : " + ") + part.English();
    return text;
}

} // namespace zorbalo
