// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a function when a scope ends, also when a picture or a box fails inside it.
#pragma once

#include <utility>

namespace zorbalo {

template <typename Function> class AtExit {
public:
    explicit AtExit(Function function) : Function_(std::move(function)) {}
    ~AtExit() { Function_(); }
    AtExit(const AtExit&) = delete;
    AtExit& operator=(const AtExit&) = delete;

private:
    Function Function_;
};

} // namespace zorbalo
