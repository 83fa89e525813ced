// SPDX-License-Identifier: GPL-3.0-or-later
// A fresh directory per test under the system's temporary directory, removed with its contents.
#pragma once

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace zorbalo::testing {

class TempDir {
public:
    // A name no one else holds: another user's run may have left a folder of the same process
    // number behind, which this user could neither use nor remove.
    TempDir() {
        std::string name =
            (std::filesystem::temp_directory_path() / "zorbalo-test-XXXXXX").string();
        if (!::mkdtemp(name.data()))
            throw std::filesystem::filesystem_error(
                "cannot make a test folder", name, std::error_code(errno, std::generic_category()));
        Path = name;
        // Open to others as an ordinary new folder is, for the tests that give up root's rights.
        namespace fs = std::filesystem;
        fs::permissions(Path, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
    }
    ~TempDir() {
        std::error_code ignored;
        // A test may have taken away the write bit to see a refusal.
        std::filesystem::permissions(Path, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(Path, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    std::filesystem::path File(const std::string& name) const { return Path / name; }
    std::filesystem::path operator/(std::string_view name) const { return Path / name; }
    void Write(const std::string& name, const std::string& bytes) const {
        std::ofstream(File(name), std::ios::binary) << bytes;
    }
    std::string Read(const std::string& name) const {
        std::ifstream in(File(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // Names of the entries, sorted: shows that no temporary was left behind.
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(Path))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    std::filesystem::path Path;
};

} // namespace zorbalo::testing
