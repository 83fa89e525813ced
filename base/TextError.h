// SPDX-License-Identifier: GPL-3.0-or-later
// A failure that tells the player what went wrong as a text of the game's, not only in English.
#pragma once

#include "Text.h"

#include <stdexcept>
#include <utility>

namespace zorbalo {

class TextError : public std::runtime_error {
public:
    explicit TextError(Text message)
        : std::runtime_error(message.English()), Message_(std::move(message)) {}
    const Text& Message() const { return Message_; }

private:
    Text Message_;
};

} // namespace zorbalo
