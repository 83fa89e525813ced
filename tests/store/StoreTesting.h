// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers shared by the store tests: raw file bytes and the errors of the store.
#pragma once

#include "store/StoreError.h"
#include "tests/support/TempDir.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <string_view>

namespace zorbalo::store::testing {

namespace fs = std::filesystem;

using zorbalo::testing::TempDir;

inline void WriteBytes(const fs::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(out.good()) << file;
}

inline std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    EXPECT_TRUE(in.good()) << file;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs action and returns the message of the StoreError it throws; fails the test otherwise.
template <typename Action> std::string StoreErrorOf(Action&& action) {
    try {
        action();
    } catch (const StoreError& error) {
        return error.what();
    }
    ADD_FAILURE() << "no StoreError was thrown";
    return {};
}

} // namespace zorbalo::store::testing
