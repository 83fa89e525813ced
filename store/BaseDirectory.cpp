// SPDX-License-Identifier: GPL-3.0-or-later
// The per-user base folders for data and caches, as the XDG base directory rules give them.
#include "BaseDirectory.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace zorbalo::store {
namespace {

std::optional<std::filesystem::path> AbsoluteOrNothing(const char* value) {
    if (!value || !*value) return std::nullopt;
    std::filesystem::path path(value);
    if (!path.is_absolute()) return std::nullopt;
    return path;
}

std::optional<std::filesystem::path> Home() {
    if (auto home = AbsoluteOrNothing(std::getenv("HOME"))) return home;
    const passwd* entry = getpwuid(getuid());
    return AbsoluteOrNothing(entry ? entry->pw_dir : nullptr);
}

} // namespace

std::optional<std::filesystem::path> BaseDirectory(const char* variable,
                                                   const std::filesystem::path& underHome) {
    if (auto named = AbsoluteOrNothing(std::getenv(variable))) return named;
    if (auto home = Home()) return *home / underHome;
    return std::nullopt;
}

} // namespace zorbalo::store
