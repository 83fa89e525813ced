// SPDX-License-Identifier: GPL-3.0-or-later
// The failures of the two files, shown by the window's error box.
#pragma once

#include "base/TextError.h"

namespace zorbalo::store {

class StoreError : public TextError {
public:
    using TextError::TextError;
};

} // namespace zorbalo::store
