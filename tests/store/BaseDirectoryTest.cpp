// SPDX-License-Identifier: GPL-3.0-or-later
// The base folders for data and caches: absolute values only, then the home folder.
#include "store/BaseDirectory.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <pwd.h>
#include <string>
#include <unistd.h>

namespace zorbalo::store {
namespace {

// Sets or unsets one environment variable for the life of the object and puts back the earlier
// value, or its absence, when destroyed. Name_ is kept as a raw pointer, so the name must outlive
// the object; the string literals used here do.
class ScopedVariable {
public:
    ScopedVariable(const char* name, std::optional<std::string> value) : Name_(name) {
        // The old value is copied before setenv or unsetenv can change it.
        if (const char* old = std::getenv(name)) Old_ = old;
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    ~ScopedVariable() {
        if (Old_)
            setenv(Name_, Old_->c_str(), 1);
        else
            unsetenv(Name_);
    }

private:
    const char* Name_;
    std::optional<std::string> Old_;
};

TEST(BaseDirectory, TakesAbsoluteFoldersOnlyAndFallsBackToTheHomeFolder) {
    // The current user's home from the password database is the expected fallback whenever HOME is
    // empty, relative or unset.
    const std::string account = getpwuid(getuid())->pw_dir;
    struct Row {
        const char* Name;
        std::optional<std::string> Variable, Home;
        std::filesystem::path Expected;
    };
    // Example: in "relative", XDG_DATA_HOME is "data", which is not absolute, so HOME "/h" joined
    // with ".local/share" gives "/h/.local/share".
    const Row rows[] = {
        {"absolute", "/x/data", "/h", "/x/data"},
        {"relative", "data", "/h", "/h/.local/share"},
        {"empty", "", "/h", "/h/.local/share"},
        {"unset", std::nullopt, "/h", "/h/.local/share"},
        {"empty home", std::nullopt, "", account + "/.local/share"},
        {"relative home", std::nullopt, "home", account + "/.local/share"},
        {"no home", std::nullopt, std::nullopt, account + "/.local/share"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        // Both variables are set anew for each row and restored at the end of the iteration, HOME
        // first because objects are destroyed in reverse order.
        const ScopedVariable variable("XDG_DATA_HOME", row.Variable);
        const ScopedVariable home("HOME", row.Home);
        EXPECT_EQ(BaseDirectory("XDG_DATA_HOME", ".local/share"), row.Expected);
    }
}

} // namespace
} // namespace zorbalo::store
