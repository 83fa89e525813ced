// SPDX-License-Identifier: GPL-3.0-or-later
// The one rule by which a text of the game reads as a whole number.
#include "Integer.h"

#include "Quote.h"
#include "StoreError.h"

#include <charconv>

namespace zorbalo::store {

std::int32_t IntegerOf(const std::string& text) {
    std::int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc{} || stop != end || text.empty())
        throw StoreError({ZORBALO_TEXT("engine", "%1 is not a valid integer value"),
                          {Text::Verbatim(QuoteForMessage(text))}});
    return value;
}

} // namespace zorbalo::store
