// SPDX-License-Identifier: GPL-3.0-or-later
// The failures of the two files, shown by the window's error box.
#pragma once

#include <stdexcept>

namespace zorbalo::store {

class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace zorbalo::store
