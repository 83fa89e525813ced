// SPDX-License-Identifier: GPL-3.0-or-later
// Parameterised cases named by their Name field, so a failure says which row it was.
#pragma once

#include <gtest/gtest.h>
#include <string>

namespace zorbalo::testing {

struct CaseName {
    template <typename Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& row) const {
        return row.param.Name;
    }
};

} // namespace zorbalo::testing
