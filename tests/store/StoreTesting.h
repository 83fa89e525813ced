// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers shared by the store tests: a private directory per test and raw file bytes.
#pragma once

#include "store/StoreError.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace zorbalo::store::testing {

namespace fs = std::filesystem;

// A fresh directory under the system's temporary directory, removed with everything in it.
class TempDir {
public:
    TempDir() {
        static std::atomic<unsigned> counter{0};
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name =
            "zorbalo-store-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
        if (info != nullptr) name += std::string("-") + info->name();
        std::replace(name.begin(), name.end(), '/', '_');
        Path_ = fs::temp_directory_path() / name;
        fs::remove_all(Path_);
        fs::create_directories(Path_);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir() {
        std::error_code ignored;
        fs::permissions(Path_, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(Path_, ignored);
    }

    const fs::path& Path() const { return Path_; }
    fs::path operator/(std::string_view name) const { return Path_ / name; }

    // Names of the entries, sorted: shows that no temporary was left behind.
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(Path_)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    fs::path Path_;
};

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
